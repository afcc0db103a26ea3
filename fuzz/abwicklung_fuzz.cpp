// The cylinder development with the values its fields can hold, one exit
// after another as on the page, then its point list and its full-size
// template. A field left passes its check only in its range (a length 0 or
// at least 0.001, the angle above 0 and below 90). A result shows finite
// values with U = π·D and H = D·tan(alpha); a fault (the page beeps and
// resets) leaves the stored values as they were. The list has its heading and
// one well-formed line per point, every point finite, X from 0 to U in equal
// steps and Y between 0 and H. The template's sheets cover the whole outline,
// every height on it lies between 0 and H, and a sheet draws its lines on the
// paper.
#include <cmath>
#include <string>

#include "drawing/aufzeichnung.h"
#include "feldwerte.h"
#include "modules/development/abwicklung.h"
#include "modules/development/abwicklungsschablone.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// A field as the page keeps it: its value and whether its text is empty.
struct Feld {
    long double wert = 0;
    bool leer = true;
    void leeren() { *this = Feld{}; }
};

std::string Text(const AbwicklungZustand& z)
{
    return "D=" + Zahl(z.Abwik_D) + " alpha=" + Zahl(z.Abwik_Alpha) + " U=" + Zahl(z.Abwik_Umfang) +
           " H=" + Zahl(z.Abwik_Hoehe);
}

bool Gleich(const AbwicklungZustand& a, const AbwicklungZustand& b)
{
    return a.Abwik_D == b.Abwik_D && a.Abwik_Alpha == b.Abwik_Alpha && a.Abwik_Umfang == b.Abwik_Umfang &&
           a.Abwik_Hoehe == b.Abwik_Hoehe;
}

// The tangent goes through the 6-byte Real: about 12 digits, and near 90
// degrees the Real's rounding of the angle itself moves the tangent by
// tan·(1 + tan²)·δ.
long double TangensToleranz(long double alpha)
{
    const long double t = std::tan(alpha * Pi / 180);
    return 1e-11L + 2e-12L * (1 + t * t) * alpha * Pi / 180 / t;
}

void PruefeErgebnis(const AbwicklungZustand& z)
{
    const long double D = z.Abwik_D, alpha = z.Abwik_Alpha, U = z.Abwik_Umfang, H = z.Abwik_Hoehe;
    const std::string t = Text(z);
    for (long double v : {D, alpha, U, H})
        Pruefen(std::isfinite(v) && v >= 0, "Ergebnis nicht endlich oder negativ", t);
    Pruefen(D > 0 && U > 0 && alpha > 0 && alpha < AbwikAlphaMax, "Ergebnis außerhalb der Grenzen", t);
    Pruefen(Nahe(U, Pi * D, 1e-15L), "U ist nicht π·D", t);
    Pruefen(Nahe(H, D * std::tan(alpha * Pi / 180), TangensToleranz(alpha)), "H ist nicht D·tan(alpha)", t);
}

void PruefeListe(double r, double alpha, int n, int stellen, char trenner, bool nummeriert)
{
    std::vector<std::string> zeilen;
    try {
        zeilen = Abwicklung_inMemo(r, alpha, n, MaskeFuer(stellen), trenner, nummeriert);
    } catch (const Rechenfehler&) {
        // A point beyond a double: the page beeps and leaves the list.
        const long double groesste = 2 * Pi * r + 2 * r * std::tan(alpha * Pi / 180) * (1 + 1e-6L);
        Pruefen(!(groesste < 1e307L), "Fehler in einer Liste, die in einen Double passt",
                "r=" + Zahl(r) + " alpha=" + Zahl(alpha));
        return;
    }
    const std::string t = "r=" + Zahl(r) + " alpha=" + Zahl(alpha) + " n=" + std::to_string(n);
    if (!(r > 0) || !(alpha > 0) || n < 2) {
        Pruefen(zeilen.empty(), "Liste ohne Werte", t);
        return;
    }
    Pruefen(zeilen.size() == static_cast<std::size_t>(n) + 1, "Liste hat nicht n + 1 Zeilen", t);
    Pruefen(zeilen[0] == "Eine Abwicklung mit einer " + std::to_string(n) + " Teilung", "Kopfzeile",
            zeilen[0]);
    const long double U = 2 * Pi * r;
    const long double H = 2 * r * std::tan(alpha * Pi / 180);
    const long double stelle = std::pow(10.0L, -stellen);
    // The text of a number keeps its places, and a double's digits beyond them.
    const long double xToleranz = stelle + U * 1e-14L;
    const long double yToleranz = stelle + H * TangensToleranz(alpha) + H * 1e-14L;
    for (int i = 1; i <= n; ++i) {
        const Punkt p = ListenPunkt(zeilen[static_cast<std::size_t>(i)], i, nummeriert, trenner);
        const std::string tz = t + " " + zeilen[static_cast<std::size_t>(i)];
        Pruefen(std::fabs(p.x - U * (i - 1) / (n - 1)) <= xToleranz, "X nicht in gleichen Schritten", tz);
        Pruefen(p.y >= -yToleranz && p.y <= H + yToleranz, "Y nicht zwischen 0 und H", tz);
    }
}

