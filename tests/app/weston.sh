#!/usr/bin/env bash
# The real program natively on Wayland under a headless Weston of the test's
# own: a compositor that leaves the windows' decorations to the program, as
# GNOME's does. Weston's headless backend has no input devices, so the test
# only looks: from Weston's screenshots (pixman renders them), first the
# splash (the dialog's grey, none of the game's blue), then the game window
# (its blue), with the program still running.
# Usage: weston.sh WESTON PROGRAM
set -euo pipefail
source "$(dirname "$0")/comun.sh"
weston=$1
program=$2

XDG_RUNTIME_DIR=$(scratch_dir)
export XDG_RUNTIME_DIR
shots=$(scratch_dir)
socket=olvenca-$$
# --debug lets a client take screenshots.
"$weston" --backend=headless-backend.so --socket="$socket" --use-pixman --debug \
  --width=1024 --height=768 --idle-time=0 >"$shots/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$shots/weston.log" >&2; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket
unset DISPLAY

# The number of pixels of that colour on the screen now.
pixels() {
  (cd "$shots" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1) || return 0
  convert "$shots"/wayland-screenshot-*.png -alpha off -fill black +opaque "$1" -fill white \
    -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
# Waits until there are at least MIN pixels of COLOUR and at most MAX of OTHER.
wait_screen() {  # WHAT SECONDS COLOUR MIN OTHER MAX
  local end=$((SECONDS + $2)) these others
  while [ $SECONDS -lt $end ]; do
    these=$(pixels "$3")
    others=$(pixels "$5")
    if [ "${these:-0}" -ge "$4" ] && [ "${others:-0}" -le "$6" ]; then
      echo "$1: $these pixels of $3"
      return 0
    fi
    kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended before $1"
    sleep 0.1
  done
  fail "no $1 on the screen ($these pixels of $3, $others of $5)"
}

"$program" &
pids+=($!)
# The splash is of the dialog's grey all over; more than half of the game
# window is blue.
wait_screen "splash" 10 "rgb(239,239,239)" 100000 "rgb(0,0,255)" 0
wait_screen "game window" 10 "rgb(0,0,255)" 200000 "rgb(0,0,255)" 1000000
kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended"
echo "the program runs on Weston"
