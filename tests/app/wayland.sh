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
}

# The program's other windows (its boxes), and whether the game window has
# the keyboard focus, from sway's tree: "boxes N focused yes|no".
state() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
boxes, focused = 0, "no"
def walk(n):
    global boxes, focused
    if n.get("pid"):
        if n.get("name") == sys.argv[1]:
            focused = "yes" if n.get("focused") else focused
        else:
            boxes += 1
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))
print("boxes", boxes, "focused", focused)' "$game_title"
}

# Waits until no box of the program is open and the game window has the
# keyboard focus, so that a key or a click goes to it: each box that opens
# meanwhile (a shot's, the computer's turn's) is answered with Enter.
ready() {
  local end=$((SECONDS + 20)) boxes focused
  while [ $SECONDS -lt $end ]; do
    read -r _ boxes _ focused < <(state)
    if [ "$boxes" -gt 0 ]; then
      key Return
      sleep 0.3
    elif [ "$focused" = yes ]; then
      return 0
    else
      sleep 0.1
    fi
  done
  fail "after 20 s the game window still has no keyboard focus or a box stays open ($(state))"
}

# Without an X server the program starts on Wayland without trying X first;
# what it wrote on stderr shows at the end.
before_exit() {
  if [ -s "$shots/stderr" ]; then
    echo "the program's stderr:" >&2
    cat "$shots/stderr" >&2
  fi
}
"$program" 2>"$shots/stderr" &
pid=$!
pids+=("$pid")
found=$(wait_sway_window "$splash_title" 20) || exit 1
read -r _ _ w h shell <<<"$found"
echo "splash: ${w}x${h}, $shell"
found=$(wait_sway_window "$game_title" 20) || exit 1
read -r gx gy gw gh shell <<<"$found"
echo "game window: ${gw}x${gh}+${gx}+${gy}, $shell"
expected=xdg_shell
[ "$mode" = native ] || expected=xwayland
[ "$shell" = "$expected" ] || fail "the game window is a $shell window, not $expected"
if [ "$mode" = native ] && grep -q 'qt\.qpa\.xcb' "$shots/stderr"; then
  fail "the program tried X first, where there is no X server"
fi
[ "$gw" -eq "$game_client_width" ] || fail "the game window is $gw pixels wide, not $game_client_width"
# The client area lies below the menu bar.
top=$((gy + gh - game_client_height))
cell_centre() {  # GRID-X INDEX
  echo "$((gx + $1 + cell_step * ($2 % 10) + cell_side / 2)) $((top + grids_y + cell_step * ($2 / 10) + cell_side / 2))"
}

# On a screenshot taken now: the colour of the centre of cell INDEX of the
# grid at GRID-X; whether a cell of the right-hand grid shows a ship's size
# (more than one colour inside its border); whether a cell of the left-hand
# grid shows a shot.
shoot() { grim "$shots/game.png"; }
colour() {
  local cx cy
  read -r cx cy < <(cell_centre "$1" "$2")
  convert "$shots/game.png" -format "%[pixel:p{$cx,$cy}]" info:
}
ship() {
  local cx cy
  read -r cx cy < <(cell_centre "$right_grid_x" "$1")
  [ "$(convert "$shots/game.png" -crop "21x21+$((cx - 10))+$((cy - 10))" -format '%k' info:)" -gt 1 ]
}
fired() { case $(colour "$left_grid_x" "$1") in red | blue | "srgb(255,0,0)" | "srgb(0,0,255)") return 0 ;; esac; return 1; }

# Runs ACTION once the game window can take it, then looks until CHECK holds
# on a screenshot, with every box answered first (a box over the grid hides
# it); runs ACTION again each AGAIN seconds without it (0: never), and fails
# with WHAT at SECONDS.
until_seen() {  # WHAT SECONDS AGAIN ACTION CHECK
  local what=$1 end=$((SECONDS + $2)) again=$3 action=$4 check=$5
  ready
  eval "$action"
  local next=$((SECONDS + again))
  while :; do
    sleep 0.2
    ready
    shoot
    if eval "$check"; then
      return 0
    fi
    [ $SECONDS -lt $end ] || fail_with_screenshot "$shots/game.png" "wayland-$session-$mode" "$what within $2 s"
    if [ "$again" -gt 0 ] && [ $SECONDS -ge $next ]; then
      eval "$action"
      next=$((SECONDS + again))
    fi
  done
}

# Five ships, one on every other row of the right-hand grid from its column
# 0, each size chosen by the one before it: one key or click each, as a cell
# that has a ship takes no other.
if [ "$mode" = native ]; then
  ready
  key F6
fi
for index in 0 20 40 60 80; do
  if [ "$mode" = native ]; then
    action="$( [ "$index" -eq 0 ] || echo 'key Down; key Down;') key Return"
  else
    action="xdotool mousemove $(cell_centre "$right_grid_x" $index) click 1"
  fi
  until_seen "no ship in cell $index of the right-hand grid" 20 0 "$action" "ship $index"
done
echo "five ships placed"

# Two shots at the left-hand grid, cells 0 and 9. A shot before the computer
# has placed its fleet (at its timer's next tick) or during its turn (four
# one-second ticks) does nothing: it is fired again until the cell shows it.
# A box of the computer's turn can take a key meant for the grid: End, which
# goes to cell 9 however often it is pressed, goes again with each shot.
for index in 0 9; do
  if [ "$mode" = native ]; then
    if [ "$index" -eq 0 ]; then
      ready
      key F6
      action="key Return"
    else
      action="key End; key Return"
    fi
  else
    action="xdotool mousemove $(cell_centre "$left_grid_x" $index) click 1"
  fi
  until_seen "cell $index of the left-hand grid not red or blue after the shot" 40 3 "$action" "fired $index"
  echo "cell $index of the left-hand grid: $(colour "$left_grid_x" "$index")"
done
[ -z "${SCREENSHOTS:-}" ] || cp "$shots/game.png" "$SCREENSHOTS/wayland-$session-$mode.png"

# F4 once the game window can take it; a box of the computer's last turn
# that opens meanwhile holds it back, as it does for a player: answered, and
# F4 again.
end=$((SECONDS + 30))
while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $end ]; do
  read -r _ boxes _ focused < <(state)
  if [ "$boxes" -gt 0 ]; then
    key Return
    sleep 0.3
  elif [ "$focused" = yes ]; then
    key F4
    timeout 3 tail --pid="$pid" -f /dev/null || true
  else
    sleep 0.1  # the game window is gone: the program is ending
  fi
done
kill -0 "$pid" 2>/dev/null && fail "still running 30 s after the first F4 ($(state))"
wait_exit_0 "$pid" 1 F4
