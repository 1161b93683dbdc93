# shellcheck shell=bash
# Sourced by the CI scripts, which give every step a time limit well above its
# normal time on two cores, so that a hang fails in minutes instead of running
# into the CI's own limit.

# within SECONDS COMMAND...: COMMAND, failed (and its processes killed) after SECONDS.
within() {
  timeout --kill-after=30 "$@" || {
    local status=$?
    [ "$status" -ne 124 ] || echo "FAIL: still running after $1 s: ${*:2}" >&2
    return "$status"
  }
}
