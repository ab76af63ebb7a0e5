#!/usr/bin/env bash
# Sets up, builds and starts the program in its data folder (default: data/
# in this checkout). A folder without "DrawNumber" is given the current-draw
# file and that draw's file, as an installation supplies them; a folder that
# has one is left exactly as it is.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh" prizesifter
data="${1:-$top/data}"
mkdir -p "$data"
cd "$data"
if [ ! -e DrawNumber ]; then
  [ -e 725 ] || printf '725\r\nX0309172230381104\r\nZ17033822\r\n' > 725
  printf '725\r\n' > DrawNumber
fi
exec "$top/build/prizesifter"
