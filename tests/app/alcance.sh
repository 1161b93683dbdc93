#!/usr/bin/env bash
# The real program under openbox on the screen it is given (inside
# en-xvfb.sh): the splash and the game window stand centred, frame and title
# bar included, on the area the panels leave free of the screen (the window
# manager's _NET_WORKAREA), and a window larger than that area has its frame's
# top-left corner at the area's top-left corner, so that its title bar and
# menu bar can be reached. With PANEL and HEIGHT a dock window reserves the
# top HEIGHT pixels first.
# Usage: alcance.sh PROGRAM OPENBOX TITLE SPLASH_SIZE [PANEL HEIGHT]; TITLE is
# the game window's, SPLASH_SIZE the splash's whole window at scale 1, WIDTHxHEIGHT.
set -euo pipefail
program=$1
openbox=$2
title=$3
splash_width=${4%x*}
splash_height=${4#*x}
panel=${5:-}
panel_height=${6:-0}

source "$(dirname "$0")/openbox.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "${openbox_config:-}"' EXIT
start_openbox "$openbox"
workarea() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d ' ' -f 1-4; }
# Waits until openbox has set the work area, with the panel's height left
# out at the top once the panel stands; the script fails when it has not
# within 20 s.
wait_workarea() {
  local top=$1 end=$((SECONDS + 20)) area=""
  while [ $SECONDS -lt $end ]; do
    area=$(workarea)
    read -r area_x area_y area_w area_h <<<"$area"
    [ -n "${area_h:-}" ] && [ "$area_y" -eq "$top" ] && return 0
    sleep 0.05
  done
  echo "FAIL: openbox set no work area with $top pixels left out at the top within 20 s (work area: ${area:-none})" >&2
  exit 1
}
wait_workarea 0
if [ -n "$panel" ]; then
  "$panel" "$panel_height" &
  pids+=($!)
  wait_workarea "$panel_height"
  panel_at=$(xwininfo -name panel | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x "," y}')
  [ "$panel_at" = 0,0 ] || { echo "FAIL: the panel stands at $panel_at, not at the top" >&2; exit 1; }
fi
echo "free area: ${area_w}x${area_h}+${area_x}+${area_y}"

# On one axis: a frame from START, SIZE long, in an area from AREA_START,
# AREA_SIZE long. A scaled window rounds its place to whole device pixels.
axis_ok() {
  local start=$1 size=$2 area_start=$3 area_size=$4 off
  if [ "$size" -le "$area_size" ]; then
    off=$((2 * start + size - 2 * area_start - area_size))
    [ "${off#-}" -le 2 ]
  else
    [ "$start" -eq "$area_start" ]
  fi
}

# Waits until the window's frame stands where it should, or reports where it stood.
placed() {
  local name=$1 size=$2 seconds=$3 last=""
  local end=$((SECONDS + seconds))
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
  echo "FAIL: $name not placed on the free area (frame x y w h: ${last:-not found})" >&2
  return 1
}

"$program" &
pids+=($!)
scale=${QT_SCALE_FACTOR:-1}
placed Olvenca "$((splash_width * scale))x$((splash_height * scale))" 10
placed "$title" "" 10
# And it stays there.
sleep 1
placed "$title" "" 1
