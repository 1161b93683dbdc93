#!/usr/bin/env bash
# The real program under a window manager that frames its windows (openbox):
# the splash and then the game window stand centred on the screen as the user
# sees them, frame and title bar included, and the game window keeps its width.
# Usage: centrado.sh PROGRAM OPENBOX
set -euo pipefail
programa=$1
openbox=$2
if [ -z "${CENTRADO_EN_X:-}" ]; then
    export CENTRADO_EN_X=1
    exec bash "$(dirname "$0")/en-xvfb.sh" bash "$0" "$@"
fi

# Openbox's own defaults, whatever the user's configuration.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
"$openbox" --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" ${pid:-} 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

read -r ancho_pantalla alto_pantalla < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

# "x y w h" of the frame around the viewable window of that name and client
# size (any size when none is given), or nothing.
marco() {
    local id
    id=$(xwininfo -root -tree |
        awk -v n="\"$1\":" -v t="$2" 'index($0, n) && (t == "" || index($0, " " t "+")) {print $1; exit}')
    [ -n "$id" ] || return 0
    local x y w h l=0 r=0 t=0 b=0
    read -r x y w h < <(xwininfo -id "$id" 2>/dev/null |
        awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} /Map State: IsViewable/{v=1} END{if (v) print x, y, w, h}') || return 0
    [ -n "${h:-}" ] || return 0
    local extents
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] && read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $w"
}

# Waits until the window's frame is centred (to a pixel), or reports where it stood.
centrada() {
    local nombre=$1 tamano=$2 segundos=$3 ultimo=""
    local fin=$((SECONDS + segundos))
    while [ $SECONDS -lt $fin ]; do
        ultimo=$(marco "$nombre" "$tamano")
        if [ -n "$ultimo" ]; then
            read -r x y w h _ <<<"$ultimo"
            dx=$((2 * x + w - ancho_pantalla))
            dy=$((2 * y + h - alto_pantalla))
            if [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then
                echo "$nombre: frame ${w}x${h}+${x}+${y} on ${ancho_pantalla}x${alto_pantalla}"
                return 0
            fi
        fi
        sleep 0.02
    done
    echo "FAIL: $nombre not centred with its frame (frame x y w h client-width: ${ultimo:-not found})" >&2
    return 1
}

"$programa" &
pid=$!
centrada Olvenca 496x287 5
centrada "Olvenca 1.7" "" 10
read -r _ _ _ _ cliente <<<"$(marco "Olvenca 1.7" "")"
if [ "$cliente" -ne 710 ]; then
    echo "FAIL: the game window is $cliente pixels wide, not 710" >&2
    exit 1
fi
