#!/usr/bin/env bash
# Smoke test of the real program under X: the splash shows, then the game
# window; closing it ends the program with status 0.
# Usage: humo.sh PROGRAM DRIVER TITLE, under X (ctest runs it in en-xvfb.sh);
# DRIVER is olvenca_ventanas_x, TITLE the game window's.
set -euo pipefail
program=$1
driver=$2
title=$3

"$program" &
pid=$!
if ! timeout 30 "$driver" "$title"; then
  kill "$pid" 2>/dev/null || true
  echo "FAIL: the windows did not appear as expected" >&2
  exit 1
fi
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { kill "$pid"; echo "FAIL: still running after close" >&2; exit 1; }
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program ended with status $status" >&2
  exit 1
fi
echo "program ended with status 0"
