#!/usr/bin/env bash
# The real program at Qt's scale QT_SCALE_FACTOR (a whole number; inside
# en-xvfb.sh, on a screen it fits): from a screenshot of the game window,
# the cells of both grids stay square, one step apart and on the same rows,
# and the texts that come nearest their controls' edges (the status line,
# "Ver tamaño de los barcos tocados" and the grids' titles) end inside them.
# Usage: escala.sh PROGRAM
set -euo pipefail
program=$1
s=${QT_SCALE_FACTOR:?QT_SCALE_FACTOR unset}
shots=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$shots"' EXIT
fail() {
  cp "$shots/game.png" "${TMPDIR:-/tmp}/olvenca-escala.png" 2>/dev/null || true
  echo "FAIL: $* (screenshot: ${TMPDIR:-/tmp}/olvenca-escala.png)" >&2
  exit 1
}

"$program" &
pid=$!
game=""
for _ in $(seq 300); do
  game=$(xdotool search --onlyvisible --name '^Olvenca 1\.7$' 2>/dev/null | head -n 1) || true
  [ -n "$game" ] && break
  sleep 0.05
done
[ -n "$game" ] || fail "no game window"
# The status line's first text comes at the first tick of the one-second timer.
sleep 2
read -r X Y W H < <(xwininfo -id "$game" |
  awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
import -window root "$shots/game.png"
[ "$W" -eq $((710 * s)) ] || fail "the window is $W pixels wide, not $((710 * s))"
# The client area, below the menu bar, in pixels of the screen.
top=$((Y + H - 637 * s))

# The places along a line of pixels where a black run (a cell's border) begins.
# dark_runs x|y FIXED FROM LENGTH
dark_runs() {
  local geometry
  if [ "$1" = x ]; then geometry="${4}x1+$3+$2"; else geometry="1x${4}+$2+$3"; fi
  convert "$shots/game.png" -crop "$geometry" +repage -depth 8 txt:- |
    awk -v from="$3" -v axis="$1" -F '[,:() ]+' 'NR > 1 {
        i = (axis == "x" ? $1 : $2)
        dark = $3 < 96 && $4 < 96 && $5 < 96
        if (dark && !was) printf "%d ", from + i
        was = dark }'
}
# What the borders should be: 11 lines, one every 24 pixels times the scale.
expected_runs() {  # START
  local k
  for k in $(seq 0 10); do printf "%d " $(($1 + 24 * s * k)); done
}

for grid in 24 312; do
  left=$((X + grid * s))
  # Across row 4 and down column 4 of the grid.
  across=$(dark_runs x $((top + (232 + 24 * 4 + 12) * s)) $((left - 2 * s)) $((245 * s + 4 * s)))
  down=$(dark_runs y $((left + (24 * 4 + 12) * s)) $((top + 230 * s)) $((245 * s + 4 * s)))
  [ "$across" = "$(expected_runs "$left")" ] ||
    fail "the grid at $grid: borders across at [$across], expected [$(expected_runs "$left")]"
  [ "$down" = "$(expected_runs $((top + 232 * s)))" ] ||
    fail "the grid at $grid: borders down at [$down], expected [$(expected_runs $((top + 232 * s)))]"
done
echo "both grids: 10 x 10 cells of $((24 * s)) pixels each way, on the same rows"

# A control's text ends inside it: its last column and its last row of
# pixels show only the window's blue, and there is text inside.
# inside NAME X Y WIDTH HEIGHT (twips, as the window lays them out)
inside() {
  local name=$1 x=$(($2 * s / 15 + X)) y=$(($3 * s / 15 + top)) w=$(($4 * s / 15)) h=$(($5 * s / 15))
  local right bottom all
  right=$(convert "$shots/game.png" -crop "${s}x${h}+$((x + w - s))+$y" +repage -unique-colors -format '%k' info:)
  bottom=$(convert "$shots/game.png" -crop "${w}x${s}+$x+$((y + h - s))" +repage -unique-colors -format '%k' info:)
  all=$(convert "$shots/game.png" -crop "${w}x${h}+$x+$y" +repage -format '%k' info:)
  [ "$right" -eq 1 ] && [ "$bottom" -eq 1 ] || fail "$name reaches its edge: cut ($right colours on the right, $bottom at the bottom)"
  [ "$all" -gt 2 ] || fail "$name shows no text"
  echo "$name: ends inside its ${w}x${h} pixels"
}
inside "the status line" 3960 480 4815 375
inside '"Ver tamaño de los barcos tocados"' 8400 3960 2175 375
inside '"Mis barcos"' 600 2400 2775 615
inside '"Tus barcos"' 5760 2400 2655 615

