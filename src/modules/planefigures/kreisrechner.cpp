#include "modules/planefigures/kreisrechner.h"

#include <cfloat>

#include "numedit/rechenfehler.h"

const char* const TextInnenZuGross =
    "ACHTUNG!\n\rDer Innendurchmesser ist zu groß.\n\rBitte neuen Wert eingeben !";

namespace {
// A value is stored as a double; one that is not finite or does not fit is an overflow.
double Speichern(long double x)
{
    return AlsDouble(Pruefe(x));
}

// D·D − 4·A/π for the annulus. When the area is the circle's own area as this
// program computed and stored it (a double), the difference is rounding noise
// of either sign; it counts as exactly 0, so d becomes 0 instead of a fault.
long double RingRadikand(long double DD, long double vierAdurchPi)
{
    long double r = Pruefe(DD - vierAdurchPi);
    if (r < 0 && -r <= DD * (8 * DBL_EPSILON))
        r = 0;
    return r;
}
} // namespace

void Kreisseite_Werte_Neu(KreisseiteZustand& z, short& berechnet)
{
    z.kreis = KreisZustand{};
    z.ring = RingZustand{};
    z.viereck = ViereckZustand{};
    berechnet = 0;
}

Eingabe Eingabe_Pruefen(long double wert, bool textLeer, long double grenze)
{
    if (wert == 0)
        return textLeer ? Eingabe::Nichts : Eingabe::Leeren;
    if (wert < grenze && !textLeer)
        return Eingabe::ZuKlein;
    if (wert > 0)
        return Eingabe::Rechnen;
    return Eingabe::Nichts;
}

void Kreis_Berechnen(KreisZustand& z, KreisGegeben gegeben, long double wert)
{
    KreisZustand n = z;
    switch (gegeben) {
    case KreisGegeben::D:
        n.Kreis_D = Speichern(wert);
        n.Kreis_Umfang = Speichern(Kreis_Pi * n.Kreis_D);
        n.Kreis_Flaeche = Speichern(n.Kreis_D * static_cast<long double>(n.Kreis_D) * Kreis_Pi / 4);
        break;
    case KreisGegeben::Umfang:
        n.Kreis_Umfang = Speichern(wert);
        n.Kreis_D = Speichern(n.Kreis_Umfang / Kreis_Pi);
        n.Kreis_Flaeche = Speichern(n.Kreis_D * static_cast<long double>(n.Kreis_D) * Kreis_Pi / 4);
        break;
    case KreisGegeben::Flaeche:
        n.Kreis_Flaeche = Speichern(wert);
        n.Kreis_D = Speichern(Wurzel(Pruefe(4 * static_cast<long double>(n.Kreis_Flaeche) / Kreis_Pi)));
        n.Kreis_Umfang = Speichern(Kreis_Pi * n.Kreis_D);
        break;
    }
    z = n;
}

RingAusgang Ring_Berechnen(RingZustand& z, short& berechnet, long double feldD, long double feldd,
                           long double feldA)
{
    RingAusgang aus;
    RingZustand n = z;
    short b = berechnet;
    try {
        // Take over every field that holds a value; an empty one keeps its stored value.
        if (feldD > 0)
            n.Ring_D = Speichern(feldD);
        if (feldd > 0)
            n.Ring_d = Speichern(feldd);
        if (feldA > 0)
            n.Ring_Flaeche = Speichern(feldA);

        const long double D = n.Ring_D;
        if (n.Ring_D > 0) {
            if (n.Ring_d >= n.Ring_D) {
                n.Ring_d = 0;
                n.Ring_Flaeche = 0;
                z = n;
                aus.art = RingErgebnis::InnenZuGross;
                return aus;
            }
            if (n.Ring_d > 0) {
                const long double d = n.Ring_d;
                n.Ring_Flaeche = Speichern(D * D * Kreis_Pi / 4 - d * d * Kreis_Pi / 4);
                aus.zeigeA = true;
                b = 1;
            }
            if (n.Ring_Flaeche > 0 && b != 1) {
                const long double A = n.Ring_Flaeche;
                n.Ring_d = Speichern(Wurzel(RingRadikand(D * D, Pruefe(4 * A / Kreis_Pi))));
                // An area too small to tell apart beside D·D leaves d at D: that is no ring.
                if (n.Ring_d >= n.Ring_D)
                    throw Rechenfehler(RechenfehlerArt::Ueberlauf);
                aus.zeiged = true;
                b = 1;
            }
        }
        if (n.Ring_d > 0 && n.Ring_Flaeche > 0 && b != 1) {
            const long double d = n.Ring_d, A = n.Ring_Flaeche;
            n.Ring_D = Speichern(Wurzel(Pruefe(4 * A / Kreis_Pi + d * d)));
            if (n.Ring_D <= n.Ring_d)
                throw Rechenfehler(RechenfehlerArt::Ueberlauf);
            aus.zeigeD = true;
            b = 1;
        }
    } catch (const Rechenfehler&) {
        return RingAusgang{RingErgebnis::WertFalsch};
    }
    z = n;
    berechnet = b;
    aus.art = b == 1 ? RingErgebnis::Berechnet : RingErgebnis::Weiter;
    return aus;
}
