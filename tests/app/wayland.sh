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
# Usage: wayland.sh native|xwayland PROGRAM TITLE GAME_CLIENT_SIZE (SCREENSHOTS=DIR
# keeps the screenshot); TITLE is the game window's, GAME_CLIENT_SIZE its client
# area, WIDTHxHEIGHT.
set -euo pipefail
# ImageMagick's convert, or the one CONVERT names.
convert() { if [ -n "${CONVERT:-}" ]; then "$CONVERT" "$@"; else command convert "$@"; fi; }
session=$1
program=$2
title=$3
client_width=${4%x*}
client_height=${4#*x}
# The program's windows: Wayland's own (native) or X windows (xwayland).
mode=native
if [ "$session" = xwayland ] && [ "${QT_QPA_PLATFORM:-}" != wayland ]; then
  mode=xwayland
fi
export XDG_SESSION_TYPE=wayland
shots=$(mktemp -d)
pid=""
# What the program wrote on stderr shows at the end.
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  if [ -s "$shots/stderr" ]; then
    echo "the program's stderr:" >&2
    cat "$shots/stderr" >&2
  fi
  rm -rf "$shots"
}
trap finish EXIT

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
wait_window() {
  local name=$1 seconds=$2 found="" before=""
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    found=$(window "$name")
    [ -n "$found" ] && [ "$found" = "$before" ] && { echo "$found"; return 0; }
    before=$found
    sleep 0.2
  done
  echo "FAIL: no window \"$name\"" >&2
  return 1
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

"$program" 2>"$shots/stderr" &
pid=$!
read -r _ _ w h shell < <(wait_window Olvenca 15)
echo "splash: ${w}x${h}, $shell"
read -r gx gy gw gh shell < <(wait_window "$title" 10)
echo "game window: ${gw}x${gh}+${gx}+${gy}, $shell"
expected=xdg_shell
[ "$mode" = native ] || expected=xwayland
if [ "$shell" != "$expected" ]; then
  echo "FAIL: the game window is a $shell window, not $expected" >&2
  exit 1
fi
# Without an X server the program starts on Wayland without trying X first.
if [ "$mode" = native ] && grep -q 'qt\.qpa\.xcb' "$shots/stderr"; then
  echo "FAIL: the program tried X first, where there is no X server" >&2
  exit 1
fi
if [ "$gw" -ne "$client_width" ]; then
  echo "FAIL: the game window is $gw pixels wide, not $client_width" >&2
  exit 1
fi
# The client area lies below the menu bar; a cell steps 24 pixels, 25 wide.
top=$((gy + gh - client_height))
cell_centre() {  # GRID-X INDEX
  echo "$((gx + $1 + 24 * ($2 % 10) + 12)) $((top + 232 + 24 * ($2 / 10) + 12))"
}
left_grid=24
right_grid=312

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
    read -r cx cy < <(cell_centre $right_grid $index)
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
    read -r cx cy < <(cell_centre $left_grid $index)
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
  read -r cx cy < <(cell_centre $left_grid $index)
  colour=$(convert "$shots/game.png" -format "%[pixel:p{$cx,$cy}]" info:)
  case $colour in
    red | blue | "srgb(255,0,0)" | "srgb(0,0,255)") echo "cell $index of the left-hand grid: $colour" ;;
    *)
      echo "FAIL: cell $index of the left-hand grid is $colour after the shot, not red or blue" >&2
      cp "$shots/game.png" "${TMPDIR:-/tmp}/olvenca-wayland-$session-$mode.png"
      exit 1
      ;;
  esac
done
for index in 0 20 40 60 80; do
  read -r cx cy < <(cell_centre $right_grid $index)
  # Inside the border an empty cell is one colour; a ship's cell shows its size.
  [ "$(convert "$shots/game.png" -crop "21x21+$((cx - 10))+$((cy - 10))" -format '%k' info:)" -gt 1 ] || {
    echo "FAIL: no ship in cell $index of the right-hand grid" >&2
    exit 1
  }
done

# A box of the computer's last turn that came late on a busy machine would
# hold F4 back, as it does for a player.
answer_boxes
key F4
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "FAIL: still running after F4" >&2; exit 1; }
wait "$pid" || status=$?
pid=""
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program ended with status $status" >&2
  exit 1
fi
echo "program ended with status 0"
