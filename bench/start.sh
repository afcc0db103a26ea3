#!/usr/bin/env bash
# Start-up benchmark: time from start to the first painted frame and peak memory,
# of the program and of a bare Qt window (menu bar, tool bar, page stack), side by side.
# Usage: bench/start.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build/dev}
runs=${2:-10}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export MENSURA_BENCH_QUIT=1
messen() {
    local prog=$1 best_t=999999 best_m=0
    for _ in $(seq "$runs"); do
        local out tmp
        tmp=$(mktemp)
        local t0 t1
        t0=$(date +%s%N)
        /usr/bin/time -o "$tmp" -f "%M" "$prog" >/dev/null 2>&1
        t1=$(date +%s%N)
        out=$(tail -n1 "$tmp")
        rm -f "$tmp"
        local t m
        t=$(( (t1 - t0) / 1000000 ))
        m=$out
        if awk "BEGIN{exit !($t < $best_t)}"; then best_t=$t; fi
        if [ "$m" -gt "$best_m" ]; then best_m=$m; fi
    done
    echo "$best_t $best_m"
}
read -r t_prog m_prog < <(messen "$build/mensura")
read -r t_min m_min < <(messen "$build/minimalfenster")
printf 'mensura:        %6.0f ms  %7d KiB peak\n' "$t_prog" "$m_prog"
printf 'minimal window: %6.0f ms  %7d KiB peak\n' "$t_min" "$m_min"
awk -v a="$t_prog" -v b="$t_min" -v c="$m_prog" -v d="$m_min" \
    'BEGIN{printf "ratio: start-up %.2f (aim 1.25), memory %.2f (aim 1.5)\n", a/b, c/d}'
