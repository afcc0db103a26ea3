// The polygon drawing and its sketch, read from the recording canvas.
#include "modules/polygon/vieleckzeichnung.h"

#include <gtest/gtest.h>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

// The paint box is 377 x 329: the centre is (188, 164).
constexpr int CX = 188, CY = 164;

// Runs Paint_nEcke on a fresh recording canvas and returns the recording, so tests compare drawing
// steps instead of pixels. A missing angle is passed as nullopt, because 0 is a valid one; without
// papier the figure has its screen size.
Aufzeichnung Zeichne(long double n, std::optional<long double> chi, const Papier* papier = nullptr)
{
    Aufzeichnung a;
    EckFigur f;
    f.anzahl = n;
    f.chi = chi;
    Paint_nEcke(a, f, papier);
    return a;
}

// The lines drawn with a pen of that colour, as (from, to) pairs.
struct Linie {
    int x1, y1, x2, y2;
    friend bool operator==(const Linie&, const Linie&) = default;
};
// Follows the pen through the recording. Each LineTo starts where the previous step ended, so the
// position has to be carried along for lines of other colours too; otherwise the first line after
// a change of colour would get a wrong start.
std::vector<Linie> Linien(const Aufzeichnung& a, Farbe farbe)
{
    std::vector<Linie> r;
    int x = 0, y = 0;
    for (const auto& s : a.schritte) {
        if (s.art == Art::MoveTo) {
            x = s.p[0];
            y = s.p[1];
        } else if (s.art == Art::LineTo) {
            if (s.pen.farbe == farbe)
                r.push_back({x, y, s.p[0], s.p[1]});
            x = s.p[0];
            y = s.p[1];
        }
    }
    return r;
}

TEST(PolygonZeichnung, DreieckMitErstemEckObenUndGruenemRadius)
{
    const Aufzeichnung a = Zeichne(3, 90);

    ASSERT_FALSE(a.schritte.empty());
    EXPECT_EQ(a.schritte.front().art, Art::FillRect);
    EXPECT_EQ(a.schritte.front().brush.farbe, clSilver);

    const auto rot = Linien(a, clRed);
    ASSERT_EQ(rot.size(), 3u);
    // First corner straight above the centre, then 210 and 330 degrees, closed.
    EXPECT_EQ(rot[0], (Linie{CX, CY - 145, 62, 236}));
    // At 210 degrees x is 188 - 125.57 = 62.43 and y is 164 + 72.5 = 236.5, both truncated. The
    // sine is subtracted because y grows downwards on the canvas.
    EXPECT_EQ(rot[1], (Linie{62, 236, 313, 236}));
    EXPECT_EQ(rot[2], (Linie{313, 236, CX, CY - 145}));
    for (const auto& s : a.von(Art::LineTo))
        if (s.pen.farbe == clRed) {
            EXPECT_EQ(s.pen.breite, 1);
        }

    const auto gruen = Linien(a, clGreen);
    // The radius to the first corner is green when it lies on an axis, as at 90 degrees, and black
    // otherwise.
    ASSERT_EQ(gruen.size(), 1u);
    EXPECT_EQ(gruen[0], (Linie{CX, CY, CX, CY - 145}));
}

TEST(PolygonZeichnung, SchraegerRadiusIstSchwarz)
{
    const Aufzeichnung a = Zeichne(4, 45);
    EXPECT_TRUE(Linien(a, clGreen).empty());
    const auto schwarz = Linien(a, clBlack);
    ASSERT_EQ(schwarz.size(), 1u);
    // 145 * sin 45 = 102.53: the sum is truncated, so the corner lies at y 61.
    EXPECT_EQ(schwarz[0], (Linie{CX, CY, 290, 61}));
}

TEST(PolygonZeichnung, AchsenUndBeschriftung)
{
    const Aufzeichnung a = Zeichne(6, 0);
    const auto blau = Linien(a, clBlue);
    ASSERT_EQ(blau.size(), 2u);
    // The axes reach 20 pixels beyond the corner radius of 145, hence 165 on both sides.
    EXPECT_EQ(blau[0], (Linie{CX - 165, CY, CX + 165, CY}));
    EXPECT_EQ(blau[1], (Linie{CX, CY - 165, CX, CY + 165}));
    for (const auto& s : a.von(Art::LineTo))
        if (s.pen.farbe == clBlue) {
            EXPECT_EQ(s.pen.stil, StiftStil::Dash);
        }

    const Zeichenschritt* x = a.text("X+");
    const Zeichenschritt* y = a.text("Y+");
    // text() hands back a pointer, so the test must stop here before a missing label is
    // dereferenced.
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->p[0], CX + 153);
    EXPECT_EQ(x->p[1], CY);
    EXPECT_EQ(y->p[0], CX + 2);
    EXPECT_EQ(y->p[1], CY - 163);
    EXPECT_EQ(x->font.name, "Arial");
    EXPECT_EQ(x->font.punkte, 12);
    EXPECT_TRUE(x->font.fett);
    EXPECT_EQ(x->font.farbe, clBlue);
    EXPECT_EQ(Linien(a, clGreen).size(), 1u); // chi 0 lies on the axis
}

struct AusserhalbFall {
    const char* name;
    long double n;
    std::optional<long double> chi;
};

class PolygonAusserhalb : public ::testing::TestWithParam<AusserhalbFall> {};

