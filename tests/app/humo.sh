#!/usr/bin/env bash
# Smoke test of the real program under X: the splash shows, then the game
# window; closing it ends the program with status 0.
# Usage: humo.sh PROGRAM DRIVER, under X (ctest runs it in en-xvfb.sh); DRIVER
# is olvenca_ventanas_x.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
program=$1
driver=$2

"$program" &
pid=$!
pids+=("$pid")
timeout 30 "$driver" "$game_title" || fail "the windows did not appear as expected"
wait_exit_0 "$pid" 10 close
