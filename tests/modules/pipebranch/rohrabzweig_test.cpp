// The pipe branch's geometry, checked without its formula: every list point
// stands for the points of the branch's wall from the bore to the outside,
// which must lie on or outside the main pipe, the governing one on it; each
// point of the hole lies on the main pipe and on the bore's cylinder. Beside
// that the closed forms of the simple cases, the list lines, the checks of the
// fields and the count's limits.
#include "modules/pipebranch/rohrabzweig.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "numedit/zahltext.h"

namespace {

constexpr double Pi = std::numbers::pi;

using Vek = std::array<double, 3>;

Vek Plus(Vek a, Vek b, double k = 1)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}

double Skalar(Vek a, Vek b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The two pipes in space: the main pipe round the x axis, the branch axis
// through (0, e, 0) along a, with u (theta = 0, towards the obtuse angle) and
// v (theta = 90 degrees, the offset's side) across it.
struct Raum {
    double R, r, ri, e;
    Vek a, u, v{0, 1, 0}, p0;
    explicit Raum(const AbzwMasse& m)
        : R(static_cast<double>(m.R())), r(static_cast<double>(m.r())), ri(static_cast<double>(m.ri())),
          e(static_cast<double>(m.e))
    {
        const double b = static_cast<double>(m.Beta) * Pi / 180;
        a = {std::cos(b), 0, std::sin(b)};
        u = {-std::sin(b), 0, std::cos(b)};
        p0 = {0, e, 0};
    }
    // The point of the branch's cylinder of radius rho at theta (degrees), w along its axis.
    Vek Wandpunkt(double thetaGrad, double w, double rho) const
    {
        const double t = thetaGrad * Pi / 180;
        return Plus(Plus(Plus(p0, a, w), u, rho * std::cos(t)), v, rho * std::sin(t));
    }
    // Distance from the main pipe's surface: above 0 outside.
    double UeberHauptrohr(Vek p) const { return std::hypot(p[1], p[2]) - R; }
};

// The wall at theta (degrees), cut at w along the axis: the least distance of
// its points from the main pipe's surface (rho from ri to r in fine steps).
double WandAbstand(const Raum& g, double theta, double w)
{
    constexpr int K = 400;
    double kleinst = 1e300;
    for (int k = 0; k <= K; ++k) {
        const double rho = g.ri + (g.r - g.ri) * k / K;
        kleinst = std::min(kleinst, g.UeberHauptrohr(g.Wandpunkt(theta, w, rho)));
    }
    return kleinst;
}

struct Fall {
    const char* name;
    double D, d, t, Beta, e;
    // Worked figures: the cut height, the hole's length and width.
    double hoehe, lochLaenge, lochBreite;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

AbzwMasse Masse(const Fall& f)
{
    return {f.D, f.d, f.t, f.Beta, f.e};
}

AbzwEingaben Eingaben(const Fall& f)
{
    return {{f.D, true}, {f.d, true}, {f.t, true}, {f.Beta, true}, {f.e, true}};
}

class RohrabzweigFall : public ::testing::TestWithParam<Fall> {};

// The results against worked figures: the closed forms where the case has
// one (the tee: R - sqrt(R^2 - ri^2) and 2 ri; e = 0: d cot Beta and
// d / sin Beta; the arc 2 R asin(ri / R)), else a brute-force search over
// the circle and the wall.
TEST_P(RohrabzweigFall, Ergebnisse)
{
    const Fall& f = GetParam();
    RohrabzweigZustand z;
    ASSERT_TRUE(Rohrabzweig_Berechnen(z, Eingaben(f), 16));
    EXPECT_NEAR(z.Abzw_Umfang, Pi * f.d, 1e-12);
    EXPECT_NEAR(z.Abzw_Hoehe, f.hoehe, 1e-4);
    EXPECT_NEAR(z.Abzw_LochLaenge, f.lochLaenge, 1e-4);
    EXPECT_NEAR(z.Abzw_LochBreite, f.lochBreite, 1e-4);
}

// Each station's cut: no point of the wall inside the main pipe, the
// governing one on its surface.
TEST_P(RohrabzweigFall, WandAufDemHauptrohr)
{
    const Fall& f = GetParam();
    const AbzwMasse m = Masse(f);
    const Raum g(m);
    const double wMin = static_cast<double>(AbzwKennwerteBerechnen(m).wMin);
    for (int n : {37, 400}) {
        const auto punkte = AbzwPunkte(m, n);
        ASSERT_EQ(punkte.size(), static_cast<std::size_t>(n));
        for (const AbzwPunkt& p : punkte) {
            EXPECT_NEAR(p.X, g.r * p.W * Pi / 180, 1e-9) << p.W;
            EXPECT_GE(p.Y, 0) << p.W;
            const double w = p.Y + wMin;
            const double abstand = WandAbstand(g, p.W, w);
            EXPECT_GE(abstand, -1e-6) << "theta " << p.W;
            EXPECT_LE(abstand, 1e-3) << "theta " << p.W;
            EXPECT_NEAR(g.UeberHauptrohr(g.Wandpunkt(p.W, w, p.rho)), 0, 1e-6) << "theta " << p.W;
        }
    }
}

// The lowest point of the cut is the whole circle's: there the wall just
// touches the main pipe, and nowhere does all of it stand clear.
TEST_P(RohrabzweigFall, TiefsterPunktDesGanzenKreises)
{
    const Fall& f = GetParam();
    const AbzwMasse m = Masse(f);
    const Raum g(m);
    const double wMin = static_cast<double>(AbzwKennwerteBerechnen(m).wMin);
    double groesster = -1e300;
    for (int k = 0; k < 7200; ++k)
        groesster = std::max(groesster, WandAbstand(g, k * 0.05, wMin));
    EXPECT_LE(groesster, 1e-6);
    EXPECT_GE(groesster, -1e-3);
}

// Each hole point lies on the main pipe and on the bore, on the bore's line at theta.
TEST_P(RohrabzweigFall, LochAufBeidenFlaechen)
{
    const Fall& f = GetParam();
    const AbzwMasse m = Masse(f);
    const Raum g(m);
    for (const AbzwPunkt& p : AbzwPunkte(m, 73)) {
        const double phi = p.S / g.R;
        const Vek q{p.U, g.R * std::sin(phi), g.R * std::cos(phi)};
        const Vek d = Plus(q, g.p0, -1);
        const Vek quer = Plus(d, g.a, -Skalar(d, g.a));
        EXPECT_NEAR(std::sqrt(Skalar(quer, quer)), g.ri, 1e-6) << "theta " << p.W;
        const double t = p.W * Pi / 180;
        EXPECT_NEAR(Skalar(quer, g.u), g.ri * std::cos(t), 1e-6) << "theta " << p.W;
        EXPECT_NEAR(Skalar(quer, g.v), g.ri * std::sin(t), 1e-6) << "theta " << p.W;
    }
}

// The outlines: the branch's from 0 to pi d in steps of at most 1 mm,
// between 0 and the cut height; the hole's closed, as long and wide as the hole.
TEST_P(RohrabzweigFall, Konturen)
{
    const Fall& f = GetParam();
    const AbzwMasse m = Masse(f);
    const AbzwKontur a = AbzwAbzweigKontur(m, 1);
    ASSERT_GE(a.x.size(), 17u);
    EXPECT_EQ(a.x.front(), 0);
    EXPECT_NEAR(a.x.back(), Pi * f.d, 1e-9);
    EXPECT_EQ(a.y.front(), a.y.back());
    for (std::size_t i = 1; i < a.x.size(); ++i)
        EXPECT_LE(a.x[i] - a.x[i - 1], 1.0 + 1e-9);
    for (double y : a.y) {
        EXPECT_GE(y, 0);
        EXPECT_LE(y, f.hoehe + 1e-4);
    }
    const AbzwKontur l = AbzwLochKontur(m, 1);
    ASSERT_GE(l.x.size(), 17u);
    EXPECT_EQ(l.x.front(), l.x.back());
    EXPECT_EQ(l.y.front(), l.y.back());
    double uMin = 1e300, uMax = -1e300, sMin = 1e300, sMax = -1e300;
    for (std::size_t i = 0; i < l.x.size(); ++i) {
        uMin = std::min(uMin, l.x[i]);
        uMax = std::max(uMax, l.x[i]);
        sMin = std::min(sMin, l.y[i]);
        sMax = std::max(sMax, l.y[i]);
    }
    EXPECT_NEAR(uMax - uMin, f.lochLaenge, 0.01);
    EXPECT_NEAR(sMax - sMin, f.lochBreite, 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, RohrabzweigFall, ::testing::Values(
    Fall{"T_halber", 100, 50, 0, 90, 0, 6.698730, 50, 52.359878},
    Fall{"T_gleich", 100, 100, 0, 90, 0, 50, 100, 157.079633},
    Fall{"Beta45", 100, 50, 0, 45, 0, 50, 70.710678, 52.359878},
    Fall{"Beta30", 100, 50, 0, 30, 0, 86.602540, 100, 52.359878},
    Fall{"Beta10", 100, 50, 0, 10, 0, 283.564091, 287.938524, 52.359878},
    Fall{"VersatzBisZumRand", 100, 50, 0, 90, 25, 50, 50, 78.539816},
    Fall{"VersatzBeta60", 100, 50, 0, 60, 25, 68.41193, 60.65211, 78.539816},
    Fall{"Wand3", 100, 50, 3, 90, 0, 5.100110, 44, 45.559870},
    Fall{"Wand3Beta45Versatz", 100, 50, 3, 45, 10, 49.84109, 62.95021, 46.84321},
    Fall{"GleichMitWand", 100, 100, 3, 90, 0, 32.941281, 94, 122.263034},
    Fall{"Rohr88x3", 200, 88.9, 3.2, 60, 20, 56.30084, 95.78332, 87.33521}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The 90-degree tee without offset and wall: Y = sqrt(R^2 - r^2 sin^2 theta) - sqrt(R^2 - r^2).
TEST(Rohrabzweig, T_StueckGeschlosseneForm)
{
    for (const auto& [D, d] : {std::pair{100.0, 50.0}, {100.0, 100.0}, {219.1, 114.3}, {60.3, 21.3}}) {
        const double R = D / 2, r = d / 2;
        for (const AbzwPunkt& p : AbzwPunkte({D, d, 0, 90, 0}, 61)) {
            const double s = std::sin(p.W * Pi / 180);
            EXPECT_NEAR(p.Y, std::sqrt(R * R - r * r * s * s) - std::sqrt(R * R - r * r), 1e-9)
                << D << "/" << d << " theta " << p.W;
        }
    }
}

// d = D: the saddle is as high as the branch's radius.
TEST(Rohrabzweig, GleicheRohreSattelhoeheGleichRadius)
{
    for (double D : {20.0, 100.0, 508.0}) {
        RohrabzweigZustand z;
        ASSERT_TRUE(Rohrabzweig_Berechnen(z, {{D, true}, {D, true}, {}, {}, {}}, 16));
        EXPECT_NEAR(z.Abzw_Hoehe, D / 2, 1e-9) << D;
    }
}

// A branch far larger than any pipe (the monkey's d = 1,27E14 on D = 8,18E22) takes
// longer steps along its outlines: at most 50000, not a million points, each time its
// list is shown; the outline still closes and covers the whole circumference.
TEST(Rohrabzweig, RiesigerAbzweigMitBegrenztenKonturen)
{
    AbzwMasse m;
    m.D = 8.18112345678901e22L;
    m.d = 127274284244905.21L;
    const AbzwKontur a = AbzwAbzweigKontur(m, 0.5);
    const AbzwKontur l = AbzwLochKontur(m, 0.5);
    EXPECT_EQ(a.x.size(), 50001u);
    EXPECT_EQ(l.x.size(), 50001u);
    EXPECT_DOUBLE_EQ(a.x.back(), static_cast<double>(3.14159265358979323846L * m.d));
    EXPECT_DOUBLE_EQ(l.x.front(), l.x.back());
    EXPECT_DOUBLE_EQ(l.y.front(), l.y.back());
}

// The worked example: D 100, d 50, tee, nine points at three places.
TEST(Rohrabzweig, Liste)
{
    SetzeDezimalzeichen(',');
    const AbzwMasse m{100, 50, 0, 90, 0};
    const auto zeilen = Rohrabzweig_inMemo(m, 9, "0.000", ',', true);
    const std::vector<std::string> erwartet{
        "Eine Abzweigschablone mit einer 9 Teilung",     "N1 W0,000 X0,000 Y6,699 S0,000 U-25,000",
        "N2 W45,000 X19,635 Y3,469 S18,068 U-17,678",    "N3 W90,000 X39,270 Y0,000 S26,180 U0,000",
        "N4 W135,000 X58,905 Y3,469 S18,068 U17,678",    "N5 W180,000 X78,540 Y6,699 S0,000 U25,000",
        "N6 W225,000 X98,175 Y3,469 S-18,068 U17,678",   "N7 W270,000 X117,810 Y0,000 S-26,180 U0,000",
        "N8 W315,000 X137,445 Y3,469 S-18,068 U-17,678", "N9 W360,000 X157,080 Y6,699 S0,000 U-25,000",
    };
    EXPECT_EQ(zeilen, erwartet);
    const auto ohne = Rohrabzweig_inMemo(m, 9, "0.00", '.', false);
    ASSERT_EQ(ohne.size(), 10u);
    EXPECT_EQ(ohne[2], "W45.00 X19.63 Y3.47 S18.07 U-17.68");
    EXPECT_EQ(Rohrabzweig_inMemo(m, 400, "0.000", ',', true).size(), 401u);
    // Values that do not hold give no list.
    EXPECT_TRUE(Rohrabzweig_inMemo({100, 120, 0, 90, 0}, 9, "0.000", ',', true).empty());
    EXPECT_TRUE(Rohrabzweig_inMemo({0, 0, 0, 90, 0}, 9, "0.000", ',', true).empty());
}

struct PruefFall {
    const char* name;
    AbzwFeld feld;
    AbzwEingaben ein;
    AbzwPruefung erwartet;
};

void PrintTo(const PruefFall& f, std::ostream* os)
{
    *os << f.name;
}

class RohrabzweigPruefung : public ::testing::TestWithParam<PruefFall> {};

TEST_P(RohrabzweigPruefung, Feld)
{
    EXPECT_EQ(AbzwFeldPruefen(GetParam().feld, GetParam().ein), GetParam().erwartet);
}

constexpr AbzwWert Leer{};
constexpr AbzwWert W(long double x)
{
    return {x, true};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, RohrabzweigPruefung, ::testing::Values(
    PruefFall{"DGut", AbzwFeld::D, {W(100), W(50), Leer, Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"DNullWirdGeleert", AbzwFeld::D, {W(0), W(50), Leer, Leer, Leer}, AbzwPruefung::Leeren},
    PruefFall{"DLeer", AbzwFeld::D, {Leer, W(50), Leer, Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"DZuKlein", AbzwFeld::D, {W(0.0005L), Leer, Leer, Leer, Leer}, AbzwPruefung::ZuKlein},
    PruefFall{"dZuKlein", AbzwFeld::d, {W(100), W(0.0009L), Leer, Leer, Leer}, AbzwPruefung::ZuKlein},
    PruefFall{"dGroesserD", AbzwFeld::d, {W(100), W(100.001L), Leer, Leer, Leer}, AbzwPruefung::ZuGross},
    PruefFall{"DKleinerd", AbzwFeld::D, {W(50), W(60), Leer, Leer, Leer}, AbzwPruefung::ZuGross},
    PruefFall{"dGleichD", AbzwFeld::d, {W(100), W(100), Leer, Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"dOhneD", AbzwFeld::d, {Leer, W(500), Leer, Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"VersatzZuGross", AbzwFeld::e, {W(100), W(50), Leer, Leer, W(25.001L)}, AbzwPruefung::ZuGross},
    PruefFall{"VersatzBisZumRand", AbzwFeld::e, {W(100), W(50), Leer, Leer, W(25)}, AbzwPruefung::Gut},
    PruefFall{"VersatzOhneD", AbzwFeld::e, {Leer, W(50), Leer, Leer, W(500)}, AbzwPruefung::Gut},
    PruefFall{"VersatzNegativ", AbzwFeld::e, {W(100), W(50), Leer, Leer, W(-1)}, AbzwPruefung::VersatzNegativ},
    PruefFall{"dNachVersatzZuGross", AbzwFeld::d, {W(100), W(60), Leer, Leer, W(25)}, AbzwPruefung::ZuGross},
    PruefFall{"DNachVersatzZuKlein", AbzwFeld::D, {W(90), W(50), Leer, Leer, W(25)}, AbzwPruefung::ZuGross},
    PruefFall{"Beta10", AbzwFeld::Beta, {Leer, Leer, Leer, W(10), Leer}, AbzwPruefung::Gut},
    PruefFall{"Beta90", AbzwFeld::Beta, {Leer, Leer, Leer, W(90), Leer}, AbzwPruefung::Gut},
    PruefFall{"Beta9", AbzwFeld::Beta, {Leer, Leer, Leer, W(9.999L), Leer}, AbzwPruefung::BetaAusserhalb},
    PruefFall{"Beta91", AbzwFeld::Beta, {Leer, Leer, Leer, W(90.001L), Leer}, AbzwPruefung::BetaAusserhalb},
    PruefFall{"BetaNull", AbzwFeld::Beta, {Leer, Leer, Leer, W(0), Leer}, AbzwPruefung::BetaAusserhalb},
    PruefFall{"BetaLeer", AbzwFeld::Beta, {Leer, Leer, Leer, Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"WandGleichRadius", AbzwFeld::t, {Leer, W(50), W(25), Leer, Leer}, AbzwPruefung::WandZuDick},
    PruefFall{"WandKnappUnterRadius", AbzwFeld::t, {Leer, W(50), W(24.999L), Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"WandOhned", AbzwFeld::t, {Leer, Leer, W(25), Leer, Leer}, AbzwPruefung::Gut},
    PruefFall{"dNachWandZuKlein", AbzwFeld::d, {Leer, W(6), W(3), Leer, Leer}, AbzwPruefung::WandZuDick}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The calculation's defaults and what stops it.
TEST(Rohrabzweig, Berechnen)
{
    RohrabzweigZustand z;
    // Without D or d nothing is computed.
    EXPECT_FALSE(Rohrabzweig_Berechnen(z, {Leer, W(50), Leer, Leer, Leer}, 16));
    EXPECT_FALSE(Rohrabzweig_Berechnen(z, {W(100), Leer, Leer, Leer, Leer}, 16));
    // Values that do not hold together: nothing computed either.
    EXPECT_FALSE(Rohrabzweig_Berechnen(z, {W(100), W(50), W(25), Leer, Leer}, 16));
    EXPECT_FALSE(Rohrabzweig_Berechnen(z, {W(100), W(50), Leer, Leer, W(30)}, 16));
    EXPECT_FALSE(Rohrabzweig_Berechnen(z, {W(100), W(50), Leer, Leer, Leer}, 5));
    EXPECT_EQ(z.Abzw_D, 0);
    // Empty t and e are 0, an empty Beta is 90.
    ASSERT_TRUE(Rohrabzweig_Berechnen(z, {W(100), W(50), Leer, Leer, Leer}, 16));
    EXPECT_EQ(z.Abzw_Beta, 90);
    EXPECT_EQ(z.Abzw_t, 0);
    EXPECT_EQ(z.Abzw_e, 0);
    EXPECT_NEAR(z.Abzw_Hoehe, 50 - std::sqrt(1875.0), 1e-12);
}

TEST(Rohrabzweig, TeilungGrenzen)
{
    EXPECT_EQ(AbzwTeilungBegrenzt(3), 6);
    EXPECT_EQ(AbzwTeilungBegrenzt(999), 400);
    EXPECT_EQ(AbzwTeilungBegrenzt(17), 17);
    EXPECT_EQ(AbzwTeilungHoch(400), 400);
    EXPECT_EQ(AbzwTeilungHoch(16), 17);
    EXPECT_EQ(AbzwTeilungRunter(6), 6);
    EXPECT_EQ(AbzwTeilungRunter(16), 15);
}

} // namespace
