#!/usr/bin/env bash
# A whole game of the real program played from the keyboard through the
# accessibility bus (teclado.py), on a private session bus with its own AT-SPI
# bus and under an Xvfb of its own: nothing of the caller's desktop is used.
# Usage: teclado.sh PROGRAM AT-SPI-BUS-LAUNCHER
set -euo pipefail
programa=$1
lanzador_bus=$2

if [ -z "${TECLADO_EN_BUS:-}" ]; then
    export TECLADO_EN_BUS=1
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    exec dbus-run-session -- bash "$(dirname "$0")/en-xvfb.sh" bash "$0" "$@"
fi

# The accessibility bus and its registry, started now rather than on the
# program's first call, so that the program finds them at once.
"$lanzador_bus" --launch-immediately &
lanzador=$!
trap 'kill "$lanzador" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 GTK_MODULES=
# Debian's own Python, where python3-pyatspi is.
/usr/bin/python3 "$(dirname "$0")/teclado.py" "$programa"
