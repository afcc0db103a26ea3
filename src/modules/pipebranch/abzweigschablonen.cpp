/*
 * Turns the contours of the pipe branch's geometry into two millimetre templates, one for the cut
 * of the branch and one for the hole in the main pipe. Both functions fetch the contour first and
 * return a template with nothing but its title when there is none. Otherwise they set the bounds,
 * create the three layers and fill them by index.
 */
#include "modules/pipebranch/abzweigschablonen.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double Schritt = 1; // mm: the longest step along an outline

// The three layers, empty.
std::vector<SchablonenEbene> Ebenen()
{
    // The size must cover the highest index, AbzwUmriss = 2; that layer keeps the defaults of
    // SchablonenEbene.
    std::vector<SchablonenEbene> e(3);
    e[AbzwHilfslinien] = {.farbe = clGray, .linieMm = SchabloneHilfslinie, .stil = StiftStil::Dash};
    e[AbzwMarken] = {.farbe = clBlue, .linieMm = SchabloneMarkenlinie};
    return e;
}
} // namespace

Vollschablone AbzweigSchablone(const AbzwMasse& m)
{
    Vollschablone s;
    s.titel = "Rohrabzweig, Abzweig 1:1";
    const AbzwKontur k = AbzwAbzweigKontur(m, Schritt);
    // A valid contour has at least 17 points, an invalid one none, so back() and the division into
    // quarters below hold.
    if (k.x.size() < 5)
        return s;
    const double U = k.x.back();
    const double Z = AbzwSchablonenZugabe;
    s.links = 0;
    s.rechts = U;
    s.unten = -Z;
    // The contour's heights are already measured from the lowest point of the cut, so only the
    // maximum is needed.
    s.oben = *std::max_element(k.y.begin(), k.y.end());
    s.ebenen = Ebenen();
    auto& hilfe = s.ebenen[AbzwHilfslinien];

    // The outline: up the left end edge, along the cut, down the right end edge, back along the base.
    SchablonenZug u;
    u.reserve(k.x.size() + 3);
    u.push_back({0, -Z});
    for (std::size_t i = 0; i < k.x.size(); ++i)
        u.push_back({k.x[i], k.y[i]});
    u.push_back({U, -Z});
    u.push_back({0, -Z});
    s.ebenen[AbzwUmriss].zuege.push_back(std::move(u));

    // The reference line at the lowest point and the quarters of the circumference.
    hilfe.zuege.push_back({{0, 0}, {U, 0}});
    // The number of steps is a multiple of 4, so each quarter falls on a contour point. With d =
    // 100, U is about 314.16, which gives 316 steps and quarters at the points 79, 158 and 237.
    const std::size_t viertel = (k.x.size() - 1) / 4;
    for (std::size_t q = 1; q < 4; ++q)
        hilfe.zuege.push_back({{k.x[q * viertel], -Z}, {k.x[q * viertel], k.y[q * viertel]}});
    const char* namen[] = {"0°", "90°", "180°", "270°", "360°"};
    for (int q = 0; q <= 4; ++q)
        hilfe.texte.push_back(q == 4 ? SchablonenText{U - 1, -Z + 5, namen[q], true}
                                     : SchablonenText{U * q / 4 + 1, -Z + 5, namen[q]});
    hilfe.texte.push_back({1, -1, "Y = 0 (tiefster Punkt)"});
    hilfe.texte.push_back({1, -Z + 13, "0° = Naht, auf der Seite des stumpfen Winkels"});
    hilfe.texte.push_back({1, -Z + 9, "Zugabe 20 mm"});
    return s;
}

Vollschablone LochSchablone(const AbzwMasse& m)
{
    Vollschablone s;
    s.titel = "Rohrabzweig, Loch 1:1";
    const AbzwKontur k = AbzwLochKontur(m, Schritt);
    if (k.x.size() < 5)
        return s;
    const auto [uMin, uMax] = std::minmax_element(k.x.begin(), k.x.end());
    const auto [sMin, sMax] = std::minmax_element(k.y.begin(), k.y.end());
    const double R = AbzwLochRand;
    s.links = *uMin - R;
    s.rechts = *uMax + R;
    // Zero is drawn in so that the top line stays on the template when an offset hole lies wholly
    // to one side. With D = 100, d = 20, t = 0 and e = 40 the hole starts at s = 32.2, yet unten
    // is -15.
    s.unten = std::min(*sMin, 0.0) - R;
    s.oben = std::max(*sMax, 0.0) + R;
    s.ebenen = Ebenen();
    // Both references point into s.ebenen, which must not be resized or replaced while they are in
    // use.
    auto& hilfe = s.ebenen[AbzwHilfslinien];
    auto& marken = s.ebenen[AbzwMarken].zuege;

    SchablonenZug u;
    u.reserve(k.x.size());
    // The last point is computed at 360 degrees with the same sine and cosine as the first, so the
    // outline closes by itself.
    for (std::size_t i = 0; i < k.x.size(); ++i)
        u.push_back({k.x[i], k.y[i]});
    s.ebenen[AbzwUmriss].zuege.push_back(std::move(u));

    // The main pipe's top line and the line across it through the branch axis.
    const AbzwLochpunkt a = AbzwAchspunkt(m);
    const double au = static_cast<double>(a.u), as = static_cast<double>(a.s);
    hilfe.zuege.push_back({{s.links, 0}, {s.rechts, 0}});
    hilfe.zuege.push_back({{au, s.unten}, {au, s.oben}});
    // A cross of 10 mm by 10 mm where the branch axis pierces the main pipe; the branch template
    // leaves this layer empty.
    marken.push_back({{au - 5, as}, {au + 5, as}});
    marken.push_back({{au, as - 5}, {au, as + 5}});
    hilfe.texte.push_back({s.links + 1, 4, "Scheitel"});
    hilfe.texte.push_back({au + 1, s.oben - 1, "Achse des Abzweigs"});
    hilfe.texte.push_back({s.links + 1, s.unten + 4, "quer: längs des Hauptrohrs, hoch: um das Hauptrohr"});
    return s;
}
