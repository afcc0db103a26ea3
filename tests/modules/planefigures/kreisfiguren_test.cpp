// The four plane figures on the recording canvas: what is red, what is filled,
// and circles that stay circular on paper.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "drawing/aufzeichnung.h"
#include "drawing/papier.h"
#include "modules/planefigures/kreisfiguren.h"

namespace {

// Draws circle, annulus, rectangle and parallelogram onto a recording canvas and compares the
// recorded steps with coordinates, pens and colours worked out by hand. Linie and Textfarbe look
// up a line or a label in the recording. The parametrised tests run one figure through its
// highlights on screen, while the tests at the end draw on paper and convert pixels back to
// millimetres. Both ways go through the same drawing functions, and the paper pointer of the
// shared fixture decides between them.
constexpr int W = 377, H = 329; // the paint box

using Art = Zeichenschritt::Art;

// The pen of the line drawn from (x1, y1) to (x2, y2).
std::optional<Stift> Linie(const Aufzeichnung& a, int x1, int y1, int x2, int y2)
{
    // Only a MoveTo directly followed by its LineTo counts, so the second stretch of a polyline is
    // not found and the direction matters: (48, 209) to (48, 49) does not match the same side
    // drawn downwards. The loop starts at 1 because it looks back one step.
    for (size_t i = 1; i < a.schritte.size(); ++i) {
        const auto& m = a.schritte[i - 1];
        const auto& l = a.schritte[i];
        if (m.art == Art::MoveTo && l.art == Art::LineTo && m.p[0] == x1 && m.p[1] == y1 && l.p[0] == x2 &&
            l.p[1] == y2)
            return l.pen;
    }
    // An empty result means that no such line was drawn; callers assert on it before they read the
    // pen.
    return std::nullopt;
}

// Returns the colour a label was written in. A missing label fails the test here, and the
// substitute colour, which no expectation names, lets the caller's comparison fail too instead of
// reading through a null pointer.
Farbe Textfarbe(const Aufzeichnung& a, const char* t)
{
    const auto* s = a.text(t);
    EXPECT_NE(s, nullptr) << t;
    return s ? s->font.farbe : Farbe{1, 2, 3};
}

// Base of the tests here. GoogleTest builds a new object for each test, so every test starts on
// the screen and stays there unless it calls AufPapier.
class Figuren : public testing::Test {
protected:
    // Takes the scales in pixels per millimetre, so a resolution in dpi is divided by 25.4: 300
    // dpi gives 11.81. papier_ points into the fixture itself and stays valid as long as the test
    // runs.
    void AufPapier(double px, double py)
    {
        blatt_ = {px, py};
        papier_ = &blatt_;
    }
    ::Papier blatt_;
    const ::Papier* papier_ = nullptr; // nullptr: the screen
};

TEST_F(Figuren, KreisAufDemSchirm)
{
    Aufzeichnung a(W, H);
    Kreis_Zeichnen(a, W, H, papier_);
    ASSERT_FALSE(a.schritte.empty());
    const auto& erst = a.schritte.front();
    // The background must be the first step and cover the whole box, because a later fill would
    // wipe out the figure.
    EXPECT_EQ(erst.art, Art::FillRect);
    EXPECT_EQ(erst.brush.farbe, clSilver);
    EXPECT_EQ((std::array{erst.p[0], erst.p[1], erst.p[2], erst.p[3]}), (std::array{0, 0, W, H}));

    // Centre (W/2 - 10, H/2 - 43) = (178, 121), radius 100, red.
    auto e = a.von(Art::Ellipse);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ((std::array{e[0].p[0], e[0].p[1], e[0].p[2], e[0].p[3]}), (std::array{78, 21, 278, 221}));
    EXPECT_EQ(e[0].pen.farbe, clRed);
    EXPECT_EQ(e[0].pen.breite, 2);

    const auto* t = a.text("Ø  Durchmesser");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->p[0], 131);
    EXPECT_EQ(t->p[1], 244);
    EXPECT_EQ(t->font.farbe, clGray);
    EXPECT_EQ(t->font.name, "Times New Roman");

