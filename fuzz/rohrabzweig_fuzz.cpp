// The pipe branch with the values its fields can hold, left one after another
// in any order as on the page. A refusal names a real fault of the values
// (the message the page shows for it); a field that passes leaves a set of
// values the geometry holds for. Every result is finite, and every point of
// its list passes the check on the pipes' surfaces: the wall it stands for
// lies on or outside the main pipe, its governing radius on it; the hole's
// point lies on the main pipe and on the bore.
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/pipebranch/rohrabzweig.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

std::string Text(const AbzwEingaben& e)
{
    auto w = [](const AbzwWert& x) { return x.gegeben ? Zahl(x.wert) : std::string("leer"); };
    return "D=" + w(e.D) + " d=" + w(e.d) + " t=" + w(e.t) + " Beta=" + w(e.Beta) + " e=" + w(e.e);
}

AbzwWert& Wert(AbzwEingaben& e, AbzwFeld f)
{
    switch (f) {
    case AbzwFeld::D:
        return e.D;
    case AbzwFeld::d:
        return e.d;
    case AbzwFeld::t:
        return e.t;
    case AbzwFeld::Beta:
        return e.Beta;
    case AbzwFeld::e:
        break;
    }
    return e.e;
}

// The refusal is what the values are.
void PruefeAntwort(AbzwFeld f, const AbzwEingaben& e, AbzwPruefung p)
{
    const std::string t = Text(e);
    const AbzwWert& w = Wert(const_cast<AbzwEingaben&>(e), f);
    const bool Dd = e.D.gegeben && e.d.gegeben;
    switch (p) {
    case AbzwPruefung::Gut:
        break;
    case AbzwPruefung::Leeren:
        Pruefen((f == AbzwFeld::D || f == AbzwFeld::d) && w.gegeben && w.wert == 0, "Leeren ohne 0", t);
        break;
    case AbzwPruefung::ZuKlein:
        Pruefen((f == AbzwFeld::D || f == AbzwFeld::d) && w.wert != 0 && w.wert < AbzwKleinsteLaenge,
                "Durchmesser zu klein ohne Grund", t);
        break;
    case AbzwPruefung::ZuGross:
        Pruefen(f != AbzwFeld::t && f != AbzwFeld::Beta && Dd &&
                    (e.d.wert > e.D.wert || (e.e.gegeben && e.d.wert / 2 + e.e.wert > e.D.wert / 2)),
                "Abzweig zu groß ohne Grund", t);
        break;
    case AbzwPruefung::BetaAusserhalb:
        Pruefen(f == AbzwFeld::Beta && w.gegeben && !(w.wert >= AbzwBetaMin && w.wert <= AbzwBetaMax),
                "Beta außerhalb ohne Grund", t);
        break;
    case AbzwPruefung::WandZuDick:
        Pruefen((f == AbzwFeld::t || f == AbzwFeld::d) && e.t.gegeben && e.d.gegeben &&
                    e.t.wert >= e.d.wert / 2,
                "Wand zu dick ohne Grund", t);
        break;
    case AbzwPruefung::VersatzNegativ:
        Pruefen(f == AbzwFeld::e && w.wert < 0, "Versatz negativ ohne Grund", t);
        break;
    }
}

