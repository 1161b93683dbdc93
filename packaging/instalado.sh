#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the files a Linux desktop
# looks for: the program, the entry and metainfo under the application's id, and
# the icon at every size the hicolor theme is searched in.
# Usage: instalado.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1
raiz=$2
id=$3

rm -rf "$raiz"
cmake --install "$build" --prefix "$raiz" >/dev/null

faltan=0
esperar() {
    if [ ! -s "$raiz/$1" ]; then
        echo "FAIL: $1 was not installed" >&2
        faltan=1
    fi
}
esperar bin/olvenca
esperar "share/applications/$id.desktop"
esperar "share/metainfo/$id.metainfo.xml"
esperar "share/icons/hicolor/scalable/apps/$id.svg"
for lado in 16 32 48 64 128 256; do
    png="share/icons/hicolor/${lado}x${lado}/apps/$id.png"
    esperar "$png"
    if [ -s "$raiz/$png" ]; then
        # Bytes 16..23 of a PNG are its width and height, big-endian.
        read -r ancho alto < <(od -An -tu4 --endian=big -j16 -N8 "$raiz/$png")
        if [ "$ancho" != "$lado" ] || [ "$alto" != "$lado" ]; then
            echo "FAIL: $png is $ancho x $alto, not $lado x $lado" >&2
            faltan=1
        fi
    fi
done
[ -x "$raiz/bin/olvenca" ] || { echo "FAIL: bin/olvenca is not executable" >&2; faltan=1; }

# The entry starts the installed program by its name and shows the installed icon;
# the metainfo launches that entry.
entrada="$raiz/share/applications/$id.desktop"
grep -qx "Exec=olvenca" "$entrada" || { echo "FAIL: the entry does not run olvenca" >&2; faltan=1; }
grep -qx "Icon=$id" "$entrada" || { echo "FAIL: the entry's icon is not $id" >&2; faltan=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$raiz/share/metainfo/$id.metainfo.xml" ||
    { echo "FAIL: the metainfo does not launch $id.desktop" >&2; faltan=1; }

exit "$faltan"
