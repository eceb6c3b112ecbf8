#!/bin/bash
# Launch to the first presented frame of the real program, in a 1920x1080 window under Xvfb
# (Mesa's software GL), from the program's own debug line ("launch: the first frame was shown
# N ms after start", timed from the process's start, so Xvfb's start-up is outside it).
# Several programs are run in turn, round after round, so that they share the machine's load;
# each gets its median, spread and the load average. Not run by CI.
#
#   bash bench/launch_time.sh [-n ROUNDS] PROGRAM [PROGRAM...]
#   e.g. bash bench/launch_time.sh -n 15 build/rel/playpark /tmp/base/build/rel/playpark
set -u
rounds=10
if [ "${1:-}" = "-n" ]; then rounds=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n ROUNDS] PROGRAM [PROGRAM...]" >&2; exit 2; }
data=$(mktemp -d /tmp/launch-time-data.XXXXXX)
out=$(mktemp -d /tmp/launch-time-out.XXXXXX)
trap 'rm -rf "$data" "$out"' EXIT

# One run: the first frame's figure in ms, or "-" when none came within 10 s.
one() {
    local prog=$1 log=$out/log
    : > "$log"
    PLAYPARK_DEBUG=1 xvfb-run -a -s "-screen 0 1920x1080x24" \
        timeout 10 "$prog" --size 1920x1080 --data-dir "$data" 2> "$log" > /dev/null &
    local runner=$! figure=-
    for _ in $(seq 200); do
        figure=$(sed -n 's/.*launch: the first frame was shown \([0-9]*\) ms after start.*/\1/p' "$log" | head -1)
        [ -n "$figure" ] && break
        figure=-
        sleep 0.05
    done
    # The program goes with its Xvfb: end the program's timeout, which xvfb-run waits for.
    pkill -TERM -P "$runner" -f "timeout 10 $prog" 2>/dev/null
    for p in $(pgrep -P "$runner"); do pkill -TERM -P "$p" 2>/dev/null; done
    wait "$runner" 2>/dev/null
    echo "$figure"
}

for r in $(seq "$rounds"); do
    i=0
    for prog in "$@"; do
        echo "$(one "$prog")" >> "$out/times.$i"
        i=$((i + 1))
    done
done
load=$(cut -d' ' -f1-3 /proc/loadavg)
i=0
for prog in "$@"; do
    sort -n "$out/times.$i" | grep -v -- - > "$out/sorted.$i"
    n=$(wc -l < "$out/sorted.$i")
    if [ "$n" -eq 0 ]; then
        echo "$prog: no first frame in $rounds runs"
    else
        median=$(awk -v n="$n" 'NR == int((n + 1) / 2) {a = $1} NR == int(n / 2) + 1 {b = $1} END {print (n % 2 ? a : (a + b) / 2)}' "$out/sorted.$i")
        echo "$prog: median $median ms, min $(head -1 "$out/sorted.$i"), max $(tail -1 "$out/sorted.$i") over $n runs ($(tr '\n' ' ' < "$out/times.$i")); load $load"
    fi
    i=$((i + 1))
done
