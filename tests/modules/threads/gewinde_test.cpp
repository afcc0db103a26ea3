// The thread sizes, their basic dimensions, tap drills and clearance holes,
// and the lines "Name: value" of a chosen size.
#include "modules/threads/gewinde.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numedit/zahltext.h"

namespace {

class GewindeTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
    void TearDown() override { SetzeDezimalzeichen(','); }
};

const Gewindefamilie& Regel()
{
    return Gewindefamilien[0];
}
const Gewindefamilie& Fein()
{
    return Gewindefamilien[1];
}

std::vector<std::string> Namen(const Gewindefamilie& f)
{
    std::vector<std::string> n;
    for (const Gewindegroesse& g : f.Groessen)
        n.push_back(Gewinde_Name(g, f.mitSteigung));
    return n;
}

// The value through the mask of the page's start, three places.
std::string Drei(double x)
{
    return ZahlAlsText(x, "0.000");
}

// --- the families and their lists ---

TEST_F(GewindeTest, DieFamilienUndIhreGroessenInDerReihenfolgeDerListe)
{
    EXPECT_STREQ(Regel().Name, "Regelgewinde M");
    EXPECT_STREQ(Fein().Name, "Feingewinde MF");
    const std::vector<std::string> regel = {
        "M1",  "M1,2", "M1,4", "M1,6", "M1,8", "M2",  "M2,5", "M3",  "M3,5", "M4",  "M4,5", "M5",
        "M6",  "M7",   "M8",   "M10",  "M12",  "M14", "M16",  "M18", "M20",  "M22", "M24",  "M27",
        "M30", "M33",  "M36",  "M39",  "M42",  "M45", "M48",  "M52", "M56",  "M60", "M64"};
    EXPECT_EQ(Namen(Regel()), regel);
    const std::vector<std::string> fein = {"M8 × 1",    "M10 × 1",   "M10 × 1,25", "M12 × 1,25", "M12 × 1,5",
                                           "M14 × 1,5", "M16 × 1,5", "M18 × 1,5",  "M20 × 1,5",  "M22 × 1,5",
                                           "M24 × 2",   "M27 × 2",   "M30 × 2",    "M33 × 2",    "M36 × 3",
                                           "M39 × 3",   "M42 × 3",   "M45 × 3",    "M48 × 3",    "M52 × 4",
                                           "M56 × 4",   "M60 × 4",   "M64 × 4"};
    EXPECT_EQ(Namen(Fein()), fein);
}

TEST_F(GewindeTest, DieNamenTragenDasDezimalzeichenDasGilt)
{
    SetzeDezimalzeichen('.');
    EXPECT_EQ(Gewinde_Name(Regel().Groessen[1], false), "M1.2");
    EXPECT_EQ(Gewinde_Name(Regel().Groessen[6], false), "M2.5");
    EXPECT_EQ(Gewinde_Name(Fein().Groessen[2], true), "M10 × 1.25");
    EXPECT_EQ(Gewinde_Name(Fein().Groessen[0], true), "M8 × 1");
}

TEST_F(GewindeTest, DieSteigungenDerRegelgewinde)
{
    const double steigung[] = {0.25, 0.25, 0.3,  0.35, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8,
                               1,    1,    1.25, 1.5,  1.75, 2,   2,    2.5, 2.5, 2.5, 3,    3,
                               3.5,  3.5,  4,    4,    4.5,  4.5, 5,    5,   5.5, 5.5, 6};
    ASSERT_EQ(Regel().Groessen.size(), std::size(steigung));
    for (std::size_t i = 0; i < std::size(steigung); ++i)
        EXPECT_EQ(Regel().Groessen[i].P, steigung[i]) << Namen(Regel())[i];
}

// --- the basic dimensions (ISO 724) ---

struct MassFall {
    const char* name;
    int familie, index;
    // Hand-computed and published figures through three places; A_s to the
    // published three significant digits.
    const char *H, *d2, *d3, *D1, *h3;
    double As;
    double AsGenau; // the half unit of the last published digit
};

