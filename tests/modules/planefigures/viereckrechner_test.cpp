// Rectangle and parallelogram: the solvers over the five stored values.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "modules/planefigures/viereckrechner.h"

namespace {

// The five rows as they stand each time one of them is left.
using Felder = ViereckEingabe;

// The members follow the row order of the solver under test. W2 and W3 hold b and e for the
// rectangle but L1 and b for the parallelogram.
struct Werte {
    double L, W2, W3, A, U;
};

// One table entry, filled by position, so the member order must match the initialisers below. The
// last two members have defaults and can be left off when no hint is expected.
struct ViereckFall {
    const char* name;
    // Each step holds all five rows as they stand at that exit, so a value entered earlier has to
    // be repeated unless the row is meant to be emptied.
    std::vector<Felder> schritte;
    ViereckErgebnis ergebnis; // of the last exit
    Werte erwartet;           // stored afterwards (only checked for Berechnet)
    // Null is checked too: it demands that the solver returns no hint.
    const char* hinweis = nullptr;
    // Row the outcome refers to, counted from 1; 0 goes with the cases that expect no hint.
    int zeile = 0;
};

// The tolerance is absolute, which suits the small expected values in the tables.
void PruefeWerte(const ViereckZustand& z, const Werte& w)
{
    EXPECT_NEAR(z.Viereck_L, w.L, 5e-7);
    EXPECT_NEAR(z.Viereck_Wert2, w.W2, 5e-7);
    EXPECT_NEAR(z.Viereck_Wert3, w.W3, 5e-7);
    EXPECT_NEAR(z.Viereck_Flaeche, w.A, 5e-7);
    EXPECT_NEAR(z.Viereck_Umfang, w.U, 5e-7);
}

// Plays the exits of one case in order. The state and the flag live across all steps because a
// later exit builds on what an earlier one stored. At least one step is required, since the checks
// after the loop read the outcome of the last call.
template <class F> void Ablauf(const ViereckFall& f, F loeser)
{
    ViereckZustand z;
    short berechnet = 0;
    ViereckAusgang aus;
    for (size_t i = 0; i < f.schritte.size(); ++i) {
        aus = loeser(z, berechnet, f.schritte[i]);
        if (i + 1 < f.schritte.size()) {
            // A fatal assertion leaves only this function, which must therefore return void. Both
            // callers do nothing afterwards, so the case ends here.
            ASSERT_EQ(aus.art, ViereckErgebnis::Weiter) << "exit " << i;
        }
    }
    EXPECT_EQ(aus.art, f.ergebnis);
    // The flag is set only by a successful result; both kinds of error must leave it at 0.
    EXPECT_EQ(berechnet, f.ergebnis == ViereckErgebnis::Berechnet ? 1 : 0);
    if (f.ergebnis == ViereckErgebnis::Berechnet)
        PruefeWerte(z, f.erwartet);
    // Checked for errors as well, because a hint can accompany a failed calculation, as in the
    // parallelogram's UmfangZuKlein.
    if (f.hinweis)
        EXPECT_STREQ(aus.hinweis, f.hinweis);
    else
        EXPECT_EQ(aus.hinweis, nullptr);
    EXPECT_EQ(aus.zeile, f.zeile);
}

// --- rectangle: rows L, b, e, A, U ---

class Rechteck : public testing::TestWithParam<ViereckFall> {};

TEST_P(Rechteck, Ablauf)
{
    Ablauf(GetParam(), Rechteck_Berechnen);
}

// Sides 3 and 4 give e = sqrt(9 + 16) = 5, A = 3 * 4 = 12 and U = 2 * (3 + 4) = 14, so every
// solvable pair must lead back to the same five values.
const Werte R34{3, 4, 5, 12, 14};

// From L = 3, b follows as sqrt(25 - 9), 12 / 3 or 14 / 2 - 3, each giving 4. UmfangZuKlein yields
// b = 6 / 2 - 3 = 0, so it ends locked like EgleichL. In Ueberlauf both inputs fit a double, but
// their product 1e600 does not; in FeldUeberlauf the single input is already beyond double, so the
// first exit fails. The lambda turns each name into part of the test name, so names must be unique
// and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Rechteck,
    testing::Values(
        ViereckFall{"LundB", {{3, 0, 0, 0, 0}, {3, 4, 0, 0, 0}}, ViereckErgebnis::Berechnet, R34},
        ViereckFall{"LundE", {{3, 0, 0, 0, 0}, {3, 0, 5, 0, 0}}, ViereckErgebnis::Berechnet, R34},
        ViereckFall{"LundA", {{3, 0, 0, 0, 0}, {3, 0, 0, 12, 0}}, ViereckErgebnis::Berechnet, R34},
        ViereckFall{"LundU", {{3, 0, 0, 0, 0}, {3, 0, 0, 0, 14}}, ViereckErgebnis::Berechnet, R34},
        ViereckFall{"BundE", {{0, 4, 0, 0, 0}, {0, 4, 5, 0, 0}}, ViereckErgebnis::Berechnet, R34},
        ViereckFall{"BundA", {{0, 4, 0, 0, 0}, {0, 4, 0, 12, 0}}, ViereckErgebnis::Berechnet, R34},
        ViereckFall{"BundU", {{0, 4, 0, 0, 0}, {0, 4, 0, 0, 14}}, ViereckErgebnis::Berechnet, R34},
        // Row 1 emptied after L = 3: the stored L still counts.
        ViereckFall{"GespeichertesL", {{3, 0, 0, 0, 0}, {0, 4, 0, 0, 0}}, ViereckErgebnis::Berechnet, R34},
        // e = L gives b = 0: invalid, and the rows end locked.
        ViereckFall{"EgleichL", {{3, 0, 0, 0, 0}, {3, 0, 3, 0, 0}}, ViereckErgebnis::FehlerGesperrt, {}},
        ViereckFall{"UmfangZuKlein", {{3, 0, 0, 0, 0}, {3, 0, 0, 0, 6}}, ViereckErgebnis::FehlerGesperrt, {}},
        // e shorter than L: the root of a negative number.
        ViereckFall{"EkleinerL", {{5, 0, 0, 0, 0}, {5, 0, 3, 0, 0}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"EkleinerB", {{0, 5, 0, 0, 0}, {0, 5, 3, 0, 0}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"FlaecheUndUmfang", {{0, 0, 0, 12, 0}, {0, 0, 0, 12, 14}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"FlaecheUndE", {{0, 0, 0, 12, 0}, {0, 0, 5, 12, 0}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"UmfangUndE", {{0, 0, 0, 0, 14}, {0, 0, 5, 0, 14}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{
            "Ueberlauf", {{1e300L, 0, 0, 0, 0}, {1e300L, 1e300L, 0, 0, 0}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"FeldUeberlauf", {{1e4000L, 0, 0, 0, 0}}, ViereckErgebnis::Fehler, {}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Rechteck, NachDemErgebnisZeigtEsNurNochAn)
{
    // Leaving row 1 after a result takes the shown values over and computes nothing.
    ViereckZustand z;
    short berechnet = 0;
    Rechteck_Berechnen(z, berechnet, {3, 0, 0, 0, 0});
    // Fatal because the next call only means something once the flag is set.
    ASSERT_EQ(Rechteck_Berechnen(z, berechnet, {3, 4, 0, 0, 0}).art, ViereckErgebnis::Berechnet);
    // L = 7 deliberately contradicts the other rows: with b = 4 a fresh calculation would give e =
    // sqrt(65), about 8.06, so a stored 5 proves that nothing was recomputed.
    auto aus = Rechteck_Berechnen(z, berechnet, {7, 4, 5, 12, 14});
    EXPECT_EQ(aus.art, ViereckErgebnis::Berechnet);
    EXPECT_EQ(z.Viereck_L, 7);
    EXPECT_EQ(z.Viereck_Wert3, 5);
}

TEST(Rechteck, FehlerLaesstDieWerteStehen)
{
    ViereckZustand z;
    short berechnet = 0;
    Rechteck_Berechnen(z, berechnet, {5, 0, 0, 0, 0});
    EXPECT_EQ(Rechteck_Berechnen(z, berechnet, {5, 0, 3, 0, 0}).art, ViereckErgebnis::Fehler);
    EXPECT_EQ(z.Viereck_L, 5);
    // The rejected 3 was in the row at the failing exit but must not reach the stored values.
    EXPECT_EQ(z.Viereck_Wert3, 0);
    EXPECT_EQ(berechnet, 0);
}

// --- parallelogram: rows L, L1, b, A, U ---

class Raute : public testing::TestWithParam<ViereckFall> {};

TEST_P(Raute, Ablauf)
{
    Ablauf(GetParam(), Raute_Berechnen);
}

// The sides give U = 2 * (5 + 3) = 16, and side and b give A = 5 * 2 = 10. Without the angle,
// neither pair determines the other, so the values that stay open are expected as 0 and the hint
// names the one that was found. L1Null gives 10 / 2 - 5 = 0 and still counts as a result, while -1
// in UmfangZuKlein does not. In Ueberlauf the hint for row 4 is already set when the area of 1e600
// fails.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Raute,
    testing::Values(
        ViereckFall{"LundL1",
                    {{5, 0, 0, 0, 0}, {5, 3, 0, 0, 0}},
                    ViereckErgebnis::Berechnet,
                    {5, 3, 0, 0, 16},
                    TextNurUmfang,
                    5},
        ViereckFall{"LundB",
                    {{5, 0, 0, 0, 0}, {5, 0, 2, 0, 0}},
                    ViereckErgebnis::Berechnet,
                    {5, 0, 2, 10, 0},
                    TextNurFlaeche,
                    4},
        ViereckFall{"LundA",
                    {{5, 0, 0, 0, 0}, {5, 0, 0, 10, 0}},
                    ViereckErgebnis::Berechnet,
                    {5, 0, 2, 10, 0},
                    TextNurBreite,
                    3},
        ViereckFall{"LundU",
                    {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 16}},
                    ViereckErgebnis::Berechnet,
                    {5, 3, 0, 0, 16},
                    TextNurSeitenlaengeL1,
                    2},
        // L1 = -1: the hint, then no parallelogram, and the rows end locked.
        ViereckFall{"UmfangZuKlein",
                    {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 8}},
                    ViereckErgebnis::FehlerGesperrt,
                    {},
                    TextNurSeitenlaengeL1,
                    2},
        ViereckFall{"L1Null",
                    {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 10}},
                    ViereckErgebnis::Berechnet,
                    {5, 0, 0, 0, 10},
                    TextNurSeitenlaengeL1,
                    2},
        ViereckFall{"L1undB", {{0, 3, 0, 0, 0}, {0, 3, 2, 0, 0}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"L1undA", {{0, 3, 0, 0, 0}, {0, 3, 0, 10, 0}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"L1undU",
                    {{0, 3, 0, 0, 0}, {0, 3, 0, 0, 16}},
                    ViereckErgebnis::Berechnet,
                    {5, 3, 0, 0, 16},
                    TextNurLaengeL,
                    1},
        ViereckFall{"FlaecheUndUmfang", {{0, 0, 0, 10, 0}, {0, 0, 0, 10, 16}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"FlaecheUndB",
                    {{0, 0, 0, 10, 0}, {0, 0, 2, 10, 0}},
                    ViereckErgebnis::Berechnet,
                    {5, 0, 2, 10, 0},
                    TextNurLaengeL,
                    1},
        ViereckFall{"UmfangUndB", {{0, 0, 0, 0, 16}, {0, 0, 2, 0, 16}}, ViereckErgebnis::Fehler, {}},
        ViereckFall{"Ueberlauf",
                    {{1e300L, 0, 0, 0, 0}, {1e300L, 0, 1e300L, 0, 0}},
                    ViereckErgebnis::Fehler,
                    {},
                    TextNurFlaeche,
                    4}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Raute, UnbekannteWerdenNull)
{
    // L, L1 and b given at once: only the perimeter follows, b and A become 0.
    ViereckZustand z;
    short berechnet = 0;
    // One exit with several rows filled is enough; no earlier step is needed.
    auto aus = Raute_Berechnen(z, berechnet, {5, 3, 2, 0, 0});
    EXPECT_EQ(aus.art, ViereckErgebnis::Berechnet);
    // Compares the pointers, not the characters, unlike the string check in Ablauf.
    EXPECT_EQ(aus.hinweis, TextNurUmfang);
    // The 2 entered for b is discarded, so no area of 5 * 2 = 10 appears beside the perimeter.
    EXPECT_EQ(z.Viereck_Wert3, 0);
    EXPECT_EQ(z.Viereck_Flaeche, 0);
    EXPECT_EQ(z.Viereck_Umfang, 16);
}

} // namespace
