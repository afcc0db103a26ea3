#!/usr/bin/env bash
# The monkey over the whole program for as long as asked, headless, on the
# build with the address and undefined-behaviour sanitizers (or another).
#   scripts/affe.sh [seconds] [seed|neu] [build dir]     (defaults: 60, neu, build/asan)
# It prints the seed first; on a failure the seed, the failing check and the
# last 50 actions, which test_affe --skript=<file> replays. Builds the asan
# preset first when the build dir is build/asan.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
saat=${2:-neu}
bau=${3:-build/asan}
if [ "$bau" = build/asan ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan --target test_affe
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$bau/tests/gesamt/test_affe" --saat="$saat" --sekunden="$sekunden"
