// The pattern at full size on the recording print job: the fewest sheets,
// every sheet named with its check bar, and the outline taped together again
// from the sheets: the outer arc's chord k, every outline point on its arc
// or edge, both arcs' ends where the pattern has them.
#include "modules/conefrustum/kegelschablone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "printing/druckaufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

constexpr double A4Breite = 2395 * 25.4 / 300, A4Hoehe = 3424 * 25.4 / 300;

Kegelstumpf Muster(KegelEingabe e)
{
    Kegelstumpf k;
    EXPECT_NE(KegelBerechnen(k, e), KegelZweig::Keiner);
    return k;
}

// The paper of the recording job: its pixels per millimetre.
Papier A4Papier(const DruckAufzeichnung& s)
{
    return {s.breitePixel() / s.breiteMm(), s.hoehePixel() / s.hoeheMm(), false};
}

// Sheets of width f for a length b with 5 mm shared: counted by hand, sheet by sheet.
int Blaetter(double b, double f)
{
    int n = 1;
    for (double gedeckt = f; gedeckt < b - 1e-9; gedeckt += f - SchabloneUeberlappung)
        ++n;
    return n;
}

struct PlanFall {
    const char* name;
    KegelEingabe e;
};

void PrintTo(const PlanFall& f, std::ostream* os)
{
    *os << f.name;
}

class KegelSchablonenPlanung : public ::testing::TestWithParam<PlanFall> {};

