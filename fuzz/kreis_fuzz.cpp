// Circle and annulus with the values their fields can hold, one exit after
// another as on the page. The entry check lets only values at or above the
// field's limit through. A circle's result is finite with U = π·D and
// A = π·D²/4; an annulus' result has d below D and A = π·(D² − d²)/4. A
// failure is one the page answers with its message ("Der Innendurchmesser
// ist zu groß", "Einer der eingegebenen Werte ist falsch") and leaves the
// stored values as they were.
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/planefigures/kreisrechner.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

// The annulus' message, as the page shows it.
const std::string InnenZuGross =
    "ACHTUNG!\n\rDer Innendurchmesser ist zu groß.\n\rBitte neuen Wert eingeben !";

// A field's value as the entry check leaves it: 0 (empty) or at least its limit.
long double Geprueft(long double wert, long double grenze)
{
    switch (Eingabe_Pruefen(wert, wert == 0, grenze)) {
    case Eingabe::Rechnen:
        Pruefen(wert >= grenze, "Wert unter der Grenze geht durch", Zahl(wert));
        return wert;
    case Eingabe::ZuKlein:
        Pruefen(wert < grenze && wert != 0, "zu klein, aber nicht unter der Grenze", Zahl(wert));
        return 0;
    case Eingabe::Leeren:
    case Eingabe::Nichts:
        Pruefen(wert == 0, "Wert verschwindet ohne Meldung", Zahl(wert));
        return 0;
    }
    return 0;
}

void Kreis(FeldDaten& e, int stellen)
{
    static const long double grenzen[] = {Grenze_Wert, Grenze_Mitte, Grenze_Wert};
    const int feld = e.Byte() % 3;
    const long double wert = Geprueft(e.Feld(stellen), grenzen[feld]);
    if (wert == 0)
        return;
    KreisZustand z;
    const KreisZustand vorher = z;
    try {
        Kreis_Berechnen(z, static_cast<KreisGegeben>(feld), wert);
    } catch (const Rechenfehler&) {
        Pruefen(z.Kreis_D == vorher.Kreis_D && z.Kreis_Umfang == vorher.Kreis_Umfang &&
                    z.Kreis_Flaeche == vorher.Kreis_Flaeche,
                "Fehler hat die Werte verändert");
        return; // "Einer der eingegebenen Werte ist falsch" and the reset
    }
    const long double D = z.Kreis_D, U = z.Kreis_Umfang, A = z.Kreis_Flaeche;
    const std::string t = "D=" + Zahl(D) + " U=" + Zahl(U) + " A=" + Zahl(A);
    for (long double v : {D, U, A})
        Pruefen(std::isfinite(v) && v > 0, "Kreis nicht endlich und positiv", t);
    const double gegeben[] = {z.Kreis_D, z.Kreis_Umfang, z.Kreis_Flaeche};
    Pruefen(gegeben[feld] == AlsDouble(wert), "gegebener Wert nicht übernommen", t);
    Pruefen(Nahe(U, Kreis_Pi * D, 1e-15L), "U ist nicht π·D", t);
    Pruefen(Nahe(A, Kreis_Pi * D * D / 4, 1e-15L), "A ist nicht π·D²/4", t);
}

void Ring(FeldDaten& e, int stellen)
{
    RingZustand z;
    short berechnet = 0;
    long double feldD = 0, feldd = 0, feldA = 0;
    for (int schritt = 0; schritt < 6 && !e.leer(); ++schritt) {
        // The field left gets a new value; the others keep theirs.
        switch (e.Byte() % 3) {
        case 0:
            feldD = Geprueft(e.Feld(stellen), Grenze_Wert);
            break;
        case 1:
            feldd = Geprueft(e.Feld(stellen), Grenze_Mitte);
            break;
        default:
            feldA = Geprueft(e.Feld(stellen), Grenze_Wert);
            break;
        }
        const RingZustand vorher = z;
        const RingAusgang aus = Ring_Berechnen(z, berechnet, feldD, feldd, feldA);
        const std::string t = "D=" + Zahl(z.Ring_D) + " d=" + Zahl(z.Ring_d) + " A=" + Zahl(z.Ring_Flaeche);
        for (double v : {z.Ring_D, z.Ring_d, z.Ring_Flaeche})
            Pruefen(std::isfinite(v) && v >= 0, "Kreisring: Wert nicht endlich oder negativ", t);
        switch (aus.art) {
        case RingErgebnis::Weiter:
            Pruefen(berechnet == 0, "Weiter mit Berechnet 1");
            break;
        case RingErgebnis::InnenZuGross:
            Pruefen(TextInnenZuGross == InnenZuGross, "Meldung ist nicht die des Kreisrings",
                    TextInnenZuGross);
            Pruefen(z.Ring_d == 0 && z.Ring_Flaeche == 0 && z.Ring_D > 0, "d und A nicht geleert", t);
            feldd = feldA = 0; // the page empties both fields
            break;
        case RingErgebnis::WertFalsch:
            Pruefen(z.Ring_D == vorher.Ring_D && z.Ring_d == vorher.Ring_d &&
                        z.Ring_Flaeche == vorher.Ring_Flaeche,
                    "Fehler hat die Werte verändert", t);
            return; // "Einer der eingegebenen Werte ist falsch" and the reset
        case RingErgebnis::Berechnet: {
            Pruefen(berechnet == 1 && (aus.zeigeD + aus.zeiged + aus.zeigeA) == 1, "genau ein Ergebnis", t);
            const long double D = z.Ring_D, d = z.Ring_d, A = z.Ring_Flaeche;
            Pruefen(D > 0 && A > 0 && d < D, "kein Kreisring", t);
            Pruefen(std::fabs(A - Kreis_Pi * (D * D - d * d) / 4) <= 1e-12L * Kreis_Pi * D * D / 4,
                    "A ist nicht π·(D² − d²)/4", t);
            return; // Berechnet: the page computes nothing more until NEU
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    if (e.Schalter())
        Kreis(e, stellen);
    else
        Ring(e, stellen);
    return 0;
}
