#!/usr/bin/env bash
# Compares what two builds show and print: every page, dialog and printed page.
#   scripts/bilder_vergleichen.sh <build dir before> <build dir after> [work folder]
# Each build's vergleichsbilder writes its pictures and PDFs; the PDFs are turned into
# PNG pages (pdftoppm, 100 dpi); every picture must be byte-identical in pixels.
set -euo pipefail
vorher=$1 nachher=$2 arbeit=${3:-$(mktemp -d)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for seite in vorher nachher; do
    bau=${!seite}
    rm -rf "$arbeit/$seite" && mkdir -p "$arbeit/$seite"
    # The PDFs carry their time of making; only their pages are compared.
    "$bau/tests/gesamt/vergleichsbilder" "$arbeit/$seite" >/dev/null 2>&1
    for pdf in "$arbeit/$seite"/*.pdf; do
        [ -e "$pdf" ] && pdftoppm -r 100 -png "$pdf" "${pdf%.pdf}_seite"
    done
done
fehler=0
for bild in "$arbeit/vorher"/*.png; do
    name=$(basename "$bild")
    if [ ! -e "$arbeit/nachher/$name" ]; then
        echo "fehlt nachher: $name"; fehler=1; continue
    fi
    if ! python3 - "$bild" "$arbeit/nachher/$name" <<'PY'
import sys, zlib, struct
def pixel(p):
    d = open(p, 'rb').read()
    i, chunks, kopf = 8, [], None
    while i < len(d):
        n, t = struct.unpack('>I4s', d[i:i+8]); daten = d[i+8:i+8+n]; i += 12 + n
        if t == b'IHDR': kopf = daten
        if t == b'IDAT': chunks.append(daten)
    return kopf, zlib.decompress(b''.join(chunks))
sys.exit(0 if pixel(sys.argv[1]) == pixel(sys.argv[2]) else 1)
PY
    then echo "anders: $name"; fehler=1; fi
done
for bild in "$arbeit/nachher"/*.png; do
    [ -e "$arbeit/vorher/$(basename "$bild")" ] || { echo "neu nachher: $(basename "$bild")"; fehler=1; }
done
echo "$(ls "$arbeit/vorher"/*.png | wc -l) Bilder verglichen in $arbeit"
exit $fehler
