#!/usr/bin/env bash
# Configures and builds into build/ (Release unless BUILD_TYPE says otherwise).
#   build.sh [TARGET...]   builds only these targets (default: everything)
# BUILD_DIR and CMAKE_ARGS choose another build folder and configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
echo "Build: configuring $dir/..."
# shellcheck disable=SC2086
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "Build: compiling${*:+ $*}..."
# Ninja's [n/m] lines, shown at every quarter of the way; warnings and errors in full.
cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)" | awk '
  /^\[[0-9]+\/[0-9]+\]/ {
    split(substr($1, 2), nm, "/"); q = int(4 * nm[1] / nm[2]);
    if (q > shown) { shown = q; printf "Build: %d of %d steps\n", nm[1], nm[2]; fflush() }
    next
  }
  { print; fflush() }'
test "${PIPESTATUS[0]}" -eq 0