    // The dashed centre line runs 20 pixels past the circle on both sides: 78 - 20 = 58 and 278 +
    // 20 = 298.
    auto mitte = Linie(a, 58, 121, 298, 121);
    ASSERT_TRUE(mitte);
    EXPECT_EQ(mitte->stil, StiftStil::Dash);
    EXPECT_EQ(mitte->farbe, clBlue);
    EXPECT_TRUE(Linie(a, 78, 263, 277, 263)); // dimension line
}

// One highlight of the annulus: the two flags passed to the drawing, then the colours expected for
// circles and labels, and whether the ring is filled.
struct RingFall {
    const char* name;
    bool aussen, innen;
    Farbe kreisAussen, kreisInnen, textAussen, textInnen;
    bool gefuellt;
};

class RingMarke : public Figuren, public testing::WithParamInterface<RingFall> {};

// Runs once per row of the table below. The outer circle is recorded before the inner one, so e[0]
// is the outer. Both flags together do not give two red circles but mean the area: both outlines
// turn gray and the ring between them is filled red.
TEST_P(RingMarke, RotIstDieEingegebeneGroesse)
{
    const auto& f = GetParam();
    Aufzeichnung a(W, H);
    Ring_Zeichnen(a, W, H, f.aussen, f.innen, papier_);
    auto e = a.von(Art::Ellipse);
    ASSERT_EQ(e.size(), 2u);
    // Centre (178, 129): outer radius 110, inner 80.
    EXPECT_EQ((std::array{e[0].p[0], e[0].p[1], e[0].p[2], e[0].p[3]}), (std::array{68, 19, 288, 239}));
    EXPECT_EQ((std::array{e[1].p[0], e[1].p[1], e[1].p[2], e[1].p[3]}), (std::array{98, 49, 258, 209}));
    EXPECT_EQ(e[0].pen.farbe, f.kreisAussen);
    EXPECT_EQ(e[1].pen.farbe, f.kreisInnen);
    EXPECT_EQ(Textfarbe(a, "Ø  Außendurchmesser"), f.textAussen);
    EXPECT_EQ(Textfarbe(a, "Ø  Innendurchmesser"), f.textInnen);
    auto fuell = a.von(Art::FloodFill);
    // The fill stops at a single border colour, which is why both circles must be gray in this
    // case. The start point lies 95 pixels left of the centre, halfway between the radii 80 and
    // 110.
    ASSERT_EQ(fuell.size(), f.gefuellt ? 1u : 0u);
    if (f.gefuellt) {
        // From a point between the circles up to their gray border: the ring.
        EXPECT_EQ(fuell[0].p[0], 178 - 95);
        EXPECT_EQ(fuell[0].p[1], 129);
        EXPECT_EQ(fuell[0].rand, clGray);
        EXPECT_EQ(fuell[0].brush.farbe, clRed);
        // Labels drawn after the fill sit on silver again.
        EXPECT_EQ(a.text("Ø  Innendurchmesser")->brush.farbe, clSilver);
    }
}

// Without a highlight the outer circle is gray and the inner teal. In the area case the inner
// circle changes to gray, but its label stays teal.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RingMarke,
    testing::Values(RingFall{"Keine", false, false, clGray, clTeal, clGray, clTeal, false},
                    RingFall{"Aussen", true, false, clRed, clTeal, clRed, clTeal, false},
                    RingFall{"Innen", false, true, clGray, clRed, clGray, clRed, false},
                    RingFall{"Flaeche", true, true, clGray, clGray, clGray, clTeal, true}),
    [](const auto& i) { return std::string(i.param.name); });

// One highlight of a four-sided figure: marke is the row of the entered quantity, 0 for none,
// followed by the expected colours of the diagonal, the left and right sides, the top and bottom
// sides and three labels. The parallelogram test uses the same struct and reads two of its fields
// differently.
struct ViereckFall {
    const char* name;
    int marke;
    Farbe diagonale, seitenLR, seitenOU, textL, textB, textE;
    bool gefuellt;
};

