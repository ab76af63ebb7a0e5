#!/usr/bin/env bash
# Saves the Lotto numbers of a draw on the main menu (the draw file, then
# "DrawNumber") while system calls fail. The draw is 700, stored with LF line
# ends, and 726, not stored; draw 725 is current. Three kinds of runs:
#   one fault     each call below at each of its calls in a clean run fails
#                 with ENOSPC, once, and from there on for good; where the menu
#                 said the draw was saved but not made current, Yes is pressed
#                 again under the same fault
#   failed check  the test of whether the draw is stored fails with EIO (each
#                 newfstatat that names the draw, once and for good), and
#                 "DRAW ALERT" is answered No: a stored draw must stay as it was
#   two faults    that failed test, or a failed or mistaken keep-aside link
#                 (EIO, ENOENT), and one more call failing with ENOSPC
# Every time the two files must hold what the menu said:
#   saved                      both new
#   "could not be saved"       both exactly as they were
#   "saved, but the Draw Number could not be saved"   the draw file new, "DrawNumber" old
#   "DRAW ALERT" answered No   both exactly as they were
# and nothing may stay behind but, in the third case or when removing a name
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
# How many calls of $1 a clean run of the probe makes.
calls_of() {
    seeded run
    (cd run && strace --seccomp-bpf -f -qq -o ../trace -e trace="$1" "$probe" "$draw" >/dev/null)
    grep -cE "^([0-9]+ +)?$1\(" trace || true
}
# The numbers, among the newfstatat calls of a clean run, of those before the
# save that test whether the draw is stored.
checks_of() {
    seeded run
    (cd run && strace --seccomp-bpf -f -qq -o ../trace -e trace=newfstatat,linkat "$probe" "$draw" >/dev/null)
    awk -v name="(AT_FDCWD, \"$draw\"," '/^([0-9]+ +)?linkat\(/ { exit }
        /^([0-9]+ +)?newfstatat\(/ { n++; if (index($0, name)) print n }' trace
}

cases=0 bad=0
declare -A tally=()
# Runs the probe on $draw in mode $1 under strace with the options that follow
# and checks the files against what the menu said; `rc` keeps its answer.
attempt() {
    local mode=$1
    shift
    seeded run
    set +e
    (cd run && strace --seccomp-bpf -f -qq -o /dev/null "$@" "$probe" "$draw" $mode >/dev/null 2>&1)
    rc=$?
    set -e
    local now_draw now_current held current said want stray problem=""
    now_draw="$(bytes_of "run/$draw")" now_current="$(bytes_of run/DrawNumber)"
    if [ "$now_draw" = "$new_draw" ]; then held=new; elif [ "$now_draw" = "$old_draw" ]; then held=old; else held=torn; fi
    if [ "$now_current" = "$new_current" ]; then current=new; elif [ "$now_current" = "$old_current" ]; then current=old; else current=torn; fi
    case $rc in
        0) said=saved want="new new" ;;
        1) said="could not be saved" want="old old" ;;
        3) said="not made current" want="new old" ;;
        4) said="DRAW ALERT answered No" want="old old" ;;
        *) said="no answer (exit $rc)" want="old old" ;;  # stopped before the save
    esac
    [ "$held $current" != "$want" ] && problem+="files $held/$current after \"$said\"; "
    [ "$mode" = no ] && [ "$rc" = 0 ] && [ "$old_draw" != - ] && problem+="a stored draw replaced without DRAW ALERT; "
    local allowed=(-e "$draw" -e DrawNumber -e 725 -e 700)
    # A name that could not be removed: a temporary file, which the next save clears.
    [[ $* == *unlink* ]] && allowed+=(-e ".$draw.tmp" -e .DrawNumber.tmp)
    if [ "$rc" = 3 ] || [[ $* == *unlink* ]]; then
        allowed+=(-e "$kept")
        [ -e "run/$kept" ] && [ "$(bytes_of "run/$kept")" != "$old_draw" ] && problem+="kept file is not the old draw; "
    fi
    stray="$(ls -A run | grep -vxF "${allowed[@]}" || true)"
    [ -n "$stray" ] && problem+="left behind: $stray; "
    cases=$((cases + 1))
    tally["$said, files $held/$current"]=$((${tally["$said, files $held/$current"]:-0} + 1))
    if [ -n "$problem" ]; then
        bad=$((bad + 1))
        echo "  FAIL $draw${mode:+ ($mode)} $*: $problem"
    fi
}

seconds=(write rename renameat2 unlink)
for draw in 700 726; do
    seeded ref
    old_draw="$(bytes_of "ref/$draw")" old_current="$(bytes_of ref/DrawNumber)"
    (cd ref && "$probe" "$draw" >/dev/null) || { echo "a clean save of $draw failed" >&2; exit 2; }
    new_draw="$(bytes_of "ref/$draw")" new_current="$(bytes_of ref/DrawNumber)"
    kept=".$draw.old"

    for call in write pwrite64 fsync fdatasync linkat rename renameat renameat2 openat unlink unlinkat; do
        count="$(calls_of "$call")"
        echo "$draw $call: $count calls"
        for ((n = 1; n <= count; n++)); do
            for when in "$n" "$n+"; do
                fault=(-e trace="$call" -e inject="$call:error=ENOSPC:when=$when")
                attempt "" "${fault[@]}"
                [ "$rc" = 3 ] && attempt again "${fault[@]}"
            done
        done
    done

    checks="$(checks_of | tr '\n' ' ')"
    echo "$draw failed check, DRAW ALERT answered No: newfstatat calls $checks"
    for k in $checks; do
        for when in "$k" "$k+"; do
            attempt no -e trace=newfstatat -e inject="newfstatat:error=EIO:when=$when"
        done
    done

    # The last of those tests is the one before the save, and the first link
    # of the save keeps the old draw aside: it tells whether there is one.
    last=${checks% }
    last=${last##* }
    firsts=("newfstatat:error=EIO:when=$last+" linkat:error=EIO:when=1 linkat:error=EIO:when=1+ linkat:error=ENOENT:when=1)
    echo "$draw two faults: ${#firsts[@]} first faults, each with every call of ${seconds[*]}"
    for second in "${seconds[@]}"; do
        count="$(calls_of "$second")"
        for first in "${firsts[@]}"; do
            for ((n = 1; n <= count + 1; n++)); do
                attempt "" -e trace="${first%%:*},$second" -e inject="$first" -e inject="$second:error=ENOSPC:when=$n"
            done
        done
    done
done

echo "outcomes:"
for k in "${!tally[@]}"; do echo "  ${tally[$k]} x $k"; done | sort
echo "$cases cases, $bad failed"
[ "$bad" -eq 0 ]
