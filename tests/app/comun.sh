# shellcheck shell=bash
# shellcheck disable=SC2034 # the variables set here are for the scripts that source it
# What the scripts of the real program's tests share; sourced by them. Reads
# the windows' layout and titles that the build wrote (OLVENCA_DISTRIBUCION,
# from tests/app/Distribucion.cpp): game_title, splash_title, about_title,
# splash_size, game_client_size, about_place (the About window's client
# corner), cell_step, cell_side, left_grid_x, right_grid_x, grids_y and the
# controls' rectangles, in pixels at scale 1.

game_title="" splash_title="" about_title="" splash_size="" game_client_size="" about_place=""
cell_step="" cell_side="" left_grid_x="" right_grid_x="" grids_y="" status_line="" sizes_checkbox=""
left_grid_caption="" right_grid_caption=""
# shellcheck source=/dev/null
[ -f "${OLVENCA_DISTRIBUCION:-}" ] && source "$OLVENCA_DISTRIBUCION"
for name in game_title splash_title about_title splash_size game_client_size about_place cell_step \
  cell_side left_grid_x right_grid_x grids_y status_line sizes_checkbox left_grid_caption right_grid_caption; do
  if [ -z "${!name}" ]; then
    echo "FAIL: no $name in the windows' layout, OLVENCA_DISTRIBUCION=${OLVENCA_DISTRIBUCION:-} (ctest sets it)" >&2
    exit 1
  fi
done
game_client_width=${game_client_size%x*}
game_client_height=${game_client_size#*x}

# What the test started and made, ended and removed when it exits: pids, the
# processes; the directories of scratch_dir. A script that has more to undo
# first defines before_exit.
pids=()
scratch=$(mktemp -d)
before_exit() { :; }
on_exit() {
  before_exit || true
  kill "${pids[@]}" 2>/dev/null || true
  rm -rf "$scratch"
}
trap on_exit EXIT
scratch_dir() { mktemp -d "$scratch/XXXXXX"; }

# fail MESSAGE...: ends the test with the message.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# fail_with_screenshot PNG NAME MESSAGE...: ends the test with the message,
# keeping the screenshot as olvenca-NAME.png in TMPDIR.
fail_with_screenshot() {
  local kept="${TMPDIR:-/tmp}/olvenca-$2.png"
  cp "$1" "$kept" 2>/dev/null || true
  shift 2
  fail "$* (screenshot: $kept)"
}

# ImageMagick's convert, or the one CONVERT names.
convert() { if [ -n "${CONVERT:-}" ]; then "$CONVERT" "$@"; else command convert "$@"; fi; }

# geometry XWININFO-ARGS...: "x y width height state" of the window xwininfo
# finds, x and y on the screen, state IsViewable once it shows.
geometry() {
  xwininfo "$@" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} /Map State:/{s=$3} END{if (h != "") print x, y, w, h, s}'
}

# visible_window TITLE: the id of a visible X window of exactly that title, or nothing.
visible_window() {
  xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null | head -n 1 || true
}

# wait_window TITLE SECONDS: the id of the visible X window of that title once
# it shows, or nothing after SECONDS.
wait_window() {
  local id="" end=$((SECONDS + $2))
  while [ $SECONDS -lt $end ]; do
    id=$(visible_window "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
}

# wait_exit_0 PID SECONDS WHAT: waits for the program to end after WHAT and
# fails unless it ends in time with status 0.
wait_exit_0() {
  local status=0
  timeout "$2" tail --pid="$1" -f /dev/null || { kill "$1" 2>/dev/null || true; fail "still running after $3"; }
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  echo "program ended with status 0"
}

# active_window TITLE: the id of the visible window of that title once it is
# the active window, after at most 15 s; nothing when it never is.
active_window() {
  local id=""
  for _ in $(seq 300); do
    id=$(visible_window "$1")
    if [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
}

# frame NAME [CLIENT_SIZE]: "x y w h client_width" of the frame around the
# viewable window of that name and client size (any size when none is given),
# or nothing.
frame() {
  local id
  id=$(xwininfo -root -tree |
    awk -v n="\"$1\":" -v t="${2:-}" 'index($0, n) && (t == "" || index($0, " " t "+")) {print $1; exit}')
  [ -n "$id" ] || return 0
  local x y w h state l=0 r=0 t=0 b=0
  read -r x y w h state < <(geometry -id "$id") || return 0
  [ "${state:-}" = IsViewable ] || return 0
  local extents
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$extents" ] && read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $w"
}

# workarea: "x y width height" of the area the panels leave free of the
# screen (the window manager's _NET_WORKAREA), or nothing.
workarea() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d ' ' -f 1-4; }

# The area placed() centres on, "x y width height": the caller sets it (from workarea).
area_x=0 area_y=0 area_w=0 area_h=0

# placed NAME SIZE SECONDS: waits until the frame of the window of that name
# and client size (any size when SIZE is empty) stands centred on the area
# area_x area_y area_w area_h, to the pixel (halves round either way; two
# pixels where Qt scales), or, on an axis where it is longer, at the area's
# start; fails with where it stood.
placed() {
  local name=$1 size=$2 last="" x y w h
  local end=$((SECONDS + $3))
  while [ $SECONDS -lt $end ]; do
    last=$(frame "$name" "$size")
    if [ -n "$last" ]; then
      read -r x y w h _ <<<"$last"
      if axis_placed "$x" "$w" "$area_x" "$area_w" && axis_placed "$y" "$h" "$area_y" "$area_h"; then
        echo "$name: frame ${w}x${h}+${x}+${y}"
        return 0
      fi
    fi
    sleep 0.02
  done
  fail "$name not placed on the free area (frame x y w h client-width: ${last:-not found})"
}
axis_placed() {
  local start=$1 size=$2 area_start=$3 area_size=$4 off tolerance=1
  [ "${QT_SCALE_FACTOR:-1}" = 1 ] || tolerance=2
  if [ "$size" -le "$area_size" ]; then
    off=$((2 * start + size - 2 * area_start - area_size))
    [ "${off#-}" -le "$tolerance" ]
  else
    [ "$start" -eq "$area_start" ]
  fi
}
