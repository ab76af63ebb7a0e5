#!/usr/bin/env bash
# Sets up, builds and starts the program in its data folder (default: data/
# in this checkout). A folder without "DrawNumber" is given the current-draw
# file and that draw's file, as an installation supplies them; a folder that
# has one is left exactly as it is.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# A configured build folder means the packages were there: set up only once.
[ -e "$top/build/build.ninja" ] || "$top/scripts/setup.sh"
"$top/scripts/build.sh" prizesifter
PRIZESIFTER="$top/build/prizesifter" exec "$top/resources/prizesifter-launch" "${1:-$top/data}"
