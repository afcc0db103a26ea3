/*
 * Checks what the program start does with its settings: integers taken from INI text, the text
 * fetched from disk, the rounding limited to permitted values, the window sized and then placed on
 * a screen. The larger checks are tables in which a row holds the input, the expected result and
 * the name of its test. Parsing, sizing and placing are called with plain values and need neither
 * a display nor a file. The file cases do touch the disk, each in a temporary directory created
 * before the test and removed after it, so no test depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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
    // The -7 is the fallback value. No row's text contains it, so a result of -7 shows that the
    // fallback was returned and not a number parsed from the text.
    EXPECT_EQ(IniGanzzahl(f.inhalt, "Mensura Pro", f.schluessel, -7), f.erwartet);
}

// The lambda turns each row's name into part of the test name, and GoogleTest accepts only
// letters, digits and underscores there, without duplicates within the suite. A number must fill
// the whole value apart from surrounding blanks: 4x, 4.5 and an empty value all give the fallback,
// as does a number too large for int.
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
    // Pairs of stored value and resulting rounding. Anything outside the permitted values falls
    // back to 3, including the gaps between them: 9 becomes 3, not 8 or 10.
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

    // 120 / 96 = 1.25, so 640 x 480 grows to 800 x 600, which still fits a screen 1024 wide.
    const Fenstermass gross = FensterFuer(120, 1024);
    EXPECT_DOUBLE_EQ(gross.skalierung, 1.25);
    EXPECT_FALSE(gross.maximiert);
    EXPECT_EQ(gross.breite, 800);
    EXPECT_EQ(gross.hoehe, 600);
    // A run-time button with base position (459, 352) then stands at (573, 440).
    EXPECT_EQ(static_cast<int>(459 * gross.skalierung), 573);
    // The cast cuts off the fraction: 459 * 1.25 = 573.75 gives 573, while 352 * 1.25 is exactly
    // 440.
    EXPECT_EQ(static_cast<int>(352 * gross.skalierung), 440);

    // The scaled width of 800 equals the screen width, and that already counts as maximised.
    EXPECT_TRUE(FensterFuer(120, 800).maximiert);
    // 72 / 96 would be 0.75, but the scaling does not drop below 1.
    EXPECT_DOUBLE_EQ(FensterFuer(72, 800).skalierung, 1.0);
}

// What stands under the settings file's name, and what the start reads from it.
enum class Art { Nichts, Datei, Pipe, Ordner, Verweis, VerweisIns, Gross };

struct DateiFall {
    const char* name;
    Art art;
    const char* angelegt; // the name on disk
    // Also true for a pipe or a directory of that name, which then yields empty text; a link
    // without a target counts as absent.
    bool vorhanden;
    const char* inhalt; // nullptr: the large file's first IniHoechstlaenge bytes
};

class IniDateiLesenTest : public testing::TestWithParam<DateiFall> {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char muster[] = "/tmp/mensura-ini-XXXXXX";
        ASSERT_NE(::mkdtemp(muster), nullptr);
        ordner_ = muster;
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    void schreiben(const std::string& pfad, const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the test reads it.
        std::ofstream(pfad, std::ios::binary) << text;
    }

    std::string ordner_;
};

// The rows below keep pointers from c_str(), so this string must stay unchanged for as long as the
// tests run.
const std::string Einstellungen = "[Mensura Pro]\nLINKS=10\nOBEN=20\n";

TEST_P(IniDateiLesenTest, liestNurEineGewoehnlicheDateiUndWartetNie)
{
    const DateiFall& f = GetParam();
    const std::string angelegt = ordner_ + "/" + f.angelegt;
    switch (f.art) {
    case Art::Nichts:
        break;
    case Art::Datei:
        schreiben(angelegt, Einstellungen);
        break;
    case Art::Pipe:
        ASSERT_EQ(::mkfifo(angelegt.c_str(), 0644), 0);
        break;
    case Art::Ordner:
        ASSERT_EQ(::mkdir(angelegt.c_str(), 0755), 0);
        break;
    case Art::Verweis:
        // A relative target is resolved from the link's own directory, so the link finds echt.ini
        // beside it.
        schreiben(ordner_ + "/echt.ini", Einstellungen);
        ASSERT_EQ(::symlink("echt.ini", angelegt.c_str()), 0);
        break;
    case Art::VerweisIns:
        ASSERT_EQ(::symlink("gibt-es-nicht.ini", angelegt.c_str()), 0);
        break;
    case Art::Gross:
        // The settings come first and the filler alone is twice the limit, so the cut falls within
        // the filler and leaves the settings whole.
        schreiben(angelegt, Einstellungen + std::string(2 * IniHoechstlaenge, 'x'));
        break;
    }

    // A read that blocks (a pipe opened for reading waits for a writer) ends
    // the test here instead of hanging it.
    ::alarm(30);
    // The name asked for stays the same while the name on disk varies, which tests the search
    // regardless of case. SIGALRM by default ends the whole process, so the alarm is cancelled
    // right after the read and cannot strike a later test.
    const IniDatei d = IniDateiLesen(ordner_ + "/mensura.Ini");
    ::alarm(0);

    EXPECT_EQ(d.vorhanden, f.vorhanden);
    // An empty string is not nullptr: those rows do compare, and demand empty text.
    if (f.inhalt) {
        EXPECT_EQ(d.inhalt, f.inhalt);
    } else {
        ASSERT_EQ(d.inhalt.size(), IniHoechstlaenge);
        EXPECT_EQ(d.inhalt.substr(0, Einstellungen.size()), Einstellungen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, IniDateiLesenTest,
    testing::Values(DateiFall{"missing", Art::Nichts, "mensura.Ini", false, ""},
                    DateiFall{"regularFile", Art::Datei, "mensura.Ini", true, Einstellungen.c_str()},
                    DateiFall{"nameInOtherCase", Art::Datei, "MENSURA.INI", true, Einstellungen.c_str()},
                    DateiFall{"otherNameOnly", Art::Datei, "mensura.ini.alt", false, ""},
                    DateiFall{"namedPipe", Art::Pipe, "mensura.Ini", true, ""},
                    DateiFall{"namedPipeInOtherCase", Art::Pipe, "Mensura.ini", true, ""},
                    DateiFall{"directory", Art::Ordner, "mensura.Ini", true, ""},
                    DateiFall{"directoryInOtherCase", Art::Ordner, "MENSURA.INI", true, ""},
                    DateiFall{"linkToAFile", Art::Verweis, "mensura.Ini", true, Einstellungen.c_str()},
                    DateiFall{"danglingLink", Art::VerweisIns, "mensura.Ini", false, ""},
                    DateiFall{"largeFileCut", Art::Gross, "mensura.Ini", true, nullptr}),
    [](const testing::TestParamInfo<DateiFall>& i) { return i.param.name; });

struct LageFall {
    const char* name;
    std::vector<Rechteck> bildschirme; // available areas, the primary first
    Rechteck fenster;
    Punkt erwartet;
};

class FensterAufBildschirmTest : public testing::TestWithParam<LageFall> {};

TEST_P(FensterAufBildschirmTest, nurGanzAusserhalbWirdVerschoben)
{
    const LageFall& f = GetParam();
    const Punkt p = FensterAufBildschirm(f.fenster, f.bildschirme);
    EXPECT_EQ(p.x, f.erwartet.x);
    EXPECT_EQ(p.y, f.erwartet.y);
}

// A 1920 x 1080 screen with a 40-pixel task bar at the bottom, and a second
// 1280 x 1024 screen to its right with its own 40-pixel bar.
const Rechteck Haupt{0, 0, 1920, 1040};
// Its right edge is 1920 + 1280 = 3200, so a window 640 wide can stand at 2560 at most.
const Rechteck Zweiter{1920, 0, 1280, 984};

// Edges are half-open: x = 1919 still shows one pixel column, x = 1920 shows none and moves to
// 1920 - 640 = 1280. An axis already in range keeps its value. A window larger than the screen
// goes to the top-left corner, not to 800 - 1024 = -224. In the tie, the gaps are 1450 - 1000 and
// 2000 - 1550, both 450, so the first screen wins and x becomes 1000 - 100 = 900. With INT_MAX as
// x, adding the width in int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FensterAufBildschirmTest,
    testing::Values(
        LageFall{"designedPositionStays", {Haupt}, {64, 87, 640, 480}, {64, 87}},
        LageFall{"partlyOffToTheRightStays", {Haupt}, {1800, 100, 640, 480}, {1800, 100}},
        LageFall{"partlyOffTopLeftStays", {Haupt}, {-600, -400, 640, 480}, {-600, -400}},
        LageFall{"onePixelOnStays", {Haupt}, {1919, 1039, 640, 480}, {1919, 1039}},
        LageFall{"touchingTheRightEdgeIsOff", {Haupt}, {1920, 100, 640, 480}, {1280, 100}},
        LageFall{"farRightKeepsItsHeight", {Haupt}, {5000, 300, 640, 480}, {1280, 300}},
        LageFall{"farBelowKeepsItsLeft", {Haupt}, {100, 3000, 640, 480}, {100, 560}},
        LageFall{"onlyUnderTheTaskBar", {Haupt}, {100, 1040, 640, 480}, {100, 560}},
        LageFall{"aboveAndLeft", {Haupt}, {-5000, -5000, 640, 480}, {0, 0}},
        LageFall{"extremeValues", {Haupt}, {INT_MAX, INT_MIN, 640, 480}, {1280, 0}},
        LageFall{"largerThanTheScreen", {{0, 0, 800, 600}}, {2000, 2000, 1024, 768}, {0, 0}},
        LageFall{"onTheSecondScreenStays", {Haupt, Zweiter}, {2000, 100, 640, 480}, {2000, 100}},
        LageFall{"acrossBothScreensStays", {Haupt, Zweiter}, {1700, 100, 640, 480}, {1700, 100}},
        LageFall{"rightOfTheSecondGoesToTheSecond", {Haupt, Zweiter}, {4000, 200, 640, 480}, {2560, 200}},
        LageFall{"belowThePrimaryGoesToThePrimary", {Haupt, Zweiter}, {300, 2000, 640, 480}, {300, 560}},
        LageFall{"belowTheSecondGoesToTheSecond", {Haupt, Zweiter}, {2500, 1100, 640, 480}, {2500, 504}},
        LageFall{"screenThatIsGone", {Haupt}, {2500, 100, 640, 480}, {1280, 100}},
        LageFall{"equallyNearGoesToTheFirst",
                 {{0, 0, 1000, 1000}, {2000, 0, 1000, 1000}},
                 {1450, 0, 100, 100},
                 {900, 0}},
        LageFall{"noScreensStays", {}, {5000, 5000, 640, 480}, {5000, 5000}}),
    [](const testing::TestParamInfo<LageFall>& i) { return i.param.name; });
} // namespace
