#include "modules/segment/kreisabschnitt.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "modules/gemeinsam.h"
#include "numedit/grad.h"
#include "numedit/real48.h"
#include "numedit/rechenfehler.h"

const char* const TextAlphaZuGross = "Alpha darf nicht gr\xc3\xb6\xc3\x9f"
                                     "er als 180 sein.";

namespace {

// A field's value as a stored double. A value beyond the doubles' range is
// kept as infinity, which the solver refuses as an arithmetic fault.
double Ablegen(long double wert)
{
    if (std::fabs(wert) > static_cast<long double>(DBL_MAX))
        return wert < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return static_cast<double>(wert);
}

// A result stored into its double: one that is not finite or does not fit is an overflow.
double Speichern(long double x)
{
    return AlsDouble(Pruefe(x));
}

// Twice the arcsine of s / 2r. A quotient that reaches 1 as a 6-byte Real is the
// half circle: Alpha is 180 and no arcsine is taken. A quotient below the
// smallest 6-byte Real has the arcsine 0, an angle of 0 over a chord: a fault.
double Mittelpunktswinkel(long double quotient)
{
    if (Real48Runden(quotient) >= 1)
        return 180;
    const long double winkel = 2 * ArcSinGrad(quotient);
    if (winkel == 0)
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    return Speichern(winkel);
}

// h = r - sqrt(r² - (s/2)²) from the stored r and s.
double HoeheAusSehne(double r, double s)
{
    const long double R = r, halb = static_cast<long double>(s) / 2;
    return Speichern(R - Wurzel(Pruefe(R * R - halb * halb)));
}

// s = sin(Alpha / 2) · 2r from the stored r and Alpha. A half angle below the
// smallest 6-byte Real has the sine 0, which would be a chord of 0 under an
// arc: a fault, as a cosine of 1 is in case 3.
double SehneAusWinkel(double r, double alpha)
{
    const long double sinus = SinGrad(static_cast<long double>(alpha) / 2);
    if (sinus == 0)
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    return Speichern(sinus * (static_cast<long double>(r) + r));
}

// b = pi · r · Alpha / 180 from the stored r and Alpha.
double Bogen(double r, double alpha)
{
    return Speichern(KAbschnitt_Pi * r * alpha / 180);
}

// The eight cases in their order; false when none applies.
bool Faelle(KAbschnittZustand& z)
{
    double &r = z.KAbschnitt_r, &Alpha = z.KAbschnitt_Alpha, &s = z.KAbschnitt_s, &b = z.KAbschnitt_b,
           &h = z.KAbschnitt_h;
    // 1: Alpha and s.
    if (Alpha > 0 && s > 0) {
        r = Speichern(Teile(static_cast<long double>(s) / 2, SinGrad(static_cast<long double>(Alpha) / 2)));
        h = HoeheAusSehne(r, s);
        b = Bogen(r, Alpha);
        return true;
    }
    // 2: Alpha and r.
    if (Alpha > 0 && r > 0) {
        s = SehneAusWinkel(r, Alpha);
        h = HoeheAusSehne(r, s);
        b = Bogen(r, Alpha);
        return true;
    }
    // 3: Alpha and h.
    if (Alpha > 0 && h > 0) {
        r = Speichern(Teile(h, 1 - CosGrad(static_cast<long double>(Alpha) / 2)));
        s = SehneAusWinkel(r, Alpha);
        b = Bogen(r, Alpha);
        return true;
    }
    // 4: h and s.
    if (h > 0 && s > 0) {
        const long double H = h, S = s;
        r = Speichern(H / 2 + Teile(S * S, 8 * H));
        Alpha = Mittelpunktswinkel(Teile(S, static_cast<long double>(r) + r));
        b = Bogen(r, Alpha);
        return true;
    }
    // 5: h and r.
    if (h > 0 && r > 0) {
        if (h == r) {
            s = Speichern(static_cast<long double>(r) + r);
            Alpha = 180;
        } else {
            const long double H = h, R = r;
            s = Speichern(2 * Wurzel(Pruefe(2 * H * R - H * H)));
            Alpha = Mittelpunktswinkel(Teile(s, R + R));
        }
        b = Bogen(r, Alpha);
        return true;
    }
    // 6: r and s.
    if (r > 0 && s > 0) {
        if (static_cast<long double>(r) + r == s) {
            h = r;
            Alpha = 180;
        } else {
            Alpha = Mittelpunktswinkel(Teile(s, static_cast<long double>(r) + r));
            h = HoeheAusSehne(r, s);
        }
        b = Bogen(r, Alpha);
        return true;
    }
    // 7: b and Alpha.
    if (b > 0 && Alpha > 0) {
        r = Speichern(Teile(static_cast<long double>(b) * 180, KAbschnitt_Pi * Alpha));
        s = SehneAusWinkel(r, Alpha);
        h = HoeheAusSehne(r, s);
        return true;
    }
    // 8: b and r.
    if (b > 0 && r > 0) {
        Alpha = Speichern(Teile(static_cast<long double>(b) * 180, KAbschnitt_Pi * r));
        s = SehneAusWinkel(r, Alpha);
        h = HoeheAusSehne(r, s);
        return true;
    }
    return false;
}

} // namespace

