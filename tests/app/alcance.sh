#!/usr/bin/env bash
# The real program under openbox on the screen it is given (inside
# en-xvfb.sh): the splash and the game window stand centred, frame and title
# bar included, on the area the panels leave free of the screen (the window
# manager's _NET_WORKAREA), and a window larger than that area has its frame's
# top-left corner at the area's top-left corner, so that its title bar and
# menu bar can be reached. The game window keeps its width where it fits.
# With PANEL and HEIGHT a dock window reserves the top HEIGHT pixels first.
# Usage: alcance.sh PROGRAM OPENBOX [PANEL HEIGHT]
set -euo pipefail
source "$(dirname "$0")/openbox.sh"
program=$1
openbox=$2
panel=${3:-}
panel_height=${4:-0}
scale=${QT_SCALE_FACTOR:-1}

start_openbox "$openbox"
workarea() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d ' ' -f 1-4; }
# Waits until openbox has set the work area, with TOP pixels left out at the
# top (the panel's, once it stands); the test fails when it has not within 20 s.
wait_workarea() {
  local top=$1 end=$((SECONDS + 20)) area=""
  while [ $SECONDS -lt $end ]; do
    area=$(workarea)
    read -r area_x area_y area_w area_h <<<"$area"
    [ -n "${area_h:-}" ] && [ "$area_y" -eq "$top" ] && return 0
    sleep 0.05
  done
  fail "openbox set no work area with $top pixels left out at the top within 20 s (work area: ${area:-none})"
}
wait_workarea 0
if [ -n "$panel" ]; then
  "$panel" "$panel_height" &
  pids+=($!)
  wait_workarea "$panel_height"
  read -r panel_x panel_y _ < <(geometry -name panel)
  [ "$panel_x,$panel_y" = 0,0 ] || fail "the panel stands at $panel_x,$panel_y, not at the top"
fi
echo "free area: ${area_w}x${area_h}+${area_x}+${area_y}"

# On one axis: a frame from START, SIZE long, in an area from AREA_START,
# AREA_SIZE long. A scaled window rounds its place to whole device pixels.
tolerance=1
[ "$scale" = 1 ] || tolerance=2
axis_ok() {
  local start=$1 size=$2 area_start=$3 area_size=$4 off
  if [ "$size" -le "$area_size" ]; then
    off=$((2 * start + size - 2 * area_start - area_size))
    [ "${off#-}" -le "$tolerance" ]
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
  fail "$name not placed on the free area (frame x y w h client-width: ${last:-not found})"
}

"$program" &
pids+=($!)
placed "$splash_title" "$((${splash_size%x*} * scale))x$((${splash_size#*x} * scale))" 10
placed "$game_title" "" 10
read -r _ _ frame_w _ client_w <<<"$(frame "$game_title" "")"
if [ "$frame_w" -le "$area_w" ] && [ "$client_w" -ne "$((game_client_width * scale))" ]; then
  fail "the game window is $client_w pixels wide, not $((game_client_width * scale))"
fi
# And it stays there.
sleep 1
placed "$game_title" "" 1
