#!/usr/bin/env bash
# The game window is centred once (under openbox, inside en-xvfb.sh): moved
# elsewhere, it stays where it was put while boxes and the About window open
# over it and close again.
# Usage: movida.sh PROGRAM OPENBOX
set -euo pipefail
source "$(dirname "$0")/openbox.sh"
program=$1
openbox=$2

start_openbox "$openbox"

"$program" &
pids+=($!)
game=$(active_window "$game_title")
[ -n "$game" ] || fail "no game window"
place() { geometry -id "$game" | awk '{print $1 "," $2}'; }
# Once the program has centred it.
steady=$(steady_place "$game") || exit 1
read -r x y _ <<<"$steady"
centred=$x,$y

# As the user drags it: the window manager moves the frame.
xdotool windowmove "$game" 20 30
for _ in $(seq 100); do
  [ "$(place)" != "$centred" ] && break
  sleep 0.02
done
sleep 0.3
moved=$(place)
[ "$moved" != "$centred" ] || fail "the window did not move from $centred"
echo "centred at $centred, moved to $moved"

stays() {
  [ "$(place)" = "$moved" ] || fail "$1: the window went from $moved to $(place)"
}
# Any window of the program but the game window and the About window: a box.
box() {
  xdotool search --onlyvisible --pid "${pids[1]}" --name . 2>/dev/null | while read -r w; do
    name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
    [ "$name" = "$game_title" ] || [ "$name" = "$about_title" ] || [ -z "$name" ] || { echo "$w"; break; }
  done
}
wait_for() {  # COMMAND...: until it prints something
  for _ in $(seq 150); do
    [ -n "$("$@")" ] && return 0
    sleep 0.02
  done
  return 1
}
about() { visible_window "$about_title"; }

# The help's six boxes, one after the other, each closed with Enter.
xdotool windowactivate --sync "$game" key F1
for n in $(seq 6); do
  wait_for box || fail "help box $n did not open"
  sleep 0.2
  stays "help box $n open"
  xdotool windowactivate --sync "$(box)" key Return
  sleep 0.3
done
stays "the help's boxes closed"

# The About window over it, closed with Esc.
xdotool windowactivate --sync "$game" key F12
wait_for about || fail "the About window did not open"
sleep 0.2
stays "the About window open"
xdotool windowactivate --sync "$(about)" key Escape
sleep 0.5
[ -z "$(about)" ] || fail "the About window did not close"
stays "the About window closed"
echo "the window stayed at $moved"
