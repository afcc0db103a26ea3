// The unit conversion and the degree conversion with the values their fields
// can hold, one event after another as on the page. A unit conversion fills
// all seven fields with finite values above 0 that convert into each other by
// the tables, and each value as the field shows it converts back to the one
// given within the places shown; a failure is one the page answers with "Eine
// der eingegebenen Zahlen ist falsch !" and the reset, for a value beyond a
// double only. Degrees, minutes and seconds from a decimal angle keep minutes
// and seconds within 0 to 59 and give the angle back to half a second; whole
// degrees, minutes and seconds come back unchanged from their decimal angle.
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/conversions/einheiten.h"
#include "modules/conversions/gradminute.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

using LD = long double;

// x converted from one unit to another by the table's cell.
LD Umgerechnet(const EinheitFaktor& f, LD x)
{
    switch (f.art) {
    case EinheitFaktor::Mal:
        return x * f.c;
    case EinheitFaktor::Durch:
        return x / f.c;
    case EinheitFaktor::Gleich:
        break;
    }
    return x;
}

std::string Text(const EinheitZustand& z)
{
    std::string t;
    for (int k = 1; k <= 7; ++k)
        t += " " + std::to_string(k) + "=" + Zahl(EinheitWert(z, k));
    return t;
}

void PruefeUmrechnung(EinheitArt art, const EinheitZustand& z, int gegeben, LD x, int stellen)
{
    const EinheitTabelle& tabelle = EinheitFaktoren(art);
    const std::string t = Text(z) + " gegeben " + std::to_string(gegeben) + "=" + Zahl(x);
    for (int k = 1; k <= 7; ++k) {
        const LD w = EinheitWert(z, k);
        Pruefen(std::isfinite(w) && w > 0, "Umrechnung nicht endlich und positiv", t);
    }
    Pruefen(EinheitWert(z, gegeben) == AlsDouble(x), "gegebener Wert nicht übernommen", t);
    for (int j = 1; j <= 7; ++j) {
        const LD w = EinheitWert(z, j);
        const auto& zeile = tabelle[static_cast<std::size_t>(j - 1)];
        // Every value converts into every other one: the rows of the table agree. The
        // factors of the inch and the gallon are given to 15 digits.
        for (int k = 1; k <= 7; ++k)
            Pruefen(Nahe(Umgerechnet(zeile[static_cast<std::size_t>(k - 1)], w), EinheitWert(z, k), 1e-14L),
                    "Werte rechnen sich nicht ineinander um",
                    t + " von " + std::to_string(j) + " nach " + std::to_string(k));
        // The value as its field shows it, converted back: the places shown (half a unit
        // of the last place, or of the 15th digit in the general form of large numbers).
        const LD gezeigt = FeldDaten::AlsFeld(w, stellen);
        const EinheitFaktor& zurueck = zeile[static_cast<std::size_t>(gegeben - 1)];
        const LD fehler = 0.5L * std::pow(10.0L, -stellen) + 5e-15L * w;
        const LD toleranz = Umgerechnet(zurueck, fehler) + 1e-14L * x;
        Pruefen(std::fabs(Umgerechnet(zurueck, gezeigt) - x) <= toleranz,
                "gezeigter Wert rechnet nicht zurück",
                t + " Feld " + std::to_string(j) + " zeigt " + Zahl(gezeigt));
    }
}

void Einheiten(FeldDaten& e, int stellen)
{
    static const EinheitArt arten[] = {EinheitArt::Laenge, EinheitArt::Flaeche, EinheitArt::Volumen};
    const EinheitArt art = arten[e.Byte() % 3];
    const EinheitTabelle& tabelle = EinheitFaktoren(art);
    EinheitZustand z;
    std::array<long double, 7> felder{};
    for (int schritt = 0; schritt < 10 && !e.leer(); ++schritt) {
        if (e.Byte() % 2 == 0) {
            // A value typed into a field, or the field emptied.
            const int feld = e.Byte() % 7;
            felder[static_cast<std::size_t>(feld)] = e.Schalter() ? e.Feld(stellen) : 0;
            continue;
        }
        // The focus enters a field.
        int anzahl = 0, gegeben = 0;
        bool zuGross = false;
        for (int k = 1; k <= 7; ++k) {
            const LD w = felder[static_cast<std::size_t>(k - 1)];
            if (w > 0) {
                ++anzahl;
                gegeben = k;
                zuGross = zuGross || w > DBL_MAX;
            }
        }
        if (anzahl == 1) {
            // One of its conversions beyond a double.
            const LD x = felder[static_cast<std::size_t>(gegeben - 1)];
            for (const EinheitFaktor& f : tabelle[static_cast<std::size_t>(gegeben - 1)])
                zuGross = zuGross || Umgerechnet(f, x) > DBL_MAX * (1 - 1e-15L);
        }
        try {
            const bool umgerechnet = Einheit_Umrechnen(z, art, felder);
            Pruefen(umgerechnet == (anzahl == 1), "umgerechnet, aber nicht genau ein Wert", Text(z));
            if (umgerechnet) {
                PruefeUmrechnung(art, z, gegeben, felder[static_cast<std::size_t>(gegeben - 1)], stellen);
                return; // locked until NEU
            }
            for (int k = 1; k <= 7; ++k) {
                const LD w = felder[static_cast<std::size_t>(k - 1)];
                Pruefen(w > 0 ? EinheitWert(z, k) == AlsDouble(w) : EinheitWert(z, k) == 0,
                        "Werte der Felder nicht gespeichert", Text(z));
            }
        } catch (const Rechenfehler&) {
            // "Eine der eingegebenen Zahlen ist falsch !" and the reset.
            Pruefen(zuGross, "Umrechnung scheitert ohne Wert jenseits eines Doubles", Text(z));
            z = EinheitZustand{};
            felder = {};
        }
    }
}

