#!/usr/bin/env bash
# The real program on a desktop's window manager (inside en-escritorio.sh),
# launched several times, since a race with the window manager shows only in
# some launches. Each launch: the splash stands centred on the work area
# (_NET_WORKAREA, the screen where the window manager sets none), the game
# window too with its whole frame, to the pixel (a frame larger than the area
# at the area's top-left corner), and it has the keyboard; F12 opens the About
# window with its client area at its own place on the screen; F4 ends the
# program with status 0.
# Usage: escritorio.sh PROGRAM TITLE SPLASH_SIZE ABOUT_PLACE LAUNCHES; TITLE is
# the game window's, SPLASH_SIZE the splash's whole window (WIDTHxHEIGHT),
# ABOUT_PLACE the About window's client corner (X,Y), both at scale 1.
set -euo pipefail
program=$1
title=$2
splash_size=$3
about_place=$4
launches=$5

source "$(dirname "$0")/openbox.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

fail() {
  echo "FAIL: launch $launch: $*" >&2
  exit 1
}

workarea() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d ' ' -f 1-4; }
read -r area_x area_y area_w area_h <<<"$(workarea)"
if [ -z "${area_h:-}" ]; then
  area_x=0 area_y=0
  read -r area_w area_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
fi
echo "work area: ${area_w}x${area_h}+${area_x}+${area_y}"

# On one axis: a frame from START, SIZE long, centred in an area from
# AREA_START, AREA_SIZE long (to the pixel: halves round either way), or at
# its start where the frame is longer.
axis_ok() {
  local start=$1 size=$2 area_start=$3 area_size=$4 off
  if [ "$size" -le "$area_size" ]; then
    off=$((2 * start + size - 2 * area_start - area_size))
    [ "${off#-}" -le 1 ]
  else
    [ "$start" -eq "$area_start" ]
  fi
}

# placed NAME SIZE SECONDS: waits until the window's frame stands where it
# should, or fails with where it stood.
placed() {
  local name=$1 size=$2 last="" x y w h
  local end=$((SECONDS + $3))
  while [ $SECONDS -lt $end ]; do
    last=$(frame "$name" "$size")
    if [ -n "$last" ]; then
      read -r x y w h _ <<<"$last"
      if axis_ok "$x" "$w" "$area_x" "$area_w" && axis_ok "$y" "$h" "$area_y" "$area_h"; then
        echo "$name: frame ${w}x${h}+${x}+${y}"
        return 0
      fi
    fi
    sleep 0.02
  done
  fail "$name not placed on the work area (frame x y w h: ${last:-not found})"
}

# The keyboard's window: the one with the input focus, or one inside it.
has_keyboard() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$focus" = "$1" ]
}

client_corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x "," y}'
}

scale=${QT_SCALE_FACTOR:-1}
splash_size="$((${splash_size%x*} * scale))x$((${splash_size#*x} * scale))"
about_place="$((${about_place%,*} * scale)),$((${about_place#*,} * scale))"
for launch in $(seq "$launches"); do
  "$program" &
  pid=$!
  pids=("$pid")
  placed Olvenca "$splash_size" 15
  game=$(active_window "$title")
  [ -n "$game" ] || fail "the game window never became the active window"
  placed "$title" "" 10
  end=$((SECONDS + 5))
  until has_keyboard "$game"; do
    [ $SECONDS -lt $end ] || fail "the game window has not got the keyboard"
    sleep 0.02
  done
  echo "the game window has the keyboard"

  xdotool key F12
  about=$(active_window "Acerca del autor")
  [ -n "$about" ] || fail "F12 opened no About window"
  end=$((SECONDS + 5))
  until [ "$(client_corner "$about")" = "$about_place" ]; do
    [ $SECONDS -lt $end ] || fail "the About window's client area stands at $(client_corner "$about"), not at $about_place"
    sleep 0.02
  done
  echo "About window at $about_place"
  xdotool key Escape
  [ -n "$(active_window "$title")" ] || fail "the game window did not get the keyboard back from the About window"
  placed "$title" "" 1

  xdotool key F4
  timeout 10 tail --pid="$pid" -f /dev/null || fail "still running 10 s after F4"
  status=0
  wait "$pid" || status=$?
  pids=()
  [ "$status" -eq 0 ] || fail "F4 ended the program with status $status"
  echo "launch $launch: F4 ended the program with status 0"
done
