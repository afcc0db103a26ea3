// The segment figure and the areas figure on the recording canvas: what is
// red for each quantity, the figure on paper, the two flood fills.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "drawing/aufzeichnung.h"
#include "drawing/papier.h"
#include "modules/segment/kreisabschnittzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

// The paint box of the page.
constexpr int W = 329, H = 353;
constexpr int CX = W / 2, CY = H / 2;

std::set<std::string> RoteTexte(const Aufzeichnung& a)
{
    std::set<std::string> r;
    for (const auto& e : a.von(Art::TextOut))
        if (e.font.farbe == clRed)
            r.insert(e.text);
    return r;
}

// The arc b: the circle's box, from the right chord end to the left one.
const Zeichenschritt* BogenB(const Aufzeichnung& a)
{
    for (const auto& e : a.schritte)
        if (e.art == Art::Arc && e.p[0] == CX - 130 && e.p[1] == CY - 130 && e.p[2] == CX + 130 &&
            e.p[3] == CY + 130)
            return &e;
    return nullptr;
}

struct MarkeFall {
    const char* name;
    int m;
    const char* rot; // the symbol drawn red, "" for none
};

class Marke : public testing::TestWithParam<MarkeFall> {};

TEST_P(Marke, NurDasSymbolDerGroesseIstRot)
{
    const auto& f = GetParam();
    Aufzeichnung a(W, H);
    ZeichneKAbschnitt(a, W, H, f.m, nullptr);
    const std::set<std::string> erwartet = *f.rot ? std::set<std::string>{f.rot} : std::set<std::string>{};
    EXPECT_EQ(RoteTexte(a), erwartet);
    // Every label is written; alpha in the Symbol font.
    for (const char* t : {"r", "a", "s", "b", "h"})
        ASSERT_NE(a.text(t), nullptr) << t;
    EXPECT_EQ(a.text("a")->font.name, "Symbol");
    EXPECT_EQ(a.text("a")->font.punkte, 14);
    EXPECT_EQ(a.text("b")->font.name, "Arial");
    EXPECT_TRUE(a.text("b")->font.fett);
}

