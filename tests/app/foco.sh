#!/usr/bin/env bash
# The keyboard focus of the grids where the game window really is the active
# window (under openbox, inside en-xvfb.sh), driven through XTEST: a click on
# a cell never gives it the focus frame, and F6 held down, with the keyboard
# repeating it, moves the focus once.
# Usage: foco.sh PROGRAM OPENBOX
set -euo pipefail
source "$(dirname "$0")/openbox.sh"
program=$1
openbox=$2

shots=$(scratch_dir)
before_exit() { xdotool keyup F6 2>/dev/null; }
start_openbox "$openbox"

"$program" &
pids+=($!)
game=$(active_window "$game_title")
[ -n "$game" ] || fail "the game window did not become the active window"
# Where the window stands once the window manager has framed it and the
# program has centred it with its frame.
place=$(steady_place "$game") || exit 1
read -r X Y HEIGHT <<<"$place"
# The client area lies below the menu bar.
top=$((Y + HEIGHT - game_client_height))
corner() { echo "$((X + $1 + cell_step * ($2 % 10))) $((top + grids_y + cell_step * ($2 / 10)))"; }

shot() { import -window root "$shots/now.png"; }
# Whether the cell shows the focus frame: the frame's bottom line, inside the
# cell's border, stands apart from the cell's own colour just above it.
framed() {
  local x y
  read -r x y < <(corner "$1" "$2")
  convert "$shots/now.png" \( -clone 0 -crop "17x1+$((x + 4))+$((y + 22))" -format '%[fx:mean]\n' -write info: \) \
    \( -clone 0 -crop "6x1+$((x + 14))+$((y + 18))" -format '%[fx:mean]\n' -write info: \) null: 2>/dev/null |
    awk 'NR == 1 {line = $1} NR == 2 {inside = $1} END {d = line - inside; exit !(d > 0.3 || d < -0.3)}'
}
expect() {  # yes|no GRID-X INDEX WHAT
  local want=$1 seen=no
  framed "$2" "$3" && seen=yes
  [ "$seen" = "$want" ] || fail_with_screenshot "$shots/now.png" foco "$4: focus frame $seen, expected $want"
}
# Waits, 10 s at most, until a screenshot shows CHECK (a command and its
# arguments) true, as after a key the program may take a while to paint.
until_shown() {  # WHAT CHECK...
  local what=$1 end=$((SECONDS + 10))
  shift
  until shot && "$@"; do
    [ $SECONDS -lt $end ] || fail_with_screenshot "$shots/now.png" foco "$what within 10 s"
    sleep 0.1
  done
}
unframed() { ! framed "$@"; }
ship() {  # INDEX: the cell of the right-hand grid shows a ship's size
  local x y
  read -r x y < <(corner "$right_grid_x" "$1")
  [ "$(convert "$shots/now.png" -crop "21x21+$((x + 2))+$((y + 2))" -format '%k' info:)" -gt 1 ]
}
click() {
  local x y
  read -r x y < <(corner "$1" "$2")
  xdotool mousemove "$((x + cell_side / 2))" "$((y + cell_side / 2))" click 1
}

# F6 shows the frame on the right-hand grid's current cell; Esc takes the
# focus back and the frame away.
xdotool key F6
until_shown "no focus frame after F6 into the right-hand grid" framed "$right_grid_x" 0
xdotool key Escape
until_shown "the focus frame stays after Esc" unframed "$right_grid_x" 0

# Clicks: a ship placed on the right-hand grid, a cell of the left-hand grid
# (nothing to fire at yet). The ship shows once the first is taken; the
# second comes a moment later.
click "$right_grid_x" 22
click "$left_grid_x" 55
until_shown "the click on cell 22 placed no ship" ship 22
sleep 0.5
shot
expect no "$right_grid_x" 22 "a click that placed a ship on cell 22"
expect no "$right_grid_x" 0 "the right-hand grid after Esc"
expect no "$left_grid_x" 55 "a click on cell 55 of the left-hand grid"

# F6 held down: a slow repeat (after 400 ms, four a second) and looks at the
# grids while it repeats; each look finds the focus where one F6 put it.
xset r on
xset r rate 400 4
xdotool keydown F6
until_shown "no focus frame once F6 is held down" framed "$right_grid_x" 0
for look in $(seq 8); do
  sleep 0.25
  shot
  expect yes "$right_grid_x" 0 "F6 held, look $look"
  expect no "$left_grid_x" 0 "F6 held, look $look"
done
xdotool keyup F6
echo "a click gave no cell the focus frame; F6 held moved the focus once"
