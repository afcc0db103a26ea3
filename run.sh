#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/abhaengigkeiten.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target mensura
exec ./build/dev/mensura "$@"
