#!/usr/bin/env bash
# Installs the build into an empty folder as the package does (prefix /usr)
# and looks at what a desktop finds there: the program the entry starts, the
# icon it names at every size, the metainfo beside it, the man page, the
# changelog, the copyright and lintian's overrides. The validators are run on
# the installed files where they exist.
set -euo pipefail
bau="$1"
id="$2"
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

DESTDIR="$ziel" cmake --install "$bau" --prefix /usr >/dev/null
usr="$ziel/usr"

[ -x "$usr/bin/mensura" ] || falsch "bin/mensura fehlt"
eintrag="$usr/share/applications/$id.desktop"
[ -f "$eintrag" ] || falsch "der Desktop-Eintrag fehlt"
exec_zeile=$(sed -n 's/^Exec=//p' "$eintrag" | cut -d' ' -f1)
[ -x "$usr/bin/$exec_zeile" ] || falsch "Exec=$exec_zeile steht nicht in bin"
symbol=$(sed -n 's/^Icon=//p' "$eintrag")
[ "$symbol" = "$id" ] || falsch "Icon=$symbol statt $id"
[ -f "$usr/share/icons/hicolor/scalable/apps/$symbol.svg" ] || falsch "das SVG-Symbol fehlt"
for g in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${g}x${g}/apps/$symbol.png"
    if [ ! -f "$png" ]; then
        falsch "das Symbol ${g}x${g} fehlt"
    elif ! file "$png" | grep -q "PNG image data, $g x $g,"; then
        falsch "das Symbol ${g}x${g} ist $(file -b "$png")"
    fi
done
metainfo="$usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || falsch "die Metainfo fehlt"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    falsch "die Metainfo nennt den Desktop-Eintrag nicht"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || falsch "die Lizenz fehlt in der Metainfo"
handbuch="$usr/share/man/man1/mensura.1.gz"
if [ ! -f "$handbuch" ]; then
    falsch "die Handbuchseite fehlt"
elif command -v man >/dev/null 2>&1; then
    warnungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$handbuch" 2>&1 >/dev/null)
    [ -z "$warnungen" ] || falsch "die Handbuchseite: $warnungen"
fi
grep -q "^License: GPL-3+" "$usr/share/doc/mensura/copyright" || falsch "copyright fehlt"
changelog="$usr/share/doc/mensura/changelog.gz"
if [ ! -f "$changelog" ]; then
    falsch "changelog.gz fehlt"
elif ! gzip -dc "$changelog" | sed -n 1p | grep -q '^mensura ([0-9.]*) '; then
    falsch "changelog.gz beginnt nicht mit dem Eintrag einer Version"
fi
[ -f "$usr/share/lintian/overrides/mensura" ] || falsch "die lintian-Overrides fehlen"
# The help's contents page tells where the licence and the copyright are installed.
inhalt="$(dirname "$0")/../../help/index.html"
grep -q "/usr/share/doc/mensura/copyright" "$inhalt" || falsch "help/index.html nennt das copyright nicht"
grep -q "/usr/share/common-licenses/GPL-3" "$inhalt" || falsch "help/index.html nennt den Lizenztext nicht"

# Only what belongs to the program is installed.
fremd=$(cd "$usr" && find . -type f | grep -v -E '^\./(bin/mensura|share/(applications|metainfo|icons|man|doc/mensura|lintian/overrides)/)' || true)
[ -z "$fremd" ] || falsch "fremde Dateien: $fremd"

if command -v desktop-file-validate >/dev/null 2>&1; then
    ausgabe=$(desktop-file-validate "$eintrag" 2>&1) || falsch "desktop-file-validate: $ausgabe"
    [ -z "$ausgabe" ] || falsch "desktop-file-validate: $ausgabe"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    ausgabe=$(appstreamcli validate-tree --no-net "$ziel" 2>&1) || falsch "appstreamcli validate-tree: $ausgabe"
fi
[ $fehler -eq 0 ] && echo "Installation vollständig"
exit $fehler
