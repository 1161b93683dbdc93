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
