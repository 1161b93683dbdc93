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

source "$(dirname "$0")/openbox.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "${openbox_config:-}"' EXIT
start_openbox "$openbox"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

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
pids+=($!)
centred Olvenca "$splash_size" 5
centred "$title" "" 10
read -r _ _ _ _ client_width <<<"$(frame "$title" "")"
if [ "$client_width" -ne "$game_width" ]; then
  echo "FAIL: the game window is $client_width pixels wide, not $game_width" >&2
  exit 1
fi