class RechteckMarke : public Figuren, public testing::WithParamInterface<ViereckFall> {};

// Looks up the diagonal and the four sides by their end points, which follow from the centre: 178
// - 130 = 48 and 178 + 130 = 308 across, 129 - 80 = 49 and 129 + 80 = 209 down. A side drawn from
// its other end would not be found.
TEST_P(RechteckMarke, RotIstDieEingegebeneGroesse)
{
    const auto& f = GetParam();
    Aufzeichnung a(W, H);
    Rechteck_Zeichnen(a, W, H, f.marke, papier_);
    // Centre (178, 129), half width 130, half height 80.
    auto diag = Linie(a, 48, 209, 308, 49);
    auto links = Linie(a, 48, 209, 48, 49);
    auto rechts = Linie(a, 308, 49, 308, 209);
    auto oben = Linie(a, 48, 49, 308, 49);
    auto unten = Linie(a, 308, 209, 48, 209);
    ASSERT_TRUE(diag && links && rechts && oben && unten);
    EXPECT_EQ(diag->farbe, f.diagonale);
    EXPECT_EQ(links->farbe, f.seitenLR);
    EXPECT_EQ(rechts->farbe, f.seitenLR);
    EXPECT_EQ(oben->farbe, f.seitenOU);
    EXPECT_EQ(unten->farbe, f.seitenOU);
    EXPECT_EQ(links->breite, 3);
    EXPECT_EQ(diag->breite, 2);
    EXPECT_EQ(Textfarbe(a, "L"), f.textL);
    EXPECT_EQ(Textfarbe(a, "b"), f.textB);
    EXPECT_EQ(Textfarbe(a, "e"), f.textE);

    // The silver background is a FillRect as well, so only the red ones are counted; the marked
    // area must be exactly one.
    std::vector<Zeichenschritt> rot;
    for (const auto& s : a.von(Art::FillRect))
        if (s.brush.farbe == clRed)
            rot.push_back(s);
    ASSERT_EQ(rot.size(), f.gefuellt ? 1u : 0u);
    if (f.gefuellt) {
        EXPECT_EQ((std::array{rot[0].p[0], rot[0].p[1], rot[0].p[2], rot[0].p[3]}),
                  (std::array{48, 49, 308, 209}));
    }
    // The e label sits inside the rectangle: on red when the area is marked.
    EXPECT_EQ(a.text("e")->brush.farbe, f.gefuellt ? clRed : clSilver);
    // The L label keeps its silver background even when the area is red.
    EXPECT_EQ(a.text("L")->brush.farbe, clSilver);
}

// The length turns the top and bottom sides red, the width the left and right ones. The perimeter
// takes all four sides but none of the three labels.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RechteckMarke,
    testing::Values(ViereckFall{"Keine", 0, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, false},
                    ViereckFall{"Laenge", 1, clBlack, clBlack, clRed, clRed, clBlack, clBlack, false},
                    ViereckFall{"Breite", 2, clBlack, clRed, clBlack, clBlack, clRed, clBlack, false},
                    ViereckFall{"Eckenmass", 3, clRed, clBlack, clBlack, clBlack, clBlack, clRed, false},
                    ViereckFall{"Flaeche", 4, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, true},
                    ViereckFall{"Umfang", 5, clBlack, clRed, clRed, clBlack, clBlack, clBlack, false}),
    [](const auto& i) { return std::string(i.param.name); });

class RauteMarke : public Figuren, public testing::WithParamInterface<ViereckFall> {};

