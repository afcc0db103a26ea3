// The circular segment with the values its five fields can hold, typed and
// entered as on the page: every change reads the fields, entering a field
// solves. A field that reading disables takes no typing. A solve shows five
// finite values of a segment of at most a half circle: 0 < Alpha <= 180,
// h <= r, s <= 2r, s = 2r·sin(Alpha/2), s² = 4h·(2r − h), b = r·Alpha in
// radians, the two given values kept, and the areas of the extra view with
// the segment between 0 and the sector. A failure names the message of its
// check ("Das Bogenmaß b war zu groß." and the others), only where that check
// fails, and leaves the stored values as they were; the page then resets.
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/gemeinsam.h"
#include "modules/segment/kreisabschnitt.h"

using namespace fuzz;

namespace {

constexpr long double Pi = KAbschnitt_Pi;

// The messages as the page shows them inside its frame.
const std::string AlphaZuGross = "Alpha darf nicht größer als 180 sein.";
const std::string BogenZuGross = "Das Bogenmaß b war zu groß.";
const std::string SehneZuGross = "Die Sehnenlänge S war zu groß.";
const std::string HoeheZuGross = "Die Höhe h war zu groß.";

bool Gleich(const KAbschnittZustand& a, const KAbschnittZustand& b)
{
    return a.KAbschnitt_r == b.KAbschnitt_r && a.KAbschnitt_Alpha == b.KAbschnitt_Alpha &&
           a.KAbschnitt_s == b.KAbschnitt_s && a.KAbschnitt_b == b.KAbschnitt_b &&
           a.KAbschnitt_h == b.KAbschnitt_h && a.KAbschnitt_Bereit == b.KAbschnitt_Bereit;
}

std::string Text(const KAbschnittZustand& z)
{
    return "r=" + Zahl(z.KAbschnitt_r) + " Alpha=" + Zahl(z.KAbschnitt_Alpha) + " s=" + Zahl(z.KAbschnitt_s) +
           " b=" + Zahl(z.KAbschnitt_b) + " h=" + Zahl(z.KAbschnitt_h);
}

// The solved segment against its figure; vorher holds the two given values.
void PruefeErgebnis(const KAbschnittZustand& z, const KAbschnittZustand& vorher)
{
    const long double r = z.KAbschnitt_r, alpha = z.KAbschnitt_Alpha, s = z.KAbschnitt_s, b = z.KAbschnitt_b,
                      h = z.KAbschnitt_h;
    const std::string t = Text(z) + " gegeben " + Text(vorher);
    for (long double v : {r, alpha, s, b, h})
        Pruefen(std::isfinite(v) && v >= 0, "Ergebnis nicht endlich oder negativ", t);
    // r and s are never 0: a given one is above 0 and a computed one is a
    // quotient of given values or a product with a sine above 0.
    Pruefen(r > 0 && s > 0, "r oder s ist 0", t);

    const double gegeben[5] = {vorher.KAbschnitt_r, vorher.KAbschnitt_Alpha, vorher.KAbschnitt_s,
                               vorher.KAbschnitt_b, vorher.KAbschnitt_h};
    const double ergebnis[5] = {z.KAbschnitt_r, z.KAbschnitt_Alpha, z.KAbschnitt_s, z.KAbschnitt_b,
                                z.KAbschnitt_h};
    for (int i = 0; i < 5; ++i)
        if (gegeben[i] > 0)
            Pruefen(ergebnis[i] == gegeben[i], "gegebener Wert verändert", t);

    Pruefen(alpha > 0 && alpha <= 180, "Alpha nicht in (0, 180]", t);
    Pruefen(h <= r * (1 + 1e-15L), "h größer als r", t);
    Pruefen(s <= 2 * r * (1 + 1e-15L), "s größer als 2r", t);

    // The sine goes through the 6-byte Real: about 12 digits.
    const long double sinus = std::sin(alpha / 2 * Pi / 180);
    Pruefen(Nahe(s, 2 * r * sinus, 1e-10L), "s ist nicht 2r·sin(Alpha/2)", t);
    Pruefen(Nahe(b, r * alpha * Pi / 180, 1e-14L), "b ist nicht r·Alpha", t);

    // s² = 4h·(2r − h). With Alpha and h given, r = h / (1 − cos(Alpha/2)) takes
    // the cosine as a 6-byte Real, whose 40 bits of mantissa leave 1 − cos with
    // an error of about 1e-12 / (1 − cos) of itself: a small angle gives a
    // radius (and so a chord) that matches h only that well. Where h comes
    // from r and s as r − sqrt(r² − s²/4), the difference loses the digits of
    // r that s² does not reach, which the term in r² allows for.
    long double relativ = 1e-9L;
    const bool ausWinkelUndHoehe = vorher.KAbschnitt_Alpha > 0 && vorher.KAbschnitt_h > 0;
    if (ausWinkelUndHoehe)
        relativ += 4e-12L / (1 - std::cos(alpha / 2 * Pi / 180));
    const long double links = s * s, rechts = 4 * h * (2 * r - h);
    Pruefen(std::fabs(links - rechts) <= relativ * (links + 8 * r * h) + 1e-17L * r * r,
            "s² ist nicht 4h·(2r − h)", t + " s²=" + Zahl(links) + " 4h(2r-h)=" + Zahl(rechts));

    // The extra view: the sector r·b/2 and the segment inside it.
    const KAbschnittFlaechen f = KAbschnitt_Flaechen(z);
    const std::string tf = t + " Abschnitt=" + Zahl(f.abschnitt) + " Ausschnitt=" + Zahl(f.ausschnitt);
    Pruefen(std::isfinite(f.abschnitt) && std::isfinite(f.ausschnitt), "Fläche nicht endlich", tf);
    Pruefen(Nahe(f.ausschnitt, r * r * alpha * Pi / 360, 1e-14L), "Ausschnitt ist nicht r²·Alpha/2", tf);
    // The segment is the sector less the triangle under the chord, which the
    // rounding of h (as above) may leave a little off.
    const long double dreieck = (r - h) * s / 2;
    const long double spiel = (relativ * 10 + 1e-15L) * (f.ausschnitt + dreieck) + 1e-17L * r * r;
    Pruefen(f.abschnitt >= -spiel && f.abschnitt <= f.ausschnitt + spiel, "Abschnitt nicht im Ausschnitt",
            tf);
}

// A failure only where its check fails, on the stored values it was given.
void PruefeFehler(KAbschnittAusgang a, const KAbschnittZustand& z)
{
    const long double r = z.KAbschnitt_r, s = z.KAbschnitt_s, b = z.KAbschnitt_b, h = z.KAbschnitt_h;
    const std::string t = Text(z);
    const std::string meldung = KAbschnitt_Meldung(a);
    switch (a) {
    case KAbschnittAusgang::BogenZuGross:
        Pruefen(meldung == BogenZuGross, "Meldung", meldung);
        Pruefen(r > 0 && b > Pi * r * (1 - 1e-18L), "Bogen nicht zu groß", t);
        break;
    case KAbschnittAusgang::SehneZuGross:
        Pruefen(meldung == SehneZuGross, "Meldung", meldung);
        Pruefen(r > 0 && s > 2 * r, "Sehne nicht zu groß", t);
        break;
    case KAbschnittAusgang::HoeheZuGross:
        Pruefen(meldung == HoeheZuGross, "Meldung", meldung);
        // Above r, or (r not given) above half the chord: more than a half circle.
        Pruefen((r > 0 && h > r) || (r == 0 && s > 0 && 2 * h > s), "Höhe nicht zu groß", t);
        break;
    case KAbschnittAusgang::Rechenfehler:
        Pruefen(meldung == TextZahlFalsch, "Meldung", meldung);
        break;
    case KAbschnittAusgang::Nichts:
    case KAbschnittAusgang::Berechnet:
        Fehlschlag("kein Fehler", t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();

    KAbschnittZustand z;
    short berechnet = 0;
    KAbschnittFelder felder;
    long double* feld[5] = {&felder.r, &felder.Alpha, &felder.s, &felder.b, &felder.h};
    KAbschnittFreigabe frei; // s, b and h enabled
    auto neu = [&] {
        z = KAbschnittZustand{};
        berechnet = 0;
        felder = KAbschnittFelder{};
        frei = KAbschnittFreigabe{};
    };
    // The change handler: reading while nothing is solved.
    auto lesen = [&] {
        if (berechnet == 1)
            return;
        const KAbschnittGelesen g = KAbschnitt_Lesen(z, felder);
        if (g.alphaZuGross) {
            Pruefen(TextAlphaZuGross == AlphaZuGross, "Meldung", TextAlphaZuGross);
            Pruefen(felder.Alpha > 180 && z.KAbschnitt_Alpha == 0 && z.KAbschnitt_Bereit == 0,
                    "Alpha über 180 nicht geleert", Text(z));
            felder.Alpha = 0; // the page empties the field, which reads again
            const KAbschnittGelesen n = KAbschnitt_Lesen(z, felder);
            Pruefen(!n.alphaZuGross, "leeres Alpha zu groß");
            if (n.freigabeNeu)
                frei = n.freigabe;
        } else if (g.freigabeNeu) {
            frei = g.freigabe;
        }
        int gegeben = 0;
        for (long double* f : feld)
            gegeben += *f > 0;
        Pruefen((z.KAbschnitt_Bereit == 2) == (gegeben == 2), "Bereit ist nicht genau zwei Werte", Text(z));
    };

    for (int schritt = 0; schritt < 12 && !e.leer(); ++schritt) {
        const int aktion = e.Byte() % 8;
        if (aktion < 5) {
            // Typing into a field: a disabled one takes nothing.
            const bool aus = (aktion == 2 && !frei.s) || (aktion == 3 && !frei.b) || (aktion == 4 && !frei.h);
            const long double wert = e.Feld(stellen);
            if (aus)
                continue;
            *feld[aktion] = wert;
            lesen();
            continue;
        }
        if (aktion == 7) {
            neu(); // NEU
            continue;
        }
        // Entering a field solves.
        const KAbschnittZustand vorher = z;
        const short berechnetVorher = berechnet;
        const KAbschnittAusgang a = KAbschnitt_Berechnen(z, berechnet);
        switch (a) {
        case KAbschnittAusgang::Nichts:
            Pruefen(Gleich(z, vorher) && berechnet == berechnetVorher, "Nichts hat die Werte verändert",
                    Text(z));
            Pruefen(berechnet == 1 || vorher.KAbschnitt_Bereit != 2 ||
                        (vorher.KAbschnitt_b > 0 && (vorher.KAbschnitt_s > 0 || vorher.KAbschnitt_h > 0)),
                    "zwei Werte und nichts berechnet", Text(vorher));
            break;
        case KAbschnittAusgang::Berechnet:
            Pruefen(berechnetVorher == 0 && berechnet == 1 && vorher.KAbschnitt_Bereit == 2,
                    "Berechnet ohne zwei Werte", Text(vorher));
            PruefeErgebnis(z, vorher);
            // The fields show the results; edits are ignored until NEU.
            felder = {z.KAbschnitt_r, z.KAbschnitt_Alpha, z.KAbschnitt_s, z.KAbschnitt_b, z.KAbschnitt_h};
            frei = KAbschnittFreigabe{};
            break;
        default:
            Pruefen(Gleich(z, vorher) && berechnet == 0, "Fehler hat die Werte verändert", Text(z));
            PruefeFehler(a, vorher);
            neu(); // the message, then the reset
            break;
        }
    }
    return 0;
}
