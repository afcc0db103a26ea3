#include <gtest/gtest.h>

#include "shell/inidatei.h"

namespace {
struct IniFall {
    const char* name;
    const char* inhalt;
    const char* schluessel;
    int erwartet;
};

class IniGanzzahlTest : public testing::TestWithParam<IniFall> {};

TEST_P(IniGanzzahlTest, liestWieEineInitialisierungsdatei)
{
    const IniFall& f = GetParam();
    EXPECT_EQ(IniGanzzahl(f.inhalt, "Mensura Pro", f.schluessel, -7), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, IniGanzzahlTest,
    testing::Values(IniFall{"plain", "[Mensura Pro]\nRUNDEN=4\n", "RUNDEN", 4},
                    IniFall{"keyCaseInsensitive", "[Mensura Pro]\nrunden=8\n", "RUNDEN", 8},
                    IniFall{"sectionCaseInsensitive", "[MENSURA PRO]\nLinks=100\n", "LINKS", 100},
                    IniFall{"crlfAndBlanks", "[Mensura Pro]\r\n  OBEN = 87 \r\n", "OBEN", 87},
                    IniFall{"negative", "[Mensura Pro]\nLINKS=-20\n", "LINKS", -20},
                    IniFall{"otherSection", "[Andere]\nRUNDEN=4\n", "RUNDEN", -7},
                    IniFall{"missingKey", "[Mensura Pro]\nOBEN=1\n", "RUNDEN", -7},
                    IniFall{"notAnInteger", "[Mensura Pro]\nRUNDEN=vier\n", "RUNDEN", -7},
                    IniFall{"trailingGarbage", "[Mensura Pro]\nRUNDEN=4x\n", "RUNDEN", -7},
                    IniFall{"decimal", "[Mensura Pro]\nRUNDEN=4.5\n", "RUNDEN", -7},
                    IniFall{"empty", "[Mensura Pro]\nRUNDEN=\n", "RUNDEN", -7},
                    IniFall{"overflow", "[Mensura Pro]\nLINKS=99999999999999999999\n", "LINKS", -7},
                    IniFall{"binaryBytes", "\x01\xff[Mensura Pro\n\0RUNDEN=2", "RUNDEN", -7},
                    IniFall{"firstOccurrenceWins", "[Mensura Pro]\nRUNDEN=2\nRUNDEN=4\n", "RUNDEN", 2}),
    [](const testing::TestParamInfo<IniFall>& i) { return i.param.name; });

TEST(StartRundung, nurZweiDreiVierAchtZehnGelten)
{
    const std::pair<int, int> faelle[] = {{2, 2},  {3, 3}, {4, 4}, {8, 8}, {10, 10}, {9, 3}, {0, 3},
                                          {12, 3}, {5, 3}, {6, 3}, {7, 3}, {1, 3},   {-3, 3}};
    for (auto [wert, erwartet] : faelle)
        EXPECT_EQ(StartRundung(wert), erwartet) << wert;
}

TEST(FensterFuer, skalierungUndGroesse)
{
    const Fenstermass normal = FensterFuer(96, 1024);
    EXPECT_DOUBLE_EQ(normal.skalierung, 1.0);
    EXPECT_FALSE(normal.maximiert);
    EXPECT_EQ(normal.breite, 640);
    EXPECT_EQ(normal.hoehe, 480);

    const Fenstermass gross = FensterFuer(120, 1024);
    EXPECT_DOUBLE_EQ(gross.skalierung, 1.25);
    EXPECT_FALSE(gross.maximiert);
    EXPECT_EQ(gross.breite, 800);
    EXPECT_EQ(gross.hoehe, 600);
    // A run-time button with base position (459, 352) then stands at (573, 440).
    EXPECT_EQ(static_cast<int>(459 * gross.skalierung), 573);
    EXPECT_EQ(static_cast<int>(352 * gross.skalierung), 440);

    EXPECT_TRUE(FensterFuer(120, 800).maximiert);
    EXPECT_DOUBLE_EQ(FensterFuer(72, 800).skalierung, 1.0);
}
} // namespace
