#!/usr/bin/env bash
# Start-up benchmark: time from start to the first painted frame and peak memory
# (maximum resident set) of the program against a bare Qt window with menu bar,
# tool bar and page stack (bench/minimalfenster.cpp).
#
# Both programs end themselves once their first frame is painted when
# MENSURA_BENCH_QUIT is set. They run interleaved, one round after the other:
# round i starts one of them and then the other (the order alternates), so a
# busy or idle machine affects both alike. Reported are the medians of the
# per-round ratios program/bare window with their interquartile range and
# extremes, and the medians of the absolute figures.
#
# Usage: bench/start.sh [build-dir] [rounds]
#   build-dir  default build/dev, else build/ci (whichever holds the program)
#   rounds     default 21 (or $RUNDEN)
# Headless by default (QT_QPA_PLATFORM=offscreen). To measure on an X server,
# e.g. an Xvfb on :99: QT_QPA_PLATFORM=xcb DISPLAY=:99 bench/start.sh
set -euo pipefail

ZIEL_ZEIT=1.10     # time ratio program/bare window at most
ZIEL_SPEICHER=1.30 # memory ratio at most

build=${1:-}
if [ -z "$build" ]; then
    build=build/dev
    [ -x "$build/mensura" ] || build=build/ci
fi
runden=${2:-${RUNDEN:-21}}
programm=$build/mensura
fenster=$build/minimalfenster
for p in "$programm" "$fenster"; do
    if [ ! -x "$p" ]; then
        echo "start.sh: $p not found; build first (cmake --build --preset dev)" >&2
        exit 2
    fi
done
if ! [[ "$runden" =~ ^[0-9]+$ ]] || [ "$runden" -lt 1 ]; then
    echo "start.sh: rounds must be a positive number, not '$runden'" >&2
    exit 2
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export MENSURA_BENCH_QUIT=1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One start: prints "<milliseconds> <peak KiB>". The clock is bash's own
# (no process started for it); GNU time reports the peak of the program it
# waits for. A program that does not end within 30 s stops the benchmark.
einmal() {
    local prog=$1 t0 t1 rc=0
    t0=$EPOCHREALTIME
    /usr/bin/time -o "$tmp/rss" -f '%M' timeout 30 "$prog" >/dev/null 2>"$tmp/err" || rc=$?
    t1=$EPOCHREALTIME
    if [ "$rc" -ne 0 ]; then
        echo "start.sh: $prog ended with $rc before or without its first frame:" >&2
        cat "$tmp/err" >&2
        exit 1
    fi
    awk -v a="$t0" -v b="$t1" -v m="$(tail -n1 "$tmp/rss")" 'BEGIN { printf "%.3f %d\n", (b - a) * 1000, m }'
}

# One warm-up start of each (shared libraries, fonts and caches into memory).
einmal "$fenster" >/dev/null
einmal "$programm" >/dev/null

: >"$tmp/runden"
for ((i = 1; i <= runden; i++)); do
    if ((i % 2)); then
        read -r tf mf < <(einmal "$fenster")
        read -r tp mp < <(einmal "$programm")
    else
        read -r tp mp < <(einmal "$programm")
        read -r tf mf < <(einmal "$fenster")
    fi
    echo "$tp $mp $tf $mf" >>"$tmp/runden"
done

# Median, quartiles and extremes of one column of the rounds (1: program ms,
# 2: program KiB, 3: window ms, 4: window KiB, 5: time ratio, 6: memory ratio).
kennzahlen() {
    awk '{ print $1, $2, $3, $4, $1 / $3, $2 / $4 }' "$tmp/runden" | awk -v s="$1" '{ print $s }' | sort -g |
        awk '{ v[NR] = $1 }
             function q(p,   h, k) { h = (NR - 1) * p + 1; k = int(h); return k >= NR ? v[NR] : v[k] + (h - k) * (v[k + 1] - v[k]) }
             END { printf "%.6g %.6g %.6g %.6g %.6g\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

read -r tp_med tp_q1 tp_q3 tp_min tp_max < <(kennzahlen 1)
read -r mp_med _ _ mp_min mp_max < <(kennzahlen 2)
read -r tf_med tf_q1 tf_q3 tf_min tf_max < <(kennzahlen 3)
read -r mf_med _ _ mf_min mf_max < <(kennzahlen 4)
read -r rt_med rt_q1 rt_q3 rt_min rt_max < <(kennzahlen 5)
read -r rm_med rm_q1 rm_q3 rm_min rm_max < <(kennzahlen 6)

echo "start-up to the first painted frame, $runden interleaved rounds, QT_QPA_PLATFORM=$QT_QPA_PLATFORM"
echo "                   median     IQR              min - max"
printf 'mensura         %7.1f ms  %6.1f - %6.1f   %6.1f - %6.1f\n' "$tp_med" "$tp_q1" "$tp_q3" "$tp_min" "$tp_max"
printf 'minimal window  %7.1f ms  %6.1f - %6.1f   %6.1f - %6.1f\n' "$tf_med" "$tf_q1" "$tf_q3" "$tf_min" "$tf_max"
printf 'mensura         %7.0f KiB peak             %6.0f - %6.0f\n' "$mp_med" "$mp_min" "$mp_max"
printf 'minimal window  %7.0f KiB peak             %6.0f - %6.0f\n' "$mf_med" "$mf_min" "$mf_max"
bewertung() { awk -v r="$1" -v z="$2" 'BEGIN { print (r <= z ? "met" : "NOT met") }'; }
printf 'ratio time      %7.3f     %6.3f - %6.3f   %6.3f - %6.3f   target <= %s: %s\n' \
    "$rt_med" "$rt_q1" "$rt_q3" "$rt_min" "$rt_max" "$ZIEL_ZEIT" "$(bewertung "$rt_med" "$ZIEL_ZEIT")"
printf 'ratio memory    %7.3f     %6.3f - %6.3f   %6.3f - %6.3f   target <= %s: %s\n' \
    "$rm_med" "$rm_q1" "$rm_q3" "$rm_min" "$rm_max" "$ZIEL_SPEICHER" "$(bewertung "$rm_med" "$ZIEL_SPEICHER")"
