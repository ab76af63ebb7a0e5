#!/usr/bin/env bash
# Sets up, builds and runs every test, headless; then the same tests built
# by clang with AddressSanitizer and UndefinedBehaviorSanitizer (skip them
# with SANITIZE=0), so that every change also builds with a second compiler.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/check_format.sh"
# Qt programs run while building (the pictures) and testing want a runtime folder.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
"$top/scripts/build.sh"

run_tests() {
  local dir="$1"
  shift
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@" |
    grep -vE '^ +Start |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed'; exit "${PIPESTATUS[0]}")
}

echo "Tests:"
run_tests "$top/build"

if [ "${SANITIZE:-1}" != 0 ]; then
  BUILD_DIR=build-clang-asan BUILD_TYPE=RelWithDebInfo \
    CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DPRIZESIFTER_SANITIZE=ON" "$top/scripts/build.sh" ps_tests ps_qt_tests
  echo "Tests with sanitizers:"
  # Qt and fontconfig keep caches until exit; leaks are not what this run looks
  # for. The install tree, the screen-reader walk and the system-call faults
  # need the whole build, and had their run above.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    run_tests "$top/build-clang-asan" -E "InstallTree|AccessibilityWalk|SaveFaults"
fi
