#include "modules/conefrustum/kegelstumpf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numedit/grad.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// A number as the list shows it; a value that rounds to zero carries no sign.
std::string Zahl(double wert, std::string_view maske, char trenner)
{
    std::string text = ZahlAlsText(wert, maske);
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.,") == std::string::npos)
        text.erase(0, 1);
    return TrennerTauschen(std::move(text), trenner);
}

// Sine and cosine of a station's angle, exact on the axis.
long double Sin(long double psi)
{
    return psi == 0 ? 0 : SinGrad(psi);
}

long double Cos(long double psi)
{
    return psi == 0 ? 1 : CosGrad(psi);
}

// A cone so flat that, in the numbers' precision, its pattern closes to a
// whole ring: the angle 180 (D - d) / s is not below 360 degrees.
bool Schliesst(long double D, long double d, long double s)
{
    return !(static_cast<double>(180 * (D - d) / s) < 360);
}

} // namespace

std::string KegelMeldung(KegelPruefung p)
{
    switch (p) {
    case KegelPruefung::KleinNichtKleiner:
        return "ACHTUNG!\n\rDer kleine Durchmesser muss kleiner als der große sein !\n\rBitte einen neuen "
               "Wert "
               "eingeben !";
    case KegelPruefung::Zylinder:
        return "ACHTUNG!\n\rDer kleine Durchmesser muss kleiner als der große sein !\n\rSind beide gleich, "
               "ist "
               "es ein Zylinder: bitte die \"Zylinderabwicklung\" nehmen.";
    case KegelPruefung::MantelZuKurz:
        return "ACHTUNG!\n\rDie Mantellinie ist zu kurz !\n\rBitte einen neuen Wert eingeben !";
    case KegelPruefung::BlechZuDick:
        return "ACHTUNG!\n\rDie Blechdicke ist zu groß !\n\rBitte einen neuen Wert eingeben !";
    case KegelPruefung::Gut:
    case KegelPruefung::Leeren:
        break;
    }
    return {};
}

KegelPruefung KegelFeldPruefen(KegelFeld feld, const KegelEingabe& e)
{
    // No field takes a minus sign; a value below 0 that reaches one all the same counts as none.
    if (feld == KegelFeld::D && e.D && !(*e.D > 0))
        return KegelPruefung::Leeren;
    if (feld == KegelFeld::t && e.t && *e.t < 0)
        return KegelPruefung::Leeren;
    if (feld == KegelFeld::d && e.d && *e.d < 0)
        return KegelPruefung::KleinNichtKleiner;
    const auto betrifft = [feld](std::initializer_list<KegelFeld> felder) {
        return std::find(felder.begin(), felder.end(), feld) != felder.end();
    };
    // The two diameters.
    if (betrifft({KegelFeld::D, KegelFeld::d}) && e.D && e.d && *e.D > 0 && *e.d >= *e.D)
        return *e.d == *e.D ? KegelPruefung::Zylinder : KegelPruefung::KleinNichtKleiner;
    // The height and the slant height.
    if (feld == KegelFeld::H && e.H && !(*e.H > 0))
        return KegelPruefung::MantelZuKurz;
    if (feld == KegelFeld::s && e.s && !(*e.s > 0))
        return KegelPruefung::MantelZuKurz;
    if (betrifft({KegelFeld::s, KegelFeld::D, KegelFeld::d}) && e.s && e.D && e.d && *e.D > 0 &&
        *e.d < *e.D && (*e.s <= (*e.D - *e.d) / 2 || Schliesst(*e.D, *e.d, *e.s)))
        return KegelPruefung::MantelZuKurz;
    if (betrifft({KegelFeld::H, KegelFeld::D, KegelFeld::d}) && e.H && e.D && e.d && *e.H > 0 && *e.D > 0 &&
        *e.d >= 0 && *e.d < *e.D) {
        const long double a = (*e.D - *e.d) / 2;
        if (Schliesst(*e.D, *e.d, std::sqrt(*e.H * *e.H + a * a)))
            return KegelPruefung::MantelZuKurz;
    }
    // The sheet thickness against the small diameter, or the large one for a full cone.
    if (betrifft({KegelFeld::t, KegelFeld::d, KegelFeld::D}) && e.t && e.d && *e.t > 0) {
        if (*e.d > 0 && *e.t >= *e.d)
            return KegelPruefung::BlechZuDick;
        if (*e.d == 0 && e.D && *e.D > 0 && *e.t >= *e.D)
            return KegelPruefung::BlechZuDick;
    }
    return KegelPruefung::Gut;
}

