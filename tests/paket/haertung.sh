#!/usr/bin/env bash
# The program in the Debian package is built hardened: hardening-check
# (devscripts) finds PIE, the strong stack protector, fortified libc calls,
# read-only relocations and immediate binding. Skipped (77) where it is not
# installed. Control-flow protection is not asked for: Debian 12's C library
# start files carry no IBT/SHSTK note, so no program linked with them has it.
set -u
deb="$1"
if ! command -v hardening-check >/dev/null 2>&1; then
    echo "hardening-check (devscripts) is not installed: skipped"
    exit 77
fi
[ -f "$deb" ] || { echo "FEHLER: $deb fehlt"; exit 1; }
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
dpkg-deb -x "$deb" "$ziel" || exit 1
hardening-check --nocfprotection "$ziel/usr/bin/mensura"
