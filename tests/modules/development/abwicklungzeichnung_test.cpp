// The development curve on screen and on paper and the help sketch, read from
// the recording canvas.
#include "modules/development/abwicklungzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

struct Punkt {
    int x, y;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

Aufzeichnung Kurve(double alpha, int n, int breite = 617, int hoehe = 340, const Papier* papier = nullptr)
{
    Aufzeichnung a(breite, hoehe);
    ZeichneAbwicklung(a, alpha, n, breite, hoehe, papier);
    return a;
}

// The outline: the point of each MoveTo and LineTo in red, in order.
std::vector<Punkt> Umriss(const Aufzeichnung& a)
{
    std::vector<Punkt> r;
    for (const auto& s : a.schritte)
        if ((s.art == Art::MoveTo || s.art == Art::LineTo) && s.pen.farbe == clRed)
            r.push_back({s.p[0], s.p[1]});
    return r;
}

int Breite(const std::vector<Punkt>& u)
{
    const auto [l, r] = std::minmax_element(u.begin(), u.end(), [](Punkt a, Punkt b) { return a.x < b.x; });
    return r->x - l->x;
}

int Hoehe(const std::vector<Punkt>& u)
{
    const auto [o, t] = std::minmax_element(u.begin(), u.end(), [](Punkt a, Punkt b) { return a.y < b.y; });
    return t->y - o->y;
}

// On the design size the curve keeps its nominal size, 2 pi 80 wide and 160
// high, centred: the base line from right to left, the left edge up to half the
// height, the cut line, the right edge back down.
TEST(AbwicklungZeichnung, NennGroesseMittig)
{
    const Aufzeichnung a = Kurve(45, 16);
    ASSERT_FALSE(a.schritte.empty());
    EXPECT_EQ(a.schritte.front().art, Art::FillRect);
    EXPECT_EQ(a.schritte.front().brush.farbe, clSilver);
    EXPECT_EQ(a.schritte.front().p[2], 616);
    EXPECT_EQ(a.schritte.front().p[3], 339);

    const auto u = Umriss(a);
    ASSERT_EQ(u.size(), 1u + 1u + 16u + 1u); // MoveTo, base line, 16 points, right edge
    // (616 - 502.65) / 2 = 56.7 and 56.7 + 502.65 = 559.3; (339 + 160) / 2 = 249.5.
    EXPECT_EQ(u[0], (Punkt{559, 249}));
    EXPECT_EQ(u[1], (Punkt{56, 249}));
    EXPECT_EQ(u[2], (Punkt{56, 169}));   // left edge: half the height
    EXPECT_EQ(u[17], (Punkt{559, 169})); // N16 at the same height
    EXPECT_EQ(u[18], (Punkt{559, 249})); // right edge
    EXPECT_EQ(Breite(u), 503);
    EXPECT_NEAR(Hoehe(u), 160, 1);
    for (const auto& s : a.schritte)
        if (s.art == Art::LineTo) {
            EXPECT_EQ(s.pen.breite, 1);
            EXPECT_EQ(s.pen.stil, StiftStil::Solid);
        }
}

struct GroessenFall {
    const char* name;
    double alpha;
    int n, breite, hoehe;
    int kurvenBreite, kurvenHoehe; // in pixels, +-1
};

void PrintTo(const GroessenFall& f, std::ostream* os)
{
    *os << f.name;
}

class AbwicklungGroesse : public ::testing::TestWithParam<GroessenFall> {};

TEST_P(AbwicklungGroesse, Massstab)
{
    const GroessenFall& f = GetParam();
    const auto u = Umriss(Kurve(f.alpha, f.n, f.breite, f.hoehe));
    EXPECT_NEAR(Breite(u), f.kurvenBreite, 1);
    EXPECT_NEAR(Hoehe(u), f.kurvenHoehe, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungGroesse, ::testing::Values(
    // 80 degrees: 160 tan 80 = 907.4 does not fit 339; k = 339 / 907.4 = 0.374 for both axes.
    GroessenFall{"AchtzigGradSchrumpft", 80, 16, 617, 340, 188, 339},
    // A larger box never enlarges the curve beyond its nominal size.
    GroessenFall{"GrosseBoxVergroessertNicht", 45, 16, 1200, 800, 503, 160},
    // Too narrow a box shrinks by the width.
    GroessenFall{"SchmaleBox", 45, 16, 252, 340, 251, 80}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Six points: five straight pieces of the cut line between the two edges.
TEST(AbwicklungZeichnung, SechsPunkteFuenfStuecke)
{
    const auto u = Umriss(Kurve(45, 6));
    ASSERT_EQ(u.size(), 1u + 1u + 6u + 1u);
    EXPECT_EQ(u[2].x, u[1].x); // left edge
    EXPECT_EQ(u[7].x, u[8].x); // right edge
}

struct EndeFall {
    const char* name;
    double alpha;
    int n;
    double pxX, pxY; // 0: on screen
};

void PrintTo(const EndeFall& f, std::ostream* os)
{
    *os << f.name;
}

class AbwicklungBisZumEnde : public ::testing::TestWithParam<EndeFall> {};

// The lowest point lies exactly on the base line, whatever the scale: the curve
// never stops at three quarters, the right edge is always drawn (and on paper
// the axis marks).
TEST_P(AbwicklungBisZumEnde, RechteKanteGezeichnet)
{
    const EndeFall& f = GetParam();
    const Papier p{f.pxX, f.pxY};
    const Aufzeichnung a = Kurve(f.alpha, f.n, 617, 340, f.pxX > 0 ? &p : nullptr);
    const auto u = Umriss(a);
    const int punkte = f.pxX > 0 ? f.n + 1 : f.n;
    const int marken = f.pxX > 0 ? 3 : 0; // on paper: the axis marks follow
    ASSERT_EQ(u.size(), static_cast<std::size_t>(punkte + 3 + marken));
    EXPECT_EQ(u[static_cast<std::size_t>(punkte + 2)], u.front()); // back at the right end of the base line
    if (f.pxX > 0) {
        EXPECT_NE(a.text("X"), nullptr);
        EXPECT_NE(a.text("Y"), nullptr);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungBisZumEnde, ::testing::Values(
    // A point falls on 270 degrees and the curve is shrunk: with the height taken
    // as a double, these ended at three quarters.
    EndeFall{"Neun65Grad", 65, 9, 0, 0},
    EndeFall{"Siebenunddreissig70Grad", 70, 37, 0, 0},
    EndeFall{"Dreihunderteinundsechzig80Grad", 80, 361, 0, 0},
    EndeFall{"Papier45Grad", 45, 150, 11.81, 11.81},
    EndeFall{"PapierUngleich", 60, 120, 23.622, 11.811}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// On paper at 300 dpi: the base line from 20 mm to 20 + 2 pi 12.73 mm at 60 mm
// from the top, pen width 4, the curve from about 34.5 mm to 60 mm, and the
// two axis marks of 10 mm at its left end.
TEST(AbwicklungZeichnung, AufPapier)
{
    const Papier p{11.81, 11.81};
    const Aufzeichnung a = Kurve(45, 150, 0, 0, &p);
    ASSERT_FALSE(a.schritte.empty());
    EXPECT_NE(a.schritte.front().art, Art::FillRect); // nothing is cleared on paper
    const auto u = Umriss(a);
    EXPECT_EQ(u[0], (Punkt{1180, 708}));
    EXPECT_EQ(u[1], (Punkt{236, 708}));
    const int oben = std::min_element(u.begin(), u.end(), [](Punkt x, Punkt y) { return x.y < y.y; })->y;
    EXPECT_NEAR(oben / 11.81, 34.5, 0.1);
    for (const auto& s : a.schritte)
        if (s.art == Art::LineTo) {
            EXPECT_EQ(s.pen.breite, 4);
        }

    const Zeichenschritt* y = a.text("Y");
    const Zeichenschritt* x = a.text("X");
    ASSERT_TRUE(x && y);
    EXPECT_EQ(y->p[0], 236 - 17);
    EXPECT_EQ(y->p[1], 708 + 118);
    EXPECT_EQ(x->p[0], 236 - 153);
    EXPECT_EQ(x->p[1], 708 - 35);
    EXPECT_EQ(x->font.name, "Arial");
    EXPECT_EQ(x->font.punkte, 12);
    EXPECT_TRUE(x->font.fett);
    EXPECT_EQ(x->font.farbe, clRed);
    // The marks: 10 mm down from the left end of the base line, then 10 mm to its left.
    const Zeichenschritt& letzte = a.schritte.back();
    EXPECT_EQ(letzte.art, Art::LineTo);
    EXPECT_EQ(letzte.p[0], 117); // Trunc(236 - 118.1)
    EXPECT_EQ(letzte.p[1], 708);
}

// The help sketch on its box of 361 x 345: centre (180, 172), R = 75.
TEST(AbwicklungZeichnung, Hilfsskizze)
{
    Aufzeichnung a(361, 345);
    ZeichneHilfeAbwicklung(a, 361, 345);
    ASSERT_FALSE(a.schritte.empty());
    const Zeichenschritt& grund = a.schritte.front();
    EXPECT_EQ(grund.art, Art::FillRect);
    EXPECT_EQ(grund.brush.farbe, clSilver);
    EXPECT_EQ(grund.p[2], 361);
    EXPECT_EQ(grund.p[3], 345);

    struct Text {
        const char* text;
        int x, y;
        Farbe farbe;
    };
    for (const Text& t : {Text{"Ø  Durchmesser", 124, 255, clGray}, Text{"Höhe", 54, 113, clPurple},
                          Text{"Alpha", 144, 80, clTeal}}) {
        const Zeichenschritt* s = a.text(t.text);
        ASSERT_NE(s, nullptr) << t.text;
        EXPECT_EQ(s->p[0], t.x) << t.text;
        EXPECT_EQ(s->p[1], t.y) << t.text;
        EXPECT_EQ(s->font.farbe, t.farbe) << t.text;
        EXPECT_EQ(s->font.name, "Times New Roman");
        EXPECT_EQ(s->font.punkte, 12);
    }
    EXPECT_EQ(clPurple, (Farbe{128, 0, 128}));

    // The angle's arc: a circle of 90 around the high corner (105, 77), from the
    // cut down to the horizontal.
    const auto boegen = a.von(Art::Arc);
    ASSERT_EQ(boegen.size(), 1u);
    const int bogen[8] = {15, -13, 195, 167, 192, 134, 195, 77};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(boegen[0].p[i], bogen[i]) << i;
    EXPECT_EQ(boegen[0].pen.farbe, clTeal);

    // The axis dash-dotted in blue; the cylinder in red, width 2, its left edge 20 higher.
    bool achse = false;
    std::vector<Punkt> zylinder;
    for (const auto& s : a.schritte) {
        if (s.art == Art::LineTo && s.pen.farbe == clBlue) {
            achse = s.pen.stil == StiftStil::DashDot && s.p[0] == 180 && s.p[1] == 172 - 105;
        }
        if (s.pen.farbe == clRed && (s.art == Art::MoveTo || s.art == Art::LineTo)) {
            EXPECT_EQ(s.pen.breite, 2);
            zylinder.push_back({s.p[0], s.p[1]});
        }
    }
    EXPECT_TRUE(achse);
    const std::vector<Punkt> erwartet{{105, 77}, {105, 247}, {255, 247}, {255, 172}, {105, 77}};
    EXPECT_EQ(zylinder, erwartet);
}

} // namespace