long double KegelTeilungBegrenzt(long double wert)
{
    return std::clamp(wert, static_cast<long double>(KegelTeilungMin),
                      static_cast<long double>(KegelTeilungMax));
}

long double KegelTeilungHoch(long double wert)
{
    return std::min(wert + 1, static_cast<long double>(KegelTeilungMax));
}

long double KegelTeilungRunter(long double wert)
{
    return std::max(wert - 1, static_cast<long double>(KegelTeilungMin));
}

MittlereDurchmesser KegelMittelmasse(long double D, long double d, long double t, Masse masse)
{
    const long double zugabe = masse == Masse::Aussen ? -t : masse == Masse::Innen ? t : 0;
    return {D + zugabe, d > 0 ? d + zugabe : 0};
}

KegelZweig KegelBerechnen(Kegelstumpf& z, const KegelEingabe& e)
{
    if (!e.D || !e.d || !(*e.D > 0) || (!e.H && !e.s))
        return KegelZweig::Keiner;
    const long double D = *e.D, d = *e.d, t = e.t.value_or(0);
    if (d < 0 || t < 0)
        return KegelZweig::Keiner;
    const bool ausH = e.H && *e.H > 0;
    if (!ausH && !(e.s && *e.s > 0))
        return KegelZweig::Keiner;
    // Every check that joins the fields must hold.
    for (KegelFeld f : {KegelFeld::D, KegelFeld::d, KegelFeld::H, KegelFeld::s, KegelFeld::t})
        if (KegelFeldPruefen(f, e) != KegelPruefung::Gut)
            return KegelZweig::Keiner;

    const long double a = Teile(D - d, 2); // the radii's difference
    long double H, s;
    if (ausH) {
        H = *e.H;
        s = Wurzel(Pruefe(H * H + a * a));
    } else {
        s = *e.s;
        H = Wurzel(Pruefe(s * s - a * a));
    }
    const MittlereDurchmesser m = KegelMittelmasse(D, d, t, e.masse);
    if (!(m.Dm > 0) || m.dm < 0)
        return KegelZweig::Keiner;

    Kegelstumpf k;
    k.D = AlsDouble(D);
    k.d = AlsDouble(d);
    k.H = AlsDouble(H);
    k.s = AlsDouble(s);
    k.t = AlsDouble(t);
    k.masse = e.masse;
    k.Dm = AlsDouble(m.Dm);
    k.dm = AlsDouble(m.dm);
    // The mean cone has the same apex angle: R = s Dm / (D - d) and rho = s dm
    // / (D - d), each of its own (R - s loses every digit of a small rho far
    // from the apex); for a frustum the straight edges are s long (Dm - dm =
    // D - d), for a full cone R long.
    const long double R = Pruefe(Teile(s * m.Dm, D - d));
    const long double rho = Pruefe(Teile(s * m.dm, D - d));
    // phi = 360 Dm / (2 R) = 180 (D - d) / s: the outer arc is pi Dm long.
    const long double phi = Teile(180 * (D - d), s);
    k.R = AlsDouble(R);
    k.rho = AlsDouble(rho);
    k.phi = AlsDouble(phi);
    const long double halb = phi / 2;
    const long double sinHalb = SinGrad(halb), cosHalb = CosGrad(halb);
    k.sehne = AlsDouble(2 * R * sinHalb);
    k.stich = AlsDouble(R * (1 - cosHalb));
    // The sheet: across the chord, or the diameter once the sector passes the
    // half circle; down from the apex side's lowest point (the inner arc's
    // ends, or the outer arc's ends below the apex) to the top of the outer arc.
    k.blechBreite = AlsDouble(halb >= 90 ? 2 * R : 2 * R * sinHalb);
    k.blechHoehe = AlsDouble(R - (halb <= 90 ? rho * cosHalb : R * cosHalb));
    // The blank's area, the sector's pi (R^2 - rho^2) phi / 360, as the mean
    // cone's lateral surface: without the difference of two large squares.
    k.flaeche = AlsDouble(Pi * (m.dm > 0 ? s : R) * (m.Dm + m.dm) / 2);
    z = k;
    return ausH ? KegelZweig::AusH : KegelZweig::AusS;
}

