// The triangle figures on the recording canvas: the right angle at C in every
// orientation, the height's foot on its side, which side and label are red for
// each highlight, the paper variants, and the circumscribed circle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "drawing/aufzeichnung.h"
#include "drawing/papier.h"
#include "modules/triangles/dreieckfiguren.h"

namespace {

constexpr int W = 376, H = 272; // the page's paint box

struct Strecke {
    int x1, y1, x2, y2;
    Stift pen;
};

// The lines of a drawing (each LineTo from the point before it).
std::vector<Strecke> Strecken(const Aufzeichnung& a)
{
    std::vector<Strecke> r;
    int x = 0, y = 0;
    for (const auto& s : a.schritte) {
        if (s.art == Zeichenschritt::Art::MoveTo) {
            x = s.p[0];
            y = s.p[1];
        } else if (s.art == Zeichenschritt::Art::LineTo) {
            r.push_back({x, y, s.p[0], s.p[1], s.pen});
            x = s.p[0];
            y = s.p[1];
        }
    }
    return r;
}

std::vector<Strecke> Seiten(const Aufzeichnung& a)
{
    std::vector<Strecke> r;
    for (const Strecke& s : Strecken(a))
        if (s.pen.breite >= 3 && s.pen.farbe != clBlue)
            r.push_back(s);
    return r;
}

std::vector<Strecke> Blau(const Aufzeichnung& a)
{
    std::vector<Strecke> r;
    for (const Strecke& s : Strecken(a))
        if (s.pen.farbe == clBlue)
            r.push_back(s);
    return r;
}

std::set<std::string> RoteTexte(const Aufzeichnung& a)
{
    std::set<std::string> r;
    for (const auto& s : a.von(Zeichenschritt::Art::TextOut))
        if (s.font.farbe == clRed)
            r.insert(s.text);
    return r;
}

// Distance of (px, py) from the line through s, and the cosine between the two directions.
double Abstand(const Strecke& s, double px, double py)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    return std::fabs(dy * (px - s.x1) - dx * (py - s.y1)) / std::hypot(dx, dy);
}

