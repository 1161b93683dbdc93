#!/usr/bin/env bash
# Runs a command inside a headless sway of its own, the Wayland desktop of the
# tests: WAYLAND_DISPLAY (a path) and SWAYSOCK for it, and a runtime directory
# of the command's own (XDG_RUNTIME_DIR); with --xwayland also DISPLAY, its
# XWayland, open to this user. Without --xwayland there is no X server at all:
# DISPLAY is unset. sway refuses to run as root, so as root it runs as nobody
# while the command stays root.
# Usage: en-sway.sh [--xwayland] COMMAND [ARGS...]
set -euo pipefail
xwayland=disable
if [ "${1:-}" = --xwayland ]; then
  xwayland=force
  shift
fi

# sway's own directory, in /tmp, which its user can reach whatever TMPDIR is.
dir=$(mktemp -d /tmp/olvenca-sway.XXXXXX)
runtime=$(mktemp -d)
sway_pid=""
trap '[ -z "$sway_pid" ] || kill "$sway_pid" 2>/dev/null || true; rm -rf "$dir" "$runtime"' EXIT
# XWayland lets in only sway's own user unless told otherwise.
user=$(id -un)
cat >"$dir/config" <<CONFIG
xwayland $xwayland
output HEADLESS-1 resolution 1024x768 position 0 0
CONFIG
if [ "$xwayland" = force ]; then
  echo "exec xhost +si:localuser:$user >$dir/xhost.log 2>&1 && echo \"\$DISPLAY\" >$dir/display" >>"$dir/config"
fi
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$dir"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$dir" XDG_RUNTIME_DIR="$dir" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_user[@]}" sway -c "$dir/config" >"$dir/log" 2>&1 &
sway_pid=$!

ready() {
  compgen -G "$dir/wayland-*[0-9]" >/dev/null && compgen -G "$dir/sway-ipc.*" >/dev/null &&
    { [ "$xwayland" != force ] || [ -s "$dir/display" ]; }
}
for _ in $(seq 200); do
  ready && break
  kill -0 "$sway_pid" 2>/dev/null || break
  sleep 0.05
done
if ! ready; then
  echo "en-sway: sway did not start" >&2
  cat "$dir/log" "$dir/xhost.log" >&2 2>/dev/null || true
  exit 1
fi
WAYLAND_DISPLAY=$(compgen -G "$dir/wayland-*[0-9]" | head -n 1)
SWAYSOCK=$(compgen -G "$dir/sway-ipc.*" | head -n 1)
XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR
unset DISPLAY
if [ "$xwayland" = force ]; then
  DISPLAY=$(cat "$dir/display")
  export DISPLAY
fi
"$@"
