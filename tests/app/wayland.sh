#!/usr/bin/env bash
# The real program on a Wayland desktop (inside en-sway.sh): the splash, the
# game window, five ships placed, two shots that colour their cells, and F4
# with status 0.
#   native:   no X server; the program runs on Wayland itself and is driven
#             through the virtual-keyboard protocol (wtype).
#   xwayland: a Wayland session with XWayland; the program's windows are X
#             windows, driven through XTEST as under Xvfb; with
#             QT_QPA_PLATFORM=wayland, the user's choice, they are Wayland's
#             and driven as in native.
# Usage: wayland.sh native|xwayland PROGRAM (SCREENSHOTS=DIR keeps the screenshot)
set -euo pipefail
source "$(dirname "$0")/comun.sh"
session=$1
program=$2
# The program's windows: Wayland's own (native) or X windows (xwayland).
mode=native
if [ "$session" = xwayland ] && [ "${QT_QPA_PLATFORM:-}" != wayland ]; then
  mode=xwayland
fi
export XDG_SESSION_TYPE=wayland
shots=$(scratch_dir)

# "x y w h shell" of the program's window of that name, from sway's tree: its
# content, without sway's title bar and border.
window() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("pid") and n.get("name") == sys.argv[1]:
        r, w = n["rect"], n["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], n.get("shell"))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1" | head -n 1
}

# Waits until the window shows with the same place and size twice in a row:
# a busy machine can show it once at the size it had before its first layout.
wait_sway_window() {
  local name=$1 seconds=$2 found="" before=""
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    found=$(window "$name")
    [ -n "$found" ] && [ "$found" = "$before" ] && { echo "$found"; return 0; }
    before=$found
    sleep 0.2
  done
  fail "no window \"$name\""
}

key() {
  if [ "$mode" = native ]; then
    wtype -s 50 -P "$1" -s 50 -p "$1"
  else
    xdotool key --delay 50 "$1"
  fi
  sleep 0.3
}

# The boxes the program opens (any window of it but the game window), each
# answered with Enter, until none has come for a while.
answer_boxes() {
  local quiet=$((SECONDS + 2))
  while [ $SECONDS -lt $quiet ]; do
    if swaymsg -t get_tree | grep -q '"name": "La m'; then
      key Return
      quiet=$((SECONDS + 2))
    fi
    sleep 0.1
  done
}

"$program" &
pid=$!
pids+=("$pid")
read -r _ _ w h shell < <(wait_sway_window "$splash_title" 15)
echo "splash: ${w}x${h}, $shell"
read -r gx gy gw gh shell < <(wait_sway_window "$game_title" 10)
echo "game window: ${gw}x${gh}+${gx}+${gy}, $shell"
expected=xdg_shell
[ "$mode" = native ] || expected=xwayland
[ "$shell" = "$expected" ] || fail "the game window is a $shell window, not $expected"
[ "$gw" -eq "$game_client_width" ] || fail "the game window is $gw pixels wide, not $game_client_width"
# The client area lies below the menu bar.
top=$((gy + gh - game_client_height))
cell_centre() {  # GRID-X INDEX
  echo "$((gx + $1 + cell_step * ($2 % 10) + cell_side / 2)) $((top + grids_y + cell_step * ($2 / 10) + cell_side / 2))"
}

# Five ships, one on every other row of the right-hand grid from its column
# 0, each size chosen by the one before it.
if [ "$mode" = native ]; then
  key F6
  key Return
  for _ in 1 2 3 4; do
    key Down
    key Down
    key Return
  done
else
  for index in 0 20 40 60 80; do
    read -r cx cy < <(cell_centre "$right_grid_x" $index)
    xdotool mousemove "$cx" "$cy" click 1
    sleep 0.3
  done
fi
answer_boxes
# The computer places its fleet at the next tick of its one-second timer.
sleep 2

# Two shots at the left-hand grid, cells 0 and 1, each followed by the
# computer's turn of four one-second ticks.
for index in 0 1; do
  if [ "$mode" = native ]; then
    if [ "$index" -eq 0 ]; then key F6; else key Right; fi
    key Return
  else
    read -r cx cy < <(cell_centre "$left_grid_x" $index)
    xdotool mousemove "$cx" "$cy" click 1
  fi
  sleep 0.5
  answer_boxes
  sleep 3
  answer_boxes
done

grim "$shots/game.png"
[ -z "${SCREENSHOTS:-}" ] || cp "$shots/game.png" "$SCREENSHOTS/wayland-$session-$mode.png"
for index in 0 1; do
  read -r cx cy < <(cell_centre "$left_grid_x" $index)
  colour=$(convert "$shots/game.png" -format "%[pixel:p{$cx,$cy}]" info:)
  case $colour in
    red | blue | "srgb(255,0,0)" | "srgb(0,0,255)") echo "cell $index of the left-hand grid: $colour" ;;
    *) fail_with_screenshot "$shots/game.png" "wayland-$session-$mode" \
      "cell $index of the left-hand grid is $colour after the shot, not red or blue" ;;
  esac
done
for index in 0 20 40 60 80; do
  read -r cx cy < <(cell_centre "$right_grid_x" $index)
  # Inside the border an empty cell is one colour; a ship's cell shows its size.
  [ "$(convert "$shots/game.png" -crop "21x21+$((cx - 10))+$((cy - 10))" -format '%k' info:)" -gt 1 ] ||
    fail "no ship in cell $index of the right-hand grid"
done

# A box of the computer's last turn that came late on a busy machine would
# hold F4 back, as it does for a player.
answer_boxes
key F4
wait_exit_0 "$pid" 10 F4
