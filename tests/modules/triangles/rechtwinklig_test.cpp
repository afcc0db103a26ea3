// The right-triangle solver against the worked figures: the six cases in their
// order, the four checks and what each empties, the result step.
#include <gtest/gtest.h>

#include <string>

#include "modules/triangles/rechtwinklig.h"
#include "numedit/zahltext.h"

namespace {

// A value at as many decimals as the expected text has.
std::string Wie(double x, const std::string& erwartet)
{
    const auto komma = erwartet.find(',');
    const int stellen = komma == std::string::npos ? 0 : static_cast<int>(erwartet.size() - komma - 1);
    return ZahlAlsText(x, MaskeFuer(stellen));
}

struct RDFall {
    const char* name;
    RDEingabe ein;
    RDErgebnis ergebnis;
    // Expected stored values afterwards (nullptr: not checked): a, b, c, alpha, beta, height, area.
    const char* erwartet[7];
};

void PrintTo(const RDFall& f, std::ostream* os)
{
    *os << f.name;
}

class RechtwinkligTest : public ::testing::TestWithParam<RDFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(RechtwinkligTest, Fall)
{
    const RDFall& f = GetParam();
    DreieckZustand z;
    short berechnet = 0;
    EXPECT_EQ(RechtwinkligesD_Berechnen(z, berechnet, f.ein), f.ergebnis);
    EXPECT_EQ(berechnet, f.ergebnis == RDErgebnis::Berechnet ? 1 : 0);
    const double werte[7] = {z.Dreieck_a,    z.Dreieck_b,     z.Dreieck_c,      z.Dreieck_Alpha,
                             z.Dreieck_Beta, z.Dreieck_Hoehe, z.Dreieck_Flaeche};
    const char* namen[7] = {"a", "b", "c", "alpha", "beta", "Hoehe", "Flaeche"};
    for (int i = 0; i < 7; ++i)
        if (f.erwartet[i]) {
            EXPECT_EQ(Wie(werte[i], f.erwartet[i]), f.erwartet[i]) << namen[i];
        }
}

const char* const N = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Faelle, RechtwinkligTest,
    ::testing::Values(
        // The worked figures, one row per case.
        RDFall{"a3_b4",
               {3, 4, 0, 0, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", "2,400000", "6,000000"}},
        RDFall{"b4_c5",
               {0, 4, 5, 0, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", "2,400000", "6,000000"}},
        RDFall{"a3_c5",
               {3, 0, 5, 0, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", "2,400000", "6,000000"}},
        RDFall{"a3_alpha36_869898",
               {3, 0, 0, 36.869898L, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", N, N}},
        RDFall{"b4_alpha36_869898",
               {0, 4, 0, 36.869898L, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", N, N}},
        // beta is turned into alpha = 60 first, then case 8.6.
        RDFall{"c10_beta30",
               {0, 0, 10, 0, 30},
               RDErgebnis::Berechnet,
               {"8,660254", "5,000000", "10,000000", "60,000000", "30,000000", N, N}},
        // Three values: the first case that applies (a, b) wins and c is computed anew.
        RDFall{"a3_b4_c7_erster_Fall",
               {3, 4, 7, 0, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", N, N}},
        RDFall{"a3_b4_alpha10_erster_Fall",
               {3, 4, 0, 10, 0},
               RDErgebnis::Berechnet,
               {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", N, N}},
        // The checks, in their order; the first that fails stops the run.
        RDFall{"c3_a3", {3, 0, 3, 0, 0}, RDErgebnis::SeiteCZuKlein, {"3", "0", "0", N, N, N, N}},
        RDFall{"c3_a4", {4, 0, 3, 0, 0}, RDErgebnis::SeiteCZuKlein, {"4", "0", "0", N, N, N, N}},
        RDFall{"c3_b4", {0, 4, 3, 0, 0}, RDErgebnis::SeiteCZuKlein, {"0", "4", "0", N, N, N, N}},
        RDFall{"c_vor_Winkeln", {4, 0, 3, 95, 95}, RDErgebnis::SeiteCZuKlein, {N, N, "0", "95", "95", N, N}},
        RDFall{"zwei_Winkel", {3, 0, 0, 30, 60}, RDErgebnis::ZweiWinkel, {"3", N, N, "0", "0", N, N}},
        RDFall{"alpha90", {3, 0, 0, 90, 0}, RDErgebnis::AlphaZuGross, {"3", N, N, "0", "0", N, N}},
        RDFall{"beta95", {0, 0, 0, 0, 95}, RDErgebnis::BetaZuGross, {N, N, N, "0", "0", N, N}},
        // Too few values: nothing, no message.
        RDFall{"nur_a", {3, 0, 0, 0, 0}, RDErgebnis::Weiter, {"3", "0", "0", "0", "0", "0", "0"}},
        RDFall{"nur_beta", {0, 0, 0, 0, 30}, RDErgebnis::Weiter, {N, N, N, "60", "30", N, N}},
        RDFall{"nichts", {0, 0, 0, 0, 0}, RDErgebnis::Weiter, {"0", "0", "0", "0", "0", "0", "0"}},
        // So thin a triangle that the numbers lose its area: out of range, not a result of 0.
        RDFall{"a0_001_b1E22", {0.001L, 1e22L, 0, 0, 0}, RDErgebnis::Wertebereich, {N, N, N, N, N, N, N}},
        // So thin that arctan(a / b) comes out as 90 at the 6-byte Real's precision: a second
        // right angle is out of range too, not a result with alpha 90 (or beta 90).
        RDFall{"a1E14_b1_alpha90", {1e14L, 1, 0, 0, 0}, RDErgebnis::Wertebereich, {N, N, N, N, N, N, N}},
        RDFall{"a1_c1E14_beta90", {1, 0, 1e14L, 0, 0}, RDErgebnis::Wertebereich, {N, N, N, N, N, N, N}}),
    [](const ::testing::TestParamInfo<RDFall>& i) { return std::string(i.param.name); });

TEST(Rechtwinklig, NachEinemErgebnisRechnetNichts)
{
    DreieckZustand z;
    z.Dreieck_a = 7;
    short berechnet = 1;
    EXPECT_EQ(RechtwinkligesD_Berechnen(z, berechnet, {3, 4, 0, 0, 0}), RDErgebnis::Weiter);
    EXPECT_EQ(z.Dreieck_a, 7);
    EXPECT_EQ(berechnet, 1);
}

TEST(Rechtwinklig, Meldungen)
{
    EXPECT_STREQ(RDMeldung(RDErgebnis::SeiteCZuKlein),
                 "ACHTUNG!\n\rDie Seite C ist zu klein.\n\rBitte neuen Wert eingeben !");
    EXPECT_STREQ(RDMeldung(RDErgebnis::ZweiWinkel),
                 "ACHTUNG!\n\rMit zwei Winkeln kann man keinen\n\r"
                 "Rechtwinkliges Dreieck berechnen.\n\rBitte neuen Wert eingeben !");
    EXPECT_STREQ(RDMeldung(RDErgebnis::AlphaZuGross),
                 "ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !");
    EXPECT_STREQ(RDMeldung(RDErgebnis::BetaZuGross),
                 "ACHTUNG!\n\rDer Winkel Beta ist zu groß!\n\rBitte neuen Wert eingeben !");
}

} // namespace
