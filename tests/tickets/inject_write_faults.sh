#!/usr/bin/env bash
# Saves a ticket over an old one while one system call fails with ENOSPC: each
# of the calls below in turn, at each of its calls in a clean run. Every time
# the ticket file must hold exactly its old bytes or its new bytes, success may
# be reported only when it holds the new ones, and no temporary file may stay.
#   tests/tickets/inject_write_faults.sh [path/to/probe [seed-folder]]
# The probe is run as "probe old" and "probe new" and answers by its exit code
# (0 saved, 1 not saved); the files of seed-folder are put beside the ticket in
# every run (the screen probe needs a current draw).
# Needs strace (apt-get install -y strace). Exit 0 when every case held.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
probe="$(realpath "${1:-$top/build/tests/tickets/ticket_save_probe}")"
[ -x "$probe" ] || { echo "no probe at $probe: build first" >&2; exit 2; }
seed="${2:+$(realpath "$2")}"
command -v strace >/dev/null || { echo "strace is needed: apt-get install -y strace" >&2; exit 2; }

ticket="Lotto # 7"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

seeded() { rm -rf "$1"; mkdir "$1"; if [ -n "$seed" ]; then cp -a "$seed/." "$1/"; fi; }

seeded ref
(cd ref && "$probe" old >/dev/null && cp "$ticket" ../old && "$probe" new >/dev/null && cp "$ticket" ../new)
cmp -s old new && { echo "old and new tickets are the same" >&2; exit 2; }

fresh_run() { seeded run; cp old "run/$ticket"; }
# What a run may leave besides the ticket: the seed and the last-ticket file.
expected="$(printf '%s\n' "$ticket" TicketNumber; if [ -n "$seed" ]; then ls -A "$seed"; fi)"

cases=0 bad=0
declare -A tally=()
for call in write pwrite64 fsync fdatasync linkat rename renameat renameat2 openat; do
    fresh_run
    (cd run && strace -f -qq -o ../trace -e trace="$call" "$probe" new >/dev/null)
    count="$(grep -cE "^([0-9]+ +)?$call\(" trace || true)"
    echo "$call: $count calls"
    for ((n = 1; n <= count; n++)); do
        fresh_run
        set +e
        (cd run && strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:error=ENOSPC:when=$n" \
            "$probe" new >/dev/null 2>&1)
        rc=$?
        set -e
        if cmp -s "run/$ticket" new; then held=new; elif cmp -s "run/$ticket" old; then held=old; else held=torn; fi
        case $rc in 0) said=success ;; 1) said=failure ;; *) said="no answer (exit $rc)" ;; esac
        stray="$(ls -A run | grep -vxF "$expected" || true)"
        cases=$((cases + 1))
        tally["$said, file $held"]=$((${tally["$said, file $held"]:-0} + 1))
        problem=""
        [ "$held" = torn ] && problem+="file is neither old nor new; "
        [ "$said" = success ] && [ "$held" != new ] && problem+="success reported without the new file; "
        [ -n "$stray" ] && problem+="left behind: $stray; "
        if [ -n "$problem" ]; then
            bad=$((bad + 1))
            echo "  FAIL $call #$n: $problem ($said, file $held)"
        else
            echo "  ok   $call #$n: $said, file $held"
        fi
    done
done

echo "outcomes:"
for k in "${!tally[@]}"; do echo "  ${tally[$k]} x $k"; done | sort
echo "$cases cases, $bad failed"
[ "$bad" -eq 0 ]
