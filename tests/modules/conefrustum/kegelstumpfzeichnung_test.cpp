// The cone frustum's figures on the recording canvas: the pattern fitted to
// its box with its arcs round the apex, its edges, stations and chord; the
// sketch with the entered measure in red.
#include "modules/conefrustum/kegelstumpfzeichnung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/aufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

Kegelstumpf Muster(KegelEingabe e)
{
    Kegelstumpf k;
    EXPECT_NE(KegelBerechnen(k, e), KegelZweig::Keiner);
    return k;
}

// The lines as drawn: from the position before each LineTo to its end.
struct Strich {
    int x1, y1, x2, y2;
    Zeichenschritt s;
};
std::vector<Strich> Striche(const Aufzeichnung& a)
{
    std::vector<Strich> striche;
    int x = 0, y = 0;
    for (const Zeichenschritt& s : a.schritte) {
        if (s.art == Art::MoveTo) {
            x = s.p[0];
            y = s.p[1];
        } else if (s.art == Art::LineTo) {
            striche.push_back({x, y, s.p[0], s.p[1], s});
            x = s.p[0];
            y = s.p[1];
        }
    }
    return striche;
}

struct MusterFall {
    const char* name;
    KegelEingabe e;
    int n, breite, hoehe;
};

void PrintTo(const MusterFall& f, std::ostream* os)
{
    *os << f.name;
}

class KegelMusterZeichnung : public ::testing::TestWithParam<MusterFall> {};

TEST_P(KegelMusterZeichnung, PunkteDieZaehlen)
{
    const MusterFall& f = GetParam();
    const Kegelstumpf k = Muster(f.e);
    Aufzeichnung a(f.breite, f.hoehe);
    ZeichneKegelMuster(a, k, f.n, f.breite, f.hoehe);
    const MusterAbbildung m = KegelMusterEinpassen(k, f.breite, f.hoehe, 12);
    ASSERT_GT(m.k, 0);
    // Fitted: the sheet fills the box's width or height less the margins, centred.
    const double w = m.k * k.blechBreite, h = m.k * k.blechHoehe;
    EXPECT_TRUE(std::abs(w - (f.breite - 25)) < 1e-6 || std::abs(h - (f.hoehe - 25)) < 1e-6);
    EXPECT_LE(w, f.breite - 25 + 1e-6);
    EXPECT_LE(h, f.hoehe - 25 + 1e-6);
    EXPECT_NEAR(m.y0 - m.k * k.R, (f.hoehe - 1 - h) / 2, 1e-6);

    ASSERT_FALSE(a.schritte.empty());
    EXPECT_EQ(a.schritte[0].art, Art::FillRect);
    EXPECT_EQ(a.schritte[0].brush.farbe, clSilver);
    const auto striche = Striche(a);
    int rot = 0, kreuze = 0;
    for (const Strich& s : striche) {
        // Everything within the box.
        for (int x : {s.x1, s.x2})
            EXPECT_TRUE(x >= 0 && x < f.breite) << x;
        for (int y : {s.y1, s.y2})
            EXPECT_TRUE(y >= 0 && y < f.hoehe) << y;
        if (s.s.pen.farbe == clRed) {
            ++rot;
            // Each point of the outline lies on an arc round the apex or on an
            // edge between the arcs' ends.
            for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                const double r = std::hypot(x - m.x0, y - m.y0) / m.k;
                EXPECT_LE(r, k.R + 1 / m.k);
                EXPECT_GE(r, k.rho - 1 / m.k);
            }
        }
        if (s.s.pen.farbe == clBlue)
            ++kreuze;
    }
    EXPECT_GT(rot, 16);
    EXPECT_EQ(kreuze, 2 * f.n * (k.vollkegel() ? 1 : 2));
    // The chord, dashed, from the left end of the outer arc to its right end.
    const auto sehne = std::find_if(striche.begin(), striche.end(),
                                    [](const Strich& s) { return s.s.pen.stil == StiftStil::Dash; });
    ASSERT_NE(sehne, striche.end());
    EXPECT_NEAR(std::hypot(sehne->x2 - sehne->x1, sehne->y2 - sehne->y1), m.k * k.sehne, 1.5);
    EXPECT_NEAR((sehne->x1 + sehne->x2) / 2.0, m.x0, 1);
    EXPECT_NE(a.text("k"), nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KegelMusterZeichnung, ::testing::Values(
    MusterFall{"Beispiel", {400, 200, 300, {}, 2, Masse::Aussen}, 12, 617, 340},
    MusterFall{"Vollkegel", {300, 0, 400, {}, 3, Masse::Aussen}, 6, 617, 340},
    // Past the half circle: the sheet is 2 R wide.
    MusterFall{"FlacherRing", {400, 200, 20, {}, 1, Masse::Aussen}, 30, 617, 340},
    // The apex far beyond the box: the arcs are drawn from their points, not from a huge box.
    MusterFall{"FernerScheitel", {1001, 1000, 200, {}, 0.5, Masse::Aussen}, 400, 617, 340},
    MusterFall{"Hochkant", {400, 200, 300, {}, 2, Masse::Innen}, 7, 200, 500}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(KegelMusterZeichnung, OhneMusterNurDerGrund)
{
    Aufzeichnung a(617, 340);
    ZeichneKegelMuster(a, Kegelstumpf{}, 12, 617, 340);
    ASSERT_EQ(a.schritte.size(), 1u);
    EXPECT_EQ(a.schritte[0].art, Art::FillRect);
}

// The sketch: every measure named, the entered one of H and s in red, the
// other in its own colour; on paper the kind of measure below.
TEST(KegelSkizze, EingegebenesRot)
{
    struct Fall {
        KegelEingegeben eingegeben;
        Farbe H, s;
    };
    for (const Fall& f :
         {Fall{KegelEingegeben::Keines, clPurple, clTeal}, Fall{KegelEingegeben::Hoehe, clRed, clTeal},
          Fall{KegelEingegeben::Mantellinie, clPurple, clRed}}) {
        Aufzeichnung a(361, 345);
        ZeichneHilfeKegelstumpf(a, 0, 0, 361, 345, f.eingegeben, Masse::Aussen, nullptr);
        EXPECT_EQ(a.schritte[0].art, Art::FillRect);
        for (const char* t : {"Ø D", "Ø d", "t"})
            ASSERT_NE(a.text(t), nullptr) << t;
        ASSERT_NE(a.text("H"), nullptr);
        ASSERT_NE(a.text("s"), nullptr);
        EXPECT_EQ(a.text("H")->font.farbe, f.H);
        EXPECT_EQ(a.text("s")->font.farbe, f.s);
        EXPECT_EQ(a.text("D und d: Außenmaße"), nullptr);
        // The frustum: its large base wider than its top, in the box.
        for (const Strich& s : Striche(a)) {
            EXPECT_TRUE(s.x2 >= 0 && s.x2 <= 361 && s.y2 >= 0 && s.y2 <= 345);
        }
    }
    Aufzeichnung p(2000, 2000);
    const Papier papier{11.81, 11.81, false};
    ZeichneHilfeKegelstumpf(p, 118, 236, 590, 945, KegelEingegeben::Hoehe, Masse::Innen, &papier);
    EXPECT_TRUE(p.von(Art::FillRect).empty()); // paper is not cleared
    ASSERT_NE(p.text("D und d: Innenmaße"), nullptr);
    EXPECT_GE(p.text("Ø D")->p[0], 118);
}

} // namespace