// The slant is 50 pixels, from x 48 at the bottom to 98 at the top, and the horizontal sides are
// 170 long. The dimension line of the height stands at x 293, 25 to the right of the corner at
// 268, and goes from 1 to 2 pixels wide when it is the marked quantity.
TEST_P(RauteMarke, RotIstDieEingegebeneGroesse)
{
    // Here: diagonale = the height's dimension line, textE = the L1 label.
    const auto& f = GetParam();
    Aufzeichnung a(W, H);
    Raute_Zeichnen(a, W, H, f.marke, papier_);
    // Centre (158, 129); corners (98, 59), (268, 59), (218, 199), (48, 199).
    auto links = Linie(a, 48, 199, 98, 59);
    auto rechts = Linie(a, 218, 199, 268, 59);
    auto oben = Linie(a, 98, 59, 268, 59);
    auto unten = Linie(a, 218, 199, 48, 199);
    auto hoehe = Linie(a, 293, 199, 293, 59);
    ASSERT_TRUE(links && rechts && oben && unten && hoehe);
    EXPECT_EQ(links->farbe, f.seitenLR);
    EXPECT_EQ(rechts->farbe, f.seitenLR);
    EXPECT_EQ(oben->farbe, f.seitenOU);
    EXPECT_EQ(unten->farbe, f.seitenOU);
    EXPECT_EQ(hoehe->farbe, f.diagonale);
    EXPECT_EQ(hoehe->breite, f.marke == 3 ? 2 : 1);
    EXPECT_EQ(Textfarbe(a, "L"), f.textL);
    EXPECT_EQ(Textfarbe(a, "b"), f.textB);
    EXPECT_EQ(Textfarbe(a, "L1"), f.textE);
    auto fuell = a.von(Art::FloodFill);
    // The fill starts inside, 30 pixels below the centre, and runs up to black. All four sides
    // must therefore be black when the area is marked.
    ASSERT_EQ(fuell.size(), f.gefuellt ? 1u : 0u);
    if (f.gefuellt) {
        EXPECT_EQ(fuell[0].p[0], 158);
        EXPECT_EQ(fuell[0].p[1], 159);
        EXPECT_EQ(fuell[0].rand, clBlack);
        EXPECT_EQ(fuell[0].brush.farbe, clRed);
    }
}

// The row numbers differ from the rectangle's: 2 is the slanted side with its label L1, and 3 is
// the width, shown by the dimension line and the label b.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RauteMarke,
    testing::Values(ViereckFall{"Keine", 0, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, false},
                    ViereckFall{"Laenge", 1, clBlack, clBlack, clRed, clRed, clBlack, clBlack, false},
                    ViereckFall{"Seitenlaenge", 2, clBlack, clRed, clBlack, clBlack, clBlack, clRed, false},
                    ViereckFall{"Breite", 3, clRed, clBlack, clBlack, clBlack, clRed, clBlack, false},
                    ViereckFall{"Flaeche", 4, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, true},
                    ViereckFall{"Umfang", 5, clBlack, clRed, clRed, clBlack, clBlack, clBlack, false}),
    [](const auto& i) { return std::string(i.param.name); });

// --- paper ---

// Width and height of an ellipse box in millimetres.
std::pair<double, double> Millimeter(const Zeichenschritt& e, const ::Papier& p)
{
    // Each direction is divided by its own scale. At 300 by 600 dpi a circle of 80 mm is about 945
    // pixels wide and 1890 high, and still comes out as 80 by 80.
    return {(e.p[2] - e.p[0]) / p.pixelProMmX, (e.p[3] - e.p[1]) / p.pixelProMmY};
}

// Width and height are passed as 0, so the size has to come from the paper's scale. The tolerance
// of 0.2 mm is a little over 2 pixels across, enough for coordinates cut to whole pixels.
TEST_F(Figuren, KreisAufPapierBleibtRund)
{
    // A printer with 300 dpi across and 600 dpi down.
    AufPapier(300 / 25.4, 600 / 25.4);
    Aufzeichnung a(4000, 7000);
    Kreis_Zeichnen(a, 0, 0, papier_);
    EXPECT_TRUE(a.von(Art::FillRect).empty());
    auto e = a.von(Art::Ellipse);
    ASSERT_EQ(e.size(), 1u);
    auto [b, h] = Millimeter(e[0], blatt_);
    EXPECT_NEAR(b, 80, 0.2); // radius 40 mm
    EXPECT_NEAR(h, 80, 0.2);
    EXPECT_EQ(e[0].pen.breite, 3);
    // Centre at (55, 55) mm.
    EXPECT_NEAR((e[0].p[0] + e[0].p[2]) / 2.0 / blatt_.pixelProMmX, 55, 0.2);
    EXPECT_NEAR((e[0].p[1] + e[0].p[3]) / 2.0 / blatt_.pixelProMmY, 55, 0.2);
    EXPECT_EQ(Textfarbe(a, "Ø  Durchmesser"), clBlack);
    // Its label lies below the circle, not under it.
    ASSERT_NE(a.text("Ø  Durchmesser"), nullptr);
    EXPECT_GT(a.text("Ø  Durchmesser")->p[1], e[0].p[3]);
}

