#!/usr/bin/env bash
# The launcher: where it starts the program, what it takes as its folder, and
# how it tells of a data folder it cannot make.
#   launcher_test.sh LAUNCHER
set -euo pipefail
launcher="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Stands in for the program: notes where it was started and with what.
fake="$tmp/fake program"
printf '#!/bin/sh\npwd > "$OUT/started-in"\nfor a; do printf "%%s;" "$a"; done > "$OUT/arguments"\n' > "$fake"
chmod +x "$fake"
touch "$tmp/a file"
fails=0

# what | XDG_DATA_HOME | the argument | exit status | folder started in | the program's arguments
cases=(
  "a folder named like an option|$tmp/xdg|--help|0|$tmp/work/--help|"
  "a folder named -|$tmp/xdg|-|0|$tmp/work/-|"
  "XDG_DATA_HOME with a blank|$tmp/with blank||0|$tmp/with blank/prizesifter|"
  "a relative XDG_DATA_HOME is ignored|relative||0|$tmp/home/.local/share/prizesifter|"
  "an empty XDG_DATA_HOME|||0|$tmp/home/.local/share/prizesifter|"
  "a folder that cannot be made|$tmp/xdg|$tmp/a file/data|1|$tmp/work|--launch-failure;Prizesifter cannot make its data folder $tmp/a file/data: Not a directory;"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what xdg arg status folder arguments <<< "$c"
  out="$tmp/out"
  rm -rf "$out" "$tmp/work" "$tmp/home" "$tmp/xdg" "$tmp/with blank"
  mkdir -p "$out" "$tmp/work" "$tmp/home"
  args=()
  [ -z "$arg" ] || args=("$arg")
  got=0
  (cd "$tmp/work" && LC_ALL=C HOME="$tmp/home" XDG_DATA_HOME="$xdg" OUT="$out" PRIZESIFTER="$fake" \
    "$launcher" "${args[@]}" 2>/dev/null) || got=$?
  started="$(cat "$out/started-in" 2>/dev/null || true)"
  given="$(cat "$out/arguments" 2>/dev/null || true)"
  if [ "$got" != "$status" ] || [ "$started" != "$folder" ] || [ "$given" != "$arguments" ]; then
    echo "$what: status $got, started in '$started' with '$given'"
    fails=1
  elif [ "$status" = 0 ] && [ "$(cat "$folder/DrawNumber")" != "$(printf '725\r')" ]; then
    echo "$what: the folder was not seeded"
    fails=1
  fi
  [ ! -e "$tmp/work/relative" ] || { echo "$what: a folder was made under the current one"; fails=1; }
done
exit "$fails"