// The list of a result on the surfaces of the pipes.
void PruefePunkte(const AbzwMasse& m, int n, const std::string& t)
{
    std::vector<AbzwPunkt> punkte;
    long double wMin = 0;
    try {
        punkte = AbzwPunkte(m, n);
        wMin = AbzwKennwerteBerechnen(m).wMin;
    } catch (const Rechenfehler&) {
        return; // beyond a double: the page beeps
    }
    Pruefen(punkte.size() == static_cast<std::size_t>(n), "nicht n Punkte", t);
    const long double R = m.R(), r = m.r(), ri = m.ri(), e = m.e;
    const long double b = m.Beta * Pi / 180, sb = std::sin(b), cb = std::cos(b);
    for (const AbzwPunkt& p : punkte) {
        const std::string tp = t + " W=" + Zahl(p.W);
        for (double v : {p.W, p.X, p.Y, p.S, p.U, p.rho})
            Pruefen(std::isfinite(v), "Punkt nicht endlich", tp);
        Pruefen(p.Y >= 0 && p.rho >= ri * (1 - 1e-12L) && p.rho <= r * (1 + 1e-12L), "Punkt außerhalb", tp);
        const long double th = p.W * Pi / 180, c = std::cos(th), s = std::sin(th);
        const long double w = p.Y + wMin;
        const long double toleranz = 1e-8L * (R + std::fabs(w) + 1) + 1e-9L;
        // A point of the wall: its distance from the main pipe's surface.
        auto abstand = [&](long double rho) {
            const long double y = e + rho * s;
            const long double z = w * sb + rho * c * cb;
            return std::hypot(y, z) - R;
        };
        for (int k = 0; k <= 8; ++k)
            Pruefen(abstand(ri + (r - ri) * k / 8) >= -toleranz, "Wand im Hauptrohr", tp);
        Pruefen(std::fabs(abstand(p.rho)) <= toleranz, "Wand liegt nicht auf", tp);
        // The hole's point on the bore: its distance from the branch axis.
        const long double phi = p.S / R;
        const long double x = p.U, y = R * std::sin(phi) - e, z = R * std::cos(phi);
        const long double laengs = x * cb + z * sb;
        const long double quer = std::sqrt(std::max(0.0L, x * x + y * y + z * z - laengs * laengs));
        Pruefen(std::fabs(quer - ri) <= toleranz, "Loch nicht auf der Bohrung", tp);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten f(daten, groesse);
    SetzeDezimalzeichen(',');
    const int stellen = f.Rundung();
    AbzwEingaben e;
    e.Beta = {AbzwBetaStart, true};
    e.e = {0, true};
    long double n = AbzwTeilungStart;
    RohrabzweigZustand z;

    const AbzwFeld felder[] = {AbzwFeld::D, AbzwFeld::d, AbzwFeld::t, AbzwFeld::Beta, AbzwFeld::e};
    for (int schritt = 0; schritt < 12 && !f.leer(); ++schritt) {
        const int aktion = f.Byte() % 7;
        if (aktion == 5) {
            n = f.Anzahl(0, 1e6L);
            n = AbzwTeilungBegrenzt(n);
        } else if (aktion == 6) {
            n = f.Schalter() ? AbzwTeilungHoch(n) : AbzwTeilungRunter(n);
        } else {
            // A field typed (or emptied) and left; the page refuses a minus except in e.
            const AbzwFeld feld = felder[aktion];
            AbzwWert& w = Wert(e, feld);
            w.wert = f.Feld(stellen);
            if (feld != AbzwFeld::e)
                w.wert = std::fabs(w.wert);
            w.gegeben = !(w.wert == 0 && f.Schalter());
            const AbzwPruefung p = AbzwFeldPruefen(feld, e);
            PruefeAntwort(feld, e, p);
            if (p != AbzwPruefung::Gut) {
                w = AbzwWert{};
                if (p != AbzwPruefung::Leeren && p != AbzwPruefung::ZuKlein)
                    continue; // no recomputation
            }
        }
        Pruefen(n >= AbzwTeilungMin && n <= AbzwTeilungMax, "Teilung außerhalb", Zahl(n));
        bool ergebnis = false;
        const RohrabzweigZustand vorher = z;
        try {
            ergebnis = Rohrabzweig_Berechnen(z, e, n);
        } catch (const Rechenfehler&) {
            Pruefen(z.Abzw_D == vorher.Abzw_D && z.Abzw_Hoehe == vorher.Abzw_Hoehe,
                    "Fehler hat Werte verändert", Text(e));
            continue;
        }
        const std::string t = Text(e);
        if (!ergebnis)
            continue;
        const AbzwMasse m = AbzwMasseAus(e);
        Pruefen(AbzwGueltig(m), "Ergebnis aus ungültigen Werten", t);
        for (double v : {z.Abzw_Umfang, z.Abzw_Hoehe, z.Abzw_LochLaenge, z.Abzw_LochBreite})
            Pruefen(std::isfinite(v) && v >= 0, "Ergebnis nicht endlich", t);
        Pruefen(std::fabs(z.Abzw_Umfang - Pi * m.d) <= 1e-15L * Pi * m.d, "Umfang ist nicht pi d", t);
        Pruefen(z.Abzw_LochBreite <= Pi * m.R() * (1 + 1e-12L), "Loch breiter als der halbe Umfang", t);
        PruefePunkte(m, static_cast<int>(std::trunc(n)), t);
    }
    return 0;
}
