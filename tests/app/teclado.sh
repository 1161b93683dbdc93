#!/usr/bin/env bash
# A whole game of the real program played from the keyboard through the
# accessibility bus (teclado.py), with an AT-SPI bus of its own: nothing of
# the caller's desktop is used.
# Usage: teclado.sh PROGRAM AT-SPI-BUS-LAUNCHER TITLE, on a private session bus
# and under X (ctest runs it in dbus-run-session and en-xvfb.sh); TITLE is the
# game window's.
set -euo pipefail
program=$1
bus_launcher=$2
title=$3

# The accessibility bus and its registry, started now rather than on the
# program's first call, so that the program finds them at once; none of the
# caller's.
unset AT_SPI_BUS_ADDRESS
"$bus_launcher" --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 GTK_MODULES=
# Debian's own Python, where python3-pyatspi is.
/usr/bin/python3 "$(dirname "$0")/teclado.py" "$program" "$title"
