#!/usr/bin/env bash
# Runs a validator on a file of the package: passes when it reports nothing
# but success, is skipped (77) where the validator is not installed.
set -u
werkzeug="$1"
shift
if ! command -v "$werkzeug" >/dev/null 2>&1; then
    echo "$werkzeug is not installed: skipped"
    exit 77
fi
ausgabe=$("$werkzeug" "$@" 2>&1)
rc=$?
printf '%s\n' "$ausgabe"
[ $rc -eq 0 ] || exit 1
# desktop-file-validate passes with hints and warnings too: they count here.
if [ "$werkzeug" = desktop-file-validate ] && [ -n "$ausgabe" ]; then
    exit 1
fi
exit 0
