#!/usr/bin/env bash
# The real program on a desktop's window manager (inside en-escritorio.sh),
# launched several times, since a race with the window manager shows only in
# some launches. Each launch: the splash stands centred on the work area
# (_NET_WORKAREA, the screen where the window manager sets none), the game
# window too with its whole frame, to the pixel (a frame larger than the area
# at the area's top-left corner), and it has the keyboard; F12 opens the About
# window with its client area at its own place on the screen; F4 ends the
# program with status 0.
# Usage: escritorio.sh PROGRAM LAUNCHES
set -euo pipefail
source "$(dirname "$0")/comun.sh"
program=$1
launches=$2
scale=${QT_SCALE_FACTOR:-1}

read -r area_x area_y area_w area_h <<<"$(workarea)"
if [ -z "${area_h:-}" ]; then
  read -r area_x area_y area_w area_h _ < <(geometry -root)
fi
echo "work area: ${area_w}x${area_h}+${area_x}+${area_y}"
splash="$((${splash_size%x*} * scale))x$((${splash_size#*x} * scale))"
about="$((${about_place%,*} * scale)) $((${about_place#*,} * scale))"

for launch in $(seq "$launches"); do
  echo "launch $launch"
  "$program" &
  pid=$!
  pids=("$pid")
  placed "$splash_title" "$splash" 15
  game=$(active_window "$game_title")
  [ -n "$game" ] || fail "the game window never became the active window"
  placed "$game_title" "" 10
  end=$((SECONDS + 5))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game" ]; do
    [ $SECONDS -lt $end ] || fail "the game window has not got the keyboard"
    sleep 0.02
  done
  echo "the game window has the keyboard"

  xdotool key F12
  window=$(active_window "$about_title")
  [ -n "$window" ] || fail "F12 opened no About window"
  end=$((SECONDS + 5))
  until read -r x y _ < <(geometry -id "$window") && [ "$x $y" = "$about" ]; do
    [ $SECONDS -lt $end ] || fail "the About window's client area stands at ${x:-?} ${y:-?}, not at $about"
    sleep 0.02
  done
  echo "the About window's client area at $about"
  xdotool key Escape
  [ -n "$(active_window "$game_title")" ] || fail "the game window did not get the keyboard back"
  placed "$game_title" "" 1

  xdotool key F4
  wait_exit_0 "$pid" 10 F4
  pids=()
done
