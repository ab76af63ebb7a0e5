#!/usr/bin/env bash
# The install tree: the program, its launcher, the desktop entry, the metainfo
# and the icons in their standard places, the metadata valid. Installed after
# building the program alone, as scripts/run.sh builds it.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
rm -f "$build/resources/org.example.Prizesifter.png"
cmake --build "$build" --target prizesifter >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.Prizesifter
for f in bin/prizesifter bin/prizesifter-launch share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png; do
  [ -e "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
[ -x "$prefix/bin/prizesifter-launch" ] || { echo "the launcher is not executable"; exit 1; }
# Distribution checks refuse a run path that the program does not need.
if readelf -d "$prefix/bin/prizesifter" | grep -E 'R(UN)?PATH'; then
  echo "the installed program carries a run path"
  exit 1
fi
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# The launcher makes and seeds a data folder on first start and then starts
# the program there; a folder that has a "DrawNumber" is left as it is.
data="$prefix/data"
fake="$prefix/fake-program"
printf '#!/bin/sh\npwd > started-in\n' > "$fake"
chmod +x "$fake"
PRIZESIFTER="$fake" "$prefix/bin/prizesifter-launch" "$data"
[ "$(cat "$data/started-in")" = "$data" ] || { echo "not started in its data folder"; exit 1; }
[ "$(cat "$data/DrawNumber")" = "$(printf '725\r')" ] || { echo "DrawNumber not seeded"; exit 1; }
printf '9\r\n' > "$data/DrawNumber"
PRIZESIFTER="$fake" "$prefix/bin/prizesifter-launch" "$data"
[ "$(cat "$data/DrawNumber")" = "$(printf '9\r')" ] || { echo "a seeded folder was changed"; exit 1; }
XDG_DATA_HOME="$prefix/xdg" PRIZESIFTER="$fake" "$prefix/bin/prizesifter-launch"
[ -e "$prefix/xdg/prizesifter/DrawNumber" ] || { echo "no data folder in XDG_DATA_HOME"; exit 1; }
echo "install tree ok"
