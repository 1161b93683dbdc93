#!/usr/bin/env bash
# The game window drawn to its layout, from a screenshot: the cells of both
# grids stay square, one step apart and on the same rows, and the texts that
# come nearest their controls' edges (the status line, "Ver tamaño de los
# barcos tocados" and the grids' titles) end inside them. The real program
# runs at Qt's scale QT_SCALE_FACTOR (1 when unset), with the VAR=VALUE
# settings given for it alone (inside en-xvfb.sh, on a screen it fits);
# LOCALE=NAME.CHARSET runs it in that locale, built for the test when the
# system lacks it. At a fractional
# scale a place may round to a pixel either way, and one more where two
# roundings meet.
# Usage: trazado.sh PROGRAM [VAR=VALUE...]
set -euo pipefail
source "$(dirname "$0")/comun.sh"
program=$1
shift
s=${QT_SCALE_FACTOR:-1}
# px LOGICAL...: the pixels of the screen for logical pixels, rounded.
px() { awk -v s="$s" 'BEGIN { for (i = 1; i < ARGC; i++) printf "%d%s", int(ARGV[i] * s + 0.5), (i < ARGC - 1 ? " " : "\n") }' "$@"; }
tolerance=2
[ "$(px 1)" = "$s" ] && tolerance=0
shots=$(scratch_dir)
# A failure keeps the screenshot.
fail_here() { fail_with_screenshot "$shots/game.png" trazado "$@"; }

settings=()
for setting in "$@"; do
  case $setting in
    LOCALE=*)
      locale=${setting#LOCALE=}
      mkdir "$shots/locales"
      # localedef warns about details of Debian's sources and still builds.
      localedef -i "${locale%%.*}" -f "${locale#*.}" "$shots/locales/$locale" >"$shots/localedef.log" 2>&1 ||
        [ -d "$shots/locales/$locale" ] || { cat "$shots/localedef.log" >&2; fail "no locale $locale"; }
      settings+=("LOCPATH=$shots/locales" "LANG=$locale" "LC_ALL=$locale")
      ;;
    *) settings+=("$setting") ;;
  esac
done
echo "scale $s${settings[*]:+, }${settings[*]}"
env "${settings[@]}" "$program" &
pids+=($!)
game=$(wait_window "$game_title" 15)
[ -n "$game" ] || fail_here "no game window"
# The status line's first text comes at the first tick of the one-second timer.
sleep 2
read -r X Y W H _ < <(geometry -id "$game")
import -window root "$shots/game.png"
off=$((W - $(px "$game_client_width")))
[ "${off#-}" -le "$tolerance" ] || fail_here "the window is $W pixels wide, not $(px "$game_client_width")"
# The client area, below the menu bar, in pixels of the screen.
top=$((Y + H - $(px "$game_client_height")))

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
# Whether the borders found are the 11 lines, one every cell step in logical
# pixels from START (logical, from FROM on the screen), to the tolerance.
# borders_ok FROM START FOUND...
borders_ok() {
  local from=$1 start=$2
  shift 2
  awk -v s="$s" -v from="$from" -v start="$start" -v step="$cell_step" -v tol="$tolerance" 'BEGIN {
      if (ARGC - 1 != 11) exit 1
      for (k = 0; k < 11; k++) {
        d = ARGV[k + 1] - (from + int((start + step * k) * s + 0.5))
        if (d > tol || d < -tol) exit 1 } }' "$@"
}

# Each grid scanned across and down through the middle of its fifth cell, from
# 2 and 4 logical pixels before its first border to 20 after its last.
middle=$((4 * cell_step + cell_step / 2))
span=$((10 * cell_step + 20))
for grid in "$left_grid_x" "$right_grid_x"; do
  from=$((X + $(px "$grid") - 2))
  across=$(dark_runs x $((top + $(px $((grids_y + middle))))) "$from" "$(px $span)")
  down=$(dark_runs y $((X + $(px $((grid + middle))))) $((top + $(px $((grids_y - 4))))) "$(px $span)")
  # shellcheck disable=SC2086
  borders_ok "$X" "$grid" $across ||
    fail_here "the grid at $grid: borders across at [$across], expected 11 from $((X + $(px "$grid"))) every $(px "$cell_step")"
  # shellcheck disable=SC2086
  borders_ok "$top" "$grids_y" $down ||
    fail_here "the grid at $grid: borders down at [$down], expected 11 from $((top + $(px "$grids_y"))) every $(px "$cell_step")"
done
echo "both grids: 10 x 10 square cells of $(px "$cell_step") pixels, on the same rows"

# A control's text ends inside it: its last column and its last row of
# pixels show only the window's blue, and there is text inside.
# inside NAME "X Y WIDTH HEIGHT" (logical pixels, as the window lays them out)
inside() {
  local name=$1 x y w h edge right bottom all
  # shellcheck disable=SC2086
  read -r x y w h edge < <(px $2 1)
  x=$((X + x))
  y=$((top + y))
  [ "$edge" -ge 1 ] || edge=1
  right=$(convert "$shots/game.png" -crop "${edge}x${h}+$((x + w - edge))+$y" +repage -unique-colors -format '%k' info:)
  bottom=$(convert "$shots/game.png" -crop "${w}x${edge}+$x+$((y + h - edge))" +repage -unique-colors -format '%k' info:)
  all=$(convert "$shots/game.png" -crop "${w}x${h}+$x+$y" +repage -format '%k' info:)
  { [ "$right" -eq 1 ] && [ "$bottom" -eq 1 ]; } ||
    fail_here "$name reaches its edge: cut ($right colours on the right, $bottom at the bottom)"
  [ "$all" -gt 2 ] || fail_here "$name shows no text"
  echo "$name: ends inside its ${w}x${h} pixels"
}
inside "the status line" "$status_line"
inside '"Ver tamaño de los barcos tocados"' "$sizes_checkbox"
inside '"Mis barcos"' "$left_grid_caption"
inside '"Tus barcos"' "$right_grid_caption"

