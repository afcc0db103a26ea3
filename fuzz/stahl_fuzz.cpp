// The steel sections' weight with the choices of the two lists and the values
// the length field can hold, one step after another as on the page: a family,
// a size, a length left, M+, Clear, NEU. A size reads only a record of the
// family chosen, and its label names the weight per metre of the table. A
// weight shown is the length times that weight per metre, finite and not
// negative; the memory is the sum of the weights added, finite and not
// negative. The module has no messages: a length that gives no weight shows
// none (the weight field emptied, nothing stored).
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "feldwerte.h"
#include "modules/steel/gewicht.h"
#include "modules/steel/profile.h"

using namespace fuzz;

namespace {

std::string Text(const GewichtZustand& z)
{
    return "Start=" + std::to_string(z.Profil_Start) + " Ende=" + std::to_string(z.Profil_Ende) +
           " L=" + Zahl(z.Gewicht_Laenge) + " G=" + Zahl(z.Gewicht_Ergebnis) + " S=" + Zahl(z.Gewicht_Summe) +
           (z.GewichtBerechnet ? " berechnet" : "");
}

// The weight per metre as the table lists it: the float to three places.
long double Gelistet(int record)
{
    return std::round(
               static_cast<long double>(Profiltabelle.at(static_cast<std::size_t>(record)).KgProMeter) *
               1000) /
           1000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();

    GewichtZustand z;
    int familie = -1;         // the family list's selection
    int groesseWahl = -1;     // the size list's selection
    std::optional<int> label; // the record the label names, empty label: none
    long double summe = 0;    // what the memory should hold
    for (int schritt = 0; schritt < 16 && !e.leer(); ++schritt) {
        switch (e.Byte() % 7) {
        case 0: {
            // A family clicked (a click beside the items selects nothing).
            const int wahl = e.Byte() % (FamilienAnzahl + 1) - 1;
            if (wahl < 0)
                break;
            Pruefen(Profil_FamilieWaehlen(z, wahl), "Familie nicht gewählt", std::to_string(wahl));
            const Profilfamilie& f = Profilfamilien[static_cast<std::size_t>(wahl)];
            Pruefen(z.Profil_Start == f.Start && z.Profil_Ende == f.Ende, "Familie falsch", Text(z));
            familie = wahl;
            groesseWahl = -1; // the size list refilled, nothing selected
            label.reset();
            break;
        }
        case 1: {
            // A size clicked in the list of the family's sizes (or beside them).
            const int anzahl = familie < 0 ? 0 : z.Profil_Ende - z.Profil_Start + 1;
            const int wahl = e.Byte() % (anzahl + 1) - 1;
            if (wahl >= 0)
                groesseWahl = wahl;
            const std::optional<int> record = Profil_Record(z, groesseWahl);
            if (!record)
                break;
            Pruefen(familie >= 0 && *record >= z.Profil_Start && *record <= z.Profil_Ende &&
                        *record == z.Profil_Start + groesseWahl,
                    "Record außerhalb der Familie", Text(z) + " Record " + std::to_string(*record));
            const std::string kg = KgProMeterText(*record);
            Pruefen(Profil_LabelText(*record) == "Das Gewicht des Trägers beträgt " + kg + " Kg/m", "Label",
                    Profil_LabelText(*record));
            Pruefen(KgProMeterWert(*record) == Gelistet(*record), "Kg/m nicht wie gelistet",
                    kg + " " + Zahl(Gelistet(*record)));
            label = record;
            Gewicht_Neu(z); // NEU
            Pruefen(!z.GewichtBerechnet && z.Gewicht_Ergebnis == 0 && z.Gewicht_Laenge == 0, "NEU", Text(z));
            break;
        }
        case 2: {
            // A length typed and left.
            const long double laenge = e.Feld(stellen);
            const std::optional<int> record = label ? Profil_Record(z, groesseWahl) : std::nullopt;
            const bool vorherBerechnet = z.GewichtBerechnet;
            const GewichtSchritt s = Gewicht_Berechnen(z, laenge, record);
            const std::string t = Text(z) + " Länge " + Zahl(laenge);
            if (vorherBerechnet)
                Pruefen(s.leeren, "alte Gewicht bleibt stehen", t);
            if (!s.gezeigt) {
                Pruefen(!z.GewichtBerechnet && z.Gewicht_Ergebnis == 0, "Gewicht ohne Anzeige", t);
                if (!(laenge > 0))
                    Pruefen(s.leeren, "keine Länge, aber das Feld bleibt", t);
                break;
            }
            Pruefen(laenge > 0 && record.has_value(), "Gewicht ohne Länge oder Größe", t);
            Pruefen(z.GewichtBerechnet, "gezeigt, aber nicht berechnet", t);
            const long double G = z.Gewicht_Ergebnis;
            Pruefen(std::isfinite(G) && G >= 0, "Gewicht nicht endlich oder negativ", t);
            Pruefen(z.Gewicht_Laenge == static_cast<double>(laenge), "Länge nicht übernommen", t);
            Pruefen(Nahe(G, static_cast<long double>(z.Gewicht_Laenge) * Gelistet(*record), 1e-15L),
                    "Gewicht ist nicht Länge mal Kg/m", t + " Kg/m " + Zahl(Gelistet(*record)));
            break;
        }
        case 3: {
            // M+: a total beyond a double is not stored.
            const long double vorher = z.Gewicht_Summe;
            Gewicht_Speichern(z);
            const std::string t = Text(z);
            Pruefen(std::isfinite(z.Gewicht_Summe) && z.Gewicht_Summe >= 0, "Speicher nicht endlich", t);
            if (vorher + z.Gewicht_Ergebnis > DBL_MAX) {
                Pruefen(z.Gewicht_Summe == vorher, "Speicher über dem Double verändert", t);
                break;
            }
            summe += z.Gewicht_Ergebnis;
            Pruefen(z.Gewicht_Summe >= vorher, "Speicher wird kleiner", t);
            Pruefen(Nahe(z.Gewicht_Summe, summe, 1e-12L), "Speicher ist nicht die Summe",
                    t + " " + Zahl(summe));
            break;
        }
        case 4:
            Gewicht_SpeicherLoeschen(z);
            summe = 0;
            Pruefen(z.Gewicht_Summe == 0, "Clear", Text(z));
            break;
        case 5:
            Gewicht_Neu(z);
            Pruefen(!z.GewichtBerechnet && z.Gewicht_Ergebnis == 0 && z.Gewicht_Laenge == 0, "NEU", Text(z));
            break;
        default: {
            // Whatever the size list reports, no record of another family is read.
            const int wahl = static_cast<int>(e.Byte()) - 128;
            if (const std::optional<int> r = Profil_Record(z, wahl))
                Pruefen(*r >= z.Profil_Start && *r <= z.Profil_Ende && *r >= 0 && *r < ProfilAnzahl,
                        "Record außerhalb der Familie", std::to_string(wahl));
            break;
        }
        }
    }
    return 0;
}
