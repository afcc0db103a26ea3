// The cone frustum's development with the values its fields can hold, the
// fields left one after another in any order as on the page, the kind of
// measure and the count changed between. A refusal names the module's own
// message and holds for the values it refused; an accepted combination gives a
// pattern that rolls back to its cone: the outer arc pi Dm long, the inner one
// pi dm, the straight edges the mean slant height, the rolled height H (Dm/D
// of it for the full cone), the stations on their arcs and the list with its
// two headings and one line per station. A fault (the page beeps and resets)
// leaves the stored pattern as it was.
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/conefrustum/kegelstumpf.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

std::string Text(const KegelEingabe& e)
{
    const auto f = [](const std::optional<long double>& v) { return v ? Zahl(*v) : std::string("leer"); };
    return "D=" + f(e.D) + " d=" + f(e.d) + " H=" + f(e.H) + " s=" + f(e.s) + " t=" + f(e.t) +
           " Maße=" + std::to_string(static_cast<int>(e.masse));
}

// The refusal and the message: each refusal has its own, the module's text.
void PruefeMeldung(KegelPruefung p, const KegelEingabe& e)
{
    const std::string m = KegelMeldung(p);
    const std::string t = Text(e);
    switch (p) {
    case KegelPruefung::Gut:
    case KegelPruefung::Leeren:
        Pruefen(m.empty(), "Meldung ohne Ablehnung", t);
        return;
    case KegelPruefung::KleinNichtKleiner:
        Pruefen(m.find("Der kleine Durchmesser muss kleiner als der große sein !") != std::string::npos,
                "Meldung kleiner Durchmesser", t);
        Pruefen((e.d && *e.d < 0) || (e.D && e.d && *e.d > *e.D), "d nicht größer als D", t);
        return;
    case KegelPruefung::Zylinder:
        Pruefen(m.find("Zylinderabwicklung") != std::string::npos, "Meldung Zylinder", t);
        Pruefen(e.D && e.d && *e.d == *e.D, "d nicht gleich D", t);
        return;
    case KegelPruefung::MantelZuKurz: {
        Pruefen(m.find("Die Mantellinie ist zu kurz !") != std::string::npos, "Meldung Mantellinie", t);
        // Too short, or so flat that the pattern's angle reaches a whole ring.
        const auto flach = [&e](long double s) {
            return e.D && e.d && *e.d >= 0 && *e.d < *e.D &&
                   !(static_cast<double>(180 * (*e.D - *e.d) / s) < 360);
        };
        const long double a = e.D && e.d ? (*e.D - *e.d) / 2 : 0;
        Pruefen((e.H && !(*e.H > 0)) || (e.s && !(*e.s > 0)) ||
                    (e.s && e.D && e.d && *e.s <= (*e.D - *e.d) / 2) || (e.s && flach(*e.s)) ||
                    (e.H && *e.H > 0 && flach(std::sqrt(*e.H * *e.H + a * a))),
                "Mantellinie nicht zu kurz", t);
        return;
    }
    case KegelPruefung::BlechZuDick:
        Pruefen(m.find("Die Blechdicke ist zu groß !") != std::string::npos, "Meldung Blechdicke", t);
        Pruefen(e.t && e.d && ((*e.d > 0 && *e.t >= *e.d) || (*e.d == 0 && e.D && *e.t >= *e.D)),
                "Blech nicht zu dick", t);
        return;
    }
    Fehlschlag("unbekannte Prüfung", t);
}

