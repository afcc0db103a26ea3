// The sketch of the thread profile, read from the recording canvas: the
// prompt, the 60° flanks and the rounded roots, the lines of d, d2 and d3 at
// their heights, the pitch and H, the values, and the paper variant.
#include "modules/threads/gewindezeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/aufzeichnung.h"
#include "drawing/papier.h"
#include "numedit/zahltext.h"

namespace {

using Art = Zeichenschritt::Art;
constexpr int W = GewindeSkizzeBreite, H = GewindeSkizzeHoehe;
constexpr int X0 = GewindeX0, YD = GewindeYd, P = GewindeTeilung;

class GewindeZeichnungTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

GewindeFigur M8()
{
    GewindeZustand z;
    Gewinde_FamilieWaehlen(z, 0);
    Gewinde_GroesseWaehlen(z, 14);
    return {Gewinde_GewaehlterName(z), z.Werte, "0.000"};
}

Aufzeichnung Zeichne(const GewindeFigur& f, const Papier* papier = nullptr)
{
    Aufzeichnung a(W, H);
    PaintBoxGewindePaint(a, W, H, f, papier);
    return a;
}

struct Strecke {
    int x1, y1, x2, y2;
    Stift pen;
};

// Every line, with the pen it was drawn with.
std::vector<Strecke> Strecken(const Aufzeichnung& a)
{
    std::vector<Strecke> r;
    int x = 0, y = 0;
    for (const auto& s : a.schritte) {
        if (s.art == Art::MoveTo) {
            x = s.p[0];
            y = s.p[1];
        } else if (s.art == Art::LineTo) {
            r.push_back({x, y, s.p[0], s.p[1], s.pen});
            x = s.p[0];
            y = s.p[1];
        }
    }
    return r;
}

std::vector<Strecke> Mit(const std::vector<Strecke>& s, Farbe farbe)
{
    std::vector<Strecke> r;
    for (const auto& t : s)
        if (t.pen.farbe == farbe)
            r.push_back(t);
    return r;
}

bool Gleich(Farbe a, Farbe b)
{
    return a == b;
}

// The flank's angle to the thread's axis, degrees.
double Neigung(const Strecke& s)
{
    return std::atan2(std::abs(s.y2 - s.y1), std::abs(s.x2 - s.x1)) * 180 / M_PI;
}

TEST_F(GewindeZeichnungTest, OhneGroesseSilberUndDieAufforderung)
{
    const Aufzeichnung a = Zeichne(GewindeFigur{});
    ASSERT_FALSE(a.schritte.empty());
    const Zeichenschritt& grund = a.schritte.front();
    EXPECT_EQ(grund.art, Art::FillRect);
    EXPECT_EQ(grund.brush.farbe, clSilver);
    EXPECT_EQ((std::vector<int>{grund.p[0], grund.p[1], grund.p[2], grund.p[3]}),
              (std::vector<int>{0, 0, W, H}));
    const Zeichenschritt* t1 = a.text("Wählen Sie ein");
    const Zeichenschritt* t2 = a.text("Gewinde aus !");
    ASSERT_TRUE(t1 && t2);
    EXPECT_TRUE(Gleich(t1->font.farbe, clOlive));
    EXPECT_TRUE(t1->font.fett);
    EXPECT_TRUE(a.von(Art::LineTo).empty());
    EXPECT_TRUE(a.von(Art::Arc).empty());
}

TEST_F(GewindeZeichnungTest, DasProfilMitSechzigGradFlankenUndRundemGrund)
{
    const Aufzeichnung a = Zeichne(M8());
    // Cleared silver once; no prompt over the profile.
    EXPECT_EQ(a.von(Art::FillRect).size(), 1u);
    EXPECT_EQ(a.text("Wählen Sie ein"), nullptr);

    const std::vector<Strecke> rot = Mit(Strecken(a), clRed);
    // Two teeth: flank, crest, flank each.
    ASSERT_EQ(rot.size(), 6u);
    const long double Hp = P * std::sqrt(3.0L) / 2;
    const int yD1 = YD + static_cast<int>(5 * Hp / 8);
    for (int k = 0; k < 2; ++k) {
        const Strecke& links = rot[static_cast<std::size_t>(3 * k)];
        const Strecke& krone = rot[static_cast<std::size_t>(3 * k + 1)];
        const Strecke& rechts = rot[static_cast<std::size_t>(3 * k + 2)];
        const int kx = X0 + P / 2 + k * P;
        // The crest: P/8 wide at d, around the tooth's middle.
        EXPECT_EQ(krone.y1, YD);
        EXPECT_EQ(krone.y2, YD);
        EXPECT_EQ(krone.x1, kx - P / 16);
        EXPECT_EQ(krone.x2, kx + P / 16);
        // The flanks from the roots' width P/4 at D1 up to the crest, 60° apart.
        EXPECT_EQ(links.x1, X0 + k * P + P / 8);
        EXPECT_EQ(links.y1, yD1);
        EXPECT_EQ(rechts.x2, X0 + (k + 1) * P - P / 8);
        EXPECT_EQ(rechts.y2, yD1);
        EXPECT_NEAR(Neigung(links), 60, 0.5);
        EXPECT_NEAR(Neigung(rechts), 60, 0.5);
        EXPECT_EQ(links.pen.breite, 2);
    }
    // The roots: arcs of radius H/6 whose lowest point is d3, tangent where the flanks end.
    const std::vector<Zeichenschritt> boegen = a.von(Art::Arc);
    ASSERT_EQ(boegen.size(), 3u);
    const int yd3 = YD + static_cast<int>(17 * Hp / 24);
    const int R = static_cast<int>(Hp / 6);
    for (std::size_t i = 0; i < 3; ++i) {
        const Zeichenschritt& b = boegen[i];
        const int mx = X0 + static_cast<int>(i) * P;
        EXPECT_EQ(b.p[0], mx - R) << i;
        EXPECT_EQ(b.p[2], mx + R + 1) << i;
        EXPECT_EQ(b.p[3], yd3 + 1) << i; // the bottom of the circle is d3
        EXPECT_TRUE(Gleich(b.pen.farbe, clRed));
    }
    // The middle root runs from the left flank's foot to the right one's.
    EXPECT_EQ((std::vector<int>{boegen[1].p[4], boegen[1].p[5], boegen[1].p[6], boegen[1].p[7]}),
              (std::vector<int>{X0 + P - P / 8, yD1, X0 + P + P / 8, yD1}));
}

TEST_F(GewindeZeichnungTest, DieLinienDerDurchmesserUndDieDreiecke)
{
    const Aufzeichnung a = Zeichne(M8());
    const long double Hp = P * std::sqrt(3.0L) / 2;
    const std::vector<Strecke> blau = Mit(Strecken(a), clBlue);
    ASSERT_EQ(blau.size(), 3u);
    const int hoehe[] = {YD, YD + static_cast<int>(3 * Hp / 8), YD + static_cast<int>(17 * Hp / 24)};
    const char* namen[] = {"d", "d2", "d3"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(blau[i].y1, hoehe[i]) << namen[i];
        EXPECT_EQ(blau[i].y2, hoehe[i]) << namen[i];
        EXPECT_EQ(blau[i].pen.stil, StiftStil::DashDot);
        const Zeichenschritt* t = a.text(namen[i]);
        ASSERT_TRUE(t) << namen[i];
        EXPECT_EQ(t->p[0], blau[i].x2 + 3);
    }
    // The flank of d2 lies halfway up the fundamental triangle, whose flanks
    // run from base to apex through the drawn flanks.
    const std::vector<Strecke> grau = Mit(Strecken(a), clGray);
    ASSERT_EQ(grau.size(), 4u);
    const int apex = YD - static_cast<int>(Hp / 8), basis = YD + static_cast<int>(7 * Hp / 8);
    EXPECT_EQ((std::vector<int>{grau[0].x1, grau[0].y1, grau[0].x2, grau[0].y2}),
              (std::vector<int>{X0, basis, X0 + P / 2, apex}));
    EXPECT_NEAR(basis - apex, Hp, 2); // two truncations
    EXPECT_NEAR((hoehe[1] - apex) * 2, basis - apex, 2);
}

TEST_F(GewindeZeichnungTest, SteigungHoeheUndDieWerteDerGroesse)
{
    const Aufzeichnung a = Zeichne(M8());
    for (const char* t :
         {"P", "H", "60°", "Gewinde M8", "P = 1,250", "H = 1,083", "d = 8,000", "d2 = 7,188", "d3 = 6,466"})
        EXPECT_NE(a.text(t), nullptr) << t;
    // The pitch's dimension line runs from crest middle to crest middle.
    bool teilung = false;
    for (const Strecke& s : Mit(Strecken(a), clBlack))
        if (s.y1 == s.y2 && s.x1 == X0 + P / 2 && s.x2 == X0 + 3 * P / 2 + 1)
            teilung = true;
    EXPECT_TRUE(teilung);
    // The values in the places of the rounding.
    GewindeFigur f = M8();
    f.maske = "0.0";
    const Aufzeichnung b = Zeichne(f);
    EXPECT_NE(b.text("d2 = 7,2"), nullptr);
    EXPECT_NE(b.text("d = 8,0"), nullptr);
}

TEST_F(GewindeZeichnungTest, AufPapierNichtsGeloeschtNichtsRotInMillimetern)
{
    const Papier papier{300 / 25.4, 300 / 25.4, false};
    const Aufzeichnung a = Zeichne(M8(), &papier);
    EXPECT_TRUE(a.von(Art::FillRect).empty());
    for (const auto& s : a.schritte)
        EXPECT_FALSE(Gleich(s.pen.farbe, clRed));
    // The sketch's corner at (15, 20) mm, a design pixel 0,45 mm: the first crest at d.
    const long double f = 0.45L * papier.pixelProMmX;
    const int kx = static_cast<int>(15 * papier.pixelProMmX) + static_cast<int>((X0 + P / 2 - P / 16) * f);
    const int ky = static_cast<int>(20 * papier.pixelProMmY) + static_cast<int>(YD * f);
    bool krone = false;
    for (const Strecke& s : Strecken(a))
        if (s.x1 == kx && s.y1 == ky && s.y2 == ky && s.pen.breite == 3 && Gleich(s.pen.farbe, clBlack))
            krone = true;
    EXPECT_TRUE(krone);
    const Zeichenschritt* name = a.text("Gewinde M8");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->p[1] / papier.pixelProMmY, 20 + 98 * 0.45, 0.2);
    // With no size chosen the paper stays blank.
    EXPECT_TRUE(Zeichne(GewindeFigur{}, &papier).schritte.empty());
}

} // namespace
