#!/bin/bash
# Walks the program with atspi_walk.py, which starts it, under Xvfb with the
# AT-SPI bus (needs python3-pyatspi, at-spi2-core, dbus-x11, xvfb, xdotool).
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
# A helper may have ended by itself: ending it again must not fail the walk.
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
cd "$data"
printf '725\r\n' > DrawNumber
printf '725\r\nX0309172230381104\r\nZ17033822\r\n' > 725
printf '700\r\nX0102030405060708\r\nZ01020304\r\n' > 700
# Line A: five and the bonus of draw 725; line B: one number of draw 700.
printf ' 4 \r\nLotto # 3\r\n 030911172230010910121314101112131415161718192021\r\n' > 'Lotto # 3'
# The walk starts the program once it listens.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb /usr/bin/python3 "$here/atspi_walk.py" "$build/prizesifter"