// The outer radius of 110 screen units becomes 40 mm, and the inner one shrinks in the same ratio:
// 80 * 80 / 110 gives an inner diameter of 58.18 mm. The outer circle, gray on the screen, is
// black on paper, while the inner stays teal. Each label has to lie below its own circle.
TEST_F(Figuren, RingAufPapierBleibtRund)
{
    AufPapier(300 / 25.4, 600 / 25.4);
    Aufzeichnung a(4000, 7000);
    Ring_Zeichnen(a, 0, 0, false, false, papier_);
    EXPECT_TRUE(a.von(Art::FillRect).empty());
    EXPECT_TRUE(a.von(Art::FloodFill).empty());
    auto e = a.von(Art::Ellipse);
    ASSERT_EQ(e.size(), 2u);
    auto [B, Hh] = Millimeter(e[0], blatt_);
    auto [b, h] = Millimeter(e[1], blatt_);
    EXPECT_NEAR(B, 80, 0.2);
    EXPECT_NEAR(Hh, 80, 0.2);
    EXPECT_NEAR(b, 80.0 * 80 / 110, 0.2);
    EXPECT_NEAR(h, 80.0 * 80 / 110, 0.2);
    EXPECT_EQ(e[0].pen.farbe, clBlack);
    EXPECT_EQ(e[1].pen.farbe, clTeal);
    ASSERT_NE(a.text("Ø  Außendurchmesser"), nullptr);
    ASSERT_NE(a.text("Ø  Innendurchmesser"), nullptr);
    EXPECT_GT(a.text("Ø  Außendurchmesser")->p[1], e[0].p[3]);
    EXPECT_GT(a.text("Ø  Innendurchmesser")->p[1], e[1].p[3]);
}

// Linie compares whole pixels, so each length is cut to an int on its own before adding: 55 mm
// give 649, 40 mm give 472 and 25 mm give 295. The left side of the rectangle then runs from (177,
// 944) to (177, 354). Cutting the sums instead could be one pixel off and the line would not be
// found.
TEST_F(Figuren, VierEckeAufPapierInMillimetern)
{
    AufPapier(300 / 25.4, 300 / 25.4);
    const int cx = static_cast<int>(55 * blatt_.pixelProMmX);
    const int a40 = static_cast<int>(40 * blatt_.pixelProMmX);
    const int h25 = static_cast<int>(25 * blatt_.pixelProMmY);
    {
        Aufzeichnung a(3000, 3000);
        Rechteck_Zeichnen(a, 0, 0, 0, papier_);
        const int cy = static_cast<int>(55 * blatt_.pixelProMmY);
        EXPECT_TRUE(a.von(Art::FillRect).empty());
        auto seite = Linie(a, cx - a40, cy + h25, cx - a40, cy - h25);
        ASSERT_TRUE(seite);
        EXPECT_EQ(seite->breite, 4);
    }
    {
        Aufzeichnung a(3000, 3000);
        // The centre lies at 60 mm here, which is 708 pixels down, so the slanted side runs from
        // (177, 1003) to (472, 413).
        Raute_Zeichnen(a, 0, 0, 0, papier_);
        const int cy = static_cast<int>(60 * blatt_.pixelProMmY);
        // The slant is 25 mm taken on the vertical scale.
        auto seite = Linie(a, cx - a40, cy + h25, cx - a40 + h25, cy - h25);
        ASSERT_TRUE(seite);
        EXPECT_EQ(seite->breite, 4);
        EXPECT_TRUE(a.von(Art::FloodFill).empty());
    }
}

} // namespace