double Kosinus(const Strecke& a, const Strecke& b)
{
    const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    return (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

// The corner shared by two sides.
std::pair<int, int> Gemeinsam(const Strecke& a, const Strecke& b)
{
    for (auto p : {std::pair{a.x1, a.y1}, std::pair{a.x2, a.y2}})
        if (p == std::pair{b.x1, b.y1} || p == std::pair{b.x2, b.y2})
            return p;
    return {-1, -1};
}

// --- the right triangle ---

class RechtwinkligeFigur : public ::testing::TestWithParam<int> {};

TEST_P(RechtwinkligeFigur, RechterWinkelBeiCUndHoeheAufC)
{
    const int variante = GetParam();
    Aufzeichnung a(W, H);
    RechtwinkligesD_Zeichnen(a, W, H, variante, 0, true, nullptr);
    // Cleared silver first.
    ASSERT_FALSE(a.schritte.empty());
    EXPECT_EQ(a.schritte.front().art, Zeichenschritt::Art::FillRect);
    EXPECT_EQ(a.schritte.front().brush.farbe, clSilver);
    // Drawn c, b, a: b and a meet at C with a right angle, and the label "C" stands beside it.
    const auto seiten = Seiten(a);
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_NEAR(Kosinus(seiten[1], seiten[2]), 0, 1e-9);
    const auto [cx, cy] = Gemeinsam(seiten[1], seiten[2]);
    const auto* c = a.text("C");
    ASSERT_TRUE(c);
    EXPECT_LT(std::hypot(c->p[0] - cx, c->p[1] - cy), 30);
    const auto* neunzig = a.text("90\u00ba");
    ASSERT_TRUE(neunzig);
    EXPECT_LT(std::hypot(neunzig->p[0] - cx, neunzig->p[1] - cy), 35);
    // The height from C: its foot on the hypotenuse c (within the pixel truncation), at right angles.
    const auto hoehe = Blau(a);
    ASSERT_EQ(hoehe.size(), 1u);
    EXPECT_EQ(std::pair(hoehe[0].x1, hoehe[0].y1), std::pair(cx, cy));
    EXPECT_LT(Abstand(seiten[0], hoehe[0].x2, hoehe[0].y2), 1.5);
    EXPECT_NEAR(Kosinus(hoehe[0], seiten[0]), 0, 0.02);
    EXPECT_EQ(hoehe[0].pen.breite, 2);
    EXPECT_TRUE(a.text("h"));
    // Without a result there is no height.
    Aufzeichnung ohne(W, H);
    RechtwinkligesD_Zeichnen(ohne, W, H, variante, 0, false, nullptr);
    EXPECT_TRUE(Blau(ohne).empty());
}

INSTANTIATE_TEST_SUITE_P(Varianten, RechtwinkligeFigur, ::testing::Values(1, 2, 3));

struct Marke {
    int markiert;
    std::set<std::string> rot; // red labels
    const char* roteSeite;     // the red side's letter, drawn last; nullptr: none
};

class RechtwinkligeMarke : public ::testing::TestWithParam<Marke> {};

TEST_P(RechtwinkligeMarke, RotIstDieGroesseImFeld)
{
    const Marke& m = GetParam();
    for (int variante = 1; variante <= 3; ++variante) {
        Aufzeichnung a(W, H);
        RechtwinkligesD_Zeichnen(a, W, H, variante, m.markiert, false, nullptr);
        EXPECT_EQ(RoteTexte(a), m.rot) << variante;
        const auto seiten = Seiten(a);
        ASSERT_EQ(seiten.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(seiten[i].pen.farbe, clBlack) << variante;
        EXPECT_EQ(seiten[2].pen.farbe, m.roteSeite ? clRed : clBlack) << variante;
        // The widths 3, 4, 5 in the order drawn.
        EXPECT_EQ(seiten[0].pen.breite, 3);
        EXPECT_EQ(seiten[1].pen.breite, 4);
        EXPECT_EQ(seiten[2].pen.breite, 5);
        // The red side's letter is the last side letter drawn.
        if (m.roteSeite) {
            const auto texte = a.von(Zeichenschritt::Art::TextOut);
            EXPECT_EQ(texte.back().text, m.roteSeite);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Marken, RechtwinkligeMarke,
                         ::testing::Values(Marke{0, {}, nullptr}, Marke{1, {"a"}, "a"}, Marke{2, {"b"}, "b"},
                                           Marke{3, {"c"}, "c"}, Marke{4, {"Alpha"}, nullptr},
                                           Marke{5, {"Beta"}, nullptr}));

TEST(RechtwinkligeFigur, Schriften)
{
    Aufzeichnung a(W, H);
    RechtwinkligesD_Zeichnen(a, W, H, 1, 4, false, nullptr);
    EXPECT_EQ(a.text("Alpha")->font.name, "Arial");
    EXPECT_EQ(a.text("Alpha")->font.punkte, 10);
    EXPECT_EQ(a.text("90\u00ba")->font.punkte, 12);
    EXPECT_EQ(a.text("90\u00ba")->font.farbe, clBlack);
    EXPECT_EQ(a.text("A")->font.name, "MS Sans Serif");
    EXPECT_EQ(a.text("A")->font.punkte, 14);
    EXPECT_TRUE(a.text("A")->font.fett);
    EXPECT_EQ(a.text("c")->font.punkte, 14);
}

// On paper: around (55 mm, 55 mm), nothing red, the sides 5 wide, the height 3 wide, and the
// figure the screen's in millimetres: each screen offset times the scale of its axis.
TEST(RechtwinkligeFigur, AufPapier)
{
    const Papier papier{4, 6, false};
    const double sx = 4 * 40.0 / 110, sy = 6 * 25.0 / 75;
    for (int variante = 1; variante <= 3; ++variante) {
        Aufzeichnung bild(W, H), blatt(1000, 1000);
        RechtwinkligesD_Zeichnen(bild, W, H, variante, 3, true, nullptr);
        RechtwinkligesD_Zeichnen(blatt, 0, 0, variante, 3, true, &papier);
        EXPECT_TRUE(blatt.von(Zeichenschritt::Art::FillRect).empty());
        EXPECT_TRUE(RoteTexte(blatt).empty());
        const auto seitenBild = Seiten(bild), seitenBlatt = Seiten(blatt);
        ASSERT_EQ(seitenBlatt.size(), 3u);
        const int cxB = W / 2 - 10, cyB = H / 2 - 35, cxP = 55 * 4, cyP = 55 * 6;
        for (const Strecke& s : seitenBlatt) {
            EXPECT_EQ(s.pen.farbe, clBlack);
            EXPECT_EQ(s.pen.breite, 5);
        }
        // Without a highlight the sides come in the order c, b, a on both.
        Aufzeichnung bild0(W, H);
        RechtwinkligesD_Zeichnen(bild0, W, H, variante, 0, true, nullptr);
        const auto seiten0 = Seiten(bild0);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(seitenBlatt[i].x1 - cxP, (seiten0[i].x1 - cxB) * sx, 1.01) << variante << " " << i;
            EXPECT_NEAR(seitenBlatt[i].y1 - cyP, (seiten0[i].y1 - cyB) * sy, 1.01) << variante << " " << i;
        }
        EXPECT_EQ(blatt.text("A")->font.name, "Times New Roman");
        ASSERT_EQ(Blau(blatt).size(), 1u);
        EXPECT_EQ(Blau(blatt)[0].pen.breite, 3);
    }
}

// --- the general triangle ---

TEST(BeliebigeFigur, EckenUndSeiten)
{
    Aufzeichnung a(W, H);
    BeliebigesD_Zeichnen(a, W, H, 0, nullptr);
    const int cx = W / 2, cy = H / 2 - 20;
    // C -> A, A -> B, B -> C: c the horizontal base, C at the top, 20 right of the middle.
    const auto seiten = Seiten(a);
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(std::pair(seiten[1].x1, seiten[1].y1), std::pair(cx - 110, cy + 90));
    EXPECT_EQ(std::pair(seiten[1].x2, seiten[1].y2), std::pair(cx + 110, cy + 90));
    EXPECT_EQ(std::pair(seiten[0].x1, seiten[0].y1), std::pair(cx + 20, cy - 90));
    EXPECT_EQ(seiten[0].pen.breite, 3);
    EXPECT_EQ(seiten[1].pen.breite, 4);
    EXPECT_EQ(seiten[2].pen.breite, 3);
    EXPECT_TRUE(RoteTexte(a).empty());
    EXPECT_TRUE(Blau(a).empty());
}

class BeliebigeMarke : public ::testing::TestWithParam<Marke> {};

TEST_P(BeliebigeMarke, RotIstDieGroesseImFeld)
{
    const Marke& m = GetParam();
    Aufzeichnung a(W, H);
    BeliebigesD_Zeichnen(a, W, H, m.markiert, nullptr);
    EXPECT_EQ(RoteTexte(a), m.rot);
    const auto seiten = Seiten(a);
    ASSERT_EQ(seiten.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(seiten[i].pen.farbe, clBlack);
    EXPECT_EQ(seiten[2].pen.farbe, m.roteSeite ? clRed : clBlack);
    if (m.roteSeite) {
        // The red side is the one its letter names: a = B-C on the right, b = C-A on the left, c the base.
        const Strecke& s = seiten[2];
        const std::string seite = m.roteSeite;
        if (seite == "c") {
            EXPECT_EQ(s.y1, s.y2);
        } else {
            EXPECT_EQ(seite == "a", std::max(s.x1, s.x2) > W / 2 + 100);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Marken, BeliebigeMarke,
                         ::testing::Values(Marke{0, {}, nullptr}, Marke{1, {"a"}, "a"}, Marke{2, {"b"}, "b"},
                                           Marke{3, {"c"}, "c"}, Marke{4, {"Alpha"}, nullptr},
                                           Marke{5, {"Beta"}, nullptr}, Marke{6, {"Gamma"}, nullptr}));

// Heights 7, 8, 9: from B, A, C, the foot on b, a, c, at right angles.
class BeliebigeHoehe : public ::testing::TestWithParam<int> {};

TEST_P(BeliebigeHoehe, FussAufDerSeite)
{
    const int m = GetParam();
    Aufzeichnung a(W, H);
    BeliebigesD_Zeichnen(a, W, H, m, nullptr);
    const auto seiten = Seiten(a); // C-A (b), A-B (c), B-C (a)
    const auto hoehe = Blau(a);
    ASSERT_EQ(hoehe.size(), 1u);
    const Strecke& seite = m == 7 ? seiten[0] : m == 8 ? seiten[2] : seiten[1];
    // One end is the corner, the other the foot (height 9 is drawn from its foot up).
    EXPECT_LT(std::min(Abstand(seite, hoehe[0].x1, hoehe[0].y1), Abstand(seite, hoehe[0].x2, hoehe[0].y2)),
              1.5);
    EXPECT_NEAR(Kosinus(hoehe[0], seite), 0, 0.02);
    EXPECT_EQ(hoehe[0].pen.breite, 2);
    const auto* h = a.text("h");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->font.farbe, clBlue);
    EXPECT_TRUE(RoteTexte(a).empty());
}

INSTANTIATE_TEST_SUITE_P(Hoehen, BeliebigeHoehe, ::testing::Values(7, 8, 9));

// On paper only the height, and only with the option; sides 4 and 5 wide, nothing red.
struct PapierFall {
    int markiert;
    bool option;
    bool hoehe;
};

class BeliebigAufPapier : public ::testing::TestWithParam<PapierFall> {};

TEST_P(BeliebigAufPapier, NurDieHoeheMitOption)
{
    const PapierFall& f = GetParam();
    const Papier papier{300 / 25.4, 300 / 25.4, f.option};
    Aufzeichnung a(2400, 3400);
    BeliebigesD_Zeichnen(a, 0, 0, f.markiert, &papier);
    EXPECT_TRUE(a.von(Zeichenschritt::Art::FillRect).empty());
    EXPECT_TRUE(RoteTexte(a).empty());
    const auto seiten = Seiten(a);
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(seiten[0].pen.breite, 4);
    EXPECT_EQ(seiten[1].pen.breite, 5);
    EXPECT_EQ(seiten[2].pen.breite, 4);
    for (const Strecke& s : seiten)
        EXPECT_EQ(s.pen.farbe, clBlack);
    EXPECT_EQ(Blau(a).size(), f.hoehe ? 1u : 0u);
    if (f.hoehe) {
        EXPECT_EQ(Blau(a)[0].pen.breite, 3);
    }
    // The base 80 mm wide around 55 mm.
    EXPECT_NEAR((seiten[1].x2 - seiten[1].x1) / papier.pixelProMmX, 80, 0.5);
    EXPECT_NEAR((seiten[1].x2 + seiten[1].x1) / 2 / papier.pixelProMmX, 55, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BeliebigAufPapier,
                         ::testing::Values(PapierFall{8, true, true}, PapierFall{8, false, false},
                                           PapierFall{7, true, true}, PapierFall{9, true, true},
                                           PapierFall{2, true, false}, PapierFall{4, true, false},
                                           PapierFall{0, true, false}));

// --- the circumscribed circle ---

TEST(Umkreis, DreieckImKreis)
{
    constexpr int w = 241, h = 321;
    Aufzeichnung a(w, h);
    ZeichneUmkreis(a, w, h);
    const int cx = w / 2, cy = h / 2 + 15;
    const auto kreis = a.von(Zeichenschritt::Art::Ellipse);
    ASSERT_EQ(kreis.size(), 1u);
    const int r = (kreis[0].p[2] - kreis[0].p[0]) / 2;
    EXPECT_EQ(r, 119);
    EXPECT_EQ(kreis[0].p[1], cy - r);
    // The three corners and the end of the radius lie on the circle (to a pixel).
    const auto strecken = Strecken(a);
    ASSERT_EQ(strecken.size(), 4u);
    for (const Strecke& s : strecken)
        EXPECT_NEAR(std::hypot(s.x2 - cx, s.y2 - cy), r, 1.0);
    EXPECT_EQ(strecken[3].pen.farbe, clRed);
    EXPECT_EQ(std::pair(strecken[3].x1, strecken[3].y1), std::pair(cx, cy));
    EXPECT_EQ(strecken[2].pen.breite, 4);
    EXPECT_EQ(RoteTexte(a), std::set<std::string>{"r"});
    for (const char* t : {"A", "B", "C", "a", "b", "c"})
        EXPECT_TRUE(a.text(t)) << t;
}

} // namespace
