// The development's calculation and point list: the worked example to the last
// digit, the two ways in (diameter or circumference), the quarter points and
// the limits.
#include "modules/development/abwicklung.h"

#include <gtest/gtest.h>

#include "numedit/grad.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

class AbwicklungTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

struct ListenFall {
    const char* name;
    double r, alpha;
    int n;
    const char* maske;
    char trenner;
    bool nummerieren;
    std::size_t zeilen;                                // heading included
    std::vector<std::pair<int, const char*>> erwartet; // line index, text
};

void PrintTo(const ListenFall& f, std::ostream* os)
{
    *os << f.name;
}

class AbwicklungListe : public ::testing::TestWithParam<ListenFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(AbwicklungListe, Zeilen)
{
    const ListenFall& f = GetParam();
    const auto zeilen = Abwicklung_inMemo(f.r, f.alpha, f.n, f.maske, f.trenner, f.nummerieren);
    ASSERT_EQ(zeilen.size(), f.zeilen);
    for (const auto& [i, text] : f.erwartet)
        EXPECT_EQ(zeilen.at(static_cast<std::size_t>(i)), text) << "line " << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungListe, ::testing::Values(
    // D = 100, alpha = 45, n = 9 at three places: the heading and all nine points.
    ListenFall{"Beispiel", 50, 45, 9, "0.000", ',', true, 10,
               {{0, "Eine Abwicklung mit einer 9 Teilung"},
                {1, "N1 X0,000 Y50,000"},   {2, "N2 X39,270 Y85,355"},  {3, "N3 X78,540 Y100,000"},
                {4, "N4 X117,810 Y85,355"}, {5, "N5 X157,080 Y50,000"}, {6, "N6 X196,350 Y14,645"},
                {7, "N7 X235,619 Y0,000"},  {8, "N8 X274,889 Y14,645"}, {9, "N9 X314,159 Y50,000"}}},
    ListenFall{"BeispielOhneNummern", 50, 45, 9, "0.000", ',', false, 10,
               {{1, "X0,000 Y50,000"}, {9, "X314,159 Y50,000"}}},
    ListenFall{"PunktAlsTrenner", 50, 45, 9, "0.000", '.', true, 10,
               {{1, "N1 X0.000 Y50.000"}, {3, "N3 X78.540 Y100.000"}}},
    ListenFall{"ZweiStellen", 50, 45, 9, "0.00", ',', true, 10, {{2, "N2 X39,27 Y85,36"}}},
    // 16 points: N1 and N16 at the half height, N16 at the end of the circumference.
    ListenFall{"Sechzehn", 50, 45, 16, "0.000", ',', true, 17,
               {{0, "Eine Abwicklung mit einer 16 Teilung"}, {1, "N1 X0,000 Y50,000"},
                {16, "N16 X314,159 Y50,000"}}},
    ListenFall{"Vierhundert", 100, 45, 400, "0.000", ',', true, 401,
               {{0, "Eine Abwicklung mit einer 400 Teilung"}, {400, "N400 X628,319 Y100,000"}}},
    // Nothing to list: the memo is left as it is.
    ListenFall{"OhneDurchmesser", 0, 45, 9, "0.000", ',', true, 0, {}},
    ListenFall{"OhneWinkel", 50, 0, 9, "0.000", ',', true, 0, {}},
    ListenFall{"EinPunkt", 50, 45, 1, "0.000", ',', true, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The first and the last point share one height, exactly half of H; the
// quarter points take the formula's exact values.
TEST_F(AbwicklungTest, ViertelpunkteExakt)
{
    const double H = TanGradMal(100, 45);
    const auto sechs = AbwicklungPunkte(50, 45, 6); // five steps of 72 degrees
    ASSERT_EQ(sechs.size(), 6u);
    EXPECT_EQ(sechs.front().Y, H / 2);
    EXPECT_EQ(sechs.back().Y, H / 2);

    const auto fuenf = AbwicklungPunkte(50, 45, 5); // steps of 90 degrees
    ASSERT_EQ(fuenf.size(), 5u);
    EXPECT_EQ(fuenf[1].Y, H);
    EXPECT_EQ(fuenf[3].Y, 0);
}

struct RechenFall {
    const char* name;
    long double D, alpha, U, n;
    AbwicklungZweig zweig;
    const char *Dtext, *Utext, *Htext; // the stored values at three places
};

void PrintTo(const RechenFall& f, std::ostream* os)
{
    *os << f.name;
}

class AbwicklungRechnen : public ::testing::TestWithParam<RechenFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(AbwicklungRechnen, Zweig)
{
    const RechenFall& f = GetParam();
    AbwicklungZustand z;
    EXPECT_EQ(Abwicklung_Berechnen(z, f.D, f.alpha, f.U, f.n), f.zweig);
    EXPECT_EQ(ZahlAlsText(z.Abwik_D, "0.000"), f.Dtext);
    EXPECT_EQ(ZahlAlsText(z.Abwik_Umfang, "0.000"), f.Utext);
    EXPECT_EQ(ZahlAlsText(z.Abwik_Hoehe, "0.000"), f.Htext);
    if (f.zweig != AbwicklungZweig::Keiner) {
        EXPECT_EQ(z.Abwik_Alpha, static_cast<double>(f.alpha));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungRechnen, ::testing::Values(
    RechenFall{"AusD", 100, 45, 0, 16, AbwicklungZweig::AusD, "100,000", "314,159", "100,000"},
    RechenFall{"AusUmfang", 0, 45, 314.159265L, 16, AbwicklungZweig::AusUmfang, "100,000", "314,159", "100,000"},
    // Both given: the diameter wins and the circumference follows from it.
    RechenFall{"BeideDGewinnt", 100, 45, 500, 16, AbwicklungZweig::AusD, "100,000", "314,159", "100,000"},
    RechenFall{"OhneWinkel", 100, 0, 0, 16, AbwicklungZweig::Keiner, "0,000", "0,000", "0,000"},
    RechenFall{"OhneLaenge", 0, 45, 0, 16, AbwicklungZweig::Keiner, "0,000", "0,000", "0,000"},
    RechenFall{"ZuWenigPunkte", 100, 45, 0, 5, AbwicklungZweig::Keiner, "0,000", "0,000", "0,000"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// 89.999 degrees is accepted: the height grows to D tan alpha, about 5.73 million.
TEST_F(AbwicklungTest, FastNeunzigGrad)
{
    AbwicklungZustand z;
    ASSERT_EQ(Abwicklung_Berechnen(z, 100, 89.999L, 0, 16), AbwicklungZweig::AusD);
    EXPECT_GT(z.Abwik_Hoehe, 5.729e6);
    EXPECT_LT(z.Abwik_Hoehe, 5.730e6);
}

// A diameter whose circumference does not fit a double is a fault; the stored
// values stay as they were.
TEST_F(AbwicklungTest, UeberlaufLaesstDenZustand)
{
    AbwicklungZustand z;
    ASSERT_EQ(Abwicklung_Berechnen(z, 100, 45, 0, 16), AbwicklungZweig::AusD);
    EXPECT_THROW(Abwicklung_Berechnen(z, 1e308L, 45, 0, 16), Rechenfehler);
    EXPECT_THROW(Abwicklung_Berechnen(z, 0, 89, 1e308L, 16), Rechenfehler);
    EXPECT_EQ(z.Abwik_D, 100);
    EXPECT_EQ(ZahlAlsText(z.Abwik_Umfang, "0.000"), "314,159");
}

} // namespace