void PrintTo(const MassFall& f, std::ostream* os)
{
    *os << f.name;
}

class Grundmasse : public GewindeTest, public ::testing::WithParamInterface<MassFall> {};

TEST_P(Grundmasse, WieVonHandGerechnetUndVeroeffentlicht)
{
    const MassFall& f = GetParam();
    const Gewindefamilie& fam = Gewindefamilien[static_cast<std::size_t>(f.familie)];
    const Gewindegroesse& g = fam.Groessen[static_cast<std::size_t>(f.index)];
    ASSERT_EQ(Gewinde_Name(g, fam.mitSteigung), f.name);
    const Gewindewerte w = Gewinde_Werte(g);
    EXPECT_EQ(Drei(w.H), f.H);
    EXPECT_EQ(Drei(w.d2), f.d2);
    EXPECT_EQ(Drei(w.d3), f.d3);
    EXPECT_EQ(Drei(w.D1), f.D1);
    EXPECT_EQ(Drei(w.h3), f.h3);
    EXPECT_NEAR(w.As, f.As, f.AsGenau);
    // The depth is half the difference of the diameters; the nut's minor
    // diameter lies between the flank and the bolt's minor diameter.
    EXPECT_DOUBLE_EQ(w.h3, (w.d - w.d3) / 2);
    EXPECT_LT(w.d3, w.D1);
    EXPECT_LT(w.D1, w.d2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gewinde, Grundmasse, ::testing::Values(
    //       name        fam idx  H        d2        d3        D1        h3       As     ±
    MassFall{"M1",        0,  0, "0,217", "0,838",  "0,693",  "0,729",  "0,153",  0.460, 0.0005},
    MassFall{"M8",        0, 14, "1,083", "7,188",  "6,466",  "6,647",  "0,767",  36.6,  0.05},
    MassFall{"M10",       0, 15, "1,299", "9,026",  "8,160",  "8,376",  "0,920",  58.0,  0.05},
    MassFall{"M12",       0, 16, "1,516", "10,863", "9,853",  "10,106", "1,074",  84.3,  0.05},
    MassFall{"M16",       0, 18, "1,732", "14,701", "13,546", "13,835", "1,227",  157,   0.5},
    MassFall{"M20",       0, 20, "2,165", "18,376", "16,933", "17,294", "1,534",  245,   0.5},
    MassFall{"M24",       0, 22, "2,598", "22,051", "20,319", "20,752", "1,840",  353,   0.5},
    MassFall{"M64",       0, 34, "5,196", "60,103", "56,639", "57,505", "3,681",  2676,  0.5},
    MassFall{"M8 × 1",    1,  0, "0,866", "7,350",  "6,773",  "6,917",  "0,613",  39.2,  0.05},
    MassFall{"M10 × 1,25",1,  2, "1,083", "9,188",  "8,466",  "8,647",  "0,767",  61.2,  0.05},
    MassFall{"M12 × 1,5", 1,  4, "1,299", "11,026", "10,160", "10,376", "0,920",  88.1,  0.05},
    MassFall{"M20 × 1,5", 1,  8, "1,299", "19,026", "18,160", "18,376", "0,920",  272,   0.5},
    MassFall{"M24 × 2",   1, 10, "1,732", "22,701", "21,546", "21,835", "1,227",  384,   0.5}),
    [](const auto& info) {
        // "M10 × 1,25" is M10x1_25.
        std::string n;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                n += *c;
            else if (*c == ',')
                n += '_';
            else if (static_cast<unsigned char>(*c) == 0x97) // the second byte of "×"
                n += 'x';
        return n;
    });
// clang-format on

// --- tap drill and clearance holes ---

TEST_F(GewindeTest, KernlochbohrerDerRegelgewindeNachDerNorm)
{
    // DIN 336 as the workshop tables give it; each one lies within 0,05 mm of d − P
    // (M8: 6,75 is drilled 6,8; M12: 10,25 is drilled 10,2).
    const double din336[] = {0.75, 0.95, 1.1, 1.25, 1.45, 1.6,  2.05, 2.5,  2.9,  3.3,  3.75, 4.2,
                             5,    6,    6.8, 8.5,  10.2, 12,   14,   15.5, 17.5, 19.5, 21,   24,
                             26.5, 29.5, 32,  35,   37.5, 40.5, 43,   47,   50.5, 54.5, 58};
    ASSERT_EQ(Regel().Groessen.size(), std::size(din336));
    for (std::size_t i = 0; i < std::size(din336); ++i) {
        const Gewindegroesse& g = Regel().Groessen[i];
        EXPECT_EQ(g.Kernloch, din336[i]) << Namen(Regel())[i];
        EXPECT_LE(std::abs(g.Kernloch - (g.d - g.P)), 0.05 + 1e-9) << Namen(Regel())[i];
        EXPECT_EQ(Gewinde_Werte(g).Kernloch, din336[i]) << Namen(Regel())[i];
    }
}

TEST_F(GewindeTest, KernlochbohrerDerFeingewinde)
{
    // d − P; the pitch 1,25 is drilled at the next tenth as in the coarse M8.
    for (std::size_t i = 0; i < Fein().Groessen.size(); ++i) {
        const Gewindegroesse& g = Fein().Groessen[i];
        const double regel = g.d - g.P;
        const double erwartet = g.P == 1.25 ? regel + 0.05 : regel;
        EXPECT_NEAR(g.Kernloch, erwartet, 1e-9) << Namen(Fein())[i];
    }
    EXPECT_EQ(Fein().Groessen[2].Kernloch, 8.8);  // M10 × 1,25
    EXPECT_EQ(Fein().Groessen[3].Kernloch, 10.8); // M12 × 1,25
    EXPECT_EQ(Fein().Groessen[4].Kernloch, 10.5); // M12 × 1,5
}

TEST_F(GewindeTest, DurchgangsloecherFuerJedesRegelgewinde)
{
    // ISO 273: fine / medium / coarse.
    const double iso273[][3] = {
        {1.1, 1.2, 1.3}, {1.3, 1.4, 1.5},  {1.5, 1.6, 1.8},  {1.7, 1.8, 2},    {2, 2.1, 2.2},
        {2.2, 2.4, 2.6}, {2.7, 2.9, 3.1},  {3.2, 3.4, 3.6},  {3.7, 3.9, 4.2},  {4.3, 4.5, 4.8},
        {4.8, 5, 5.3},   {5.3, 5.5, 5.8},  {6.4, 6.6, 7},    {7.4, 7.6, 8},    {8.4, 9, 10},
        {10.5, 11, 12},  {13, 13.5, 14.5}, {15, 15.5, 16.5}, {17, 17.5, 18.5}, {19, 20, 21},
        {21, 22, 24},    {23, 24, 26},     {25, 26, 28},     {28, 30, 32},     {31, 33, 35},
        {34, 36, 38},    {37, 39, 42},     {40, 42, 45},     {43, 45, 48},     {46, 48, 52},
        {50, 52, 56},    {54, 56, 62},     {58, 62, 66},     {62, 66, 70},     {66, 70, 74}};
    ASSERT_EQ(Regel().Groessen.size(), std::size(iso273));
    for (std::size_t i = 0; i < std::size(iso273); ++i) {
        const Gewindewerte w = Gewinde_Werte(Regel().Groessen[i]);
        EXPECT_EQ(w.fein, iso273[i][0]) << Namen(Regel())[i];
        EXPECT_EQ(w.mittel, iso273[i][1]) << Namen(Regel())[i];
        EXPECT_EQ(w.grob, iso273[i][2]) << Namen(Regel())[i];
        // Every hole lets the bolt through, the coarser ones wider.
        EXPECT_GT(w.fein, w.d);
        EXPECT_LT(w.fein, w.mittel);
        EXPECT_LT(w.mittel, w.grob);
    }
}

TEST_F(GewindeTest, EinFeingewindeNimmtDieLoecherSeinesNenndurchmessers)
{
    for (const Gewindegroesse& g : Fein().Groessen) {
        const Gewindewerte w = Gewinde_Werte(g);
        const auto l = DurchgangslochFuer(g.d);
        ASSERT_TRUE(l.has_value()) << g.d;
        EXPECT_EQ(w.fein, l->fein);
        EXPECT_EQ(w.mittel, l->mittel);
        EXPECT_EQ(w.grob, l->grob);
    }
    EXPECT_EQ(Gewinde_Werte(Fein().Groessen[8]).mittel, 22); // M20 × 1,5 as M20
    EXPECT_FALSE(DurchgangslochFuer(9).has_value());
}

// --- choosing ---

TEST_F(GewindeTest, EineGroesseOhneAuswahlLiestNichts)
{
    GewindeZustand z;
    // No family yet: no size.
    EXPECT_FALSE(Gewinde_GroesseWaehlen(z, 0));
    ASSERT_TRUE(Gewinde_FamilieWaehlen(z, 1));
    // Nothing selected (-1) and beyond the family's 23 sizes: nothing changes.
    EXPECT_FALSE(Gewinde_GroesseWaehlen(z, -1));
    EXPECT_FALSE(Gewinde_GroesseWaehlen(z, 23));
    EXPECT_EQ(z.Groesse, -1);
    EXPECT_EQ(z.Werte.P, 0);
    ASSERT_TRUE(Gewinde_GroesseWaehlen(z, 22));
    EXPECT_EQ(Gewinde_GewaehlterName(z), "M64 × 4");
    EXPECT_EQ(z.Werte.P, 4);
    // A click beside the sizes keeps the size that was chosen.
    EXPECT_FALSE(Gewinde_GroesseWaehlen(z, -1));
    EXPECT_EQ(z.Groesse, 22);
    // A family outside the list changes nothing; another family forgets the size.
    EXPECT_FALSE(Gewinde_FamilieWaehlen(z, 2));
    EXPECT_FALSE(Gewinde_FamilieWaehlen(z, -1));
    EXPECT_EQ(z.Familie, 1);
    ASSERT_TRUE(Gewinde_FamilieWaehlen(z, 0));
    EXPECT_EQ(z.Groesse, -1);
    EXPECT_EQ(Gewinde_GewaehlterName(z), "");
    EXPECT_EQ(z.Werte.As, 0);
}

TEST_F(GewindeTest, ZeilenNameDoppelpunktWert)
{
    GewindeZustand z;
    EXPECT_TRUE(Gewinde_Zeilen(z, "0.000", ',').empty());
    Gewinde_FamilieWaehlen(z, 0);
    Gewinde_GroesseWaehlen(z, 14); // M8
    const std::vector<std::string> drei = {
        "Gewinde: M8",
        "Steigung P: 1,250",
        "Flankendurchmesser d2: 7,188",
        "Kerndurchmesser Bolzen d3: 6,466",
        "Kerndurchmesser Mutter D1: 6,647",
        "Gewindetiefe h3: 0,767",
        "Spannungsquerschnitt As: 36,609",
        "Kernlochbohrer: 6,800",
        "Durchgangsloch fein: 8,400",
        "Durchgangsloch mittel: 9,000",
        "Durchgangsloch grob: 10,000",
    };
    EXPECT_EQ(Gewinde_Zeilen(z, "0.000", ','), drei);
    // Other places and the separator of the clipboard, the name's too.
    Gewinde_FamilieWaehlen(z, 1);
    Gewinde_GroesseWaehlen(z, 2); // M10 × 1,25
    const std::vector<std::string> zeilen = Gewinde_Zeilen(z, "0.00", '.');
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[0], "Gewinde: M10 × 1.25");
    EXPECT_EQ(zeilen[1], "Steigung P: 1.25");
    EXPECT_EQ(zeilen[6], "Spannungsquerschnitt As: 61.20");
    EXPECT_EQ(zeilen[7], "Kernlochbohrer: 8.80");
}

} // namespace
