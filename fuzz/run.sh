#!/bin/sh
# Builds the libFuzzer targets (the number core and every calculator's solve
# step) with clang and runs each of them for a bounded time, side by side.
# Exits non-zero when a fuzzer finds a crash or a broken invariant; the input
# that did it is kept in <build dir>/funde/<target>/.
#   fuzz/run.sh [seconds per target] [build dir] [target ...]
#   (defaults: 60, build-fuzz beside the sources, every target of fuzz/CMakeLists.txt)
set -eu

hier=$(cd "$(dirname "$0")" && pwd)
sekunden=${1:-60}
bau=${2:-$hier/../build-fuzz}
[ $# -gt 2 ] && shift 2 || set --
cxx=${CXX_FUZZ:-clang++-14}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "$cxx fehlt: apt-get install clang-14 libclang-rt-14-dev" >&2
    exit 2
fi

cmake -S "$hier" -B "$bau" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j"$(nproc)"

ziele=${*:-$(cat "$bau/ziele.txt")}
for ziel in $ziele; do
    stamm=${ziel%_fuzz}
    korpus="$bau/korpus/$stamm"
    mkdir -p "$korpus" "$bau/funde/$ziel"
    set -- -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="$bau/funde/$ziel/"
    [ -f "$hier/$stamm.dict" ] && set -- "$@" -dict="$hier/$stamm.dict"
    set -- "$@" "$korpus"
    [ -d "$hier/korpus/$stamm" ] && set -- "$@" "$hier/korpus/$stamm"
    "$bau/$ziel" "$@" >"$bau/$ziel.log" 2>&1 &
    echo "$! $ziel" >>"$bau/laufend.$$"
done

fehler=0
while read -r pid ziel; do
    if wait "$pid"; then
        echo "$ziel: ohne Befund ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$bau/$ziel.log" | grep -o '[0-9]*$') Läufe)"
    else
        echo "$ziel: BEFUND, siehe $bau/$ziel.log und $bau/funde/$ziel/" >&2
        tail -n 30 "$bau/$ziel.log" >&2
        fehler=1
    fi
done <"$bau/laufend.$$"
rm -f "$bau/laufend.$$"
exit $fehler
