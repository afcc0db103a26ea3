// The cone frustum's pattern checked independently of its formulas: rolled up
// again it must give back the cone it was computed from. Then the worked
// example against figures worked by hand, the checks of the fields in every
// order, the list and the outline for the exports.
#include "modules/conefrustum/kegelstumpf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numedit/zahltext.h"

namespace {

constexpr double Pi = std::numbers::pi;

KegelEingabe Eingabe(std::optional<long double> D, std::optional<long double> d, std::optional<long double> H,
                     std::optional<long double> s, std::optional<long double> t, Masse m = Masse::Aussen)
{
    return {D, d, H, s, t, m};
}

// --- rolled back to its cone ---

struct RollFall {
    const char* name;
    KegelEingabe e;
    KegelZweig zweig;
    double Dm, dm; // the diameters the pattern must roll to
};

void PrintTo(const RollFall& f, std::ostream* os)
{
    *os << f.name;
}

class KegelRollen : public ::testing::TestWithParam<RollFall> {};

// The outer arc is pi Dm long, the inner pi dm; the straight edges are the
// mean slant height long; rolled up, the cone stands as high as it was given
// (the full cone's mean surface ends at its own apex, Dm / D of the height).
TEST_P(KegelRollen, GibtDenKegelZurueck)
{
    const RollFall& f = GetParam();
    Kegelstumpf k;
    ASSERT_EQ(KegelBerechnen(k, f.e), f.zweig);
    const double phiRad = k.phi * Pi / 180;
    EXPECT_NEAR(k.R * phiRad, Pi * f.Dm, 0.001);
    EXPECT_NEAR(k.rho * phiRad, Pi * f.dm, 0.001);
    const auto st = KegelStationen(k, 12);
    ASSERT_EQ(st.size(), 12u);
    const double D = static_cast<double>(*f.e.D), d = static_cast<double>(*f.e.d);
    const double sm = f.dm > 0 ? k.s : k.R;
    for (const KegelStation* e : {&st.front(), &st.back()})
        EXPECT_NEAR(std::hypot(e->XA - e->XI, e->YA - e->YI), sm, 0.001);
    // Back from R, rho and phi alone: the diameters and the height of the rolled cone.
    const double Dr = 2 * k.R * k.phi / 360, dr = 2 * k.rho * k.phi / 360;
    const double Hr = std::sqrt(std::pow(k.R - k.rho, 2) - std::pow((Dr - dr) / 2, 2));
    EXPECT_NEAR(Dr, f.Dm, 0.001);
    EXPECT_NEAR(dr, f.dm, 0.001);
    const double H = std::sqrt(k.s * k.s - (D - d) * (D - d) / 4);
    EXPECT_NEAR(Hr, f.dm > 0 ? H : H * f.Dm / D, 0.001);
    if (f.e.H) {
        EXPECT_NEAR(k.H, static_cast<double>(*f.e.H), 1e-9);
    }
    // The stations lie on their arcs, the outer ones at the chord's distances.
    const double c = std::cos(phiRad / 2);
    for (const KegelStation& s : st) {
        EXPECT_NEAR(std::hypot(s.XA, s.YA), k.R, 1e-6);
        EXPECT_NEAR(std::hypot(s.XI, s.YI), k.rho, 1e-6);
        EXPECT_NEAR(s.L, s.XA, 1e-9);
        EXPECT_NEAR(s.Q, s.YA - k.R * c, 1e-6);
    }
    EXPECT_NEAR(st.front().XA, -st.back().XA, 1e-9);
    EXPECT_NEAR(std::hypot(st.back().XA - st.front().XA, st.back().YA - st.front().YA), k.sehne, 1e-6);
    // The blank's area is the mean cone's lateral surface.
    EXPECT_NEAR(k.flaeche, Pi * sm * (f.Dm + f.dm) / 2, 1e-6 * k.flaeche);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KegelRollen, ::testing::Values(
    RollFall{"Beispiel", Eingabe(400, 200, 300, {}, 2), KegelZweig::AusH, 398, 198},
    RollFall{"AusMantellinie", Eingabe(400, 200, {}, 316.227766016838, 2), KegelZweig::AusS, 398, 198},
    RollFall{"HoeheGewinnt", Eingabe(400, 200, 300, 999, 2), KegelZweig::AusH, 398, 198},
    RollFall{"Mittelmasse", Eingabe(400, 200, 300, {}, 2, Masse::Mittel), KegelZweig::AusH, 400, 200},
    RollFall{"Innenmasse", Eingabe(400, 200, 300, {}, 2, Masse::Innen), KegelZweig::AusH, 402, 202},
    RollFall{"OhneBlech", Eingabe(400, 200, 300, {}, {}), KegelZweig::AusH, 400, 200},
    RollFall{"Vollkegel", Eingabe(300, 0, 400, {}, 3), KegelZweig::AusH, 297, 0},
    RollFall{"VollkegelInnen", Eingabe(300, 0, {}, 250, 3, Masse::Innen), KegelZweig::AusS, 303, 0},
    // Nearly flat: the sector is almost a whole ring.
    RollFall{"FlacherRing", Eingabe(400, 200, 0.01, {}, 1), KegelZweig::AusH, 399, 199},
    // Steep and slender: a narrow sector far from the apex.
    RollFall{"Steil", Eingabe(101, 100, 2000, {}, 0.5), KegelZweig::AusH, 100.5, 99.5},
    RollFall{"Gross", Eingabe(12000, 8000, 3000, {}, 10), KegelZweig::AusH, 11990, 7990}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- the worked example against hand-computed figures ---

TEST(Kegelstumpf, Beispiel)
{
    // D 400, d 200, H 300, t 2, outside measures: Dm 398, dm 198,
    // s = sqrt(300^2 + 100^2) = 316.2278, R = s * 398 / 200 = 629.2933,
    // rho = R - s = 313.0655, phi = 180 * 200 / s = 113.8420 degrees.
    Kegelstumpf k;
    ASSERT_EQ(KegelBerechnen(k, Eingabe(400, 200, 300, {}, 2)), KegelZweig::AusH);
    EXPECT_NEAR(k.Dm, 398, 1e-12);
    EXPECT_NEAR(k.dm, 198, 1e-12);
    EXPECT_NEAR(k.s, 316.227766017, 1e-8);
    EXPECT_NEAR(k.R, 629.293254374, 1e-8);
    EXPECT_NEAR(k.rho, 313.065488357, 1e-8);
    EXPECT_NEAR(k.phi, 113.841995766, 1e-8);
    EXPECT_NEAR(k.H, 300, 1e-9);
    // k = 2 R sin(phi / 2), the rise R (1 - cos(phi / 2)); the sector stays
    // within the half circle, so the sheet is the chord wide and reaches down
    // to the inner arc's ends.
    EXPECT_NEAR(k.sehne, 1054.593293335, 1e-6);
    EXPECT_NEAR(k.stich, 285.828195870, 1e-6);
    EXPECT_NEAR(k.blechBreite, 1054.593293335, 1e-6);
    EXPECT_NEAR(k.blechHoehe, 458.423702656, 1e-6);
    EXPECT_NEAR(k.flaeche, 296050.730321, 1e-5);
}

// The sheet's size where the sector passes the half circle or holds the apex.
TEST(Kegelstumpf, Blechgroesse)
{
    Kegelstumpf voll;
    ASSERT_EQ(KegelBerechnen(voll, Eingabe(300, 0, 400, {}, 3)), KegelZweig::AusH);
    EXPECT_TRUE(voll.vollkegel());
    EXPECT_EQ(voll.rho, 0);
    EXPECT_NEAR(voll.phi, 126.404438972, 1e-8);
    EXPECT_NEAR(voll.blechBreite, 755.014173999, 1e-6); // the chord
    EXPECT_NEAR(voll.blechHoehe, voll.R, 1e-9);         // down to the apex
    Kegelstumpf ring;
    ASSERT_EQ(KegelBerechnen(ring, Eingabe(400, 200, 0.01, {}, 1)), KegelZweig::AusH);
    EXPECT_GT(ring.phi, 359.99999);
    EXPECT_LT(ring.phi, 360);
    EXPECT_NEAR(ring.blechBreite, 2 * ring.R, 1e-9); // across the whole circle
    EXPECT_NEAR(ring.blechHoehe, 2 * ring.R, 1e-4);
    EXPECT_NEAR(ring.stich, 2 * ring.R, 1e-4);
}

// --- the checks of the fields ---

struct PruefFall {
    const char* name;
    KegelFeld feld;
    KegelEingabe e;
    KegelPruefung erwartet;
};

void PrintTo(const PruefFall& f, std::ostream* os)
{
    *os << f.name;
}

class KegelPruefen : public ::testing::TestWithParam<PruefFall> {};

TEST_P(KegelPruefen, Feld)
{
    const PruefFall& f = GetParam();
    EXPECT_EQ(KegelFeldPruefen(f.feld, f.e), f.erwartet);
    // A refused combination is never computed.
    if (f.erwartet != KegelPruefung::Gut && f.erwartet != KegelPruefung::Leeren) {
        Kegelstumpf k;
        EXPECT_EQ(KegelBerechnen(k, f.e), KegelZweig::Keiner);
        EXPECT_FALSE(k.gueltig());
    }
}

using F = KegelFeld;
using P = KegelPruefung;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KegelPruefen, ::testing::Values(
    PruefFall{"Gut", F::t, Eingabe(400, 200, 300, {}, 2), P::Gut},
    PruefFall{"DNullLeert", F::D, Eingabe(0, 200, 300, {}, 2), P::Leeren},
    PruefFall{"KleinGroesserBeimKleinen", F::d, Eingabe(100, 120, {}, {}, {}), P::KleinNichtKleiner},
    PruefFall{"KleinGroesserBeimGrossen", F::D, Eingabe(100, 120, 50, {}, {}), P::KleinNichtKleiner},
    PruefFall{"GleichIstZylinder", F::d, Eingabe(100, 100, 50, {}, {}), P::Zylinder},
    PruefFall{"OhneGrossenKeinVergleich", F::d, Eingabe({}, 120, {}, {}, {}), P::Gut},
    PruefFall{"HoeheNull", F::H, Eingabe({}, {}, 0, {}, {}), P::MantelZuKurz},
    PruefFall{"MantellinieNull", F::s, Eingabe({}, {}, {}, 0, {}), P::MantelZuKurz},
    PruefFall{"MantellinieGleichDifferenz", F::s, Eingabe(400, 200, {}, 100, {}), P::MantelZuKurz},
    PruefFall{"MantellinieZuKurzBeimKleinen", F::d, Eingabe(400, 200, {}, 99, {}), P::MantelZuKurz},
    PruefFall{"MantellinieZuKurzBeimGrossen", F::D, Eingabe(400, 200, {}, 99, {}), P::MantelZuKurz},
    PruefFall{"MantellinieKnappLang", F::s, Eingabe(400, 200, {}, 100.001, {}), P::Gut},
    // So flat that the angle rounds to a whole ring: refused, from either of H and s (a fuzzer's find).
    PruefFall{"ZuFlachAusHoehe", F::H, Eingabe(3.21099615311789e128L, 0, 0.4L, {}, {}), P::MantelZuKurz},
    PruefFall{"ZuFlachBeimKleinen", F::d, Eingabe(3.21099615311789e128L, 0, 0.4L, {}, {}), P::MantelZuKurz},
    PruefFall{"ZuFlachAusMantellinie", F::s, Eingabe(1e20L, 0, {}, 5e19L + 1, {}), P::MantelZuKurz},
    PruefFall{"MantellinieOhneDurchmesser", F::s, Eingabe({}, {}, {}, 5, {}), P::Gut},
    PruefFall{"BlechGleichKlein", F::t, Eingabe(400, 200, 300, {}, 200), P::BlechZuDick},
    PruefFall{"BlechZuDickBeimKleinen", F::d, Eingabe(400, 20, 300, {}, 30), P::BlechZuDick},
    PruefFall{"BlechInnenmasseAuch", F::t, Eingabe(400, 20, 300, {}, 20, Masse::Innen), P::BlechZuDick},
    PruefFall{"BlechOhneKleinenKeinVergleich", F::t, Eingabe(400, {}, 300, {}, 500), P::Gut},
    PruefFall{"VollkegelBlechGleichGross", F::t, Eingabe(400, 0, 300, {}, 400), P::BlechZuDick},
    PruefFall{"VollkegelBlechBeimGrossen", F::D, Eingabe(40, 0, 300, {}, 50), P::BlechZuDick},
    PruefFall{"VollkegelDuennesBlech", F::t, Eingabe(400, 0, 300, {}, 399), P::Gut}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The fields filled one after the other in every order: a bad combination is
// refused at whichever field completes it, a good one never, and the pattern
// does not depend on the order.
TEST(Kegelstumpf, FolgeDerFelder)
{
    struct Fall {
        KegelEingabe voll;
        KegelPruefung erwartet;
    };
    const Fall faelle[] = {
        {Eingabe(400, 200, {}, 316.227766016838, 2), P::Gut}, {Eingabe(400, 0, {}, 300, 2), P::Gut},
        {Eingabe(100, 120, {}, 80, 2), P::KleinNichtKleiner}, {Eingabe(400, 200, {}, 90, 2), P::MantelZuKurz},
        {Eingabe(400, 10, {}, 300, 12), P::BlechZuDick},      {Eingabe(40, 0, {}, 300, 45), P::BlechZuDick},
    };
    for (const Fall& f : faelle) {
        std::vector<F> folge = {F::D, F::d, F::s, F::t};
        std::sort(folge.begin(), folge.end());
        std::optional<double> R;
        do {
            KegelEingabe e;
            e.masse = f.voll.masse;
            KegelPruefung gefunden = P::Gut;
            std::size_t bei = folge.size();
            for (std::size_t i = 0; i < folge.size() && gefunden == P::Gut; ++i) {
                switch (folge[i]) {
                case F::D:
                    e.D = f.voll.D;
                    break;
                case F::d:
                    e.d = f.voll.d;
                    break;
                case F::H:
                    e.H = f.voll.H;
                    break;
                case F::s:
                    e.s = f.voll.s;
                    break;
                case F::t:
                    e.t = f.voll.t;
                    break;
                }
                gefunden = KegelFeldPruefen(folge[i], e);
                bei = i;
            }
            EXPECT_EQ(gefunden, f.erwartet);
            if (f.erwartet == P::Gut) {
                Kegelstumpf k;
                ASSERT_NE(KegelBerechnen(k, e), KegelZweig::Keiner);
                if (R) {
                    EXPECT_EQ(k.R, *R);
                }
                R = k.R;
            } else {
                // Refused only once every field of the check is there: at the
                // last of them, never before.
                KegelEingabe vorher = e;
                switch (folge[bei]) {
                case F::D:
                    vorher.D.reset();
                    break;
                case F::d:
                    vorher.d.reset();
                    break;
                case F::H:
                    vorher.H.reset();
                    break;
                case F::s:
                    vorher.s.reset();
                    break;
                case F::t:
                    vorher.t.reset();
                    break;
                }
                for (F g : folge)
                    EXPECT_EQ(KegelFeldPruefen(g, vorher), P::Gut);
            }
        } while (std::next_permutation(folge.begin(), folge.end()));
    }
}

TEST(Kegelstumpf, Teilung)
{
    EXPECT_EQ(KegelTeilungBegrenzt(3), 6);
    EXPECT_EQ(KegelTeilungBegrenzt(999), 400);
    EXPECT_EQ(KegelTeilungBegrenzt(12), 12);
    EXPECT_EQ(KegelTeilungHoch(400), 400);
    EXPECT_EQ(KegelTeilungHoch(12), 13);
    EXPECT_EQ(KegelTeilungRunter(6), 6);
    EXPECT_EQ(KegelTeilungRunter(12), 11);
}

// --- the list ---

struct ListenFall {
    const char* name;
    KegelEingabe e;
    int n;
    const char* maske;
    char trenner;
    bool nummerieren;
    std::vector<std::pair<int, const char*>> erwartet; // line index, text
};

void PrintTo(const ListenFall& f, std::ostream* os)
{
    *os << f.name;
}

class KegelListeTest : public ::testing::TestWithParam<ListenFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(KegelListeTest, Zeilen)
{
    const ListenFall& f = GetParam();
    Kegelstumpf k;
    ASSERT_NE(KegelBerechnen(k, f.e), KegelZweig::Keiner);
    const auto zeilen = KegelListe(k, f.n, f.maske, f.trenner, f.nummerieren);
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(2 * f.n + 2));
    for (const auto& [i, text] : f.erwartet)
        EXPECT_EQ(zeilen.at(static_cast<std::size_t>(i)), text) << "line " << i;
}

// The figures of the worked example at 12 stations (phi / 11 apart), by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KegelListeTest, ::testing::Values(
    ListenFall{"Beispiel", Eingabe(400, 200, 300, {}, 2), 12, "0.000", ',', true,
               {{0, "Eine Kegelstumpfabwicklung mit einer 12 Teilung"},
                {1, "N1 XA-527,297 YA343,465 XI-262,323 YI170,870"},
                {2, "N2 XA-457,015 YA432,605 XI-227,359 YI215,216"},
                {6, "N6 XA-56,757 YA626,729 XI-28,236 YI311,790"},
                {7, "N7 XA56,757 YA626,729 XI28,236 YI311,790"},
                {12, "N12 XA527,297 YA343,465 XI262,323 YI170,870"},
                {13, "Von der Sehnenmitte aus"},
                {14, "N1 L-527,297 Q0,000"}, {15, "N2 L-457,015 Q89,140"},
                {19, "N6 L-56,757 Q283,263"}, {25, "N12 L527,297 Q0,000"}}},
    ListenFall{"OhneNummern", Eingabe(400, 200, 300, {}, 2), 12, "0.000", ',', false,
               {{1, "XA-527,297 YA343,465 XI-262,323 YI170,870"}, {14, "L-527,297 Q0,000"}}},
    ListenFall{"PunktZweiStellen", Eingabe(400, 200, 300, {}, 2), 12, "0.00", '.', true,
               {{2, "N2 XA-457.02 YA432.61 XI-227.36 YI215.22"}, {15, "N2 L-457.02 Q89.14"}}},
    // An odd count has a station on the axis: X exactly 0, without a sign; Q the rise.
    ListenFall{"MitteAufDerAchse", Eingabe(400, 200, 300, {}, 2), 7, "0.000", ',', true,
               {{4, "N4 XA0,000 YA629,293 XI0,000 YI313,065"}, {12, "N4 L0,000 Q285,828"}}},
    // The full cone: the inner stations all at the apex.
    ListenFall{"Vollkegel", Eingabe(300, 0, 400, {}, 3), 6, "0.000", ',', true,
               {{1, "N1 XA-377,507 YA190,674 XI0,000 YI0,000"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Kegelstumpf, KeineListeOhneMuster)
{
    EXPECT_TRUE(KegelListe(Kegelstumpf{}, 12, "0.000", ',', true).empty());
    Kegelstumpf k;
    ASSERT_NE(KegelBerechnen(k, Eingabe(400, 200, 300, {}, 2)), KegelZweig::Keiner);
    EXPECT_TRUE(KegelListe(k, 1, "0.000", ',', true).empty());
}

// --- the outline for the exports ---

TEST(Kegelstumpf, Koordinaten)
{
    Kegelstumpf k;
    ASSERT_NE(KegelBerechnen(k, Eingabe(400, 200, 300, {}, 2)), KegelZweig::Keiner);
    const Koordinatenliste l = KegelKoordinaten(k, 12, "0.000", ',');
    EXPECT_EQ(l.kontur, Kontur::Figur);
    EXPECT_EQ(l.konturLayer, "ABWICKLUNG");
    ASSERT_EQ(l.punkte.size(), 24u);
    ASSERT_EQ(l.boegen.size(), 2u);
    ASSERT_EQ(l.strecken.size(), 2u);
    EXPECT_DOUBLE_EQ(l.boegen[0].r, k.R);
    EXPECT_DOUBLE_EQ(l.boegen[1].r, k.rho);
    for (const KonturBogen& b : l.boegen) {
        EXPECT_NEAR(b.bis - b.von, k.phi, 1e-9);
        EXPECT_NEAR(b.von + b.bis, 180, 1e-9);
    }
    // The edges join the arcs' ends.
    for (const KonturStrecke& s : l.strecken) {
        EXPECT_NEAR(std::hypot(s.x1, s.y1), k.rho, 1e-6);
        EXPECT_NEAR(std::hypot(s.x2, s.y2), k.R, 1e-6);
        EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), k.s, 1e-6);
    }

    Kegelstumpf voll;
    ASSERT_NE(KegelBerechnen(voll, Eingabe(300, 0, 400, {}, 3)), KegelZweig::Keiner);
    const Koordinatenliste v = KegelKoordinaten(voll, 6, "0.000", ',');
    EXPECT_EQ(v.punkte.size(), 6u);
    ASSERT_EQ(v.boegen.size(), 1u);
    ASSERT_EQ(v.strecken.size(), 2u);
    for (const KonturStrecke& s : v.strecken) {
        EXPECT_EQ(s.x1, 0);
        EXPECT_EQ(s.y1, 0);
    }
}

} // namespace