std::vector<KegelStation> KegelStationen(const Kegelstumpf& k, int n)
{
    std::vector<KegelStation> stationen;
    if (n < 2 || !k.gueltig())
        return stationen;
    const long double halb = static_cast<long double>(k.phi) / 2;
    const long double schritt = Teile(k.phi, n - 1);
    const long double cosHalb = CosGrad(halb);
    stationen.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The first and the last at the ends exactly, the middle one on the axis.
        long double psi = i == n - 1 ? halb : -halb + i * schritt;
        if (2 * i == n - 1)
            psi = 0;
        const long double sn = Sin(psi), cs = Cos(psi);
        KegelStation st;
        st.psi = AlsDouble(psi);
        st.XA = AlsDouble(k.R * sn);
        st.YA = AlsDouble(k.R * cs);
        st.XI = AlsDouble(k.rho * sn);
        st.YI = AlsDouble(k.rho * cs);
        st.L = st.XA;
        st.Q = AlsDouble(k.R * (cs - cosHalb));
        if (i == 0 || i == n - 1)
            st.Q = 0;
        stationen.push_back(st);
    }
    return stationen;
}

std::vector<std::string> KegelListe(const Kegelstumpf& k, int n, std::string_view maske, char trenner,
                                    bool nummerieren)
{
    std::vector<std::string> zeilen;
    const auto stationen = KegelStationen(k, n);
    if (stationen.empty())
        return zeilen;
    const auto zahl = [&](double w) { return Zahl(w, maske, trenner); };
    const auto nummer = [nummerieren](std::size_t i) {
        return nummerieren ? "N" + std::to_string(i + 1) + " " : std::string();
    };
    zeilen.reserve(2 * stationen.size() + 2);
    zeilen.push_back("Eine Kegelstumpfabwicklung mit einer " + std::to_string(n) + " Teilung");
    for (std::size_t i = 0; i < stationen.size(); ++i) {
        const KegelStation& st = stationen[i];
        zeilen.push_back(nummer(i) + "XA" + zahl(st.XA) + " YA" + zahl(st.YA) + " XI" + zahl(st.XI) + " YI" +
                         zahl(st.YI));
    }
    zeilen.push_back("Von der Sehnenmitte aus");
    for (std::size_t i = 0; i < stationen.size(); ++i)
        zeilen.push_back(nummer(i) + "L" + zahl(stationen[i].L) + " Q" + zahl(stationen[i].Q));
    return zeilen;
}

Koordinatenliste KegelKoordinaten(const Kegelstumpf& k, int n, std::string_view maske, char trenner)
{
    Koordinatenliste liste;
    liste.maske = std::string(maske);
    liste.trenner = trenner;
    liste.kontur = Kontur::Figur;
    liste.konturLayer = DxfLayerAbwicklung;
    liste.name = "Kegelstumpf";
    const auto stationen = KegelStationen(k, n);
    if (stationen.empty())
        return liste;
    for (const KegelStation& st : stationen)
        liste.punkte.push_back({st.XA, st.YA});
    if (!k.vollkegel())
        for (const KegelStation& st : stationen)
            liste.punkte.push_back({st.XI, st.YI});

    // The arcs counter-clockwise from the right end (90 - phi/2 from the X axis) to the left one.
    const double von = AlsDouble(90 - static_cast<long double>(k.phi) / 2);
    const double bis = AlsDouble(90 + static_cast<long double>(k.phi) / 2);
    liste.boegen.push_back({0, 0, k.R, von, bis});
    if (!k.vollkegel())
        liste.boegen.push_back({0, 0, k.rho, von, bis});
    const KegelStation& rechts = stationen.back();
    const KegelStation& links = stationen.front();
    liste.strecken.push_back({links.XI, links.YI, links.XA, links.YA});
    liste.strecken.push_back({rechts.XI, rechts.YI, rechts.XA, rechts.YA});
    return liste;
}
