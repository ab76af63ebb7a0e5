#!/usr/bin/env bash
# Configures and builds into build/ (Release unless BUILD_TYPE says otherwise).
#   build.sh [TARGET...]   builds only these targets (default: everything)
# BUILD_DIR and CMAKE_ARGS choose another build folder and configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
# Configured once per configuration: the build tool itself configures again
# when a build file changes.
config="-G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} ${CMAKE_ARGS:-}"
stamp="$dir/.configured-with"
if [ ! -e "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$config" ]; then
  echo "Build: configuring $dir/..."
  # shellcheck disable=SC2086
  cmake -S . -B "$dir" $config >/dev/null
  printf '%s\n' "$config" > "$stamp"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "Build: compiling${*:+ $*}..."
# Ninja's [n/m] lines, shown at every quarter of the way; warnings and errors in
# full. Read by the shell line by line as they come: awk (mawk) would wait for
# a full buffer, holding every line back until the end of the build.
cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)" | {
  shown=0
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      n=${BASH_REMATCH[1]} m=${BASH_REMATCH[2]}
      q=$((4 * n / m))
      if [ "$q" -gt "$shown" ]; then
        shown=$q
        echo "Build: $n of $m steps"
      fi
    else
      printf '%s\n' "$line"
    fi
  done
}
