#!/usr/bin/env bash
# Smoke test of the real program under Xvfb: the splash shows, then the game
# window "Olvenca 1.7"; closing it ends the program with status 0.
# Usage: humo.sh PROGRAM DRIVER
set -euo pipefail
programa=$1
conductor=$2

if [ -z "${HUMO_EN_X:-}" ]; then
    export HUMO_EN_X=1
    exec bash "$(dirname "$0")/en-xvfb.sh" bash "$0" "$@"
fi

"$programa" &
pid=$!
if ! timeout 30 "$conductor"; then
    kill "$pid" 2>/dev/null || true
    echo "FAIL: the windows did not appear as expected" >&2
    exit 1
fi
estado=0
timeout 10 tail --pid="$pid" -f /dev/null || { kill "$pid"; echo "FAIL: still running after close" >&2; exit 1; }
wait "$pid" || estado=$?
if [ "$estado" -ne 0 ]; then
    echo "FAIL: the program ended with status $estado" >&2
    exit 1
fi
echo "program ended with status 0"
