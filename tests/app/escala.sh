#!/usr/bin/env bash
# The real program at Qt's scale QT_SCALE_FACTOR (1 when unset), with the
# VAR=VALUE settings given for it alone (inside en-xvfb.sh, on a screen it
# fits); LOCALE=NAME.CHARSET runs it in that locale, built for the test when
# the system lacks it. From a screenshot of the game window, the cells of
# both grids stay square, one step apart and on the same rows, and the texts
# that come nearest their controls' edges (the status line, "Ver tamaño de los
# barcos tocados" and the grids' titles) end inside them. At a fractional
# scale a place may round to a pixel either way, and one more where two
# roundings meet.
# Usage: escala.sh PROGRAM TITLE GAME_CLIENT_SIZE [VAR=VALUE...]; TITLE is the
# game window's, GAME_CLIENT_SIZE its client area at scale 1, WIDTHxHEIGHT.
set -euo pipefail
# ImageMagick's convert, or the one CONVERT names.
convert() { if [ -n "${CONVERT:-}" ]; then "$CONVERT" "$@"; else command convert "$@"; fi; }
program=$1
title=$2
client_width=${3%x*}
client_height=${3#*x}
shift 3
s=${QT_SCALE_FACTOR:-1}
# px LOGICAL...: the pixels of the screen for logical pixels, rounded.
px() { awk -v s="$s" 'BEGIN { for (i = 1; i < ARGC; i++) printf "%d%s", int(ARGV[i] * s + 0.5), (i < ARGC - 1 ? " " : "\n") }' "$@"; }
tolerance=2
[ "$(px 1)" = "$s" ] && tolerance=0
shots=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$shots"' EXIT
fail() {
  cp "$shots/game.png" "${TMPDIR:-/tmp}/olvenca-escala.png" 2>/dev/null || true
  echo "FAIL: $* (screenshot: ${TMPDIR:-/tmp}/olvenca-escala.png)" >&2
  exit 1
}

settings=()
for setting in "$@"; do
  case $setting in
    LOCALE=*)
      locale=${setting#LOCALE=}
      mkdir "$shots/locales"
      # localedef warns about details of Debian's sources and still builds.
      localedef -i "${locale%%.*}" -f "${locale#*.}" "$shots/locales/$locale" >"$shots/localedef.log" 2>&1 ||
        [ -d "$shots/locales/$locale" ] || { cat "$shots/localedef.log" >&2; echo "FAIL: no locale $locale" >&2; exit 1; }
      settings+=("LOCPATH=$shots/locales" "LANG=$locale" "LC_ALL=$locale")
      ;;
    *) settings+=("$setting") ;;
  esac
done
echo "scale $s${settings[*]:+, }${settings[*]}"
env "${settings[@]}" "$program" &
pid=$!
game=""
for _ in $(seq 300); do
  game=$(xdotool search --onlyvisible --name "^${title//./\\.}\$" 2>/dev/null | head -n 1) || true
  [ -n "$game" ] && break
  sleep 0.05
done
[ -n "$game" ] || fail "no game window"
# The status line's first text comes at the first tick of the one-second timer.
sleep 2
read -r X Y W H < <(xwininfo -id "$game" |
  awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
import -window root "$shots/game.png"
off=$((W - $(px "$client_width")))
[ "${off#-}" -le "$tolerance" ] || fail "the window is $W pixels wide, not $(px "$client_width")"
# The client area, below the menu bar, in pixels of the screen.
top=$((Y + H - $(px "$client_height")))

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
# Whether the borders found are the 11 lines, one every 24 logical pixels
# from START (logical, from FROM on the screen), to the tolerance.
# borders_ok FROM START FOUND...
borders_ok() {
  local from=$1 start=$2
  shift 2
  awk -v s="$s" -v from="$from" -v start="$start" -v tol="$tolerance" 'BEGIN {
      if (ARGC - 1 != 11) exit 1
      for (k = 0; k < 11; k++) {
        d = ARGV[k + 1] - (from + int((start + 24 * k) * s + 0.5))
        if (d > tol || d < -tol) exit 1 } }' "$@"
}

for grid in 24 312; do
  from=$((X + $(px "$grid") - 2))
  across=$(dark_runs x $((top + $(px $((232 + 24 * 4 + 12))))) "$from" "$(px 260)")
  down=$(dark_runs y $((X + $(px $((grid + 24 * 4 + 12))))) $((top + $(px 228))) "$(px 260)")
  # shellcheck disable=SC2086
  borders_ok "$X" "$grid" $across ||
    fail "the grid at $grid: borders across at [$across], expected 11 from $((X + $(px $grid))) every $(px 24)"
  # shellcheck disable=SC2086
  borders_ok "$top" 232 $down ||
    fail "the grid at $grid: borders down at [$down], expected 11 from $((top + $(px 232))) every $(px 24)"
done
echo "both grids: 10 x 10 square cells of $(px 24) pixels, on the same rows"

# A control's text ends inside it: its last column and its last row of
# pixels show only the window's blue, and there is text inside.
# inside NAME X Y WIDTH HEIGHT (twips, as the window lays them out)
inside() {
  local name=$1 x y w h edge right bottom all
  read -r x y w h edge < <(px $(($2 / 15)) $(($3 / 15)) $(($4 / 15)) $(($5 / 15)) 1)
  x=$((X + x))
  y=$((top + y))
  [ "$edge" -ge 1 ] || edge=1
  right=$(convert "$shots/game.png" -crop "${edge}x${h}+$((x + w - edge))+$y" +repage -unique-colors -format '%k' info:)
  bottom=$(convert "$shots/game.png" -crop "${w}x${edge}+$x+$((y + h - edge))" +repage -unique-colors -format '%k' info:)
  all=$(convert "$shots/game.png" -crop "${w}x${h}+$x+$y" +repage -format '%k' info:)
  [ "$right" -eq 1 ] && [ "$bottom" -eq 1 ] || fail "$name reaches its edge: cut ($right colours on the right, $bottom at the bottom)"
  [ "$all" -gt 2 ] || fail "$name shows no text"
  echo "$name: ends inside its ${w}x${h} pixels"
}
inside "the status line" 3960 480 4815 375
inside '"Ver tamaño de los barcos tocados"' 8400 3960 2175 375
inside '"Mis barcos"' 600 2400 2775 615
inside '"Tus barcos"' 5760 2400 2655 615