// The decimal angle: the field's check, then "&Umwandeln".
void DezimalSeite(FeldDaten& e, int stellen)
{
    long double x = e.Feld(stellen);
    if (x > GradMaximal) {
        // "Maximal 999 eingeben !" and the field emptied.
        Pruefen(std::string(TextMaximal999) == "Maximal 999 eingeben !", "Meldung zu den Grad",
                TextMaximal999);
        x = 0;
    }
    if (!(x > 0))
        return;
    const double wert = static_cast<double>(x);
    const GradMinuteSekunde r = Dezimal_in_GMS(wert);
    const std::string t = Zahl(wert) + " gibt " + std::to_string(r.grad) + " " + std::to_string(r.minute) +
                          " " + std::to_string(r.sekunde);
    Pruefen(r.minute >= 0 && r.minute < 60 && r.sekunde >= 0 && r.sekunde < 60, "Minuten oder Sekunden", t);
    Pruefen(r.grad >= 0 && r.grad <= GradMaximal &&
                (r.grad == std::trunc(wert) || r.grad == std::trunc(wert) + 1),
            "Grad", t);
    const LD zurueck = r.grad + r.minute / 60.0L + r.sekunde / 3600.0L;
    Pruefen(std::fabs(zurueck - wert) <= 0.5L / 3600 + 1e-12L, "Winkel kommt nicht zurück", t);
    // The degree side shown, converted again, gives the same decimal angle.
    GradMinuteZustand z;
    z.GradMinute_Grad = r.grad;
    z.GradMinute_Minute = r.minute;
    z.GradMinute_Sekunde = r.sekunde;
    Pruefen(GMS_in_Dezimal(z) == static_cast<double>(zurueck),
            "Grad, Minuten, Sekunden rechnen anders zurück", t);
}

// Degrees, minutes and seconds: the fields' checks, then "&Umwandeln".
void GradSeite(FeldDaten& e)
{
    long double g = e.Feld(0), m = e.Feld(0), s = e.Feld(0);
    if (g > GradMaximal)
        g = 0; // "Maximal 999 eingeben !"
    for (long double* w : {&m, &s})
        if (*w > MinuteMaximal) {
            Pruefen(std::string(TextMaximal59) == "Maximal 59 eingeben !", "Meldung zu Minuten und Sekunden",
                    TextMaximal59);
            *w = 0;
        }
    GradMinuteZustand z;
    auto ganz = [](long double w) { return w > 0 ? static_cast<short>(w) : short(0); };
    z.GradMinute_Grad = ganz(g);
    z.GradMinute_Minute = ganz(m);
    z.GradMinute_Sekunde = ganz(s);
    if (z.GradMinute_Grad <= 0 && z.GradMinute_Minute <= 0 && z.GradMinute_Sekunde <= 0)
        return;
    const double d = GMS_in_Dezimal(z);
    const std::string t = std::to_string(z.GradMinute_Grad) + " " + std::to_string(z.GradMinute_Minute) +
                          " " + std::to_string(z.GradMinute_Sekunde) + " gibt " + Zahl(d);
    Pruefen(std::isfinite(d) && d > 0 && d < GradMaximal + 1, "Dezimalwinkel", t);
    Pruefen(Nahe(d, z.GradMinute_Grad + z.GradMinute_Minute / 60.0L + z.GradMinute_Sekunde / 3600.0L, 1e-15L),
            "Dezimalwinkel ist nicht g + m/60 + s/3600", t);
    // Back again: the same whole degrees, minutes and seconds.
    const GradMinuteSekunde r = Dezimal_in_GMS(d);
    Pruefen(r.grad == z.GradMinute_Grad && r.minute == z.GradMinute_Minute &&
                r.sekunde == z.GradMinute_Sekunde,
            "Grad, Minuten, Sekunden kommen nicht zurück",
            t + " gibt " + std::to_string(r.grad) + " " + std::to_string(r.minute) + " " +
                std::to_string(r.sekunde));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    switch (e.Byte() % 3) {
    case 0:
        Einheiten(e, stellen);
        break;
    case 1:
        DezimalSeite(e, stellen);
        break;
    default:
        GradSeite(e);
        break;
    }
    return 0;
}