// Outside 3 to 600 corners or -90 to 90 degrees not even the background is filled. The page
// depends on this to keep its last picture while an angle is typed. A count of 2 is refused,
// whereas 0 counts as an empty field and draws a hexagon.
TEST_P(PolygonAusserhalb, ZeichnetNichts)
{
    const Aufzeichnung a = Zeichne(GetParam().n, GetParam().chi);
    EXPECT_TRUE(a.schritte.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, PolygonAusserhalb,
                         ::testing::Values(AusserhalbFall{"ChiMinus95", 6, -95},
                                           AusserhalbFall{"Chi91", 6, 91}, AusserhalbFall{"ZweiEcken", 2, 0},
                                           AusserhalbFall{"Ecken601", 601, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonZeichnung, OhneWerteSechseckBeiDreissigGrad)
{
    // An empty count gives 6, an empty angle 30.
    const Aufzeichnung a = Zeichne(0, std::nullopt);
    // The angle has to be 30 here: at 0 degrees the first corner would lie at x 333 and y 164.
    const auto rot = Linien(a, clRed);
    ASSERT_EQ(rot.size(), 6u);
    EXPECT_EQ(rot[0].x1, 313); // 188 + 145 cos 30 = 313.57
    EXPECT_EQ(rot[0].y1, 91);  // trunc(164 - 72.5)
}

TEST(PolygonZeichnung, AufPapierVierzigMillimeterUmFuenfundfuenfzig)
{
    // 300 dots per inch across, twice that down: circles stay round by k = 2.
    const Papier papier{11.811, 23.622};
    const Aufzeichnung a = Zeichne(3, 90, &papier);
    // Paper is not cleared, unlike the paint box, where the fill is the first step.
    EXPECT_TRUE(a.von(Art::FillRect).empty());
    const int cx = 649, cy = 1299; // trunc(55 * 11.811), trunc(55 * 23.622)
    const int p = 472;             // trunc(145 * 11.811 * 40 / 145)
    const auto rot = Linien(a, clRed);
    ASSERT_EQ(rot.size(), 3u);
    EXPECT_EQ(rot[0].x1, cx);
    EXPECT_EQ(rot[0].y1, cy - 2 * p); // the vertical radius times k
    for (const auto& s : a.von(Art::LineTo))
        if (s.pen.farbe == clRed) {
            EXPECT_EQ(s.pen.breite, 3);
        }
    // One screen pixel becomes 11.811 * 40 / 145 = 3.258 across and twice that, 6.516, down. The
    // overhang of 20 is therefore 65 and 130, and the label's 18 become 117.
    const auto blau = Linien(a, clBlue);
    ASSERT_EQ(blau.size(), 2u);
    EXPECT_EQ(blau[0], (Linie{cx - 65 - p, cy, cx + p + 65, cy})); // trunc(sx * 20)
    EXPECT_EQ(blau[1], (Linie{cx, cy - 130 - 2 * p, cx, cy + 2 * p + 130}));
    const Zeichenschritt* y = a.text("Y+");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->p[0], cx + 6);           // trunc(sx * 2)
    EXPECT_EQ(y->p[1], cy - 2 * p - 117); // trunc(sy * 18)
}

// The sketch has fixed values: a hexagon in a circle of radius 100 with its first corner at 40
// degrees, and its inner circle of 100 cos 30 = 86.6.
TEST(PolygonSkizze, InnkreisUndErstesEck)
{
    Aufzeichnung a;
    Paint_nKoordinaten(a, 377, 329);
    const int cx = 178, cy = 121;
    const auto kreise = a.von(Art::Ellipse);
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(kreise[0].pen.farbe, clGray);
    EXPECT_EQ(kreise[0].p[0], cx - 100);
    EXPECT_EQ(kreise[1].pen.farbe, clOlive);
    EXPECT_EQ(kreise[1].p[0], cx - 86); // the inner radius truncates to 86
    EXPECT_EQ(kreise[1].p[3], cy + 86);

    const Zeichenschritt* d = a.text("D");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->p[0], cx - 7);
    EXPECT_EQ(d->p[1], cy + 126);
    ASSERT_TRUE(a.text("d - oder Schlüsselweite"));

    // The first corner at 40 degrees: (178 + 76.6, 121 - 64.3).
    const Zeichenschritt* eck = a.text("Erstes Eck");
    ASSERT_TRUE(eck);
    // The corner is truncated to (254, 56) first, and the label's offset counts from there.
    EXPECT_EQ(eck->p[0], 254 - 10);
    EXPECT_EQ(eck->p[1], 56 - 24);
    EXPECT_EQ(eck->font.farbe, clRed);

    const auto rot = Linien(a, clRed);
    ASSERT_EQ(rot.size(), 6u);
    // The sixth side ends at the first corner again, so the outline is closed.
    EXPECT_EQ(rot[5].x2, 254);
    EXPECT_EQ(rot[5].y2, 56);
    for (const auto& s : a.von(Art::LineTo))
        if (s.pen.farbe == clRed) {
            EXPECT_EQ(s.pen.breite, 2);
        }

    const auto boegen = a.von(Art::Arc);
    ASSERT_EQ(boegen.size(), 2u);
    EXPECT_EQ(boegen[0].p[4], cx + 50);
    EXPECT_EQ(boegen[0].p[6], cx + 38); // trunc(cos 40 * 50 + cx)
    // 50 sin 40 = 32.14, and y must be 121 - 32 = 89. Truncating the difference 88.86 would give
    // 88, so this point is not cut like the corner above, where 56.7 becomes 56.
    EXPECT_EQ(boegen[0].p[7], cy - 32);
    EXPECT_EQ(boegen[1].pen.farbe, clWhite);
}

} // namespace
