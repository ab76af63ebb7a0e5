#!/bin/bash
# Starts the program under Xvfb with the AT-SPI bus and walks it with
# atspi_walk.py (needs python3-pyatspi, at-spi2-core, dbus-x11, xvfb, xdotool).
#   atspi_walk.sh BUILD_DIR
set -euo pipefail
for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
if [ -z "${ATSPI_INNER:-}" ]; then
  env ATSPI_INNER=1 xvfb-run -a dbus-run-session -- "$0" "$@" 2>&1 | grep -vE 'dbus-daemon|QStandardPaths|SpiRegistry'
  exit "${PIPESTATUS[0]}"
fi
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
cd "$data"
printf '725\r\n' > DrawNumber
printf '725\r\nX0309172230381104\r\nZ17033822\r\n' > 725
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$build/prizesifter" &
/usr/bin/python3 "$here/atspi_walk.py"
