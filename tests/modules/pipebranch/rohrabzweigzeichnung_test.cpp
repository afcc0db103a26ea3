// The pipe branch's figures read from the recording canvas: where the drawing
// view puts the unrolled cut, its quarter lines and the hole, and which
// quantity the sketch shows in red.
#include "modules/pipebranch/rohrabzweigzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;
constexpr double Pi = std::numbers::pi;

struct Punkt {
    int x, y;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// The points of the MoveTo and LineTo steps drawn in a colour with a style, in order.
std::vector<Punkt> Zug(const Aufzeichnung& a, Farbe farbe, StiftStil stil = StiftStil::Solid)
{
    std::vector<Punkt> r;
    for (const auto& s : a.schritte)
        if ((s.art == Art::MoveTo || s.art == Art::LineTo) && s.pen.farbe == farbe && s.pen.stil == stil)
            r.push_back({s.p[0], s.p[1]});
    return r;
}

// The tee D 100, d 50 on the design size 617 x 340: the branch fills the
// width (576 pixels for pi d = 157.08 mm, 3.667 pixels a mm), its lowest cut
// point at the side (90 degrees) on the dashed line Y = 0, its highest at the
// seam 6.699 mm above; the base line 20 mm below Y = 0.
TEST(RohrabzweigZeichnung, AbzweigInDerAnsicht)
{
    const AbzwMasse m{100, 50, 0, 90, 0};
    Aufzeichnung a(617, 340);
    ZeichneRohrabzweig(a, m, 617, 340);
    ASSERT_FALSE(a.schritte.empty());
    EXPECT_EQ(a.schritte.front().art, Art::FillRect);
    EXPECT_EQ(a.schritte.front().brush.farbe, clSilver);

    const AbzwAnsicht v = AbzwAnsichtPlanen(m, 617, 340);
    const double k = 576 / (Pi * 50);
    EXPECT_NEAR(v.abzweig.k, k, 1e-12);
    EXPECT_NEAR(v.abzweig.x0, 20, 1e-9);

    const auto rot = Zug(a, clRed);
    const int links = static_cast<int>(v.abzweig.x0), rechts = static_cast<int>(v.abzweig.x0 + Pi * 50 * k);
    const int null = static_cast<int>(v.abzweig.y0);
    const int basis = static_cast<int>(v.abzweig.y0 + 20 * k);
    // The base line from right to left, up the left edge to the seam's height.
    ASSERT_GE(rot.size(), 4u);
    EXPECT_EQ(rot[0], (Punkt{rechts, basis}));
    EXPECT_EQ(rot[1], (Punkt{links, basis}));
    const int naht = static_cast<int>(v.abzweig.y0 - (50 - std::sqrt(1875.0)) * k);
    EXPECT_EQ(rot[2], (Punkt{links, naht}));
    // The branch's outline: between the seam's height and Y = 0.
    const auto abzweigEnde = std::find(rot.begin() + 3, rot.end(), Punkt{rechts, basis});
    ASSERT_NE(abzweigEnde, rot.end());
    int hoechst = 1 << 30, tiefst = -1;
    for (auto p = rot.begin() + 2; p != abzweigEnde; ++p) {
        hoechst = std::min(hoechst, p->y);
        tiefst = std::max(tiefst, p->y);
    }
    EXPECT_EQ(hoechst, naht);
    EXPECT_EQ(tiefst, null);

    // The dashed line Y = 0 and the three quarter lines from the base line up to the cut.
    const auto grau = Zug(a, clGray, StiftStil::Dash);
    ASSERT_EQ(grau.size(), 8u);
    EXPECT_EQ(grau[0], (Punkt{links, null}));
    EXPECT_EQ(grau[1], (Punkt{rechts, null}));
    for (int q = 1; q < 4; ++q) {
        const int x = static_cast<int>(v.abzweig.x0 + Pi * 50 * q / 4 * k);
        EXPECT_EQ(grau[2 * q], (Punkt{x, basis})) << q;
        EXPECT_EQ(grau[2 * q + 1], (Punkt{x, q == 2 ? naht : null})) << q;
    }
    for (const char* t : {"0°", "90°", "180°", "270°", "360°"})
        EXPECT_NE(a.text(t), nullptr) << t;
}

// The hole of the same tee: 50 mm along the main pipe, 52.36 mm round it,
// closed, with the top line and the axis's point in its middle.
TEST(RohrabzweigZeichnung, LochInDerAnsicht)
{
    const AbzwMasse m{100, 50, 0, 90, 0};
    Aufzeichnung a(617, 340);
    ZeichneRohrabzweig(a, m, 617, 340);
    const AbzwAnsicht v = AbzwAnsichtPlanen(m, 617, 340);
    const auto rot = Zug(a, clRed);
    const auto ende = std::find(rot.begin() + 3, rot.end(),
                                Punkt{static_cast<int>(v.abzweig.x0 + Pi * 50 * v.abzweig.k),
                                      static_cast<int>(v.abzweig.y0 + 20 * v.abzweig.k)});
    ASSERT_NE(ende, rot.end());
    const std::vector<Punkt> loch(ende + 1, rot.end());
    ASSERT_GE(loch.size(), 17u);
    EXPECT_EQ(loch.front(), loch.back());
    const auto [l, r] =
        std::minmax_element(loch.begin(), loch.end(), [](Punkt p, Punkt q) { return p.x < q.x; });
    const auto [o, u] =
        std::minmax_element(loch.begin(), loch.end(), [](Punkt p, Punkt q) { return p.y < q.y; });
    EXPECT_NEAR(r->x - l->x, 50 * v.loch.k, 1.01);
    EXPECT_NEAR(u->y - o->y, 100 * std::asin(0.5) * v.loch.k, 1.01);
    EXPECT_GE(o->y, v.teilung);
    EXPECT_LE(u->y, 339);
    // The hole fills the height of its part: 339 - 20 at the bottom.
    EXPECT_NEAR(u->y, 339 - 20, 1);

    // The top line s = 0 across the middle, the axis's cross on it.
    const auto blau = Zug(a, clBlue, StiftStil::DashDot);
    ASSERT_EQ(blau.size(), 4u);
    EXPECT_EQ(blau[0].y, blau[1].y);
    EXPECT_NEAR(blau[0].y, (o->y + u->y) / 2.0, 1);
    EXPECT_EQ(blau[2].x, blau[3].x);
    EXPECT_NEAR(blau[2].x, (l->x + r->x) / 2.0, 1);
}

// Values that do not hold: the box only.
TEST(RohrabzweigZeichnung, UngueltigNurDerGrund)
{
    for (const AbzwMasse& m : {AbzwMasse{100, 120, 0, 90, 0}, AbzwMasse{100, 50, 0, 90, 30},
                               AbzwMasse{0, 0, 0, 90, 0}, AbzwMasse{100, 50, 25, 90, 0}}) {
        Aufzeichnung a(617, 340);
        ZeichneRohrabzweig(a, m, 617, 340);
        ASSERT_EQ(a.schritte.size(), 1u);
        EXPECT_EQ(a.schritte[0].art, Art::FillRect);
    }
}

struct Hervorhebung {
    const char* name;
    std::optional<AbzwFeld> feld;
    const char* text; // its label in the sketch
};

void PrintTo(const Hervorhebung& h, std::ostream* os)
{
    *os << h.name;
}

class RohrabzweigSkizze : public ::testing::TestWithParam<Hervorhebung> {};

// The quantity being entered is red, its dimension drawn thicker; every other one keeps its colour.
TEST_P(RohrabzweigSkizze, GroesseInRot)
{
    const Hervorhebung& h = GetParam();
    Aufzeichnung a(361, 345);
    ZeichneHilfeRohrabzweig(a, 361, 345, h.feld, nullptr);
    for (const char* t : {"D", "d", "t", "Beta", "e"}) {
        const Zeichenschritt* s = a.text(t);
        ASSERT_NE(s, nullptr) << t;
        EXPECT_EQ(s->font.farbe == clRed, h.text && std::string(t) == h.text) << t;
    }
    int rot = 0;
    for (const auto& s : a.schritte)
        if ((s.art == Art::LineTo || s.art == Art::Arc) && s.pen.farbe == clRed) {
            ++rot;
            EXPECT_EQ(s.pen.breite, 2);
        }
    EXPECT_EQ(rot == 0, !h.feld.has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Felder, RohrabzweigSkizze, ::testing::Values(
    Hervorhebung{"Keine", std::nullopt, nullptr},
    Hervorhebung{"D", AbzwFeld::D, "D"},
    Hervorhebung{"d", AbzwFeld::d, "d"},
    Hervorhebung{"t", AbzwFeld::t, "t"},
    Hervorhebung{"Beta", AbzwFeld::Beta, "Beta"},
    Hervorhebung{"e", AbzwFeld::e, "e"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// On screen centred in a larger box; on paper at 0.22 mm a unit from (15 mm, 22 mm).
TEST(RohrabzweigSkizze, LageAufSchirmUndPapier)
{
    auto hauptrohrOben = [](const Aufzeichnung& a) {
        // The first black line: the main pipe's upper edge, from x 20 to 340 at y 170.
        for (std::size_t i = 0; i + 1 < a.schritte.size(); ++i)
            if (a.schritte[i].art == Art::MoveTo && a.schritte[i + 1].pen.farbe == clBlack)
                return std::pair{Punkt{a.schritte[i].p[0], a.schritte[i].p[1]},
                                 Punkt{a.schritte[i + 1].p[0], a.schritte[i + 1].p[1]}};
        return std::pair{Punkt{}, Punkt{}};
    };
    Aufzeichnung schirm(461, 445);
    ZeichneHilfeRohrabzweig(schirm, 461, 445, std::nullopt, nullptr);
    EXPECT_EQ(schirm.schritte.front().art, Art::FillRect);
    EXPECT_EQ(hauptrohrOben(schirm), (std::pair{Punkt{70, 220}, Punkt{390, 220}}));

    const Papier papier{11.811, 11.811, false};
    Aufzeichnung blatt(2480, 3508);
    ZeichneHilfeRohrabzweig(blatt, 0, 0, std::nullopt, &papier);
    EXPECT_NE(blatt.schritte.front().art, Art::FillRect);
    const double k = 0.22 * 11.811;
    EXPECT_EQ(
        hauptrohrOben(blatt),
        (std::pair{Punkt{static_cast<int>(15 * 11.811 + 20 * k), static_cast<int>(22 * 11.811 + 170 * k)},
                   Punkt{static_cast<int>(15 * 11.811 + 340 * k), static_cast<int>(22 * 11.811 + 170 * k)}}));
    for (const auto& s : blatt.schritte)
        if (s.art == Art::LineTo && s.pen.farbe == clBlack && s.pen.stil == StiftStil::Solid) {
            EXPECT_GE(s.pen.breite, 2);
        }
}

} // namespace