INSTANTIATE_TEST_SUITE_P(Groessen, Marke,
                         testing::Values(MarkeFall{"Keine", 0, ""}, MarkeFall{"Radius", 1, "r"},
                                         MarkeFall{"Winkel", 2, "a"}, MarkeFall{"Sehne", 3, "s"},
                                         MarkeFall{"Bogen", 4, "b"}, MarkeFall{"Hoehe", 5, "h"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Figur, BogenRotMitBreiteDrei)
{
    Aufzeichnung a(W, H);
    ZeichneKAbschnitt(a, W, H, 4, nullptr);
    const Zeichenschritt* b = BogenB(a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->pen.farbe, clRed);
    EXPECT_EQ(b->pen.breite, 3);
    // From the right chord end to the left one: the figure always shows Alpha = 90.
    const int d = static_cast<int>(std::sin(M_PI / 4) * 130);
    EXPECT_EQ(b->p[4], CX + d);
    EXPECT_EQ(b->p[5], CY - d);
    EXPECT_EQ(b->p[6], CX - d);
    EXPECT_EQ(b->p[7], CY - d);

    Aufzeichnung schwarz(W, H);
    ZeichneKAbschnitt(schwarz, W, H, 0, nullptr);
    for (const auto& e : schwarz.schritte)
        EXPECT_FALSE(e.pen.farbe == clRed) << int(e.art);
    EXPECT_EQ(BogenB(schwarz)->pen.farbe, clBlack);
}

TEST(Figur, HoeheRotVonDerMitte)
{
    // With h red its line at the chord starts at the centre line, else at the chord's end.
    for (int m : {0, 5}) {
        Aufzeichnung a(W, H);
        ZeichneKAbschnitt(a, W, H, m, nullptr);
        const auto& s = a.schritte;
        const auto h = std::find_if(s.begin(), s.end(), [](const auto& e) { return e.text == "h"; });
        ASSERT_NE(h, s.end());
        const auto& start = *(h + 1);
        ASSERT_EQ(start.art, Art::MoveTo);
        const int d = static_cast<int>(std::sin(M_PI / 4) * 130);
        EXPECT_EQ(start.p[0], m == 5 ? CX : CX - d);
        EXPECT_EQ(start.p[1], CY - d);
        EXPECT_EQ((h + 2)->pen.farbe, m == 5 ? clRed : clBlack);
        EXPECT_EQ((h + 2)->pen.breite, m == 5 ? 2 : 1);
    }
}

TEST(Figur, BildschirmErstSilber)
{
    Aufzeichnung a(W, H);
    ZeichneKAbschnitt(a, W, H, 1, nullptr);
    ASSERT_FALSE(a.schritte.empty());
    const auto& erst = a.schritte.front();
    EXPECT_EQ(erst.art, Art::FillRect);
    EXPECT_EQ(erst.brush.farbe, clSilver);
    EXPECT_EQ(erst.p[2], W);
    EXPECT_EQ(erst.p[3], H);
}

TEST(Figur, PapierKreisVon40mmUm55Und65)
{
    const double px = 300 / 25.4;
    const Papier papier{px, px};
    Aufzeichnung a(2395, 3424);
    ZeichneKAbschnitt(a, 0, 0, 0, &papier);
    EXPECT_TRUE(a.von(Art::FillRect).empty());
    const auto ellipsen = a.von(Art::Ellipse);
    ASSERT_EQ(ellipsen.size(), 1u);
    const auto& k = ellipsen.front();
    auto mm = [px](int pixel) { return pixel / px; };
    EXPECT_NEAR(mm(k.p[0]), 15, 0.2);
    EXPECT_NEAR(mm(k.p[1]), 25, 0.2);
    EXPECT_NEAR(mm(k.p[2]), 95, 0.2);
    EXPECT_NEAR(mm(k.p[3]), 105, 0.2);
    EXPECT_EQ(k.pen.breite, 4);
    EXPECT_EQ(k.brush.farbe, clWhite);
    for (const auto& e : a.schritte)
        EXPECT_FALSE(e.pen.farbe == clRed);

    // A printer with unequal resolutions: the circle stays round.
    const Papier schief{4, 6};
    Aufzeichnung b(480, 660);
    ZeichneKAbschnitt(b, 0, 0, 0, &schief);
    const auto e = b.von(Art::Ellipse).front();
    EXPECT_NEAR((e.p[2] - e.p[0]) / 4.0, 80, 1);
    EXPECT_NEAR((e.p[3] - e.p[1]) / 6.0, 80, 1);
}

// --- the areas view ---

TEST(Doppelt, SegmentUndSektorRotGefuellt)
{
    constexpr int w = 241, h = 321;
    Aufzeichnung a(w, h);
    Zeichne_doppeltKAbschnitt(a, w, h);
    ASSERT_FALSE(a.schritte.empty());
    EXPECT_EQ(a.schritte.front().art, Art::FillRect);
    EXPECT_EQ(a.schritte.front().brush.farbe, clSilver);
    const auto fuellungen = a.von(Art::FloodFill);
    ASSERT_EQ(fuellungen.size(), 2u);
    const int cx = w / 2, oben = h / 4, unten = h / 2 + h / 4;
    EXPECT_EQ(fuellungen[0].p[0], cx);
    EXPECT_EQ(fuellungen[0].p[1], oben - 45);
    EXPECT_EQ(fuellungen[1].p[0], cx);
    EXPECT_EQ(fuellungen[1].p[1], unten - 45);
    for (const auto& f : fuellungen) {
        EXPECT_EQ(f.brush.farbe, clRed);
        EXPECT_EQ(f.rand, clRed);
    }
    // The brush goes back to silver after the first fill: the second circle is filled silver.
    EXPECT_EQ(a.von(Art::Ellipse).at(1).brush.farbe, clSilver);
}

} // namespace
