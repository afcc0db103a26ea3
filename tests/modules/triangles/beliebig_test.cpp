// The general-triangle checks and solver against the worked figures: the
// thirteen cases, the failure rows with what each empties and where the focus
// goes, the out-of-range test, and the heights the three buttons show.
#include <gtest/gtest.h>

#include <string>

#include "modules/triangles/beliebig.h"
#include "numedit/zahltext.h"

namespace {

// Formats x with as many places as the expected text has, so that the two can be compared as
// strings and each figure states its own precision. The comma must have been set as decimal sign
// before.
std::string Wie(double x, const std::string& erwartet)
{
    const auto komma = erwartet.find(',');
    // "36,869898" has nine characters with the comma at index 2: 9 - 2 - 1 = 6 places. A text
    // without a comma is compared as a whole number.
    const int stellen = komma == std::string::npos ? 0 : static_cast<int>(erwartet.size() - komma - 1);
    return ZahlAlsText(x, MaskeFuer(stellen));
}

// Marks a value the row does not check, mostly because it was an input or is covered by another
// row.
const char* const N = nullptr;

// One solvable triangle. Exactly three of the six inputs are other than 0, and a 0 means that the
// field was not given.
struct BDLoesung {
    const char* name;
    std::array<long double, 6> ein; // a, b, c, alpha, beta, gamma
    const char* erwartet[7];        // a, b, c, alpha, beta, gamma, area (nullptr: not checked)
};

// GoogleTest finds this overload through the namespace of the type and so names the case in its
// messages; without it the bytes of the struct would be printed.
void PrintTo(const BDLoesung& f, std::ostream* os)
{
    *os << f.name;
}

class BeliebigLoesung : public ::testing::TestWithParam<BDLoesung> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(BeliebigLoesung, Fall)
{
    const BDLoesung& f = GetParam();
    DreieckZustand z;
    // Must start at 0: with 1 the solver takes the triangle as done and returns Weiter.
    short berechnet = 0;
    const BDErgebnis e = BeliebigesD_Berechnen(z, berechnet, f.ein, FeldA);
    // Stops the case here, since the values in z mean nothing without a solution; the solver's
    // text is printed to show why it refused.
    ASSERT_EQ(e.art, BDArt::Berechnet) << e.text;
    // The solver sets the mark itself, and this is what keeps a second call from calculating
    // again.
    EXPECT_EQ(berechnet, 1);
    // The order must match that of erwartet: three sides, three angles, then the area.
    const double werte[7] = {z.Dreieck_a,    z.Dreieck_b,     z.Dreieck_c,      z.Dreieck_Alpha,
                             z.Dreieck_Beta, z.Dreieck_Gamma, z.Dreieck_Flaeche};
    const char* namen[7] = {"a", "b", "c", "alpha", "beta", "gamma", "Flaeche"};
    for (int i = 0; i < 7; ++i)
        if (f.erwartet[i]) {
            EXPECT_EQ(Wie(werte[i], f.erwartet[i]), f.erwartet[i]) << namen[i];
        }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BeliebigLoesung,
    ::testing::Values(
        // Case 1, three sides: each branch of its angles.
        BDLoesung{"a3_b4_c5",
                  {3, 4, 5, 0, 0, 0},
                  {"3,000000", "4,000000", "5,000000", "36,869898", "53,130102", "90,000000", "6,000000"}},
        BDLoesung{"a7_b3_c5_stumpf_bei_A",
                  {7, 3, 5, 0, 0, 0},
                  {N, N, N, "120,000000", "21,786789", "38,213211", N}},
        BDLoesung{"a3_b7_c5_stumpf_bei_B",
                  {3, 7, 5, 0, 0, 0},
                  {N, N, N, "21,786789", "120,000000", "38,213211", N}},
        BDLoesung{"a5_b5_c5_spitz", {5, 5, 5, 0, 0, 0}, {N, N, N, "60,000000", "60,000000", "60,000000", N}},
        // Case 2 (a, b, gamma); equal sides skip the flat-triangle test.
        BDLoesung{"a5_b5_gamma60", {5, 5, 0, 0, 0, 60}, {N, N, "5,000000", "60,000000", "60,000000", N, N}},
        // Case 3 (a, c, beta).
        BDLoesung{"a3_c5_beta120", {3, 0, 5, 0, 120, 0}, {N, "7,000000", N, "21,786789", N, "38,213211", N}},
        // Case 7 (b, c, alpha): beta acute by acos; obtuse only ever by subtraction.
        BDLoesung{"b3_c5_alpha120", {0, 3, 5, 120, 0, 0}, {"7,000000", N, N, N, "21,786789", "38,213211", N}},
        BDLoesung{
            "b7_c3_alpha38_213211", {0, 7, 3, 38.213211L, 0, 0}, {"5,000000", N, N, N, "120,000000", N, N}},
        // Cases 4 to 6, 8 to 10, 11 to 13: a side and two angles.
        BDLoesung{
            "a4_alpha30_beta60", {4, 0, 0, 30, 60, 0}, {N, "6,928203", "8,000000", N, N, "90,000000", N}},
        BDLoesung{
            "a4_alpha30_gamma90", {4, 0, 0, 30, 0, 90}, {N, "6,928203", "8,000000", N, "60,000000", N, N}},
        BDLoesung{
            "a4_beta60_gamma90", {4, 0, 0, 0, 60, 90}, {N, "6,928203", "8,000000", "30,000000", N, N, N}},
        BDLoesung{"b4_alpha36_869898_beta53_130102",
                  {0, 4, 0, 36.869898L, 53.130102L, 0},
                  {"3,000000", N, "5,000000", N, N, "90,000000", "6,000000"}},
        BDLoesung{"b4_alpha36_869898_gamma90",
                  {0, 4, 0, 36.869898L, 0, 90},
                  {"3,000000", N, "5,000000", N, "53,130102", N, N}},
        BDLoesung{"b4_beta53_130102_gamma90",
                  {0, 4, 0, 0, 53.130102L, 90},
                  {"3,000000", N, "5,000000", "36,869898", N, N, N}},
        BDLoesung{
            "c8_alpha30_beta60", {0, 0, 8, 30, 60, 0}, {"4,000000", "6,928203", N, N, N, "90,000000", N}},
        BDLoesung{
            "c8_alpha30_gamma90", {0, 0, 8, 30, 0, 90}, {"4,000000", "6,928203", N, N, "60,000000", N, N}},
        BDLoesung{
            "c8_beta60_gamma90", {0, 0, 8, 0, 60, 90}, {"4,000000", "6,928203", N, "30,000000", N, N, N}},
        // Sides a million to one: still within what the 6-byte Real carries (gamma
        // to five digits, the others to all places shown).
        BDLoesung{"b1E6_c1_alpha100",
                  {0, 1e6L, 1, 100, 0, 0},
                  {"1000000,174", N, N, N, "79,999944", "0,000056", "492403,877"}}),
    [](const ::testing::TestParamInfo<BDLoesung>& i) { return std::string(i.param.name); });

// One input that gives no result, with all that the caller is told: the kind, the text, the fields
// to empty and the field to go to.
struct BDFehler {
    const char* name;
    std::array<long double, 6> ein;
    // The field passed along with the values; it can change the focus. With a 3, b 4 and beta 30
    // the focus goes to c when this is gamma, but to gamma when it is alpha.
    int eingetreten;
    BDArt art;
    // For KeinDreieck this is just the name of the angle to give instead, for the other errors a
    // full sentence; it is empty for Wertebereich and Weiter.
    const char* text;
    // Field numbers in ascending order; the vectors are compared element by element, so another
    // order fails.
    std::vector<int> leeren;
    // -1 means that no field is to get the focus.
    int fokus;
};

void PrintTo(const BDFehler& f, std::ostream* os)
{
    *os << f.name;
}

class BeliebigFehler : public ::testing::TestWithParam<BDFehler> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(BeliebigFehler, Fall)
{
    const BDFehler& f = GetParam();
    DreieckZustand z;
    short berechnet = 0;
    // The fourth argument varies here, unlike in the solution cases, because the focus after an
    // error can depend on it.
    const BDErgebnis e = BeliebigesD_Berechnen(z, berechnet, f.ein, f.eingetreten);
    EXPECT_EQ(e.art, f.art);
    EXPECT_EQ(e.text, f.text);
    EXPECT_EQ(e.leeren, f.leeren);
    EXPECT_EQ(e.fokus, f.fokus);
    // Stays 0 after every kind of failure, so that the next call with corrected values calculates
    // again.
    EXPECT_EQ(berechnet, 0);
    // The emptied fields' stored values are 0, the others kept.
    const double werte[6] = {z.Dreieck_a,     z.Dreieck_b,    z.Dreieck_c,
                             z.Dreieck_Alpha, z.Dreieck_Beta, z.Dreieck_Gamma};
    // Out of range is found after solving, when z already holds calculated values: for sides
    // 0,0009, 2 and 2 the angles are filled in although their inputs were 0. A comparison with the
    // inputs would fail there.
    if (f.art != BDArt::Wertebereich) {
        for (int i = 0; i < 6; ++i) {
            const bool geleert = std::find(f.leeren.begin(), f.leeren.end(), i) != f.leeren.end();
            // Takes the field numbers as 0 to 5 in the order of ein. Alpha 200 with a = 3 leaves
            // alpha at 0 and a at 3. The Weiter rows empty nothing, so their inputs must be stored
            // unchanged. Exact comparison is right, as both sides are the same number turned into
            // a double.
            EXPECT_EQ(werte[i], geleert ? 0.0 : static_cast<double>(f.ein[static_cast<std::size_t>(i)])) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BeliebigFehler,
    ::testing::Values(
        // Angles out of range, also with fewer than three values.
        BDFehler{"alpha180",
                 {0, 0, 0, 180, 0, 0},
                 FeldBeta,
                 BDArt::WinkelFalsch,
                 "Der Winkel Alpha wurde falsch eingegben.",
                 {FeldAlpha},
                 FeldAlpha},
        BDFehler{"alpha200_mit_Seite",
                 {3, 0, 0, 200, 0, 0},
                 FeldBeta,
                 BDArt::WinkelFalsch,
                 "Der Winkel Alpha wurde falsch eingegben.",
                 {FeldAlpha},
                 FeldAlpha},
        BDFehler{"beta0_00005",
                 {3, 4, 0, 0, 0.00005L, 0},
                 FeldGamma,
                 BDArt::WinkelFalsch,
                 "Der Winkel Beta wurde falsch eingegben.",
                 {FeldBeta},
                 FeldBeta},
        BDFehler{"gamma_vor_Seiten",
                 {1, 2, 3, 0, 0, 190},
                 FeldA,
                 BDArt::WinkelFalsch,
                 "Der Winkel Gamma wurde falsch eingegben.",
                 {FeldGamma},
                 FeldGamma},
        // Two sides and an angle not between them: the angle to give, the focus rules.
        BDFehler{
            "a_b_alpha", {3, 4, 0, 30, 0, 0}, FeldBeta, BDArt::KeinDreieck, "Gamma", {FeldAlpha}, FeldGamma},
        BDFehler{"a_b_beta_aus_gamma",
                 {3, 4, 0, 0, 30, 0},
                 FeldGamma,
                 BDArt::KeinDreieck,
                 "Gamma",
                 {FeldBeta},
                 FeldC},
        BDFehler{"a_b_beta_aus_alpha",
                 {3, 4, 0, 0, 30, 0},
                 FeldAlpha,
                 BDArt::KeinDreieck,
                 "Gamma",
                 {FeldBeta},
                 FeldGamma},
        BDFehler{"a_c_alpha_aus_beta",
                 {3, 0, 5, 30, 0, 0},
                 FeldBeta,
                 BDArt::KeinDreieck,
                 "Beta",
                 {FeldAlpha},
                 FeldB},
        BDFehler{"a_c_alpha_aus_gamma",
                 {3, 0, 5, 30, 0, 0},
                 FeldGamma,
                 BDArt::KeinDreieck,
                 "Beta",
                 {FeldAlpha},
                 FeldBeta},
        BDFehler{"a_c_gamma", {3, 0, 5, 0, 0, 30}, FeldA, BDArt::KeinDreieck, "Beta", {FeldGamma}, FeldBeta},
        BDFehler{
            "b_c_beta", {0, 3, 5, 0, 30, 0}, FeldGamma, BDArt::KeinDreieck, "Alpha", {FeldBeta}, FeldAlpha},
        BDFehler{
            "b_c_gamma", {0, 3, 5, 0, 0, 30}, FeldA, BDArt::KeinDreieck, "Alpha", {FeldGamma}, FeldAlpha},
        // Three sides: only the first side too long is named.
        BDFehler{"a1_b2_c3",
                 {1, 2, 3, 0, 0, 0},
                 FeldAlpha,
                 BDArt::SeiteZuLang,
                 "Die Seite c ist zu lang.",
                 {FeldC},
                 FeldC},
        BDFehler{"a5_b20_c3",
                 {5, 20, 3, 0, 0, 0},
                 FeldAlpha,
                 BDArt::SeiteZuLang,
                 "Die Seite b ist zu lang.",
                 {FeldB},
                 FeldB},
        BDFehler{"a9_b2_c3",
                 {9, 2, 3, 0, 0, 0},
                 FeldAlpha,
                 BDArt::SeiteZuLang,
                 "Die Seite a ist zu lang.",
                 {FeldA},
                 FeldA},
        // So small an angle between two sides that the third is their difference at seven places.
        BDFehler{"a5_b3_gamma0_001",
                 {5, 3, 0, 0, 0, 0.001L},
                 FeldA,
                 BDArt::WinkelZuKlein,
                 "Der Winkel Gamma ist zu klein.",
                 {FeldGamma},
                 FeldGamma},
        BDFehler{"a3_c5_beta0_001",
                 {3, 0, 5, 0, 0.001L, 0},
                 FeldA,
                 BDArt::WinkelZuKlein,
                 "Der Winkel Beta ist zu klein.",
                 {FeldBeta},
                 FeldBeta},
        BDFehler{"b3_c5_alpha0_001",
                 {0, 3, 5, 0.001L, 0, 0},
                 FeldA,
                 BDArt::WinkelZuKlein,
                 "Der Winkel Alpha ist zu klein.",
                 {FeldAlpha},
                 FeldAlpha},
        // Three angles; two angles of 180 or more.
        BDFehler{"drei_Winkel",
                 {0, 0, 0, 30, 60, 90},
                 FeldA,
                 BDArt::DreiWinkel,
                 "Mit drei Winkeln kann man kein Dreieck berechnen.",
                 {FeldAlpha, FeldBeta, FeldGamma},
                 FeldAlpha},
        BDFehler{"alpha100_beta80",
                 {2, 0, 0, 100, 80, 0},
                 FeldGamma,
                 BDArt::Winkelsumme,
                 "Die Summe aller Winkel ist im Dreieck 180 Grad.",
                 {FeldAlpha, FeldBeta, FeldGamma},
                 FeldAlpha},
        BDFehler{"beta100_gamma90",
                 {0, 2, 0, 0, 100, 90},
                 FeldA,
                 BDArt::Winkelsumme,
                 "Die Summe aller Winkel ist im Dreieck 180 Grad.",
                 {FeldAlpha, FeldBeta, FeldGamma},
                 FeldAlpha},
        // Solved, but a side below 0.001 while the other two are above 1: out of range.
        BDFehler{"a0_0009_b2_c2", {0.0009L, 2, 2, 0, 0, 0}, FeldAlpha, BDArt::Wertebereich, "", {}, -1},
        // Sides that pass the side test (0.001 is not below 0.001, 1 not above 1), but an angle
        // that the degree helpers give as 0: out of range too, not a result with an empty field.
        BDFehler{
            "b0_001_c1_alpha179_999", {0, 0.001L, 1, 179.999L, 0, 0}, FeldA, BDArt::Wertebereich, "", {}, -1},
        BDFehler{"b179_999_c0_001_alpha179_999",
                 {0, 179.999L, 0.001L, 179.999L, 0, 0},
                 FeldA,
                 BDArt::Wertebereich,
                 "",
                 {},
                 -1},
        // Results the 6-byte Real cannot carry: from b = 1E13 on (with c = 1 and the
        // angle between them) beta and gamma come out with no digit right (79,990
        // and 0,010 for 80,000 and 0,000), the area some per cent off.
        BDFehler{"b1E13_c1_alpha100", {0, 1e13L, 1, 100, 0, 0}, FeldGamma, BDArt::Wertebereich, "", {}, -1},
        BDFehler{"b1E14_c1_alpha100", {0, 1e14L, 1, 100, 0, 0}, FeldGamma, BDArt::Wertebereich, "", {}, -1},
        BDFehler{"b5E14_c1_alpha100", {0, 5e14L, 1, 100, 0, 0}, FeldGamma, BDArt::Wertebereich, "", {}, -1},
        BDFehler{"b564910069147366_875_c1_alpha101_45703125",
                 {0, 564910069147366.875L, 1, 101.45703125L, 0, 0},
                 FeldGamma,
                 BDArt::Wertebereich,
                 "",
                 {},
                 -1},
        // Not three values: nothing.
        BDFehler{"zwei_Werte", {3, 4, 0, 0, 0, 0}, FeldC, BDArt::Weiter, "", {}, -1},
        BDFehler{"vier_Werte", {3, 4, 5, 30, 0, 0}, FeldBeta, BDArt::Weiter, "", {}, -1}),
    [](const ::testing::TestParamInfo<BDFehler>& i) { return std::string(i.param.name); });

TEST(Beliebig, NachEinemErgebnisRechnetNichts)
{
    DreieckZustand z;
    // Pretends that a result is already there; the 3-4-5 passed below would otherwise be solved.
    short berechnet = 1;
    EXPECT_EQ(BeliebigesD_Berechnen(z, berechnet, {3, 4, 5, 0, 0, 0}, FeldA).art, BDArt::Weiter);
    // The call returns before storing anything: a stays 0 instead of becoming 3. With the mark at
    // 0 even a Weiter stores the inputs.
    EXPECT_EQ(z.Dreieck_a, 0);
}

// The heights of the three buttons: 3-4-5, and 7-3-5 (obtuse at A, area 6.495191: each height is
// twice the area over its side).
struct HoehenFall {
    // Three sides, the other inputs 0; the heights are taken from the state the solver leaves.
    std::array<long double, 6> ein;
    // The order is that of the buttons, b before a, not that of the sides. For 3-4-5 twice the
    // area is 12, so the row reads 12 / 4 = 3, 12 / 3 = 4 and 12 / 5 = 2,4.
    const char* hoehe[3]; // Höhe B_b, Höhe A_a, Höhe C_c
};

class BeliebigHoehen : public ::testing::TestWithParam<HoehenFall> {};

TEST_P(BeliebigHoehen, DreiKnoepfe)
{
    // This fixture has no SetUp, so the comma that Wie() looks for is set here.
    SetzeDezimalzeichen(',');
    DreieckZustand z;
    short berechnet = 0;
    ASSERT_EQ(BeliebigesD_Berechnen(z, berechnet, GetParam().ein, FeldA).art, BDArt::Berechnet);
    // Buttons are numbered from 1, the expected heights from 0, hence n - 1.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Wie(static_cast<double>(Dreieck_HoeheVon(z, n)), GetParam().hoehe[n - 1]),
                  GetParam().hoehe[n - 1])
            << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BeliebigHoehen,
    ::testing::Values(HoehenFall{{3, 4, 5, 0, 0, 0}, {"3,000000", "4,000000", "2,400000"}},
                      HoehenFall{{7, 3, 5, 0, 0, 0}, {"4,330127", "1,855769", "2,598076"}}));

// The radius is the product of the sides over four times the area: 60 / 24 = 2,5, which is half
// the hypotenuse, as in any right triangle.
TEST(Beliebig, UmkreisVon345)
{
    SetzeDezimalzeichen(',');
    DreieckZustand z;
    short berechnet = 0;
    ASSERT_EQ(BeliebigesD_Berechnen(z, berechnet, {3, 4, 5, 0, 0, 0}, FeldA).art, BDArt::Berechnet);
    // The mask is written with a point whatever the decimal sign; the result carries the comma set
    // above.
    EXPECT_EQ(ZahlAlsText(Dreieck_Umkreisradius(z), "0.000000"), "2,500000");
    // A state that was never solved has no triangle to measure. It must end in an exception, not
    // in a number that could be shown as a result.
    EXPECT_THROW(Dreieck_Umkreisradius(DreieckZustand{}), std::exception);
}

} // namespace
