# shellcheck shell=bash
# Starting openbox for the tests of the real program under it, and comun.sh;
# sourced by them.

# shellcheck source=SCRIPTDIR/comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"

# start_openbox OPENBOX: openbox with its own defaults, whatever the user's
# configuration, returning once it manages the screen; the test fails when it
# does not within 20 s. Its pid goes into the caller's pids array; its
# configuration lies in openbox_config (also XDG_CONFIG_HOME), removed on exit.
start_openbox() {
  openbox_config=$(scratch_dir)
  export XDG_CONFIG_HOME=$openbox_config
  "$1" --sm-disable >"$openbox_config/log" 2>&1 &
  pids+=($!)
  local end=$((SECONDS + 20))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "${pids[-1]}" 2>/dev/null || [ $SECONDS -ge $end ]; then
      cat "$openbox_config/log" >&2
      fail "openbox did not take the screen within 20 s (its output above)"
    fi
    sleep 0.05
  done
}

# steady_place ID: "x y height" of the window once it stands still (the same
# twice in a row, 0.3 s apart); nothing, and a failure, when it does not
# within 10 s.
steady_place() {
  local now before="" end=$((SECONDS + 10))
  while now=$(geometry -id "$1" | cut -d ' ' -f 1,2,4) && [ "$now" != "$before" ]; do
    if [ $SECONDS -ge $end ]; then
      echo "FAIL: window $1 did not stand still within 10 s ($now)" >&2
      return 1
    fi
    before=$now
    sleep 0.3
  done
  echo "$now"
}
