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

# Screenshots one after the other, each in a numbered directory of its own,
# taken apart from looking at them: the splash shows for 1.5 s at most, less
# on a busy machine, which looking at each shot at once can miss. They stop
# before Weston does: weston-screenshooter spins for good when Weston goes
# away in the middle of a screenshot.
shoot() {
  local n=0
  while [ ! -e "$shots/stop" ]; do
    n=$((n + 1))
    mkdir "$shots/$n"
    (cd "$shots/$n" && timeout 10 weston-screenshooter >/dev/null 2>&1) || true
  done
}
shooter=""
before_exit() {
  [ -n "$shooter" ] || return 0
  touch "$shots/stop"
  wait "$shooter" 2>/dev/null || true
}
shot=0
file=""
# The next screenshot in file, once it is complete (the one after it has
# begun); file is empty if it failed, and at the deadline END.
next_shot() {
  file=""
  while [ $SECONDS -lt "$1" ]; do
    if [ -d "$shots/$((shot + 2))" ]; then
      shot=$((shot + 1))
      file=$(compgen -G "$shots/$shot/wayland-screenshot-*.png" || true)
      return 0
    fi
    sleep 0.05
  done
}
# The number of pixels of COLOUR in the screenshot FILE.
pixels() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}
# Goes through the screenshots until one has at least MIN pixels of COLOUR and
# at most MAX of OTHER.
wait_screen() {  # WHAT SECONDS COLOUR MIN OTHER MAX
  local end=$((SECONDS + $2)) these="" others=""
  while [ $SECONDS -lt $end ]; do
    next_shot "$end"
    if [ -n "$file" ]; then
      these=$(pixels "$file" "$3")
      others=$(pixels "$file" "$5")
      if [ "$these" -ge "$4" ] && [ "$others" -le "$6" ]; then
        echo "$1: $these pixels of $3 (screenshot $shot)"
        return 0
      fi
    fi
    kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended before $1"
  done
  fail "no $1 on the screen within $2 s (last screenshot: ${these:-none} pixels of $3, ${others:-none} of $5)"
}

"$program" &
pids+=($!)
shoot &
shooter=$!
# The splash is of the dialog's grey all over; more than half of the game
# window is blue.
wait_screen "splash" 20 "rgb(239,239,239)" 100000 "rgb(0,0,255)" 0
wait_screen "game window" 20 "rgb(0,0,255)" 200000 "rgb(0,0,255)" 1000000
kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended"
echo "the program runs on Weston"
