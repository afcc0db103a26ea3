#include "modules/conefrustum/kegelschablone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Schritt = 1; // mm: the longest step along an arc
constexpr double Marke = 2;   // mm: half a station's cross

// An arc round the apex from psi a to b (degrees from the Y axis), in steps of at most 1 mm.
SchablonenZug Bogen(double r, double a, double b)
{
    const double laenge = r * std::abs(b - a) * Pi / 180;
    const long long n = std::max(1LL, static_cast<long long>(std::ceil(laenge / Schritt)));
    SchablonenZug z;
    z.reserve(static_cast<std::size_t>(n + 1));
    for (long long i = 0; i <= n; ++i) {
        const double psi =
            (i == n ? b : a + (b - a) * static_cast<double>(i) / static_cast<double>(n)) * Pi / 180;
        z.push_back({r * std::sin(psi), r * std::cos(psi)});
    }
    return z;
}

std::vector<SchablonenEbene> Ebenen(const Kegelstumpf& k, int n)
{
    const double halb = k.phi / 2;
    const auto stationen = KegelStationen(k, n);

    // The chord of the outer arc and the rise from its middle, for marking
    // without the apex; the apex itself where it lies on a sheet.
    SchablonenEbene sehne{.farbe = clGray, .linieMm = SchabloneHilfslinie, .stil = StiftStil::Dash};
    if (!stationen.empty()) {
        const KegelStation& l = stationen.front();
        const KegelStation& r = stationen.back();
        sehne.zuege.push_back({{l.XA, l.YA}, {r.XA, r.YA}});
        sehne.zuege.push_back({{0, l.YA}, {0, k.R}});
        sehne.texte.push_back({1, l.YA + 4, "Sehnenmitte"});
        sehne.texte.push_back({1, k.R - 1, "Sehne k"});
    }
    SchablonenEbene spitze{.farbe = clGray, .linieMm = SchabloneHilfslinie};
    spitze.zuege.push_back({{-3, 0}, {3, 0}});
    spitze.zuege.push_back({{0, -3}, {0, 3}});
    spitze.texte.push_back({1, -1, "Spitze"});

    // The outline: both arcs and the straight edges.
    SchablonenEbene umriss;
    umriss.zuege.push_back(Bogen(k.R, -halb, halb));
    if (!k.vollkegel())
        umriss.zuege.push_back(Bogen(k.rho, -halb, halb));
    const double s = std::sin(halb * Pi / 180), co = std::cos(halb * Pi / 180);
    umriss.zuege.push_back({{-k.rho * s, k.rho * co}, {-k.R * s, k.R * co}});
    umriss.zuege.push_back({{k.rho * s, k.rho * co}, {k.R * s, k.R * co}});

    // The stations: a cross on each arc, the number beside the outer one.
    SchablonenEbene marken{.linieMm = SchabloneMarkenlinie, .punkte = 7};
    for (std::size_t i = 0; i < stationen.size(); ++i) {
        const KegelStation& st = stationen[i];
        for (int bogen = 0; bogen < (k.vollkegel() ? 1 : 2); ++bogen) {
            const double x = bogen == 0 ? st.XA : st.XI, y = bogen == 0 ? st.YA : st.YI;
            marken.zuege.push_back({{x - Marke, y}, {x + Marke, y}});
            marken.zuege.push_back({{x, y - Marke}, {x, y + Marke}});
        }
        marken.texte.push_back({st.XA + 1, st.YA - 1, "N" + std::to_string(i + 1)});
    }
    return {std::move(sehne), std::move(spitze), std::move(umriss), std::move(marken)};
}

} // namespace

Vollschablone KegelSchablone(const Kegelstumpf& k, int n)
{
    Vollschablone s;
    s.titel = "Kegelstumpf-Abwicklung 1:1";
    if (!k.gueltig() || !std::isfinite(k.blechBreite) || !std::isfinite(k.blechHoehe))
        return s;
    s.links = -k.blechBreite / 2;
    s.rechts = k.blechBreite / 2;
    s.oben = k.R;
    s.unten = k.R - k.blechHoehe;
    s.ebenenMachen = [k, n] { return Ebenen(k, n); };
    return s;
}
