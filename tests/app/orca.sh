#!/usr/bin/env bash
# A whole game of the real program played from the keyboard with Debian's
# screen reader, Orca, listening: orca.py plays it as teclado.py does and then
# checks what the player heard: speech takes real time, as speech-dispatcher
# plays it through a PulseAudio of the test's own into a null sink, which
# takes the sound at its rate. Everything Orca, speech-dispatcher and
# PulseAudio read or write lives in a private home and runtime directory here:
# Spanish, Orca's own settings, the sound server's socket. Orca runs once per user on a machine,
# so runs of this test wait for each other, and an Orca that is not ours is
# left alone: the test is then skipped.
# Runs under a session bus and an X display of its own (CMake wraps it in
# dbus-run-session and en-xvfb.sh).
# Usage: orca.sh PROGRAM TITLE AT-SPI-BUS-LAUNCHER OPENBOX ORCA PULSEAUDIO
set -euo pipefail
program=$1
title=$2
bus_launcher=$3
openbox=$4
orca=$5
pulseaudio=$6
here=$(dirname "$0")
# shellcheck source=SCRIPTDIR/openbox.sh
source "$here/openbox.sh"
skip=77

lock="/tmp/olvenca-orca-$(id -u).lock"
exec 9>>"$lock"
flock -w 900 9 || { echo "orca.sh: waited 900 s for $lock" >&2; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "orca.sh: another Orca runs for this user; it is not ours to stop, so this test is skipped" >&2
  exit "$skip"
fi

base=$(scratch_dir)
before_exit() {
  local speechd_pid
  # speech-dispatcher, which Orca started, keeps its pid in our runtime directory.
  speechd_pid=$(cat "$base/run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
  [ -z "$speechd_pid" ] || kill "$speechd_pid" 2>/dev/null || true
  # Orca's whole log and what speech-dispatcher made of it stay beside the
  # test, for a look after a failure.
  cp "$base/orca.log" orca.log 2>/dev/null || true
  cp "$base/orca.log.voz" orca.voz 2>/dev/null || true
}

# The lock's descriptor stays with this script: nothing started here holds it.
start_openbox "$openbox" 9>&-

export HOME=$base/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$base/run PULSE_RUNTIME_PATH=$base/run/pulse
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$PULSE_RUNTIME_PATH"
chmod 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "pulse"
DefaultModule espeak-ng
DefaultLanguage "es"
CONF

# A sound server of this test's alone: its own configuration (-n: not the
# system's), a null sink that plays at the sample rate, and no other client.
# As root it runs as a user's server too, with a warning.
cat >"$base/pulse.pa" <<CONF
load-module module-null-sink sink_name=nula
set-default-sink nula
load-module module-native-protocol-unix auth-anonymous=1 socket=$PULSE_RUNTIME_PATH/native
CONF
"$pulseaudio" --daemonize=no --exit-idle-time=-1 -n -F "$base/pulse.pa" \
  --log-target=file:"$base/pulse.log" 9>&- &
pids+=($!)
for _ in $(seq 200); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "orca.sh: PulseAudio did not answer within 10 s" >&2
  cat "$base/pulse.log" >&2 || true
  exit 1
fi

# Spanish for Orca's own words, compiled here when the system lacks it.
export LANG=es_ES.UTF-8 LANGUAGE=es
if ! locale -a 2>/dev/null | grep -qix 'es_ES.utf-\?8'; then
  mkdir -p "$base/locale"
  localedef -i es_ES -f UTF-8 "$base/locale/es_ES.UTF-8"
  export LOCPATH=$base/locale
fi

# The accessibility bus and its registry, started now rather than on the first call.
"$bus_launcher" --launch-immediately 9>&- &
pids+=($!)
export NO_AT_BRIDGE=0 GTK_MODULES=

LC_ALL=$LANG /usr/bin/python3 "$here/orca.py" "$program" "$title" "$orca" "$base/orca.log" "$base/orca-prefs" 9>&-
