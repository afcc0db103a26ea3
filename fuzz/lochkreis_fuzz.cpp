// The bolt circle's calculation and list with the values its fields can hold,
// one exit after another as on the page. A result is a finite angle of 360/n
// for a finite diameter above 0; a failure (the page beeps, no message, no
// reset) leaves the stored values as they were. Every hole of the list lies
// on the circle, and the angle limits hold for one hole and for several.
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/boltcircle/lochkreis.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    LochkreisZustand z;

    for (int schritt = 0; schritt < 8 && !e.leer(); ++schritt) {
        const long double D = e.Feld(stellen);
        const long double n = e.Anzahl(LochAnzahlMin, LochAnzahlMax);
        const Grenzen g = LochChiGrenzen(n);
        Pruefen(g.unten < g.oben && (std::trunc(n) == 1 ? g.oben == 360 : g.oben == 90), "Winkelgrenzen");
        if (!Check_GLochkreisEntscheiden(D, n))
            continue;
        const LochkreisZustand vorher = z;
        try {
            const LochkreisRechnung r = Lochkreis_Berechnen(z, D, n);
            if (r.DUebernommen)
                Pruefen(z.LK_D == AlsDouble(D), "D nicht übernommen", Zahl(D));
            if (r.gezeigt) {
                const std::string t = "D=" + Zahl(z.LK_D) + " Alpha=" + Zahl(z.LK_Alpha) + " n=" + Zahl(n);
                Pruefen(std::isfinite(z.LK_D) && z.LK_D > 0, "Durchmesser nicht endlich und positiv", t);
                Pruefen(std::isfinite(z.LK_Alpha) && z.LK_Alpha > 0 && z.LK_Alpha <= 360, "Winkel außerhalb",
                        t);
                Pruefen(Nahe(z.LK_Alpha * std::trunc(n), 360, 1e-15L), "Winkel mal Löcher ist nicht 360", t);
            }
        } catch (const Rechenfehler&) {
            Pruefen(z.LK_D == vorher.LK_D && z.LK_Alpha == vorher.LK_Alpha, "Fehler hat die Werte verändert");
        }
    }

    const double n = static_cast<double>(e.Anzahl(LochAnzahlMin, LochAnzahlMax));
    const double chi = static_cast<double>(e.Feld(stellen < 8 ? stellen : 4));
    const double D = z.LK_D > 0 && e.Schalter() ? z.LK_D : e.Double();
    const double Xm = e.Schalter() ? 0 : e.Double(), Ym = e.Schalter() ? 0 : e.Double();
    const bool nummeriert = e.Schalter();
    const char trenner = e.Schalter() ? '.' : ',';
    try {
        const auto zeilen = Lochkreis_Liste(n, chi, D, Xm, Ym, MaskeFuer(stellen), trenner, nummeriert);
        const int anzahl = static_cast<int>(n);
        Pruefen(zeilen.size() == static_cast<std::size_t>(anzahl) + 1, "Liste hat nicht n + 1 Zeilen");
        Pruefen(zeilen[0] == "Ein Regelmäßiger Lochkreis mit " + std::to_string(anzahl) +
                                 (anzahl == 1 ? " Loch" : " Löchern"),
                "Kopfzeile", zeilen[0]);
        for (int i = 1; i <= anzahl; ++i)
            AufDemKreis(ListenPunkt(zeilen[i], i, nummeriert, trenner), Xm, Ym, D, stellen, zeilen[i]);
    } catch (const Rechenfehler&) {
        // A hole beyond a double: the page beeps and shows no list.
    }
    return 0;
}
