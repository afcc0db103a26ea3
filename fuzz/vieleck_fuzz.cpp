// The regular polygon's calculation and coordinate list with the values its
// fields can hold, one exit after another as on the page. A result shows only
// finite values of a regular polygon: d and S below D, d² + S² = D², the area
// n·S·d/4 between the inscribed and the circumscribed circle. A failure (the
// page beeps and resets, no message) leaves the stored values as they were.
// Every corner of the list lies on the circle.
#include <cmath>
#include <cstring>
#include <string>

#include "feldwerte.h"
#include "modules/polygon/vieleck.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

bool Gleich(const VieleckZustand& a, const VieleckZustand& b)
{
    return a.Eck_D == b.Eck_D && a.Eck_d == b.Eck_d && a.Eck_Alpha == b.Eck_Alpha &&
           a.Eck_Sehne == b.Eck_Sehne && a.Eck_Flaeche == b.Eck_Flaeche && a.Eck_DGegeben == b.Eck_DGegeben;
}

void PruefeErgebnis(const VieleckZustand& z, long double n)
{
    const long double D = z.Eck_D, d = z.Eck_d, S = z.Eck_Sehne, A = z.Eck_Flaeche, alpha = z.Eck_Alpha;
    const std::string t =
        "D=" + Zahl(D) + " d=" + Zahl(d) + " S=" + Zahl(S) + " A=" + Zahl(A) + " n=" + Zahl(n);
    for (long double v : {D, d, S, A, alpha})
        Pruefen(std::isfinite(v) && v > 0, "Ergebnis nicht endlich und positiv", t);
    Pruefen(Nahe(alpha * n, 360, 1e-15L), "Winkel mal Ecken ist nicht 360", t);
    Pruefen(d <= D * (1 + 1e-15L) && S <= D * (1 + 1e-15L), "d oder S größer als D", t);
    Pruefen(Nahe(d * d + S * S, D * D, 1e-10L), "d² + S² ist nicht D²", t);
    Pruefen(Nahe(A, n * S * d / 4, 1e-14L), "Fläche ist nicht n·S·d/4", t);
    const long double pi = 3.14159265358979323846264338327950288L;
    Pruefen(A <= pi * D * D / 4 * (1 + 1e-10L), "Fläche größer als der Umkreis", t);
    Pruefen(A >= pi * d * d / 4 * (1 - 1e-10L), "Fläche kleiner als der Inkreis", t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    VieleckZustand z;
    bool gezeigt = false; // the area field is enabled: a result is shown since the reset

    // Up to eight exits of D, d, the count or the angle, with what the fields hold then.
    for (int schritt = 0; schritt < 8 && !e.leer(); ++schritt) {
        // While a result is shown D and d are locked and show the results.
        long double D = e.Feld(stellen), d = e.Feld(stellen);
        if (gezeigt) {
            D = FeldDaten::AlsFeld(z.Eck_D, stellen);
            d = FeldDaten::AlsFeld(z.Eck_d, stellen);
        }
        const long double n = e.Anzahl(EckAnzahlMin, EckAnzahlMax);
        if (!Check_nEntscheiden(D, d, n, gezeigt, z))
            continue;
        const VieleckZustand vorher = z;
        try {
            const VieleckRechnung r = n_Berechnen(z, D, d, n);
            if (r.zweig == VieleckRechnung::Zweig::AusD)
                Pruefen(z.Eck_D == AlsDouble(D), "D nicht übernommen", Zahl(D));
            if (r.zweig == VieleckRechnung::Zweig::AusInnkreis)
                Pruefen(z.Eck_d == AlsDouble(d), "d nicht übernommen", Zahl(d));
            if (r.gezeigt) {
                PruefeErgebnis(z, n);
                gezeigt = true;
            }
        } catch (const Rechenfehler&) {
            Pruefen(Gleich(z, vorher), "Fehler hat die Werte verändert");
            z = VieleckZustand{}; // Vieleck_Neu; the given quantity stays
            z.Eck_DGegeben = vorher.Eck_DGegeben;
            gezeigt = false;
        }
    }

    // The list, from doubles as the page passes them.
    const double n = static_cast<double>(e.Anzahl(EckAnzahlMin, EckAnzahlMax));
    const double chi = static_cast<double>(e.Feld(stellen < 8 ? stellen : 4));
    const double D = z.Eck_D > 0 && e.Schalter() ? z.Eck_D : e.Double();
    const double Xm = e.Schalter() ? 0 : e.Double(), Ym = e.Schalter() ? 0 : e.Double();
    const bool nummeriert = e.Schalter();
    const char trenner = e.Schalter() ? '.' : ',';
    try {
        const auto zeilen = Vieleck_Liste(n, chi, D, Xm, Ym, MaskeFuer(stellen), trenner, nummeriert);
        const int anzahl = static_cast<int>(n);
        Pruefen(zeilen.size() == static_cast<std::size_t>(anzahl) + 1, "Liste hat nicht n + 1 Zeilen");
        Pruefen(zeilen[0] == "Ein Regelmäßiges Vieleck mit " + std::to_string(anzahl) + " Ecken", "Kopfzeile",
                zeilen[0]);
        for (int i = 1; i <= anzahl; ++i)
            AufDemKreis(ListenPunkt(zeilen[i], i, nummeriert, trenner), Xm, Ym, D, stellen, zeilen[i]);
    } catch (const Rechenfehler&) {
        // A corner beyond a double: the page beeps and shows no list.
    }
    return 0;
}
