#!/usr/bin/env bash
# Saves the Lotto numbers of a draw on the main menu (the draw file, then
# "DrawNumber") while system calls fail with ENOSPC: each call below at each of
# its calls in a clean run, once, and from there on for good. The draw is 700,
# stored with LF line ends, and 726, not stored; draw 725 is current. Every
# time the two files must hold what the menu said:
#   saved                      both new
#   "could not be saved"       both exactly as they were
#   "saved, but the Draw Number could not be saved"   the draw file new, "DrawNumber" old
# and nothing may stay behind but, in the last case or when removing a name
# failed, the old draw file kept aside under its hidden name, byte for byte.
#   tests/draws/inject_draw_save_faults.sh [path/to/draw_save_probe]
# Needs strace (apt-get install -y strace). Exit 0 when every case held.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
probe="$(realpath "${1:-$top/build/tests/draws/draw_save_probe}")"
[ -x "$probe" ] || { echo "no probe at $probe: build first" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is needed: apt-get install -y strace" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

seeded() {
    rm -rf "$1"
    mkdir "$1"
    printf '725\r\n' >"$1/DrawNumber"
    printf '725\r\nX0309172230381104\r\nZ17033822\r\n' >"$1/725"
    printf '700\nX0102030405060708\nZ09101112\n' >"$1/700"
}
# What a file holds, or "-" when there is none.
bytes_of() { if [ -e "$1" ]; then od -An -c "$1" | tr -s ' \n' ' '; else echo -; fi; }

cases=0 bad=0
declare -A tally=()
for draw in 700 726; do
    seeded ref
    old_draw="$(bytes_of "ref/$draw")" old_current="$(bytes_of ref/DrawNumber)"
    (cd ref && "$probe" "$draw" >/dev/null) || { echo "a clean save of $draw failed" >&2; exit 2; }
    new_draw="$(bytes_of "ref/$draw")" new_current="$(bytes_of ref/DrawNumber)"
    kept=".$draw.old"
    for call in write pwrite64 fsync fdatasync linkat rename renameat renameat2 openat unlink unlinkat; do
        seeded run
        (cd run && strace --seccomp-bpf -f -qq -o ../trace -e trace="$call" "$probe" "$draw" >/dev/null)
        count="$(grep -cE "^([0-9]+ +)?$call\(" trace || true)"
        echo "$draw $call: $count calls"
        for ((n = 1; n <= count; n++)); do
            for when in "$n" "$n+"; do
                seeded run
                set +e
                (cd run && strace --seccomp-bpf -f -qq -o /dev/null -e trace="$call" -e inject="$call:error=ENOSPC:when=$when" \
                    "$probe" "$draw" >/dev/null 2>&1)
                rc=$?
                set -e
                now_draw="$(bytes_of "run/$draw")" now_current="$(bytes_of run/DrawNumber)"
                if [ "$now_draw" = "$new_draw" ]; then held=new; elif [ "$now_draw" = "$old_draw" ]; then held=old; else held=torn; fi
                if [ "$now_current" = "$new_current" ]; then current=new; elif [ "$now_current" = "$old_current" ]; then current=old; else current=torn; fi
                case $rc in
                    0) said=saved want="new new" ;;
                    1) said="could not be saved" want="old old" ;;
                    3) said="not made current" want="new old" ;;
                    *) said="no answer (exit $rc)" want="old old" ;;  # stopped before the save
                esac
                stray="$(ls -A run | grep -vxF -e "$draw" -e DrawNumber -e 725 -e 700 || true)"
                problem=""
                [ "$held $current" != "$want" ] && problem+="files $held/$current after \"$said\"; "
                if [ "$stray" = "$kept" ] && { [ "$rc" = 3 ] || [[ $call == unlink* ]]; }; then
                    [ "$(bytes_of "run/$kept")" = "$old_draw" ] || problem+="kept file is not the old draw; "
                elif [ -n "$stray" ]; then
                    problem+="left behind: $stray; "
                fi
                cases=$((cases + 1))
                tally["$said, files $held/$current"]=$((${tally["$said, files $held/$current"]:-0} + 1))
                if [ -n "$problem" ]; then
                    bad=$((bad + 1))
                    echo "  FAIL $draw $call when=$when: $problem"
                fi
            done
        done
    done
done

echo "outcomes:"
for k in "${!tally[@]}"; do echo "  ${tally[$k]} x $k"; done | sort
echo "$cases cases, $bad failed"
[ "$bad" -eq 0 ]
