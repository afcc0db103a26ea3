#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail
pakete=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
        libgtest-dev googletest libbenchmark-dev fonts-liberation2 fonts-dejavu-core poppler-utils
        libdxflib-dev qt6-translations-l10n librsvg2-bin gzip
        desktop-file-utils appstream python3-ezdxf dpkg-dev file lintian devscripts)
if [ "${1:-}" = "--gui" ]; then
    pakete+=(xvfb xauth)
fi
fehlt=()
for p in "${pakete[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
    echo "Installing: ${fehlt[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${fehlt[@]}"
fi
