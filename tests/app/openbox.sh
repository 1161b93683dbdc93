# shellcheck shell=bash
# Starting openbox for the tests of the real program under it, and comun.sh;
# sourced by them.

# shellcheck source=SCRIPTDIR/comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"

# start_openbox OPENBOX: openbox with its own defaults, whatever the user's
# configuration, returning once it manages the screen. Its pid goes into the
# caller's pids array; its configuration lies in openbox_config (also
# XDG_CONFIG_HOME), removed on exit.
start_openbox() {
  openbox_config=$(scratch_dir)
  export XDG_CONFIG_HOME=$openbox_config
  "$1" --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
}
