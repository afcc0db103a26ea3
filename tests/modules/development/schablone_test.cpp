// The full-size template: how many sheets upright or across, and the sheets of
// a pipe of D = 200 at 45 degrees on an A4 page at 300 dpi as recorded: every
// sheet named, the cut line at 1:1 continuing from sheet to sheet across the
// 5 mm overlap, the marks of the overlap, the check bar of exactly 100 mm.
#include "modules/development/abwicklungsschablone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "printing/druckaufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

// The recording's printable area: A4 at 300 dpi less 10 points a side.
constexpr double A4Breite = 2395 * 25.4 / 300; // 202.78 mm
constexpr double A4Hoehe = 3424 * 25.4 / 300;  // 289.90 mm
constexpr double ProMm = 300 / 25.4;

struct PlanFall {
    const char* name;
    double D, alpha;
    bool quer;
    int spalten, reihen;
};

void PrintTo(const PlanFall& f, std::ostream* os)
{
    *os << f.name;
}

class SchablonenPlanung : public ::testing::TestWithParam<PlanFall> {};

TEST_P(SchablonenPlanung, WenigsteBlaetter)
{
    const PlanFall& f = GetParam();
    const bool quer = SchabloneQuer(AbwicklungsSchablone(f.D, f.alpha), A4Breite, A4Hoehe);
    EXPECT_EQ(quer, f.quer);
    const SchablonenPlan p = quer ? SchablonePlanen(AbwicklungsSchablone(f.D, f.alpha), A4Hoehe, A4Breite)
                                  : SchablonePlanen(AbwicklungsSchablone(f.D, f.alpha), A4Breite, A4Hoehe);
    ASSERT_TRUE(p.druckbar());
    EXPECT_EQ(p.spalten, f.spalten);
    EXPECT_EQ(p.reihen, f.reihen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, SchablonenPlanung, ::testing::Values(
    // 628 mm of circumference: four sheets upright against six across (two rows of three).
    PlanFall{"D200Alpha45", 200, 45, false, 4, 1},
    PlanFall{"EinBlatt", 50, 30, false, 1, 1},
    // 942 mm, 109 mm high: five sheets upright, four across.
    PlanFall{"D300Alpha20Quer", 300, 20, true, 4, 1},
    // 275 mm high: two rows either way; upright when both need as many.
    PlanFall{"D100Alpha70ZweiReihen", 100, 70, false, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Schablone, ZuGrossWirdNichtGedruckt)
{
    EXPECT_FALSE(SchablonePlanen(AbwicklungsSchablone(1000, 89), A4Breite, A4Hoehe).druckbar());
    EXPECT_FALSE(SchablonePlanen(AbwicklungsSchablone(0, 45), A4Breite, A4Hoehe).druckbar());
    EXPECT_FALSE(SchablonePlanen(AbwicklungsSchablone(100, 90), A4Breite, A4Hoehe).druckbar());
    DruckAufzeichnung seiten;
    EXPECT_EQ(DruckAuftragSeiten(seiten,
                                 [](DruckSeiten& s, const Papier& p) {
                                     return SchabloneDrucken(s, p, AbwicklungsSchablone(1000, 89), "");
                                 }),
              DruckErgebnis::Fehlgeschlagen);
    EXPECT_TRUE(seiten.aufzeichnung.schritte.empty());
}

// A line segment of a page in template millimetres.
struct Strecke {
    double x1, y1, x2, y2;
};

class SchabloneD200 : public ::testing::Test {
protected:
    void SetUp() override
    {
        plan = SchablonePlanen(AbwicklungsSchablone(200, 45), A4Breite, A4Hoehe);
        ASSERT_EQ(DruckAuftragSeiten(seiten,
                                     [](DruckSeiten& s, const Papier& p) {
                                         return SchabloneDrucken(s, p, AbwicklungsSchablone(200, 45),
                                                                 "D 200,000");
                                     }),
                  DruckErgebnis::Gedruckt);
    }

    // The outline (black, 0.3 mm: 4 pixels) of page n, in template mm.
    std::vector<Strecke> umriss(int n) const
    {
        std::vector<Strecke> r;
        const auto schritte = seiten.seite(n);
        const double links = plan.links(n - 1), oben = plan.oben(0);
        auto tx = [&](int px) { return px / ProMm - SchabloneSeitenrand + links; };
        auto ty = [&](int py) { return oben - (py / ProMm - SchabloneKopf); };
        for (std::size_t i = 1; i < schritte.size(); ++i) {
            const auto& s = schritte[i];
            if (s.art == Art::LineTo && s.pen.breite == 4 && s.pen.farbe == clBlack &&
                schritte[i - 1].art == Art::MoveTo)
                r.push_back({tx(schritte[i - 1].p[0]), ty(schritte[i - 1].p[1]), tx(s.p[0]), ty(s.p[1])});
        }
        return r;
    }

    // Vertical black lines of page n with that pen: their x in pixels.
    std::vector<int> senkrechte(int n, StiftStil stil, int breite) const
    {
        std::vector<int> r;
        const auto schritte = seiten.seite(n);
        for (std::size_t i = 1; i < schritte.size(); ++i) {
            const auto& s = schritte[i];
            const auto& m = schritte[i - 1];
            if (s.art == Art::LineTo && m.art == Art::MoveTo && s.pen.farbe == clBlack &&
                s.pen.stil == stil && s.pen.breite == breite && s.p[0] == m.p[0] &&
                std::abs(s.p[1] - m.p[1]) > 100 * ProMm)
                r.push_back(s.p[0]);
        }
        return r;
    }

    SchablonenPlan plan;
    DruckAufzeichnung seiten;
};

TEST_F(SchabloneD200, JedesBlattBenannt)
{
    ASSERT_EQ(seiten.seitenAnzahl(), 4);
    for (int n = 1; n <= 4; ++n) {
        const std::string blatt = "Blatt 1/" + std::to_string(n);
        const Zeichenschritt* name = seiten.text(n, blatt);
        ASSERT_NE(name, nullptr) << blatt;
        EXPECT_TRUE(name->font.fett);
        EXPECT_NE(seiten.text(n, "Reihe 1 von 1, Spalte " + std::to_string(n) + " von 4, Seite " +
                                     std::to_string(n) + " von 4"),
                  nullptr)
            << n;
        EXPECT_NE(seiten.text(n, "Zylinderabwicklung 1:1   D 200,000"), nullptr) << n;
    }
}

// On every sheet a bar of exactly 100 mm: 1181 pixels at 300 dpi, labelled.
TEST_F(SchabloneD200, PruefbalkenAufJedemBlatt)
{
    for (int n = 1; n <= 4; ++n) {
        int balken = 0;
        for (const auto& s : seiten.seite(n))
            if (s.art == Art::FillRect && s.brush.farbe == clBlack && s.p[2] - s.p[0] > 1000) {
                ++balken;
                EXPECT_EQ(s.p[2] - s.p[0], 1181) << n;
                EXPECT_EQ(s.p[0], 35) << n; // 3 mm from the printable edge
            }
        EXPECT_EQ(balken, 1) << n;
        EXPECT_NE(seiten.text(n, "100 mm"), nullptr) << n;
    }
}

// The outline at 1:1: the left end edge at x = 0 on the first sheet, the right
// one at x = pi D on the last, the top of the cut line H = D tan 45 = 200 mm
// above its lowest point, the base line 20 mm below it; each sheet shows the
// cut line across its whole window and the next one takes it up where the
// overlap begins, at the same height.
TEST_F(SchabloneD200, KurveLaeuftUeberAlleBlaetter)
{
    const double U = 200 * std::numbers::pi;
    double links = 1e9, rechts = -1e9, oben = -1e9, unten = 1e9;
    for (int n = 1; n <= 4; ++n)
        for (const Strecke& s : umriss(n)) {
            links = std::min({links, s.x1, s.x2});
            rechts = std::max({rechts, s.x1, s.x2});
            oben = std::max({oben, s.y1, s.y2});
            unten = std::min({unten, s.y1, s.y2});
        }
    const double pixel = 1 / ProMm;
    EXPECT_NEAR(links, 0, pixel);
    EXPECT_NEAR(rechts, U, pixel);
    EXPECT_NEAR(oben, 200, pixel);
    EXPECT_NEAR(unten, -SchabloneZugabe, pixel);

    for (int n = 1; n < 4; ++n) {
        // The cut line where sheet n + 1 begins, on both sheets.
        const double x = plan.links(n);
        auto hoeheBei = [&](int seite) {
            for (const Strecke& s : umriss(seite))
                if (std::min(s.x1, s.x2) <= x + pixel && std::max(s.x1, s.x2) >= x - pixel && s.x1 != s.x2 &&
                    std::min(s.y1, s.y2) > -SchabloneZugabe + 1)
                    return s.y1 + (s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1);
            return -1e9;
        };
        EXPECT_NEAR(hoeheBei(n), hoeheBei(n + 1), 2 * pixel) << n;
        EXPECT_NEAR(hoeheBei(n + 1), SchablonenHoehe(200, 45, x), 2 * pixel) << n;
    }
}

// Where the next sheet is laid on: a dashed line 5 mm inside the right edge of
// the window; where a sheet is cut to lie on the previous one: its solid left edge.
TEST_F(SchabloneD200, UeberlappungMarkiert)
{
    // One whole step of pixels, the window less the overlap, from the window's left edge.
    const int links = static_cast<int>(std::lround(SchabloneSeitenrand * ProMm));
    const int rechts = links + static_cast<int>(std::lround((plan.fensterBreite - 5) * ProMm));
    for (int n = 1; n <= 4; ++n) {
        const auto gestrichelt = senkrechte(n, StiftStil::Dash, 2);
        const auto durchgezogen = senkrechte(n, StiftStil::Solid, 2);
        EXPECT_EQ(gestrichelt.size(), n < 4 ? 1u : 0u) << n;
        if (n < 4) {
            EXPECT_EQ(gestrichelt[0], rechts) << n;
        }
        EXPECT_EQ(durchgezogen.size(), n > 1 ? 1u : 0u) << n;
        if (n > 1) {
            EXPECT_EQ(durchgezogen[0], links) << n;
        }
    }
    EXPECT_NE(seiten.text(1, "hier Blatt 1/2 anlegen"), nullptr);
    EXPECT_NE(seiten.text(3, "hier Blatt 1/4 anlegen"), nullptr);
    EXPECT_EQ(seiten.text(4, "hier Blatt 1/5 anlegen"), nullptr);
}

// Two rows: the upper sheets mark where the lower ones are laid on.
TEST(Schablone, ZweiReihen)
{
    DruckAufzeichnung seiten;
    ASSERT_EQ(DruckAuftragSeiten(seiten,
                                 [](DruckSeiten& s, const Papier& p) {
                                     return SchabloneDrucken(s, p, AbwicklungsSchablone(100, 70), "");
                                 }),
              DruckErgebnis::Gedruckt);
    ASSERT_EQ(seiten.seitenAnzahl(), 4);
    EXPECT_NE(seiten.text(1, "Blatt 1/1"), nullptr);
    EXPECT_NE(seiten.text(4, "Blatt 2/2"), nullptr);
    EXPECT_NE(seiten.text(1, "hier Blatt 2/1 anlegen"), nullptr);
    EXPECT_NE(seiten.text(2, "hier Blatt 2/2 anlegen"), nullptr);
    EXPECT_EQ(seiten.text(3, "hier Blatt 3/1 anlegen"), nullptr);
}

// One sheet: nothing to lay on, no marks of an overlap.
TEST(Schablone, EinBlattOhneUeberlappung)
{
    DruckAufzeichnung seiten;
    ASSERT_EQ(DruckAuftragSeiten(seiten,
                                 [](DruckSeiten& s, const Papier& p) {
                                     return SchabloneDrucken(s, p, AbwicklungsSchablone(50, 30), "");
                                 }),
              DruckErgebnis::Gedruckt);
    ASSERT_EQ(seiten.seitenAnzahl(), 1);
    for (const auto* t : seiten.texte(1))
        EXPECT_EQ(t->text.find("anlegen"), std::string::npos) << t->text;
    for (const auto& s : seiten.seite(1))
        EXPECT_FALSE(s.art == Art::LineTo && s.pen.stil == StiftStil::Dash && s.pen.farbe == clBlack);
}

} // namespace
