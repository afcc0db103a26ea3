// The bolt circle's calculation, limits and coordinate list.
#include "modules/boltcircle/lochkreis.h"

#include <gtest/gtest.h>

#include "numedit/zahltext.h"

namespace {

// ZahlAlsText is given no separator, so the expected texts with a comma rest on this setting;
// Lochkreis_Liste gets its separator as an argument instead.
class LochkreisTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_F(LochkreisTest, AchtLoecher)
{
    LochkreisZustand z;
    ASSERT_TRUE(Check_GLochkreisEntscheiden(100, 8));
    const LochkreisRechnung r = Lochkreis_Berechnen(z, 100, 8);
    EXPECT_TRUE(r.gezeigt);
    EXPECT_TRUE(r.DUebernommen);
    // The angle between neighbouring holes: 360 / 8 = 45.
    EXPECT_EQ(ZahlAlsText(z.LK_Alpha, "0.000"), "45,000");
    EXPECT_EQ(z.LK_D, 100);

    const auto l = Lochkreis_Liste(8, 0, 100, 0, 0, "0.000", ',', true);
    // One heading line and then one line per hole, so 8 holes give 9 entries.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], "Ein Regelmäßiger Lochkreis mit 8 Löchern");
    EXPECT_EQ(l[1], "N1 X50,000 Y0,000");
    // Hole 2 lies at 45 degrees on the radius 100 / 2 = 50: 50 * cos 45° = 35.355, and the same
    // for Y.
    EXPECT_EQ(l[2], "N2 X35,355 Y35,355");
    EXPECT_EQ(l[3], "N3 X0,000 Y50,000");
}

TEST_F(LochkreisTest, EinLochBeiMinusHundertGrad)
{
    LochkreisZustand z;
    Lochkreis_Berechnen(z, 100, 1);
    EXPECT_EQ(ZahlAlsText(z.LK_Alpha, "0.000"), "360,000");

    // Listed at 260 degrees.
    const std::vector<std::string> erwartet = {"Ein Regelmäßiger Lochkreis mit 1 Loch",
                                               "N1 X-8,682 Y-49,240"};
    // -100 + 360 = 260 degrees: X = 50 * cos 260° = -8.682, Y = 50 * sin 260° = -49.240.
    EXPECT_EQ(Lochkreis_Liste(1, -100, 100, 0, 0, "0.000", ',', true), erwartet);
    const auto aus = Lochkreis_Liste(1, -100, 100, 0, 0, "0.000", '.', false);
    ASSERT_EQ(aus.size(), 2u);
    // With false as the last argument the hole number "N1" is left out; the heading still counts
    // as an entry.
    EXPECT_EQ(aus[1], "X-8.682 Y-49.240");
}

TEST_F(LochkreisTest, DerLetzteDurchmesserBleibt)
{
    // After NEU the stored D stays: a diameter too small to be taken shows the
    // angle for the previous one.
    LochkreisZustand z;
    Lochkreis_Berechnen(z, 100, 4);
    const LochkreisRechnung r = Lochkreis_Berechnen(z, 0.00005L, 5);
    EXPECT_FALSE(r.DUebernommen);
    EXPECT_TRUE(r.gezeigt);
    EXPECT_EQ(z.LK_D, 100);
    // The new count is used with the kept diameter: 360 / 5 = 72.
    EXPECT_EQ(z.LK_Alpha, 72);

    // A fresh state holds no earlier diameter to fall back on, so nothing is shown.
    LochkreisZustand leer;
    EXPECT_FALSE(Lochkreis_Berechnen(leer, 0.00005L, 5).gezeigt);
}

TEST_F(LochkreisTest, EntscheidenUndGrenzen)
{
    EXPECT_FALSE(Check_GLochkreisEntscheiden(0, 6));
    EXPECT_FALSE(Check_GLochkreisEntscheiden(100, 0));
    EXPECT_TRUE(Check_GLochkreisEntscheiden(100, 1));

    EXPECT_EQ(LochAnzahlBegrenzt(0), 1);
    EXPECT_EQ(LochAnzahlBegrenzt(700), 600);
    EXPECT_EQ(LochAnzahlBegrenzt(1), 1);

    // A single hole may be turned by a full circle either way; with more holes the limit is 90
    // degrees.
    EXPECT_EQ(LochChiGrenzen(1).unten, -360);
    EXPECT_EQ(LochChiGrenzen(1).oben, 360);
    EXPECT_EQ(LochChiGrenzen(2).unten, -90);
    EXPECT_EQ(LochChiGrenzen(600).oben, 90);
}

TEST_F(LochkreisTest, ListeNurImBereich)
{
    // A count outside 1 to 600 gives no lines at all, not even the heading.
    EXPECT_TRUE(Lochkreis_Liste(0, 0, 100, 0, 0, "0.000", ',', true).empty());
    EXPECT_TRUE(Lochkreis_Liste(601, 0, 100, 0, 0, "0.000", ',', true).empty());
    EXPECT_EQ(Lochkreis_Liste(600, 0, 100, 0, 0, "0.000", ',', true).size(), 601u);
}

} // namespace
