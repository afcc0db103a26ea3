#!/bin/sh
# Builds the libFuzzer target of the number core with clang and runs it for a
# bounded time. Exits non-zero when the fuzzer finds a crash or a broken invariant.
#   fuzz/run.sh [seconds] [build dir]     (defaults: 60, build-fuzz beside the sources)
set -eu

hier=$(cd "$(dirname "$0")" && pwd)
sekunden=${1:-60}
bau=${2:-$hier/../build-fuzz}
cxx=${CXX_FUZZ:-clang++-14}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "$cxx fehlt: apt-get install clang-14 libclang-rt-14-dev" >&2
    exit 2
fi

cmake -S "$hier" -B "$bau" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j2

korpus="$bau/korpus"
mkdir -p "$korpus" "$bau/funde"
"$bau/zahltext_fuzz" -max_total_time="$sekunden" -dict="$hier/zahltext.dict" \
    -artifact_prefix="$bau/funde/" -print_final_stats=1 "$korpus" "$hier/korpus"
