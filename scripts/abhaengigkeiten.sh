#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail
pakete=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
        libgtest-dev googletest libbenchmark-dev fonts-liberation2 fonts-dejavu-core poppler-utils
        libdxflib-dev qt6-translations-l10n librsvg2-bin gzip
        desktop-file-utils appstream python3-ezdxf dpkg-dev file)
# The package's checkers (lintian, hardening-check of devscripts) without what they
# only recommend: that would be some two hundred packages more (keyrings, upload tools).
pruefer=(lintian devscripts)
if [ "${1:-}" = "--gui" ]; then
    pakete+=(xvfb xauth)
fi
fehlt=()
for p in "${pakete[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || fehlt+=("$p")
done
fehlt_pruefer=()
for p in "${pruefer[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || fehlt_pruefer+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ] || [ ${#fehlt_pruefer[@]} -gt 0 ]; then
    echo "Installing: ${fehlt[*]} ${fehlt_pruefer[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    if [ ${#fehlt[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${fehlt[@]}"
    fi
    if [ ${#fehlt_pruefer[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlt_pruefer[@]}"
    fi
fi