// The template of D and alpha on a sheet of breite x hoehe mm with proMm pixels per mm.
void PruefeSchablone(double D, double alpha, double breite, double hoehe, double proMm, int wahl)
{
    Vollschablone s = AbwicklungsSchablone(D, alpha);
    const bool quer = SchabloneQuer(s, breite, hoehe);
    const SchablonenPlan hoch = SchablonePlanen(s, breite, hoehe);
    const SchablonenPlan p = quer ? SchablonePlanen(s, hoehe, breite) : hoch;
    const std::string t = "D=" + Zahl(D) + " alpha=" + Zahl(alpha) + " Blatt " + Zahl(breite) + "x" +
                          Zahl(hoehe) + (quer ? " quer" : " hoch");
    if (quer)
        Pruefen(p.druckbar() && (!hoch.druckbar() || p.blaetter() < hoch.blaetter()), "quer ohne Grund", t);
    if (!p.druckbar())
        return;
    const long double U = s.rechts, H = s.oben;
    Pruefen(std::isfinite(U) && std::isfinite(H) && U > 0 && H >= 0, "Schablone nicht endlich", t);
    Pruefen(Nahe(U, Pi * D, 1e-15L), "Schablone: U ist nicht π·D", t);
    Pruefen(Nahe(H, D * std::tan(alpha * Pi / 180), TangensToleranz(alpha)), "Schablone: H", t);
    Pruefen(p.spalten >= 1 && p.reihen >= 1 && p.spalten == std::floor(p.spalten) &&
                p.reihen == std::floor(p.reihen) && p.blaetter() <= SchabloneHoechstensBlaetter,
            "Blätter", t);
    const int spalten = static_cast<int>(p.spalten), reihen = static_cast<int>(p.reihen);
    // The last column and row reach the outline's end with its blank border.
    // To a thousandth of a millimetre, far below a printer's dot: the count of
    // sheets lets a width that fits to a billionth of itself fit.
    const double genau = 1e-3;
    Pruefen(p.links(0) <= -SchabloneRand + genau &&
                p.links(spalten - 1) + p.fensterBreite >= U + SchabloneRand - genau,
            "Spalten decken den Umfang nicht", t);
    Pruefen(p.oben(0) >= H + SchabloneRand - genau &&
                p.oben(reihen - 1) - p.fensterHoehe <= -SchabloneZugabe - SchabloneRand + genau,
            "Reihen decken die Höhe nicht", t);

    for (int k = 0; k <= 16; ++k) {
        const double x = static_cast<double>(U * k / 16);
        const double y = SchablonenHoehe(D, alpha, x);
        Pruefen(std::isfinite(y) && y >= -H * 1e-11L - 1e-12L && y <= H * (1 + 1e-11L) + 1e-12L,
                "Schablonenhöhe nicht zwischen 0 und H", t + " x=" + Zahl(x) + " y=" + Zahl(y));
    }

    // One sheet of them, its lines on the paper.
    const int reihe = wahl % reihen, spalte = (wahl / reihen) % spalten;
    const int breitePixel = static_cast<int>(p.blattBreite * proMm);
    const int hoehePixel = static_cast<int>(p.blattHoehe * proMm);
    Aufzeichnung c(breitePixel, hoehePixel);
    if (s.ebenenMachen)
        s.ebenen = s.ebenenMachen();
    SchablonenBlatt(c, Papier{proMm, proMm}, s, p, reihe, spalte, "D 1");
    const std::string tb = t + " " + SchablonenBlattName(reihe + 1, spalte + 1);
    for (const Zeichenschritt& s : c.schritte)
        if (s.art == Zeichenschritt::Art::MoveTo || s.art == Zeichenschritt::Art::LineTo)
            Pruefen(s.p[0] >= -2 && s.p[0] <= breitePixel + 2 && s.p[1] >= -2 && s.p[1] <= hoehePixel + 2,
                    "Linie neben dem Blatt",
                    tb + " " + std::to_string(s.p[0]) + "," + std::to_string(s.p[1]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    const char trenner = e.Schalter() ? '.' : ',';
    const bool nummeriert = e.Schalter();

    AbwicklungZustand z;
    Feld D, alpha, U;
    long double n = AbwikTeilungStart;
    bool gesperrt = false; // a result locks D, alpha and U
    auto neu = [&] {
        z = AbwicklungZustand{};
        D.leeren();
        alpha.leeren();
        U.leeren();
        gesperrt = false;
    };
    // The recomputation after a field is left.
    auto rechnen = [&] {
        const AbwicklungZustand vorher = z;
        AbwicklungZweig zweig;
        try {
            zweig = Abwicklung_Berechnen(z, D.wert, alpha.wert, U.wert, n);
        } catch (const Rechenfehler&) {
            Pruefen(Gleich(z, vorher), "Fehler hat die Werte verändert", Text(z));
            neu(); // the beep and the reset
            return;
        }
        switch (zweig) {
        case AbwicklungZweig::Keiner:
            Pruefen(Gleich(z, vorher), "Keiner hat die Werte verändert", Text(z));
            Pruefen(!(D.wert > 0 && alpha.wert > 0) && !(U.wert > 0 && alpha.wert > 0),
                    "Werte gegeben und nichts berechnet");
            return;
        case AbwicklungZweig::AusD:
            Pruefen(z.Abwik_D == AlsDouble(D.wert), "D nicht übernommen", Text(z));
            PruefeErgebnis(z);
            U = {z.Abwik_Umfang, false};
            break;
        case AbwicklungZweig::AusUmfang:
            Pruefen(!(D.wert > 0) && z.Abwik_Umfang == AlsDouble(U.wert), "U nicht übernommen", Text(z));
            PruefeErgebnis(z);
            D = {z.Abwik_D, false};
            break;
        }
        Pruefen(z.Abwik_Alpha == AlsDouble(alpha.wert), "alpha nicht übernommen", Text(z));
        gesperrt = true;
    };

    for (int schritt = 0; schritt < 10 && !e.leer(); ++schritt) {
        const int aktion = e.Byte() % 8;
        switch (aktion) {
        case 0:
        case 1: {
            // D or U typed (unless locked) and left.
            Feld& f = aktion == 0 ? D : U;
            if (!gesperrt) {
                f.wert = e.Feld(stellen);
                f.leer = f.wert == 0 && e.Schalter();
            }
            switch (AbwikLaengePruefen(f.wert, f.leer)) {
            case LaengePruefung::Gut:
                Pruefen((f.wert == 0 && f.leer) || f.wert >= AbwikKleinsteLaenge, "Länge geht durch",
                        Zahl(f.wert));
                break;
            case LaengePruefung::Leeren:
                Pruefen(f.wert == 0 && !f.leer, "0 nicht geleert", Zahl(f.wert));
                f.leeren();
                break;
            case LaengePruefung::ZuKlein:
                Pruefen(f.wert != 0 && f.wert < AbwikKleinsteLaenge, "zu klein, aber nicht klein",
                        Zahl(f.wert));
                f.leeren(); // "Durchmesser" or "Umfang zu klein", the field emptied
                break;
            }
            rechnen();
            break;
        }
        case 2: {
            // The angle typed (unless locked) and left.
            if (!gesperrt) {
                alpha.wert = e.Feld(stellen);
                alpha.leer = alpha.wert == 0 && e.Schalter();
            }
            switch (AbwikAlphaPruefen(alpha.wert, alpha.leer)) {
            case AlphaPruefung::Gut:
                Pruefen((alpha.wert > 0 && alpha.wert < AbwikAlphaMax) || (alpha.leer && alpha.wert == 0),
                        "Winkel geht durch", Zahl(alpha.wert));
                rechnen();
                break;
            case AlphaPruefung::NichtPositiv:
                Pruefen(!(alpha.wert > 0) && !alpha.leer, "Winkel nicht 0 oder negativ", Zahl(alpha.wert));
                alpha.leeren();
                break;
            case AlphaPruefung::ZuGross:
                Pruefen(alpha.wert >= AbwikAlphaMax, "Winkel nicht zu groß", Zahl(alpha.wert));
                alpha.leeren();
                break;
            }
            break;
        }
        case 3:
            // The count typed and left.
            n = AbwikTeilungBegrenzt(e.Anzahl(0, 1e6L));
            Pruefen(n >= AbwikTeilungMin && n <= AbwikTeilungMax, "Teilung außerhalb", Zahl(n));
            rechnen();
            break;
        case 4:
            n = e.Schalter() ? AbwikTeilungHoch(n) : AbwikTeilungRunter(n);
            Pruefen(n >= AbwikTeilungMin && n <= AbwikTeilungMax, "Teilung außerhalb", Zahl(n));
            break;
        case 5:
            neu();
            break;
        default: {
            // "Text anzeigen": the height and the list from the fields as they are.
            try {
                const double H = AbwikHoehe(D.wert, alpha.wert);
                Pruefen(std::isfinite(H) && H >= 0, "Höhe nicht endlich", Zahl(H));
            } catch (const Rechenfehler&) {
                break; // the beep
            }
            PruefeListe(static_cast<double>(D.wert / 2), static_cast<double>(alpha.wert),
                        static_cast<int>(std::trunc(n)), stellen, trenner, nummeriert);
            break;
        }
        }
    }
    // The list after the last step, as the page builds it with a result shown.
    if (D.wert > 0 && U.wert > 0)
        PruefeListe(static_cast<double>(D.wert / 2), static_cast<double>(alpha.wert),
                    static_cast<int>(std::trunc(n)), stellen, trenner, nummeriert);

    // The template of the last result on a sheet the printer offers.
    if (z.Abwik_D > 0 && z.Abwik_Alpha > 0 && z.Abwik_Alpha < AbwikAlphaMax) {
        const double breite = 20 + (e.Byte() << 8 | e.Byte()) / 32.0;
        const double hoehe = 20 + (e.Byte() << 8 | e.Byte()) / 32.0;
        const double proMm = (72 + e.Byte() * 8) / 25.4;
        PruefeSchablone(z.Abwik_D, z.Abwik_Alpha, breite, hoehe, proMm, e.Byte());
    }
    return 0;
}
