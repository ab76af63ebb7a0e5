#!/usr/bin/env bash
# The Lotto screen saves a typed ticket under 7 over an old "Lotto # 7" while
# one system call fails with ENOSPC (write, fsync, rename, openat ... each at
# each of its calls in turn). Every time the file must hold exactly its old or
# its new bytes, and the screen may show "Has been Saved" only with the new ones.
#   tests/checking/inject_screen_save_faults.sh [path/to/screen_save_probe]
# Needs strace (apt-get install -y strace). Exit 0 when every case held.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
probe="${1:-$top/build/tests/checking/screen_save_probe}"
seed="$(mktemp -d)"
trap 'rm -rf "$seed"' EXIT
printf '725\r\n' >"$seed/DrawNumber"
printf '725\r\nX0309172230381104\r\nZ17033822\r\n' >"$seed/725"
"$top/tests/tickets/inject_write_faults.sh" "$probe" "$seed"
