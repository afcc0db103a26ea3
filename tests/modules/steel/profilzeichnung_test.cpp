// The cross-section sketches, read from the recording canvas.
#include "modules/steel/profilzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

// The sketch box on the page is 169 x 161: the centre is (84, 80).
constexpr int W = 169, H = 161;
constexpr int CX = 84, CY = 80;

Aufzeichnung Zeichne(int familie)
{
    Aufzeichnung a(W, H);
    PaintBoxKgPaint(a, W, H, familie);
    return a;
}

struct Punkt {
    int x, y;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// One piece of the outline: a line, or an arc with its centre, radius and
// angles (counter-clockwise on the screen, degrees), by its two ends.
struct Stueck {
    Punkt von, bis;
    bool bogen = false;
    double mx = 0, my = 0, radius = 0, anfang = 0, spanne = 0;
};

double Winkel(double mx, double my, double x, double y)
{
    return std::atan2(-(y - my), x - mx) * 180 / M_PI;
}

// The pieces drawn with a pen of that colour.
std::vector<Stueck> Stuecke(const Aufzeichnung& a, Farbe farbe)
{
    std::vector<Stueck> r;
    Punkt p{0, 0};
    for (const auto& s : a.schritte) {
        if (s.art == Art::MoveTo) {
            p = {s.p[0], s.p[1]};
        } else if (s.art == Art::LineTo) {
            if (s.pen.farbe == farbe)
                r.push_back({p, {s.p[0], s.p[1]}});
            p = {s.p[0], s.p[1]};
        } else if (s.art == Art::Arc && s.pen.farbe == farbe) {
            // The box's right and bottom edges are exclusive; the ends lie on the rays.
            Stueck b;
            b.bogen = true;
            b.radius = (s.p[2] - s.p[0] - 1) / 2.0;
            b.mx = s.p[0] + b.radius;
            b.my = s.p[1] + b.radius;
            b.anfang = Winkel(b.mx, b.my, s.p[4], s.p[5]);
            b.spanne = Winkel(b.mx, b.my, s.p[6], s.p[7]) - b.anfang;
            while (b.spanne <= 0)
                b.spanne += 360;
            auto ende = [&](double w) {
                return Punkt{static_cast<int>(std::lround(b.mx + b.radius * std::cos(w * M_PI / 180))),
                             static_cast<int>(std::lround(b.my - b.radius * std::sin(w * M_PI / 180)))};
            };
            b.von = ende(b.anfang);
            b.bis = ende(b.anfang + b.spanne);
            r.push_back(b);
        }
    }
    return r;
}

double Abstand(Punkt p, Punkt a, Punkt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far a point lies from the path of a piece.
double Abstand(Punkt p, const Stueck& s)
{
    if (!s.bogen)
        return Abstand(p, s.von, s.von == s.bis ? s.von : s.bis);
    double w = Winkel(s.mx, s.my, p.x, p.y) - s.anfang;
    while (w < 0)
        w += 360;
    if (w <= s.spanne)
        return std::abs(std::hypot(p.x - s.mx, p.y - s.my) - s.radius);
    return std::min(Abstand(p, s.von, s.von), Abstand(p, s.bis, s.bis));
}

// --- before a choice ---

TEST(ProfilSkizze, OhneFamilieNurDieAufforderungAufSilber)
{
    const Aufzeichnung a = Zeichne(-1);
    ASSERT_FALSE(a.schritte.empty());
    const auto& grund = a.schritte.front();
    EXPECT_EQ(grund.art, Art::FillRect);
    EXPECT_EQ(grund.brush.farbe, clSilver);
    EXPECT_EQ(grund.brush.stil, PinselStil::Solid);
    EXPECT_EQ((std::vector<int>{grund.p[0], grund.p[1], grund.p[2], grund.p[3]}),
              (std::vector<int>{0, 0, W, H}));

    const auto texte = a.von(Art::TextOut);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "Wählen Sie einen");
    EXPECT_EQ(texte[0].p[0], CX - 78);
    EXPECT_EQ(texte[0].p[1], CY - 20);
    EXPECT_EQ(texte[1].text, "Stahlträger aus !");
    EXPECT_EQ(texte[1].p[0], CX - 75);
    EXPECT_EQ(texte[1].p[1], CY + 5);
    for (const auto& t : texte) {
        EXPECT_EQ(t.font.name, "MS Sans Serif");
        EXPECT_EQ(t.font.punkte, 12);
        EXPECT_TRUE(t.font.fett);
        EXPECT_EQ(t.font.farbe, clOlive);
    }
    EXPECT_TRUE(a.von(Art::LineTo).empty());
    EXPECT_TRUE(a.von(Art::Arc).empty());
}

// --- every family ---

struct SkizzenFall {
    int familie;
    const char* name;
    int achseOben, achseUnten;      // 0, 0: no axis
    int linien, boegen;             // red pieces
    int links, rechts, oben, unten; // the outline's extent
};

void PrintTo(const SkizzenFall& f, std::ostream* os)
{
    *os << f.name;
}

class Skizzen : public ::testing::TestWithParam<SkizzenFall> {};

TEST_P(Skizzen, RahmenAchseUndGeschlossenerUmriss)
{
    const SkizzenFall& f = GetParam();
    const Aufzeichnung a = Zeichne(f.familie);

    // The sketch fills the box again and so hides the prompt.
    std::size_t zweiterGrund = 0;
    for (std::size_t i = 1; i < a.schritte.size(); ++i)
        if (a.schritte[i].art == Art::FillRect) {
            zweiterGrund = i;
            break;
        }
    ASSERT_GT(zweiterGrund, 0u);
    EXPECT_EQ(a.schritte[zweiterGrund].brush.farbe, clSilver);
    EXPECT_EQ(a.schritte[zweiterGrund].p[2], W);
    EXPECT_EQ(a.schritte[zweiterGrund].p[3], H);
    for (std::size_t i = 0; i < zweiterGrund; ++i)
        EXPECT_NE(a.schritte[i].art, Art::LineTo);

    // The axis: dash-dot, blue, width 1, vertical through the centre.
    const auto achse = Stuecke(a, clBlue);
    if (f.achseOben == 0) {
        EXPECT_TRUE(achse.empty());
    } else {
        ASSERT_EQ(achse.size(), 1u);
        EXPECT_EQ(achse[0].von, (Punkt{CX, f.achseOben}));
        EXPECT_EQ(achse[0].bis, (Punkt{CX, f.achseUnten}));
        for (const auto& s : a.schritte)
            if (s.art == Art::LineTo && s.pen.farbe == clBlue) {
                EXPECT_EQ(s.pen.stil, StiftStil::DashDot);
                EXPECT_EQ(s.pen.breite, 1);
            }
    }

    // The outline: red, solid, width 2.
    for (const auto& s : a.schritte)
        if ((s.art == Art::LineTo || s.art == Art::Arc) && s.pen.farbe == clRed) {
            EXPECT_EQ(s.pen.stil, StiftStil::Solid);
            EXPECT_EQ(s.pen.breite, 2);
        }
    const auto umriss = Stuecke(a, clRed);
    const auto boegen = std::count_if(umriss.begin(), umriss.end(), [](const Stueck& s) { return s.bogen; });
    EXPECT_EQ(static_cast<int>(umriss.size() - boegen), f.linien);
    EXPECT_EQ(boegen, f.boegen);

    // Closed: every end of a piece lies on another piece, to the pixel.
    for (std::size_t i = 0; i < umriss.size(); ++i)
        for (const Punkt p : {umriss[i].von, umriss[i].bis}) {
            bool beruehrt = false;
            for (std::size_t j = 0; j < umriss.size(); ++j)
                if (j != i && Abstand(p, umriss[j]) <= 1.0)
                    beruehrt = true;
            EXPECT_TRUE(beruehrt) << "piece " << i << " end (" << p.x << ", " << p.y << ")";
        }

    // Its extent, inside the box.
    int links = W, rechts = 0, oben = H, unten = 0;
    for (const auto& s : umriss)
        for (const Punkt p : {s.von, s.bis}) {
            links = std::min(links, p.x);
            rechts = std::max(rechts, p.x);
            oben = std::min(oben, p.y);
            unten = std::max(unten, p.y);
        }
    EXPECT_EQ(links, f.links);
    EXPECT_EQ(rechts, f.rechts);
    EXPECT_EQ(oben, f.oben);
    EXPECT_EQ(unten, f.unten);
    EXPECT_GE(links, 0);
    EXPECT_LT(rechts, W);
    EXPECT_GE(oben, 0);
    EXPECT_LT(unten, H);
}

// Extents: the half width and half height of each family's parameters around (84, 80).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Familien, Skizzen, ::testing::Values(
    SkizzenFall{0, "I", 23, 137, 8, 8, 49, 120, 33, 127},
    SkizzenFall{1, "IPE", 23, 137, 12, 4, 49, 120, 33, 127},
    SkizzenFall{2, "IPB", 23, 137, 12, 4, 29, 140, 33, 127},
    SkizzenFall{3, "IPBi", 23, 137, 12, 4, 29, 140, 33, 127},
    SkizzenFall{4, "IPBv", 23, 137, 12, 4, 29, 140, 33, 127},
    SkizzenFall{5, "TPS", 23, 137, 8, 0, 29, 140, 33, 127},
    SkizzenFall{6, "Z", 23, 137, 6, 4, 29, 140, 33, 127},
    SkizzenFall{7, "LUngleich", 0, 0, 6, 3, 69, 109, 33, 127},
    SkizzenFall{8, "LGleich", 0, 0, 6, 3, 64, 158, 33, 127},
    SkizzenFall{9, "LS", 0, 0, 6, 0, 64, 158, 33, 127},
    SkizzenFall{10, "T", 14, 130, 7, 6, 19, 150, 24, 126},
    SkizzenFall{11, "TB", 19, 100, 7, 6, 19, 150, 29, 95},
    SkizzenFall{12, "C", 0, 0, 8, 4, 45, 123, 23, 137}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ProfilSkizze, IPEHatVierKehlenUmDenSteg)
{
    // Fillet radius 7 where the web (half thickness 6) meets the flanges at cy -/+ 38.
    const Aufzeichnung a = Zeichne(1);
    std::vector<Stueck> boegen;
    for (const auto& s : Stuecke(a, clRed))
        if (s.bogen)
            boegen.push_back(s);
    ASSERT_EQ(boegen.size(), 4u);
    for (const auto& b : boegen) {
        EXPECT_EQ(b.radius, 7);
        EXPECT_NEAR(b.spanne, 90, 0.01);
    }
    // Top left: from the web face up to the flange, counter-clockwise.
    EXPECT_EQ(boegen[0].von, (Punkt{CX - 6, CY - 38 + 7}));
    EXPECT_EQ(boegen[0].bis, (Punkt{CX - 6 - 7, CY - 38}));
}

TEST(ProfilSkizze, JederBogenIstEinViertelkreisGegenDenUhrzeigersinn)
{
    // A quarter turn, or a little more where it starts at a flange's outer corner.
    for (int familie = 0; familie < 13; ++familie)
        for (const auto& b : Stuecke(Zeichne(familie), clRed))
            if (b.bogen) {
                EXPECT_GE(b.spanne, 89.99) << familie;
                EXPECT_LE(b.spanne, 136) << familie;
            }
}

} // namespace