KAbschnittGelesen KAbschnitt_Lesen(KAbschnittZustand& z, const KAbschnittFelder& f)
{
    KAbschnittGelesen g;
    z.KAbschnitt_Bereit = 0;
    int anzahl = 0;
    auto lesen = [&anzahl](double& gespeichert, long double wert) {
        if (wert > 0) {
            gespeichert = Ablegen(wert);
            ++anzahl;
        } else {
            gespeichert = 0;
        }
    };
    lesen(z.KAbschnitt_r, f.r);
    lesen(z.KAbschnitt_Alpha, f.Alpha);
    if (f.Alpha > 180) {
        z.KAbschnitt_Alpha = 0;
        g.alphaZuGross = true;
        return g;
    }
    lesen(z.KAbschnitt_s, f.s);
    lesen(z.KAbschnitt_b, f.b);
    lesen(z.KAbschnitt_h, f.h);

    if (anzahl < 2) {
        // The pairs s-b and h-b cannot be entered: the first of them disables the other.
        KAbschnittFreigabe& fr = g.freigabe;
        g.freigabeNeu = true;
        if (z.KAbschnitt_s > 0)
            fr.b = false;
        if (z.KAbschnitt_b > 0) {
            fr.bEntertasteAus = true;
            fr.s = false;
            fr.h = false;
        }
        if (z.KAbschnitt_h > 0)
            fr.b = false;
    }
    if (anzahl == 2)
        z.KAbschnitt_Bereit = 2;
    return g;
}

KAbschnittAusgang KAbschnitt_Berechnen(KAbschnittZustand& z, short& berechnet)
{
    if (z.KAbschnitt_Bereit != 2 || berechnet == 1)
        return KAbschnittAusgang::Nichts;
    KAbschnittZustand n = z;
    const long double r = n.KAbschnitt_r, s = n.KAbschnitt_s, b = n.KAbschnitt_b, h = n.KAbschnitt_h;
    try {
        for (double v : {n.KAbschnitt_r, n.KAbschnitt_Alpha, n.KAbschnitt_s, n.KAbschnitt_b, n.KAbschnitt_h})
            Pruefe(v);
        // The three checks, in this order.
        if (b > 0 && r > 0 && (r + r) * KAbschnitt_Pi / 2 < b)
            return KAbschnittAusgang::BogenZuGross;
        if (2 * r < s && r != 0)
            return KAbschnittAusgang::SehneZuGross;
        if (h > r && r != 0)
            return KAbschnittAusgang::HoeheZuGross;

        const bool ausHoeheUndSehne = !(n.KAbschnitt_Alpha > 0) && h > 0 && s > 0;
        if (!Faelle(n))
            return KAbschnittAusgang::Nichts;
        // A height above half the chord would be a segment larger than a half
        // circle, whose radius r = h/2 + s²/8h is then smaller than h. Compared
        // as 2h > s, so that h = s/2 stays the half circle whatever r rounds to.
        if (ausHoeheUndSehne && 2 * h > s)
            return KAbschnittAusgang::HoeheZuGross;
    } catch (const Rechenfehler&) {
        return KAbschnittAusgang::Rechenfehler;
    }
    z = n;
    berechnet = 1;
    return KAbschnittAusgang::Berechnet;
}

const char* KAbschnitt_Meldung(KAbschnittAusgang a)
{
    switch (a) {
    case KAbschnittAusgang::BogenZuGross:
        return "Das Bogenma\xc3\x9f b war zu gro\xc3\x9f.";
    case KAbschnittAusgang::SehneZuGross:
        return "Die Sehnenl\xc3\xa4nge S war zu gro\xc3\x9f.";
    case KAbschnittAusgang::HoeheZuGross:
        return "Die H\xc3\xb6he h war zu gro\xc3\x9f.";
    case KAbschnittAusgang::Rechenfehler:
        return TextZahlFalsch;
    case KAbschnittAusgang::Nichts:
    case KAbschnittAusgang::Berechnet:
        break;
    }
    return "";
}

KAbschnittFlaechen KAbschnitt_Flaechen(const KAbschnittZustand& z)
{
    const long double r = z.KAbschnitt_r, Alpha = z.KAbschnitt_Alpha, s = z.KAbschnitt_s, b = z.KAbschnitt_b,
                      h = z.KAbschnitt_h;
    KAbschnittFlaechen f;
    f.abschnitt = r * r * Alpha * KAbschnitt_Pi / 360 - (r - h) * s / 2;
    f.ausschnitt = (r + r) * b / 4;
    return f;
}
