#!/usr/bin/env bash
# Sets up, builds and runs every test, headless; then the same tests built
# with AddressSanitizer and UndefinedBehaviorSanitizer (skip them with
# SANITIZE=0).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

run_tests() {
  local dir="$1"
  shift
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@" |
    grep -vE '^ +Start |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed'; exit "${PIPESTATUS[0]}")
}

echo "Tests:"
run_tests "$top/build"

if [ "${SANITIZE:-1}" != 0 ]; then
  BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo CMAKE_ARGS="-DPRIZESIFTER_SANITIZE=ON" \
    "$top/scripts/build.sh" ps_tests ps_qt_tests
  echo "Tests with sanitizers:"
  # Qt and fontconfig keep caches until exit; leaks are not what this run looks for.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$top/build-asan" -E "InstallTree|AccessibilityWalk"
fi