TEST_P(KegelSchablonenPlanung, WenigsteBlaetter)
{
    const Kegelstumpf k = Muster(GetParam().e);
    const SchablonenPlan p = SchablonePlanen(KegelSchablone(k, 12), A4Breite, A4Hoehe);
    EXPECT_EQ(p.spalten, Blaetter(k.blechBreite + 2 * SchabloneRand, p.fensterBreite));
    EXPECT_EQ(p.reihen, Blaetter(k.blechHoehe + 2 * SchabloneRand, p.fensterHoehe));
    // The last column and row still reach beyond the pattern's sheet.
    EXPECT_GE(p.links(static_cast<int>(p.spalten) - 1) + p.fensterBreite, k.blechBreite / 2);
    EXPECT_LE(p.oben(static_cast<int>(p.reihen) - 1) - p.fensterHoehe, k.R - k.blechHoehe);
    const bool quer = SchabloneQuer(KegelSchablone(k, 0), A4Breite, A4Hoehe);
    const SchablonenPlan q = SchablonePlanen(KegelSchablone(k, 12), A4Hoehe, A4Breite);
    EXPECT_EQ(quer, q.druckbar() && (!p.druckbar() || q.blaetter() < p.blaetter()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KegelSchablonenPlanung, ::testing::Values(
    PlanFall{"Klein", {120, 60, 80, {}, 1, Masse::Aussen}},
    PlanFall{"Beispiel", {400, 200, 300, {}, 2, Masse::Aussen}},
    PlanFall{"Vollkegel", {200, 0, 150, {}, 1, Masse::Mittel}},
    PlanFall{"FlacherRing", {300, 200, 5, {}, 1, Masse::Aussen}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(KegelSchablone, ZuGrossWirdNichtGedruckt)
{
    const Kegelstumpf k = Muster({12000, 8000, 3000, {}, 10, Masse::Aussen});
    const SchablonenPlan p = SchablonePlanen(KegelSchablone(k, 12), A4Breite, A4Hoehe);
    EXPECT_GT(p.blaetter(), SchabloneHoechstensBlaetter);
    EXPECT_FALSE(p.druckbar());
    DruckAufzeichnung seiten;
    EXPECT_FALSE(SchabloneDrucken(seiten, A4Papier(seiten), KegelSchablone(k, 12), ""));
    EXPECT_TRUE(seiten.aufzeichnung.schritte.empty());
    EXPECT_FALSE(SchablonePlanen(KegelSchablone(Kegelstumpf{}, 12), A4Breite, A4Hoehe).druckbar());
}

// A pattern on a few sheets, taped together again.
class KegelSchabloneGeklebt : public ::testing::TestWithParam<PlanFall> {
protected:
    struct Punkt {
        double x, y;
    };
    // The outline's points (black, the outline's width) of all sheets, in template millimetres.
    std::vector<Punkt> umriss(const SchablonenPlan& p, const DruckAufzeichnung& seiten) const
    {
        const double px = 300 / 25.4;
        std::vector<Punkt> punkte;
        const int spalten = static_cast<int>(p.spalten);
        for (int n = 1; n <= seiten.seitenAnzahl(); ++n) {
            const int r = (n - 1) / spalten, s = (n - 1) % spalten;
            for (const Zeichenschritt& z : seiten.seite(n)) {
                if ((z.art != Art::LineTo && z.art != Art::MoveTo) || z.pen.farbe != clBlack ||
                    z.pen.breite != static_cast<int>(std::lround(SchabloneLinie * px)) ||
                    z.pen.stil != StiftStil::Solid)
                    continue;
                punkte.push_back({p.links(s) + (z.p[0] - p.fensterLinks * px) / px,
                                  p.oben(r) - (z.p[1] - p.fensterOben * px) / px});
            }
        }
        return punkte;
    }
};

TEST_P(KegelSchabloneGeklebt, SehneUndUmriss)
{
    const Kegelstumpf k = Muster(GetParam().e);
    DruckAufzeichnung seiten;
    const SchablonenPlan p = SchablonePlanen(KegelSchablone(k, 12), seiten.breiteMm(), seiten.hoeheMm());
    ASSERT_TRUE(p.druckbar());
    ASSERT_TRUE(SchabloneDrucken(seiten, A4Papier(seiten), KegelSchablone(k, 12), "D 400"));
    ASSERT_EQ(seiten.seitenAnzahl(), static_cast<int>(p.blaetter()));
    for (int n = 1; n <= seiten.seitenAnzahl(); ++n) {
        const int r = (n - 1) / static_cast<int>(p.spalten), s = (n - 1) % static_cast<int>(p.spalten);
        EXPECT_NE(seiten.text(n, SchablonenBlattName(r + 1, s + 1)), nullptr) << n;
        EXPECT_NE(seiten.text(n, "Kegelstumpf-Abwicklung 1:1   D 400"), nullptr) << n;
        EXPECT_NE(seiten.text(n, "100 mm"), nullptr) << n;
        // The check bar: 100 mm at 300 dpi.
        const auto schritte = seiten.seite(n);
        const auto balken = std::find_if(schritte.begin(), schritte.end(), [](const Zeichenschritt& z) {
            return z.art == Art::FillRect && z.brush.farbe == clBlack && z.p[2] - z.p[0] > 1000;
        });
        ASSERT_NE(balken, schritte.end());
        EXPECT_NEAR((balken->p[2] - balken->p[0]) * 25.4 / 300, 100, 0.1);
    }
    const auto punkte = umriss(p, seiten);
    ASSERT_FALSE(punkte.empty());
    const double c = std::cos(k.phi / 2 * M_PI / 180), sn = std::sin(k.phi / 2 * M_PI / 180);
    // The outer arc's ends: its points farthest round from the Y axis on either side.
    Punkt links{0, 1}, rechts{0, 1};
    const auto winkel = [](const Punkt& q) { return std::atan2(q.x, q.y); };
    for (const Punkt& q : punkte) {
        const double r = std::hypot(q.x, q.y);
        // On an arc, or on an edge: along the ray of an end, between the arcs.
        const bool aufBogen = std::abs(r - k.R) < 0.2 || std::abs(r - k.rho) < 0.2;
        const double quer = std::abs(std::abs(q.x) * c - q.y * sn);
        const bool aufKante = quer < 0.2 && r >= k.rho - 0.2 && r <= k.R + 0.2;
        EXPECT_TRUE(aufBogen || aufKante) << q.x << " " << q.y;
        if (std::abs(r - k.R) < 0.2) {
            if (winkel(q) < winkel(links))
                links = q;
            if (winkel(q) > winkel(rechts))
                rechts = q;
        }
    }
    EXPECT_NEAR(std::hypot(rechts.x - links.x, rechts.y - links.y), k.sehne, 0.3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KegelSchabloneGeklebt, ::testing::Values(
    PlanFall{"Klein", {120, 60, 80, {}, 1, Masse::Aussen}},
    PlanFall{"Beispiel", {400, 200, 300, {}, 2, Masse::Aussen}},
    PlanFall{"Vollkegel", {200, 0, 150, {}, 1, Masse::Mittel}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(KegelSchablone, UeberlappungMarkiert)
{
    const Kegelstumpf k = Muster({400, 200, 300, {}, 2, Masse::Aussen});
    DruckAufzeichnung seiten;
    ASSERT_TRUE(SchabloneDrucken(seiten, A4Papier(seiten), KegelSchablone(k, 12), ""));
    EXPECT_NE(seiten.text(1, "hier Blatt 1/2 anlegen"), nullptr);
    EXPECT_NE(seiten.text(1, "hier Blatt 2/1 anlegen"), nullptr);
    EXPECT_EQ(seiten.text(1, "hier Blatt 0/1 anlegen"), nullptr);
}

} // namespace
