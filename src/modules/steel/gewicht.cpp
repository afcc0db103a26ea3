#include "modules/steel/gewicht.h"

#include <cfloat>
#include <cmath>

#include "modules/steel/profile.h"

bool Profil_FamilieWaehlen(GewichtZustand& z, int familie)
{
    if (familie < 0 || familie >= FamilienAnzahl)
        return false;
    const Profilfamilie& f = Profilfamilien[static_cast<std::size_t>(familie)];
    z.Profil_Start = f.Start;
    z.Profil_Ende = f.Ende;
    return true;
}

std::optional<int> Profil_Record(const GewichtZustand& z, int groesse)
{
    if (groesse < 0 || z.Profil_Start + groesse > z.Profil_Ende)
        return std::nullopt;
    return z.Profil_Start + groesse;
}

std::string Profil_LabelText(int record)
{
    return "Das Gewicht des Trägers beträgt " + KgProMeterText(record) + " Kg/m";
}

void Gewicht_Neu(GewichtZustand& z)
{
    z.Gewicht_Ergebnis = 0;
    z.Gewicht_Laenge = 0;
    z.GewichtBerechnet = false;
}

GewichtSchritt Gewicht_Berechnen(GewichtZustand& z, long double laenge, std::optional<int> record)
{
    GewichtSchritt s;
    // 1. A weight of an earlier length is no longer the weight of this one.
    if (z.GewichtBerechnet) {
        Gewicht_Neu(z);
        s.leeren = true;
    }
    // 2. No length, no weight.
    if (!(laenge > 0)) {
        s.leeren = true;
        return s;
    }
    // 3. No size chosen since the last family.
    if (!record)
        return s;
    // 4. The weight per metre as listed, times the length. A pasted length whose
    // weight no double holds gives no weight, as no length does.
    const long double k = KgProMeterWert(*record);
    if (!(laenge <= DBL_MAX) || !(k * static_cast<long double>(static_cast<double>(laenge)) <= DBL_MAX)) {
        s.leeren = true;
        return s;
    }
    z.Gewicht_Laenge = static_cast<double>(laenge);
    z.Gewicht_Ergebnis = static_cast<double>(k * static_cast<long double>(z.Gewicht_Laenge));
    // 5.
    z.GewichtBerechnet = true;
    s.gezeigt = true;
    return s;
}

void Gewicht_Speichern(GewichtZustand& z)
{
    // A total that no double holds is not stored: the memory keeps what it had.
    const long double summe = static_cast<long double>(z.Gewicht_Summe) + z.Gewicht_Ergebnis;
    if (summe <= DBL_MAX)
        z.Gewicht_Summe = static_cast<double>(summe);
}

void Gewicht_SpeicherLoeschen(GewichtZustand& z)
{
    z.Gewicht_Summe = 0;
}