// The pattern rolled up again.
void PruefeMuster(const Kegelstumpf& k, const KegelEingabe& e, KegelZweig zweig, int n, int stellen,
                  char trenner, bool nummeriert)
{
    const std::string t = Text(e) + " R=" + Zahl(k.R) + " rho=" + Zahl(k.rho) + " phi=" + Zahl(k.phi);
    for (double v :
         {k.D, k.d, k.H, k.s, k.R, k.rho, k.phi, k.sehne, k.stich, k.blechBreite, k.blechHoehe, k.flaeche})
        Pruefen(std::isfinite(v) && v >= 0, "Wert nicht endlich oder negativ", t);
    const long double D = *e.D, d = *e.d, tb = e.t.value_or(0);
    const long double zugabe = e.masse == Masse::Aussen ? -tb : e.masse == Masse::Innen ? tb : 0;
    const long double Dm = D + zugabe, dm = d > 0 ? d + zugabe : 0;
    Pruefen(Nahe(k.Dm, Dm, 1e-15L) && Nahe(k.dm, dm, 1e-15L, 1e-300L), "mittlere Durchmesser", t);
    Pruefen(k.R > 0 && k.phi > 0 && k.phi < 360, "Winkel außerhalb", t);
    const long double phi = static_cast<long double>(k.phi) * Pi / 180;
    Pruefen(Nahe(k.R * phi, Pi * Dm, 1e-12L), "äußerer Bogen nicht pi Dm", t);
    Pruefen(Nahe(k.rho * phi, Pi * dm, 1e-12L, 1e-300L), "innerer Bogen nicht pi dm", t);
    const long double s = zweig == KegelZweig::AusH ? std::sqrt(*e.H * *e.H + (D - d) * (D - d) / 4) : *e.s;
    Pruefen(Nahe(k.s, s, 1e-12L), "Mantellinie", t);
    const long double kante = dm > 0 ? s : k.R;
    const long double R = k.R, rho = k.rho;
    // R and rho are doubles each: their difference carries their rounding, a
    // few units of R's last place, beside the 12 digits of the angle.
    const long double rundung = 4e-16L * R;
    Pruefen(std::fabs(R - rho - kante) <= 1e-12L * kante + rundung, "Kante nicht die Mantellinie", t);
    // Back from R, rho and phi alone: the rolled cone's height, squared so a
    // nearly flat ring compares without cancellation.
    const long double Dr = 2 * R * phi / (2 * Pi), dr = 2 * rho * phi / (2 * Pi);
    const long double hr2 = (R - rho) * (R - rho) - (Dr - dr) * (Dr - dr) / 4;
    const long double H =
        zweig == KegelZweig::AusH ? *e.H : std::sqrt(std::fmax(0.0L, s * s - (D - d) * (D - d) / 4));
    const long double Hm = dm > 0 ? H : H * Dm / D;
    Pruefen(std::fabs(hr2 - Hm * Hm) <= 1e-9L * kante * kante + 4 * rundung * kante, "gerollte Höhe", t);
    Pruefen(Nahe(k.flaeche, Pi * kante * (Dm + dm) / 2, 1e-10L), "Fläche", t);

    const auto stationen = KegelStationen(k, n);
    Pruefen(stationen.size() == static_cast<std::size_t>(n), "Stationen", t);
    for (const KegelStation& st : stationen) {
        for (double v : {st.XA, st.YA, st.XI, st.YI, st.L, st.Q})
            Pruefen(std::isfinite(v), "Station nicht endlich", t);
        Pruefen(
            Nahe(std::hypot(static_cast<long double>(st.XA), static_cast<long double>(st.YA)), k.R, 1e-10L),
            "Station nicht auf dem äußeren Bogen", t);
        Pruefen(std::fabs(std::hypot(static_cast<long double>(st.XI), static_cast<long double>(st.YI)) -
                          k.rho) <= 1e-10L * k.R,
                "Station nicht auf dem inneren Bogen", t);
        Pruefen(st.Q >= -1e-10 * k.R && st.Q <= k.stich * (1 + 1e-10) + 1e-10 * k.R, "Q außerhalb des Stichs",
                t);
    }
    const auto zeilen = KegelListe(k, n, MaskeFuer(stellen), trenner, nummeriert);
    Pruefen(zeilen.size() == 2 * static_cast<std::size_t>(n) + 2, "Liste hat nicht 2 n + 2 Zeilen", t);
    Pruefen(zeilen[0] == "Eine Kegelstumpfabwicklung mit einer " + std::to_string(n) + " Teilung",
            "Kopfzeile", zeilen[0]);
    Pruefen(zeilen[static_cast<std::size_t>(n) + 1] == "Von der Sehnenmitte aus", "zweite Kopfzeile", t);
    const std::string erste = (nummeriert ? "N1 " : "") + std::string("XA");
    Pruefen(zeilen[1].rfind(erste, 0) == 0, "Zeile der ersten Station", zeilen[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    const char trenner = e.Schalter() ? '.' : ',';
    const bool nummeriert = e.Schalter();

    KegelEingabe ein;
    Kegelstumpf z;
    KegelZweig zuletzt = KegelZweig::Keiner;
    long double n = KegelTeilungStart;
    bool gesperrt = false; // a result locks D, d, H and s; t, the kind and the count stay writable
    auto neu = [&] {
        ein = KegelEingabe{{}, {}, {}, {}, {}, ein.masse};
        z = Kegelstumpf{};
        zuletzt = KegelZweig::Keiner;
        gesperrt = false;
    };
    // The recomputation after a field is left, as the page calls it.
    auto rechnen = [&] {
        KegelEingabe rechnung = ein;
        if (zuletzt == KegelZweig::AusS)
            rechnung.H.reset();
        Kegelstumpf k = z;
        KegelZweig zweig;
        try {
            zweig = KegelBerechnen(k, rechnung);
        } catch (const Rechenfehler&) {
            Pruefen(k.R == z.R && k.phi == z.phi, "Fehler hat das Muster verändert", Text(rechnung));
            neu(); // the beep and the reset
            return;
        }
        if (zweig == KegelZweig::Keiner) {
            Pruefen(k.R == z.R && k.phi == z.phi, "Keiner hat das Muster verändert", Text(rechnung));
            return;
        }
        PruefeMuster(k, rechnung, zweig, static_cast<int>(std::trunc(n)), stellen, trenner, nummeriert);
        z = k;
        zuletzt = zweig;
        // The other one of H and s is shown.
        if (zweig == KegelZweig::AusH)
            ein.s = k.s;
        else
            ein.H = k.H;
        gesperrt = true;
    };

    for (int schritt = 0; schritt < 14 && !e.leer(); ++schritt) {
        const int aktion = e.Byte() % 10;
        if (aktion <= 4) {
            // A field typed (unless locked) and left; empty with a switch.
            const KegelFeld feld = static_cast<KegelFeld>(aktion);
            std::optional<long double>* f = feld == KegelFeld::D   ? &ein.D
                                            : feld == KegelFeld::d ? &ein.d
                                            : feld == KegelFeld::H ? &ein.H
                                            : feld == KegelFeld::s ? &ein.s
                                                                   : &ein.t;
            if (!gesperrt || feld == KegelFeld::t) {
                if (e.Schalter())
                    f->reset();
                else
                    *f = e.Feld(stellen);
            }
            const KegelPruefung p = KegelFeldPruefen(feld, ein);
            PruefeMeldung(p, ein);
            if (p == KegelPruefung::Gut || p == KegelPruefung::Leeren) {
                if (p == KegelPruefung::Leeren)
                    f->reset();
                rechnen();
            } else {
                f->reset(); // the message, the field emptied, the focus back: nothing computed
            }
            continue;
        }
        switch (aktion) {
        case 5:
            ein.masse = static_cast<Masse>(e.Byte() % 3);
            rechnen();
            break;
        case 6:
            n = KegelTeilungBegrenzt(e.Anzahl(0, 1e6L));
            Pruefen(n >= KegelTeilungMin && n <= KegelTeilungMax, "Teilung außerhalb", Zahl(n));
            rechnen();
            break;
        case 7:
            n = e.Schalter() ? KegelTeilungHoch(n) : KegelTeilungRunter(n);
            Pruefen(n >= KegelTeilungMin && n <= KegelTeilungMax, "Teilung außerhalb", Zahl(n));
            break;
        case 8:
            neu();
            break;
        default:
            // The list of the pattern shown, and its outline for the exports.
            if (z.gueltig()) {
                const auto l =
                    KegelKoordinaten(z, static_cast<int>(std::trunc(n)), MaskeFuer(stellen), trenner);
                Pruefen(l.boegen.size() == (z.vollkegel() ? 1u : 2u) && l.strecken.size() == 2,
                        "Umriss der Abwicklung", Zahl(z.R));
            }
            break;
        }
    }
    return 0;
}
