// The bolt-circle drawing and its sketch, read from the recording canvas.
#include "modules/boltcircle/lochkreiszeichnung.h"

#include <gtest/gtest.h>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;
// The centre of the bolt circle on the screen, in pixels. The expected positions are counted from
// here with a radius of 145.
constexpr int CX = 188, CY = 164;

// Draws one figure on a fresh recording canvas and returns the recorded steps. Without papier the
// screen version is drawn, with it the scaled one for paper.
Aufzeichnung Zeichne(long double n, long double chi, const Papier* papier = nullptr)
{
    Aufzeichnung a;
    LochFigur f;
    f.anzahl = n;
    f.chi = chi;
    Paint_Lochkreis(a, f, papier);
    return a;
}

// The hole circles: the red ellipses.
std::vector<Zeichenschritt> Loecher(const Aufzeichnung& a)
{
    // The order of drawing is kept, so the first entry is the first hole. On the screen the bolt
    // circle is white and is therefore left out.
    std::vector<Zeichenschritt> r;
    for (const auto& s : a.von(Art::Ellipse))
        if (s.pen.farbe == clRed)
            r.push_back(s);
    return r;
}

// The radius: the last line drawn.
const Zeichenschritt& Radius(const Aufzeichnung& a)
{
    // Returns a reference into the recording, so the recording must outlive it and must not be
    // empty.
    return a.schritte.back();
}

// One case: count and angle, the pixel centre hx, hy expected for the first hole, and the pen
// style of the radius drawn to it. The name becomes part of the test name and may hold letters,
// digits and underscores.
struct RadiusFall {
    const char* name;
    long double n, chi;
    int hx, hy;
    StiftStil stil;
};

class LochkreisRadius : public ::testing::TestWithParam<RadiusFall> {};

TEST_P(LochkreisRadius, ErstesLochUndRadius)
{
    const RadiusFall& f = GetParam();
    const Aufzeichnung a = Zeichne(f.n, f.chi);
    const auto l = Loecher(a);
    // Stops the test if holes are missing, before the first one is read.
    ASSERT_EQ(l.size(), static_cast<std::size_t>(f.n));
    // An ellipse is recorded by its bounding box, so a hole of radius 6 reaches 6 pixels to each
    // side of its centre.
    EXPECT_EQ(l[0].p[0], f.hx - 6);
    EXPECT_EQ(l[0].p[1], f.hy - 6);
    EXPECT_EQ(l[0].p[2], f.hx + 6);
    EXPECT_EQ(l[0].p[3], f.hy + 6);

    const Zeichenschritt& r = Radius(a);
    ASSERT_EQ(r.art, Art::LineTo);
    EXPECT_EQ(r.p[0], f.hx);
    EXPECT_EQ(r.p[1], f.hy);
    EXPECT_EQ(r.pen.farbe, clRed);
    // The radius is dashed where it falls on an axis, as at 0, -180 and -270 degrees, and solid in
    // the cases between.
    EXPECT_EQ(r.pen.stil, f.stil);
}

// Pixel y grows downwards, so the sine is subtracted: at -270 degrees the hole stands at 164 - 145
// = 19. The x values fit truncation after the addition: at 200 degrees 188 - 136.26 = 51.74 gives
// 51, whereas truncating first would give 52.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LochkreisRadius,
    ::testing::Values(RadiusFall{"VierBeiNull", 4, 0, CX + 145, CY, StiftStil::Dash},
                      RadiusFall{"VierBeiZehn", 4, 10, 330, 139, StiftStil::Solid},
                      // 145 sin 45 = 102.53 is truncated before it is subtracted: y 62, not 61.
                      RadiusFall{"VierBeiFuenfundvierzig", 4, 45, 290, 62, StiftStil::Solid},
                      RadiusFall{"EinLochBeiMinus270", 1, -270, CX, CY - 145, StiftStil::Dash},
                      RadiusFall{"EinLochBei200", 1, 200, 51, 213, StiftStil::Solid},
                      RadiusFall{"EinLochBeiMinus180", 1, -180, CX - 145, CY, StiftStil::Dash}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LochkreisZeichnung, LochMitKreuzUndStrichpunktKreis)
{
    const Aufzeichnung a = Zeichne(4, 0);
    ASSERT_EQ(a.schritte.front().art, Art::FillRect);
    const auto ellipsen = a.von(Art::Ellipse);
    // The bolt circle and its four holes.
    ASSERT_EQ(ellipsen.size(), 5u);
    EXPECT_EQ(ellipsen[0].pen.farbe, clWhite);
    EXPECT_EQ(ellipsen[0].pen.stil, StiftStil::DashDot);
    EXPECT_EQ(ellipsen[0].p[0], CX - 145);
    EXPECT_EQ(ellipsen[0].p[3], CY + 145);

    // The cross of the first hole: arms of 7 in black.
    bool kreuz = false;
    // Searches neighbouring steps for the horizontal arm, a move to 326 and a line to 340 at
    // height 164. Writing the condition as i + 1 keeps the unsigned size from wrapping when the
    // recording is empty.
    for (std::size_t i = 0; i + 1 < a.schritte.size(); ++i) {
        const auto& m = a.schritte[i];
        const auto& l = a.schritte[i + 1];
        if (m.art == Art::MoveTo && l.art == Art::LineTo && l.pen.farbe == clBlack &&
            m.p[0] == CX + 145 - 7 && m.p[1] == CY && l.p[0] == CX + 145 + 7 && l.p[1] == CY)
            kreuz = true;
    }
    EXPECT_TRUE(kreuz);
    const Zeichenschritt* y = a.text("Y+");
    ASSERT_TRUE(y);
    // Twenty pixels above the top of the circle: 164 - 145 - 20 = -1.
    EXPECT_EQ(y->p[1], CY - 145 - 20);
}

