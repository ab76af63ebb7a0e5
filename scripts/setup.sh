#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
set -euo pipefail
# The fonts: faces with the widths the screens were laid out for, and a fallback.
# clang builds the sanitizer run; clang-format checks the layout; strace fails system calls for the save tests.
need=(build-essential cmake ninja-build qt6-base-dev libgl-dev googletest libgtest-dev fonts-liberation2
      fonts-dejavu-core desktop-file-utils appstream xvfb xauth xdotool dbus-x11 at-spi2-core python3-pyatspi
      clang clang-format strace)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Setup: updating the package lists..."
$sudo apt-get update -qq
echo "Setup: installing ${#missing[@]} packages (${missing[*]}); this can take a minute..."
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "Setup: done."
