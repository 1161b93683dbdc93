#!/usr/bin/env bash
# Runs a command on a desktop's own window manager: under the X server of
# en-xvfb.sh, KWin (kwin_x11, Breeze frames), GNOME's mutter or Xfce's xfwm4;
# or, with no X server around it, KWin as a Wayland compositor on a virtual
# screen (XVFB_SCREEN's size) with the XWayland it starts, on a display number
# reserved for it. Everything the window manager needs headless stays inside this
# run: a home and runtime directory of its own, and a private session bus that
# starts no services (so nothing it would activate outlives the run). Returns
# the command's status; the window manager ends with it.
# Usage: en-escritorio.sh kwin|mutter|xfwm4|kwin_wayland WM_PROGRAM COMMAND [ARGS...]
set -euo pipefail
desktop=$1
wm=$2
shift 2

dir=$(mktemp -d)
pids=()
# The display reserved for KWin's XWayland is freed once KWin has ended.
# shellcheck disable=SC2317  # run from the EXIT trap
free_display() {
  local number
  [ -s "$dir/pantalla" ] || return 0
  number=$(tr -d ':\n' <"$dir/pantalla")
  rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
}
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; free_display; rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/home" "$dir/runtime"
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
unset SESSION_MANAGER

# The session bus: any name may be owned, nothing is activated.
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$dir/bus.conf" --nofork --print-address=3 3>"$dir/bus" &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$dir/bus" ] && break
  sleep 0.05
done
[ -s "$dir/bus" ] || { echo "en-escritorio: the session bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
export DBUS_SESSION_BUS_ADDRESS

case $desktop in
  kwin)
    # Without compositing: placement is the same, and llvmpipe costs a core.
    KWIN_COMPOSE=N "$wm" --replace >"$dir/wm.log" 2>&1 &
    ;;
  mutter)
    "$wm" --x11 --replace --sm-disable >"$dir/wm.log" 2>&1 &
    ;;
  xfwm4)
    "$wm" --replace --compositor=off --sm-client-disable >"$dir/wm.log" 2>&1 &
    ;;
  kwin_wayland)
    # Debian's kwin_wayland carries a file capability that a container may
    # refuse to exec; a copy without it runs. Its XWayland gets a display
    # number reserved here (pantalla-xwayland.py), and the session KWin runs
    # writes down that display and its Xauthority for the command here.
    mkdir "$dir/bin"
    cp "$wm" "$dir/bin/"
    size=${XVFB_SCREEN:-1024x768x24}
    width=${size%%x*}
    height=${size#*x}
    height=${height%%x*}
    unset DISPLAY WAYLAND_DISPLAY
    python3 "$(dirname "$0")/pantalla-xwayland.py" "$dir/pantalla" "$dir/bin/$(basename "$wm")" \
      --virtual --xwayland --width "$width" --height "$height" --socket "olvenca-$$" \
      --no-lockscreen --no-global-shortcuts --no-kactivities \
      --exit-with-session "bash -c 'echo \"\$DISPLAY \$XAUTHORITY\" >$dir/x.tmp && mv $dir/x.tmp $dir/x && exec sleep 600'" \
      >"$dir/wm.log" 2>&1 &
    ;;
  *)
    echo "en-escritorio: unknown desktop '$desktop' (kwin, mutter, xfwm4, kwin_wayland)" >&2
    exit 2
    ;;
esac
pids+=($!)
wm_pid=$!
if [ "$desktop" = kwin_wayland ]; then
  end=$((SECONDS + 30))
  until [ -s "$dir/x" ]; do
    if ! kill -0 "$wm_pid" 2>/dev/null || [ $SECONDS -ge $end ]; then
      echo "en-escritorio: KWin started no XWayland session within 30 s; its log:" >&2
      cat "$dir/wm.log" >&2
      exit 1
    fi
    sleep 0.05
  done
  read -r DISPLAY XAUTHORITY <"$dir/x"
  export DISPLAY XAUTHORITY WAYLAND_DISPLAY=olvenca-$$
  echo "KWin's XWayland: $DISPLAY"
fi

# Ready once it has taken the screen and says where the frames go.
ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS
}
end=$((SECONDS + 30))
until ready; do
  if ! kill -0 "$wm_pid" 2>/dev/null || [ $SECONDS -ge $end ]; then
    echo "en-escritorio: $desktop did not take the screen within 30 s; its log:" >&2
    cat "$dir/wm.log" >&2
    exit 1
  fi
  sleep 0.05
done
echo "$desktop manages the screen"
# In the background, so that a signal (ctest's timeout) ends this script at
# once, through the EXIT trap, with the window manager and the display.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
"$@" &
pids+=($!)
status=0
wait "$!" || status=$?
if [ "$status" -ne 0 ]; then
  echo "en-escritorio: $desktop's log:" >&2
  tail -n 30 "$dir/wm.log" >&2
fi
exit "$status"
