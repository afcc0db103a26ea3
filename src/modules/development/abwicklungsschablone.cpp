#include "modules/development/abwicklungsschablone.h"

#include <cmath>
#include <numbers>

#include "numedit/grad.h"
#include "numedit/rechenfehler.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr double Schritt = 1; // mm: the longest step along the cut line

double Umfang(double D)
{
    return AlsDouble(Pi * D);
}

// The cut line's height at x of a circumference U.
double Hoehe(double D, double alpha, double U, double x)
{
    const long double r = D / 2;
    const long double phi = 360 * static_cast<long double>(x) / U;
    long double e;
    if (phi == 0 || phi == 360)
        e = r;
    else if (phi == 90)
        e = 2 * r;
    else if (phi == 270)
        e = 0;
    else
        e = r + r * SinGrad(phi);
    return static_cast<double>(TanGrad(alpha) * e);
}

std::vector<SchablonenEbene> Ebenen(double D, double alpha, double U)
{
    const double Z = SchabloneZugabe;
    auto H = [&](double x) { return Hoehe(D, alpha, U, x); };

    // The reference line at the lowest point and the quarters of the circumference.
    SchablonenEbene hilfe{.farbe = clGray, .linieMm = SchabloneHilfslinie, .stil = StiftStil::Dash};
    hilfe.zuege.push_back({{0, 0}, {U, 0}});
    for (int k = 1; k < 4; ++k) {
        const double x = U * k / 4;
        hilfe.zuege.push_back({{x, -Z}, {x, H(x)}});
    }
    const char* viertel[] = {"0°", "90°", "180°", "270°", "360°"};
    for (int k = 0; k <= 4; ++k) {
        const double x = U * k / 4;
        hilfe.texte.push_back(k == 4 ? SchablonenText{x - 1, -Z + 5, viertel[k], true}
                                     : SchablonenText{x + 1, -Z + 5, viertel[k]});
    }
    hilfe.texte.push_back({1, -1, "Y = 0 (tiefster Punkt)"});
    hilfe.texte.push_back({1, -Z + 9, "Zugabe 20 mm"});

    // The outline: base line, end edges and the cut line, with a step of at most
    // 1 mm and a point on each quarter.
    SchablonenEbene umriss;
    umriss.zuege.push_back({{0, -Z}, {U, -Z}});
    umriss.zuege.push_back({{0, -Z}, {0, H(0)}});
    umriss.zuege.push_back({{U, -Z}, {U, H(U)}});
    const long long n = 4 * static_cast<long long>(std::ceil(U / Schritt / 4));
    SchablonenZug schnitt;
    schnitt.reserve(static_cast<std::size_t>(n + 1));
    for (long long i = 0; i <= n; ++i) {
        const double x = i == 0 ? 0 : i == n ? U : U * static_cast<double>(i) / static_cast<double>(n);
        schnitt.push_back({x, H(x)});
    }
    umriss.zuege.push_back(std::move(schnitt));
    return {std::move(hilfe), std::move(umriss)};
}

} // namespace

Vollschablone AbwicklungsSchablone(double D, double alpha)
{
    Vollschablone s;
    s.titel = "Zylinderabwicklung 1:1";
    if (!(D > 0) || !(alpha > 0 && alpha < 90))
        return s;
    double U = 0, H = 0;
    try {
        U = Umfang(D);
        H = TanGradMal(D, alpha);
    } catch (const Rechenfehler&) {
        return s; // too large for any paper
    }
    s.rechts = U;
    s.unten = -SchabloneZugabe;
    s.oben = H;
    s.ebenenMachen = [D, alpha, U] { return Ebenen(D, alpha, U); };
    return s;
}

double SchablonenHoehe(double D, double alpha, double x)
{
    return Hoehe(D, alpha, Umfang(D), x);
}
