// The regular polygon's calculation, decision step and coordinate list.
#include "modules/polygon/vieleck.h"

#include <gtest/gtest.h>

#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

// Checks the polygon's calculation by value, without a form. The decision step settles which
// diameter is given and keeps that as a flag in a VieleckZustand; the calculation reads the flag
// and stores its results in the same state. The coordinate list gets all its values as arguments.
// The fixtures set the comma before each test, because the expected texts are written with it.
class VieleckTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

// Comparing texts of three decimals hides noise below the last digit shown: 6495.19052838 becomes
// "6495,191".
std::string Drei(double x)
{
    return ZahlAlsText(x, "0.000");
}

// --- the calculation, to the last digit shown ---

struct RechenFall {
    // Used as the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A 0 marks the diameter that is not given.
    long double D, d;
    int n;
    bool DGegeben;
    const char *D3, *d3, *Alpha3, *Sehne3, *Flaeche3;
};

class VieleckRechnen : public VieleckTest, public ::testing::WithParamInterface<RechenFall> {};

// The order counts: n_Berechnen takes its branch from the flag that Check_nEntscheiden has set in
// z.
TEST_P(VieleckRechnen, ZeigtDieDokumentiertenWerte)
{
    const RechenFall& f = GetParam();
    VieleckZustand z;
    ASSERT_TRUE(Check_nEntscheiden(f.D, f.d, f.n, false, z));
    EXPECT_EQ(z.Eck_DGegeben, f.DGegeben);
    const VieleckRechnung r = n_Berechnen(z, f.D, f.d, f.n);
    EXPECT_TRUE(r.gezeigt);
    EXPECT_EQ(r.zweig, f.DGegeben ? VieleckRechnung::Zweig::AusD : VieleckRechnung::Zweig::AusInnkreis);
    EXPECT_EQ(Drei(z.Eck_D), f.D3);
    EXPECT_EQ(Drei(z.Eck_d), f.d3);
    EXPECT_EQ(Drei(z.Eck_Alpha), f.Alpha3);
    EXPECT_EQ(Drei(z.Eck_Sehne), f.Sehne3);
    EXPECT_EQ(Drei(z.Eck_Flaeche), f.Flaeche3);
}

