#!/usr/bin/env bash
# The real program under a window manager that frames its windows (openbox):
# the splash and then the game window stand centred on the screen as the user
# sees them, frame and title bar included, and the game window keeps its width.
# Usage: centrado.sh PROGRAM OPENBOX TITLE SPLASH_SIZE GAME_CLIENT_SIZE, under X
# (ctest runs it in en-xvfb.sh); TITLE is the game window's, the sizes are
# WIDTHxHEIGHT in pixels: the splash's whole window, the game window's client area.
set -euo pipefail
program=$1
openbox=$2
title=$3
splash_size=$4
game_width=${5%x*}

# Openbox's own defaults, whatever the user's configuration.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
"$openbox" --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" ${pid:-} 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

# "x y w h" of the frame around the viewable window of that name and client
# size (any size when none is given), or nothing.
frame() {
  local id
  id=$(xwininfo -root -tree |
    awk -v n="\"$1\":" -v t="$2" 'index($0, n) && (t == "" || index($0, " " t "+")) {print $1; exit}')
  [ -n "$id" ] || return 0
  local x y w h l=0 r=0 t=0 b=0
  read -r x y w h < <(xwininfo -id "$id" 2>/dev/null |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} /Map State: IsViewable/{v=1} END{if (v) print x, y, w, h}') || return 0
  [ -n "${h:-}" ] || return 0
  local extents
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$extents" ] && read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $w"
}

# Waits until the window's frame is centred (to a pixel), or reports where it stood.
centred() {
  local name=$1 size=$2 seconds=$3 last=""
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    last=$(frame "$name" "$size")
    if [ -n "$last" ]; then
      read -r x y w h _ <<<"$last"
      dx=$((2 * x + w - screen_width))
      dy=$((2 * y + h - screen_height))
      if [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then
        echo "$name: frame ${w}x${h}+${x}+${y} on ${screen_width}x${screen_height}"
        return 0
      fi
    fi
    sleep 0.02
  done
  echo "FAIL: $name not centred with its frame (frame x y w h client-width: ${last:-not found})" >&2
  return 1
}

"$program" &
pid=$!
centred Olvenca "$splash_size" 5
centred "$title" "" 10
read -r _ _ _ _ client_width <<<"$(frame "$title" "")"
if [ "$client_width" -ne "$game_width" ]; then
  echo "FAIL: the game window is $client_width pixels wide, not $game_width" >&2
  exit 1
fi
