#include "modules/triangles/rechtwinklig.h"

#include "numedit/grad.h"
#include "numedit/rechenfehler.h"

const char* RDMeldung(RDErgebnis e)
{
    switch (e) {
    case RDErgebnis::SeiteCZuKlein:
        return "ACHTUNG!\n\rDie Seite C ist zu klein.\n\rBitte neuen Wert eingeben !";
    case RDErgebnis::ZweiWinkel:
        return "ACHTUNG!\n\rMit zwei Winkeln kann man keinen\n\rRechtwinkliges Dreieck berechnen.\n\r"
               "Bitte neuen Wert eingeben !";
    case RDErgebnis::AlphaZuGross:
        return "ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !";
    case RDErgebnis::BetaZuGross:
        return "ACHTUNG!\n\rDer Winkel Beta ist zu groß!\n\rBitte neuen Wert eingeben !";
    case RDErgebnis::Wertebereich:
        return "ACHTUNG!\n\rDie Werte von dem Dreick liegen auserhalb des\n\rgültigen Wertebereichs.\n\r"
               "Bitte neue Werte eingeben.";
    default:
        return "";
    }
}

namespace {
double Gegeben(long double wert)
{
    return wert > 0 ? AlsDouble(wert) : 0;
}

// The six cases in their order; each only while nothing is computed yet.
void Faelle(DreieckZustand& z, short& berechnet)
{
    double& a = z.Dreieck_a;
    double& b = z.Dreieck_b;
    double& c = z.Dreieck_c;
    double& alpha = z.Dreieck_Alpha;
    double& beta = z.Dreieck_Beta;
    using L = long double;
    auto winkel = [&] {
        alpha = AlsDouble(ArcTanGrad(Teile(a, b)));
        beta = AlsDouble(ArcTanGrad(Teile(b, a)));
    };
    if (a > 0 && b > 0 && berechnet != 1) {
        c = AlsDouble(Wurzel(Pruefe(L(a) * a + L(b) * b)));
        winkel();
        berechnet = 1;
    }
    if (b > 0 && c > 0 && berechnet != 1) {
        a = AlsDouble(Wurzel(Pruefe(L(c) * c - L(b) * b)));
        winkel();
        berechnet = 1;
    }
    if (a > 0 && c > 0 && berechnet != 1) {
        b = AlsDouble(Wurzel(Pruefe(L(c) * c - L(a) * a)));
        winkel();
        berechnet = 1;
    }
    if (a > 0 && alpha > 0 && berechnet != 1) {
        b = AlsDouble(Teile(a, TanGrad(alpha)));
        c = AlsDouble(Wurzel(Pruefe(L(a) * a + L(b) * b)));
        beta = AlsDouble(90 - L(alpha));
        berechnet = 1;
    }
    if (b > 0 && alpha > 0 && berechnet != 1) {
        a = AlsDouble(TanGrad(alpha) * b);
        c = AlsDouble(Wurzel(Pruefe(L(a) * a + L(b) * b)));
        beta = AlsDouble(90 - L(alpha));
        berechnet = 1;
    }
    if (c > 0 && alpha > 0 && berechnet != 1) {
        a = AlsDouble(SinGrad(alpha) * c);
        b = AlsDouble(Wurzel(Pruefe(L(c) * c - L(a) * a)));
        beta = AlsDouble(90 - L(alpha));
        berechnet = 1;
    }
}
} // namespace

RDErgebnis RechtwinkligesD_Berechnen(DreieckZustand& z, short& berechnet, const RDEingabe& e)
{
    if (berechnet == 1)
        return RDErgebnis::Weiter;
    try {
        z.Dreieck_a = Gegeben(e.a);
        z.Dreieck_b = Gegeben(e.b);
        z.Dreieck_c = Gegeben(e.c);
        z.Dreieck_Alpha = Gegeben(e.alpha);
        z.Dreieck_Beta = Gegeben(e.beta);
    } catch (const Rechenfehler&) {
        return RDErgebnis::Wertebereich;
    }

    if (z.Dreieck_c > 0 && (z.Dreieck_c <= z.Dreieck_a || z.Dreieck_c <= z.Dreieck_b)) {
        z.Dreieck_c = 0;
        return RDErgebnis::SeiteCZuKlein;
    }
    if (z.Dreieck_Beta > 0 && z.Dreieck_Alpha > 0) {
        z.Dreieck_Beta = 0;
        z.Dreieck_Alpha = 0;
        return RDErgebnis::ZweiWinkel;
    }
    if (z.Dreieck_Alpha >= 90) {
        z.Dreieck_Alpha = 0;
        return RDErgebnis::AlphaZuGross;
    }
    if (z.Dreieck_Beta >= 90) {
        z.Dreieck_Beta = 0;
        return RDErgebnis::BetaZuGross;
    }
    // A given beta is turned into alpha; beta is worked out again below.
    if (z.Dreieck_Beta > 0 && z.Dreieck_Alpha == 0)
        z.Dreieck_Alpha = 90 - static_cast<long double>(z.Dreieck_Beta);

    try {
        Faelle(z, berechnet);
        if (berechnet != 1)
            return RDErgebnis::Weiter;
        // So thin a triangle that an acute angle comes out as 90 at the degree
        // helpers' precision (a second right angle beside the one at C) is out
        // of range, not a result.
        if (!(z.Dreieck_Alpha < 90 && z.Dreieck_Beta < 90)) {
            berechnet = 0;
            return RDErgebnis::Wertebereich;
        }
        z.Dreieck_Hoehe = AlsDouble(SinGrad(z.Dreieck_Beta) * z.Dreieck_a);
        z.Dreieck_Flaeche = AlsDouble(Dreieck_Heron(z.Dreieck_a, z.Dreieck_b, z.Dreieck_c));
        // The circumscribed-circle view divides by the area: a triangle too thin
        // for the numbers to hold its area is out of range, not a result.
        (void)Dreieck_Umkreisradius(z);
    } catch (const Rechenfehler&) {
        berechnet = 0;
        return RDErgebnis::Wertebereich;
    }
    return RDErgebnis::Berechnet;
}
