#!/usr/bin/env bash
# Checks the files a Linux desktop looks for under an installed prefix: the
# program among the games, the entry and metainfo under the application's id,
# the icon at every size the hicolor theme is searched in, and the copyright
# file and changelog Debian asks for. With --from, installs that build into
# PREFIX (a scratch directory) first; the entry still names the program under
# the build's own prefix.
# Usage: instalado.sh [--from BUILD_DIR] PREFIX APP_ID ICON_SIZE...
set -euo pipefail
build=""
if [ "$1" = --from ]; then
  build=$2
  shift 2
fi
prefix=$1
id=$2
shift 2
configured=$prefix
[ -z "$build" ] || configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")

if [ -n "$build" ]; then
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
fi

missing=0
expect() {
  if [ ! -s "$prefix/$1" ]; then
    echo "FAIL: $1 was not installed" >&2
    missing=1
  fi
}
expect games/olvenca
expect share/doc/olvenca/copyright
expect share/doc/olvenca/changelog.gz
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect "share/icons/hicolor/scalable/apps/$id.svg"
[ "$#" -gt 0 ] || { echo "FAIL: no icon sizes given" >&2; missing=1; }
for size in "$@"; do
  png="share/icons/hicolor/${size}x${size}/apps/$id.png"
  expect "$png"
  if [ -s "$prefix/$png" ]; then
    # Bytes 16..23 of a PNG are its width and height, big-endian.
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$prefix/$png")
    if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
      echo "FAIL: $png is $width x $height, not $size x $size" >&2
      missing=1
    fi
  fi
done
[ -x "$prefix/games/olvenca" ] || { echo "FAIL: games/olvenca is not executable" >&2; missing=1; }
gzip -t "$prefix/share/doc/olvenca/changelog.gz" 2>/dev/null ||
  { echo "FAIL: share/doc/olvenca/changelog.gz is no gzip file" >&2; missing=1; }

# The entry starts the installed program by its path and shows the installed icon;
# the metainfo launches that entry.
entry="$prefix/share/applications/$id.desktop"
grep -qx "Exec=$configured/games/olvenca" "$entry" ||
  { echo "FAIL: the entry does not run $configured/games/olvenca" >&2; missing=1; }
grep -qx "Icon=$id" "$entry" || { echo "FAIL: the entry's icon is not $id" >&2; missing=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "FAIL: the metainfo does not launch $id.desktop" >&2; missing=1; }

exit "$missing"
