#!/usr/bin/env bash
# Fails when a C++ file differs from the layout in .clang-format; lists the files.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r f; do
  clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#bad[@]} -ne 0 ]; then
  echo "Format: ${#bad[@]} files differ from .clang-format (clang-format -i them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "Format: every file follows .clang-format."
