#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail
pakete=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
        libgtest-dev googletest libbenchmark-dev fonts-liberation2 fonts-dejavu-core poppler-utils
        libdxflib-dev qt6-translations-l10n librsvg2-bin gzip
        desktop-file-utils appstream python3-ezdxf dpkg-dev file
        libpython3.11 libedit2 libtirpc3)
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

# The tests read every CNC program back with LinuxCNC's stand-alone G-code
# interpreter rs274. It is fetched and unpacked into build/linuxcnc, never
# installed (the package would pull in a whole machine controller); the tests
# run it with LD_LIBRARY_PATH on the unpacked libraries.
hier=$(cd "$(dirname "$0")/.." && pwd)
ziel="$hier/build/linuxcnc"
if [ ! -x "$ziel/usr/bin/rs274" ]; then
    echo "Unpacking LinuxCNC's stand-alone interpreter into $ziel"
    laden=$(mktemp -d)
    chmod 777 "$laden"
    holen() { (cd "$laden" && apt-get download -qq linuxcnc-uspace libboost-python1.74.0); }
    if ! holen 2>/dev/null; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        holen
    fi
    mkdir -p "$ziel"
    for paket in "$laden"/*.deb; do
        dpkg -x "$paket" "$ziel"
    done
    rm -rf "$laden"
fi