struct AusserhalbFall {
    const char* name;
    long double n, chi;
};
class LochkreisAusserhalb : public ::testing::TestWithParam<AusserhalbFall> {};

TEST_P(LochkreisAusserhalb, ZeichnetNichts)
{
    // Not even the background is filled, so the check of the input comes before the first drawing
    // step.
    EXPECT_TRUE(Zeichne(GetParam().n, GetParam().chi).schritte.empty());
}

// Each case oversteps one limit: chi beyond 90 either way with several holes, chi beyond 360
// either way with one, and a count above 600.
INSTANTIATE_TEST_SUITE_P(Faelle, LochkreisAusserhalb,
                         ::testing::Values(AusserhalbFall{"DreiBei120", 3, 120},
                                           AusserhalbFall{"DreiBeiMinus95", 3, -95},
                                           AusserhalbFall{"EinLochBei361", 1, 361},
                                           AusserhalbFall{"EinLochBeiMinus361", 1, -361},
                                           AusserhalbFall{"Loecher601", 601, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LochkreisZeichnung, AufPapierZweiMillimeterLoecherUndDreiMillimeterKreuze)
{
    // The second resolution is twice the first, so a size fixed in pixels could not pass both
    // rounds.
    for (const double ppm : {11.811, 23.622}) {
        const Papier papier{ppm, ppm};
        const Aufzeichnung a = Zeichne(4, 0, &papier);
        EXPECT_TRUE(a.von(Art::FillRect).empty());
        const auto ellipsen = a.von(Art::Ellipse);
        ASSERT_EQ(ellipsen.size(), 5u);
        EXPECT_EQ(ellipsen[0].pen.farbe, clGreen);
        // The centre lies 55 mm from the left and the radius is 40 mm. Both parts are truncated
        // separately: at 11.811 they are 649 and 472, together 1121, while truncating the sum of
        // 1122.05 would give 1122.
        const int hx = static_cast<int>(ppm * 55) + static_cast<int>(145 * (ppm * 40 / 145));
        const int r = static_cast<int>(ppm * 2);
        EXPECT_EQ(ellipsen[1].p[0], hx - r);
        EXPECT_EQ(ellipsen[1].p[2], hx + r);
        bool kreuz = false;
        // The arms grow with the resolution: 35 pixels at 11.811 and 70 at 23.622.
        const int k = static_cast<int>(ppm * 3);
        for (std::size_t i = 0; i + 1 < a.schritte.size(); ++i) {
            const auto& m = a.schritte[i];
            const auto& l = a.schritte[i + 1];
            if (m.art == Art::MoveTo && l.art == Art::LineTo && m.p[0] == hx - k && l.p[0] == hx + k)
                kreuz = true;
        }
        EXPECT_TRUE(kreuz) << ppm;
    }
}

TEST(LochkreisSkizze, SechsLoecherUndBeschriftung)
{
    Aufzeichnung a;
    Paint_GL_Koordinaten(a, 377, 329);
    const int cx = 178, cy = 121;
    const auto ellipsen = a.von(Art::Ellipse);
    // The bolt circle and six holes.
    ASSERT_EQ(ellipsen.size(), 7u);
    EXPECT_EQ(ellipsen[0].pen.stil, StiftStil::DashDot);
    EXPECT_EQ(ellipsen[0].pen.farbe, clGray);
    // The first hole at 40 degrees, both coordinates truncated after the addition.
    EXPECT_EQ(ellipsen[1].p[0], 254 - 6);
    // A radius of 100 fits these figures: 121 - 64.28 = 56.72 gives 56, whereas truncating the
    // 64.28 first would give 57.
    EXPECT_EQ(ellipsen[1].p[1], 56 - 6);
    const Zeichenschritt* t = a.text("Erstes Loch");
    // text gives a null pointer when nothing with these words was drawn, so each result is checked
    // before its position is read.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->p[0], 254 - 15);
    EXPECT_EQ(t->p[1], 56 - 24);
    const Zeichenschritt* d = a.text("Lochkreisduchmesser - D");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->p[0], cx - 80);
    EXPECT_EQ(d->p[1], cy + 126);
    ASSERT_TRUE(a.text("Alpha"));
    EXPECT_EQ(a.text("Alpha")->font.farbe, clWhite);
}

} // namespace