// With D 100 the inner circle is 100 cos 30 = 86.603, the side 100 sin 30 = 50 and the area 6 * 50
// * 43.301 / 2 = 6495.19. With d 100 the outer circle is 100 / cos 30 = 115.470.
INSTANTIATE_TEST_SUITE_P(Sechseck, VieleckRechnen,
                         ::testing::Values(RechenFall{"AusD100", 100, 0, 6, true, "100,000", "86,603",
                                                      "60,000", "50,000", "6495,191"},
                                           RechenFall{"AusInnkreis100", 0, 100, 6, false, "115,470",
                                                      "100,000", "60,000", "57,735", "8660,254"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A state that kept only the three decimals shown would give 86,60300000 here.
TEST_F(VieleckTest, AchtStellenKommenAusDenGespeichertenWerten)
{
    VieleckZustand z;
    z.Eck_DGegeben = true;
    n_Berechnen(z, 100, 0, 6);
    EXPECT_EQ(ZahlAlsText(z.Eck_D, "0.00000000"), "100,00000000");
    EXPECT_EQ(ZahlAlsText(z.Eck_d, "0.00000000"), "86,60254038");
    EXPECT_EQ(ZahlAlsText(z.Eck_Alpha, "0.00000000"), "60,00000000");
    EXPECT_EQ(ZahlAlsText(z.Eck_Sehne, "0.00000000"), "50,00000000");
    EXPECT_EQ(ZahlAlsText(z.Eck_Flaeche, "0.00000000"), "6495,19052838");
}

// --- the decision step ---

struct EntscheidFall {
    const char* name;
    long double D, d, n;
    // With gezeigt set, both diameters hold values, so the numbers no longer tell which one was
    // entered and the earlier flag has to.
    bool gezeigt, DGegebenVorher;
    bool rechnet, DGegebenNachher;
};

class VieleckEntscheiden : public VieleckTest, public ::testing::WithParamInterface<EntscheidFall> {};

TEST_P(VieleckEntscheiden, LegtDieGegebeneGroesseFest)
{
    const EntscheidFall& f = GetParam();
    VieleckZustand z;
    z.Eck_DGegeben = f.DGegebenVorher;
    EXPECT_EQ(Check_nEntscheiden(f.D, f.d, f.n, f.gezeigt, z), f.rechnet);
    EXPECT_EQ(z.Eck_DGegeben, f.DGegebenNachher);
}

// The second to fourth rows start with the opposite flag, so a step that leaves it alone fails.
// After a result the flag must stay: 115.47 is the D computed from d 100, and taking it as given
// would reverse the calculation. Empty fields or two corners refuse and leave the flag as it was.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VieleckEntscheiden,
    ::testing::Values(EntscheidFall{"BeideLeer", 0, 0, 6, false, true, false, true},
                      EntscheidFall{"NurD", 100, 0, 6, false, false, true, true},
                      EntscheidFall{"NurInnkreis", 0, 100, 6, false, true, true, false},
                      EntscheidFall{"BeideDGewinnt", 100, 50, 6, false, false, true, true},
                      EntscheidFall{"NachErgebnisBleibtInnkreis", 115.47L, 100, 7, true, false, true, false},
                      EntscheidFall{"NachErgebnisBleibtD", 100, 86.603L, 7, true, true, true, true},
                      EntscheidFall{"ZuWenigEcken", 100, 0, 2, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.00005 is too small to be calculated with: nothing is shown, and Eck_D is 0 afterwards.
TEST_F(VieleckTest, WinzigerWertRechnetNichts)
{
    VieleckZustand z;
    z.Eck_DGegeben = true;
    const VieleckRechnung r = n_Berechnen(z, 0.00005L, 0, 6);
    EXPECT_FALSE(r.gezeigt);
    EXPECT_EQ(z.Eck_D, 0);
}

// The good calculation comes first so that a half-written state would show: Eck_D must still be
// 100 after the throw, not 1E300.
TEST_F(VieleckTest, UeberlaufWirftUndLaesstDenZustand)
{
    VieleckZustand z;
    z.Eck_DGegeben = true;
    n_Berechnen(z, 100, 0, 6);
    const VieleckZustand vorher = z;
    // The area of a polygon of 1E300 does not fit a double.
    EXPECT_THROW(n_Berechnen(z, 1e300L, 0, 6), Rechenfehler);
    EXPECT_EQ(z.Eck_D, vorher.Eck_D);
    EXPECT_EQ(z.Eck_Flaeche, vorher.Eck_Flaeche);
}

TEST_F(VieleckTest, AnzahlWirdBegrenzt)
{
    EXPECT_EQ(EckAnzahlBegrenzt(700), 600);
    EXPECT_EQ(EckAnzahlBegrenzt(0), 3); // an empty field holds 0
    EXPECT_EQ(EckAnzahlBegrenzt(2), 3);
    EXPECT_EQ(EckAnzahlBegrenzt(17), 17);
}

// --- the coordinate list ---

TEST_F(VieleckTest, ViereckMitExaktenAchspunkten)
{
    // A diameter of 10 puts the corners 5 from the centre. Cosine and sine of 90, 180 and 270
    // degrees are not exactly 0 in floating point, yet the list must show 0,000 without a minus
    // sign.
    const auto ein = Vieleck_Liste(4, 0, 10, 0, 0, "0.000", ',', true);
    const std::vector<std::string> erwartet = {"Ein Regelmäßiges Vieleck mit 4 Ecken", "N1 X5,000 Y0,000",
                                               "N2 X0,000 Y5,000", "N3 X-5,000 Y0,000", "N4 X0,000 Y-5,000"};
    EXPECT_EQ(ein, erwartet);

    const auto aus = Vieleck_Liste(4, 0, 10, 0, 0, "0.000", ',', false);
    ASSERT_EQ(aus.size(), 5u);
    EXPECT_EQ(aus[1], "X5,000 Y0,000");
    EXPECT_EQ(aus[4], "X0,000 Y-5,000");
}

// The separator argument wins over the comma set by the fixture.
TEST_F(VieleckTest, ListeMitPunktAlsTrennerNebenKommaFeldern)
{
    const auto l = Vieleck_Liste(4, 0, 10, 0, 0, "0.000", '.', true);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "N1 X5.000 Y0.000");
    EXPECT_EQ(l[3], "N3 X-5.000 Y0.000");
}

TEST_F(VieleckTest, ListeMitMittelpunktUndStartwinkel)
{
    // Hexagon of D 100 around (10, 20), first corner at 30 degrees.
    const auto l = Vieleck_Liste(6, 30, 100, 10, 20, "0.000", ',', true);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "Ein Regelmäßiges Vieleck mit 6 Ecken");
    // 10 + 50 cos 30 = 53.301 and 20 + 50 sin 30 = 45.
    EXPECT_EQ(l[1], "N1 X53,301 Y45,000");
    EXPECT_EQ(l[2], "N2 X10,000 Y70,000"); // 90 degrees: exactly above the centre
    // Three steps of 60 degrees on from 30 give 210 degrees: 10 - 43.301 and 20 - 25.
    EXPECT_EQ(l[4], "N4 X-33,301 Y-5,000");
    EXPECT_EQ(l[5], "N5 X10,000 Y-30,000"); // 270 degrees
}

TEST_F(VieleckTest, ListeDerGroesstenAnzahl)
{
    const auto l = Vieleck_Liste(600, 0, 100, 0, 0, "0.00", ',', true);
    ASSERT_EQ(l.size(), 601u);
    EXPECT_EQ(l[0], "Ein Regelmäßiges Vieleck mit 600 Ecken");
    // One step is 360 / 600 = 0.6 degrees, so corner 151 lies 150 steps on, at 90 degrees.
    EXPECT_EQ(l[151], "N151 X0,00 Y50,00");
    // The list does not clamp the count as EckAnzahlBegrenzt does: outside 3 to 600 it stays
    // empty, without even the heading.
    EXPECT_TRUE(Vieleck_Liste(601, 0, 100, 0, 0, "0.00", ',', true).empty());
    EXPECT_TRUE(Vieleck_Liste(2, 0, 100, 0, 0, "0.00", ',', true).empty());
}

} // namespace
