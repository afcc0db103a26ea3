#!/usr/bin/env bash
# Looks at the Debian package as Debian would: lintian with every tag shown
# (errors, warnings, infos, pedantic and experimental ones) must find nothing
# but what the package's own overrides explain. Skipped (77) where lintian is
# not installed.
set -u
deb="$1"
if ! command -v lintian >/dev/null 2>&1; then
    echo "lintian is not installed: skipped"
    exit 77
fi
[ -f "$deb" ] || { echo "FEHLER: $deb fehlt"; exit 1; }
fehler=$(mktemp)
trap 'rm -f "$fehler"' EXIT
befund=$(lintian -I -E --pedantic "$deb" 2>"$fehler")
rc=$?
# A tag shown is a finding; lintian's own notes (N:) are not.
tags=$(printf '%s\n' "$befund" | grep -E '^[A-Z]: ' | grep -v '^N: ')
if [ -n "$tags" ]; then
    printf '%s\n' "$tags"
    exit 1
fi
if [ $rc -ne 0 ]; then
    echo "FEHLER: lintian endete mit $rc"
    cat "$fehler"
    exit 1
fi
echo "lintian: nichts gefunden"
exit 0
