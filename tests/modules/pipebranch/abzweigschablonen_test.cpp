// The pipe branch's templates at full size: their outlines and marks, how
// many sheets they need, and the sheets at 600 dpi as recorded: the branch's
// template taped together is pi d long, every check bar 100 mm, the hole on
// the sheet at the size of the hole.
#include "modules/pipebranch/abzweigschablonen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;
constexpr double Pi = std::numbers::pi;
// A4 less a border of 5 mm.
constexpr double Breite = 200, Hoehe = 287;

struct PlanFall {
    const char* name;
    AbzwMasse m;
    bool loch; // the hole's template, else the branch's
    bool quer;
    int spalten, reihen;
};

void PrintTo(const PlanFall& f, std::ostream* os)
{
    *os << f.name;
}

class AbzweigPlanung : public ::testing::TestWithParam<PlanFall> {};

TEST_P(AbzweigPlanung, WenigsteBlaetter)
{
    const PlanFall& f = GetParam();
    const Vollschablone s = f.loch ? LochSchablone(f.m) : AbzweigSchablone(f.m);
    const bool quer = SchabloneQuer(s, Breite, Hoehe);
    EXPECT_EQ(quer, f.quer);
    const SchablonenPlan p = quer ? SchablonePlanen(s, Hoehe, Breite) : SchablonePlanen(s, Breite, Hoehe);
    ASSERT_TRUE(p.druckbar());
    EXPECT_EQ(p.spalten, f.spalten);
    EXPECT_EQ(p.reihen, f.reihen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, AbzweigPlanung, ::testing::Values(
    // 157 mm round, 6.7 + 20 mm high: one sheet.
    PlanFall{"T_Stueck", {100, 50, 0, 90, 0}, false, false, 1, 1},
    // 628 mm round, 100 mm high: four sheets upright (194 mm windows), three across.
    PlanFall{"D300d200", {300, 200, 0, 90, 0}, false, true, 3, 1},
    // Its hole with its border: 240 mm along, 2 * 150 * asin(2/3) + 40 = 259 mm round: two by two
    // upright (194 x 257 mm windows), one column of two across (281 x 170).
    PlanFall{"D300d200Loch", {300, 200, 0, 90, 0}, true, true, 1, 2},
    PlanFall{"T_StueckLoch", {100, 50, 0, 90, 0}, true, false, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The branch's outline: base line 20 mm below the lowest point of the cut,
// end edges, the cut; the reference line and the quarter lines; the area the
// sheets cover is the outline's.
TEST(AbzweigSchablone, Umriss)
{
    const AbzwMasse m{100, 50, 0, 90, 0};
    const Vollschablone s = AbzweigSchablone(m);
    EXPECT_EQ(s.links, 0);
    EXPECT_NEAR(s.rechts, Pi * 50, 1e-9);
    EXPECT_EQ(s.unten, -20);
    EXPECT_NEAR(s.oben, 50 - std::sqrt(1875.0), 1e-9);
    ASSERT_EQ(s.ebenen[AbzwUmriss].zuege.size(), 1u);
    const SchablonenZug& u = s.ebenen[AbzwUmriss].zuege[0];
    EXPECT_EQ(u.front().x, 0);
    EXPECT_EQ(u.front().y, -20);
    EXPECT_EQ(u.back().x, 0);
    EXPECT_EQ(u.back().y, -20);
    ASSERT_EQ(s.ebenen[AbzwHilfslinien].zuege.size(), 4u);
    for (int q = 1; q < 4; ++q) {
        const SchablonenZug& l = s.ebenen[AbzwHilfslinien].zuege[static_cast<std::size_t>(q)];
        EXPECT_NEAR(l[0].x, Pi * 50 * q / 4, 1e-9);
        EXPECT_EQ(l[0].y, -20);
        // The cut at 90 and 270 degrees lies on Y = 0, at 180 as high as at the seam.
        EXPECT_NEAR(l[1].y, q == 2 ? s.oben : 0, 1e-9) << q;
    }
}

// The hole's outline closed, the area beyond it by 15 mm and reaching the
// main pipe's top line; the axis's cross where the branch axis pierces it.
TEST(AbzweigSchablone, Loch)
{
    // Beta 45, e 10: the hole lies off the top line and off u = 0.
    const AbzwMasse m{100, 50, 0, 45, 10};
    const Vollschablone s = LochSchablone(m);
    ASSERT_EQ(s.ebenen[AbzwUmriss].zuege.size(), 1u);
    const SchablonenZug& u = s.ebenen[AbzwUmriss].zuege[0];
    EXPECT_EQ(u.front().x, u.back().x);
    EXPECT_EQ(u.front().y, u.back().y);
    const AbzwKennwerte k = AbzwKennwerteBerechnen(m);
    EXPECT_NEAR(s.links, static_cast<double>(k.uMin) - 15, 1e-3);
    EXPECT_NEAR(s.rechts, static_cast<double>(k.uMax) + 15, 1e-3);
    EXPECT_NEAR(s.unten, static_cast<double>(k.sMin) - 15, 1e-9);
    EXPECT_NEAR(s.oben, static_cast<double>(k.sMax) + 15, 1e-9);
    // The axis pierces the main pipe at s = R asin(e / R), u = sqrt(R^2 - e^2) cot Beta.
    ASSERT_EQ(s.ebenen[AbzwMarken].zuege.size(), 2u);
    EXPECT_NEAR(s.ebenen[AbzwMarken].zuege[0][0].x + 5, std::sqrt(2500.0 - 100), 1e-9);
    EXPECT_NEAR(s.ebenen[AbzwMarken].zuege[0][0].y, 50 * std::asin(0.2), 1e-9);
    ASSERT_EQ(s.ebenen[AbzwHilfslinien].zuege.size(), 2u);
    EXPECT_EQ(s.ebenen[AbzwHilfslinien].zuege[0][0].y, 0);
    // The offset beyond the bore: the hole lies wholly on one side of the top
    // line, and the area still reaches it.
    const Vollschablone weit = LochSchablone({100, 30, 0, 90, 30});
    EXPECT_EQ(weit.unten, -15);
}

// Values that do not hold: nothing to print.
TEST(AbzweigSchablone, Ungueltig)
{
    for (const AbzwMasse& m : {AbzwMasse{100, 120, 0, 90, 0}, AbzwMasse{0, 0, 0, 90, 0}}) {
        EXPECT_TRUE(AbzweigSchablone(m).ebenen.empty());
        EXPECT_TRUE(LochSchablone(m).ebenen.empty());
        EXPECT_FALSE(SchablonePlanen(AbzweigSchablone(m), Breite, Hoehe).druckbar());
    }
}

constexpr double ProMm600 = 600 / 25.4;

// All sheets of a plan, recorded at 600 dpi.
std::vector<Aufzeichnung> Blaetter(const Vollschablone& s, const SchablonenPlan& p)
{
    std::vector<Aufzeichnung> r;
    for (int reihe = 0; reihe < static_cast<int>(p.reihen); ++reihe)
        for (int spalte = 0; spalte < static_cast<int>(p.spalten); ++spalte) {
            r.emplace_back(static_cast<int>(p.blattBreite * ProMm600),
                           static_cast<int>(p.blattHoehe * ProMm600));
            SchablonenBlatt(r.back(), Papier{ProMm600, ProMm600, false}, s, p, reihe, spalte, "D 300");
        }
    return r;
}

// The check bar: the widest black fill of the sheet, 100 mm to 0.2 mm.
TEST(AbzweigSchablone, PruefbalkenHundertMillimeter)
{
    const Vollschablone s = AbzweigSchablone({300, 200, 3, 60, 20});
    const SchablonenPlan p = SchablonePlanen(s, Breite, Hoehe);
    ASSERT_TRUE(p.druckbar());
    ASSERT_GT(p.blaetter(), 1);
    for (const Aufzeichnung& a : Blaetter(s, p)) {
        int breitest = 0;
        for (const auto& f : a.von(Art::FillRect))
            breitest = std::max(breitest, f.p[2] - f.p[0]);
        EXPECT_NEAR(breitest / ProMm600, 100, 0.2);
        EXPECT_NE(a.text("100 mm"), nullptr);
    }
}

// Taped together (each sheet laid onto its neighbour's dashed line, one step
// of the window less the overlap further on), the branch's outline runs from
// the left end edge to the right one over pi d, to 0.3 mm.
TEST(AbzweigSchablone, ZusammengeklebtPiD)
{
    const AbzwMasse m{300, 200, 0, 90, 0};
    const Vollschablone s = AbzweigSchablone(m);
    const SchablonenPlan p = SchablonePlanen(s, Breite, Hoehe);
    ASSERT_EQ(p.reihen, 1);
    ASSERT_GE(p.spalten, 3);
    const int schritt = static_cast<int>(std::lround((p.fensterBreite - SchabloneUeberlappung) * ProMm600));
    int links = 1 << 30, rechts = -(1 << 30);
    const auto blaetter = Blaetter(s, p);
    for (std::size_t spalte = 0; spalte < blaetter.size(); ++spalte)
        for (const auto& z : blaetter[spalte].schritte)
            if ((z.art == Art::MoveTo || z.art == Art::LineTo) && z.pen.farbe == clBlack &&
                z.pen.stil == StiftStil::Solid && z.pen.breite == std::lround(SchabloneLinie * ProMm600)) {
                const int x = z.p[0] + static_cast<int>(spalte) * schritt;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    EXPECT_NEAR((rechts - links) / ProMm600, Pi * 200, 0.3);
    // Each sheet names itself.
    for (std::size_t i = 0; i < blaetter.size(); ++i)
        EXPECT_NE(blaetter[i].text(SchablonenBlattName(1, static_cast<int>(i) + 1)), nullptr) << i;
}

} // namespace
