#!/usr/bin/env bash
# Builds the Debian package build/paket/mensura_4.0.0_amd64.deb (installs the
# Debian packages the build needs when they are missing).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/abhaengigkeiten.sh
cmake --workflow --preset paket
ls -l build/paket/mensura_*_amd64.deb
