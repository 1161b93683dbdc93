#!/usr/bin/env bash
# Runs a command under a fresh Xvfb of its own. Xvfb picks a free display
# itself (-displayfd), so runs started side by side never collide, as
# `xvfb-run -a` can when two of them choose the same number.
# Usage: en-xvfb.sh COMMAND [ARGS...]; XVFB_SCREEN=WxHxDEPTH sets the screen,
# XVFB_SCREENS=N gives the display N such screens (:D.0 to :D.N-1).
set -euo pipefail

dir=$(mktemp -d)
screens=()
for k in $(seq 0 $((${XVFB_SCREENS:-1} - 1))); do
    screens+=(-screen "$k" "${XVFB_SCREEN:-1024x768x24}")
done
Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT

for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$dir/display" ]; then
    echo "en-xvfb: Xvfb did not start" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
"$@"
