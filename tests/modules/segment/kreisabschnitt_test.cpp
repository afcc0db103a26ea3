// The circular segment without its page: reading the fields (which fields can
// be entered), the solve from every pair with its checks, and the two areas.
#include <gtest/gtest.h>

#include <string>

#include "modules/segment/kreisabschnitt.h"
#include "numedit/zahltext.h"

namespace {

std::string Acht(double x)
{
    return ZahlAlsText(x, "0.00000000");
}

// The fields as typed, read as the page reads them on every change.
KAbschnittZustand Gelesen(const KAbschnittFelder& f)
{
    KAbschnittZustand z;
    KAbschnitt_Lesen(z, f);
    return z;
}

// --- reading ---

struct LeseFall {
    const char* name;
    KAbschnittFelder felder;
    short bereit;
    bool freigabeNeu;
    bool s, b, h; // enabled, when freigabeNeu
    bool bEntertasteAus;
};

class Lesen : public testing::TestWithParam<LeseFall> {};

TEST_P(Lesen, BereitUndFreigabe)
{
    const auto& f = GetParam();
    KAbschnittZustand z;
    const KAbschnittGelesen g = KAbschnitt_Lesen(z, f.felder);
    EXPECT_FALSE(g.alphaZuGross);
    EXPECT_EQ(z.KAbschnitt_Bereit, f.bereit);
    EXPECT_EQ(g.freigabeNeu, f.freigabeNeu);
    if (f.freigabeNeu) {
        EXPECT_EQ(g.freigabe.s, f.s);
        EXPECT_EQ(g.freigabe.b, f.b);
        EXPECT_EQ(g.freigabe.h, f.h);
        EXPECT_EQ(g.freigabe.bEntertasteAus, f.bEntertasteAus);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Felder, Lesen, testing::Values(
    LeseFall{"Leer",            {},                      0, true,  true,  true,  true,  false},
    LeseFall{"NurR",            {5, 0, 0, 0, 0},         0, true,  true,  true,  true,  false},
    LeseFall{"NurAlpha",        {0, 90, 0, 0, 0},        0, true,  true,  true,  true,  false},
    LeseFall{"SehneSperrtBogen",{0, 0, 8, 0, 0},         0, true,  true,  false, true,  false},
    LeseFall{"BogenSperrtSehneUndHoehe", {0, 0, 0, 3, 0},0, true,  false, true,  false, true},
    LeseFall{"HoeheSperrtBogen",{0, 0, 0, 0, 2},         0, true,  true,  false, true,  false},
    LeseFall{"NullUndNegativZaehlenNicht", {0, -5, -8, 0, 0}, 0, true, true, true, true, false},
    LeseFall{"ZweiWerte",       {5, 0, 8, 0, 0},         2, false, false, false, false, false},
    LeseFall{"Alpha180",        {0, 180, 0, 0, 2},       2, false, false, false, false, false},
    LeseFall{"DreiWerte",       {5, 90, 8, 0, 0},        0, false, false, false, false, false}),
    [](const auto& i) { return std::string(i.param.name); });
// clang-format on

TEST(Lesen, AlphaUeber180LiestNichtWeiter)
{
    KAbschnittZustand z;
    z.KAbschnitt_s = 7; // from an earlier change
    const KAbschnittGelesen g = KAbschnitt_Lesen(z, {5, 180.001L, 8, 0, 0});
    EXPECT_TRUE(g.alphaZuGross);
    EXPECT_FALSE(g.freigabeNeu);
    EXPECT_EQ(z.KAbschnitt_r, 5);
    EXPECT_EQ(z.KAbschnitt_Alpha, 0);
    EXPECT_EQ(z.KAbschnitt_s, 7); // s, b and h are not read
    EXPECT_EQ(z.KAbschnitt_Bereit, 0);
}

// --- solving ---

struct LoesFall {
    const char* name;
    KAbschnittFelder felder;
    // r, Alpha, s, b, h at 8 places; an empty text is not checked.
    const char* r;
    const char* Alpha;
    const char* s;
    const char* b;
    const char* h;
};

class Loesen : public testing::TestWithParam<LoesFall> {};

TEST_P(Loesen, AchtStellen)
{
    const auto& f = GetParam();
    KAbschnittZustand z = Gelesen(f.felder);
    short berechnet = 0;
    ASSERT_EQ(KAbschnitt_Berechnen(z, berechnet), KAbschnittAusgang::Berechnet);
    EXPECT_EQ(berechnet, 1);
    const std::pair<double, const char*> werte[5] = {{z.KAbschnitt_r, f.r},
                                                     {z.KAbschnitt_Alpha, f.Alpha},
                                                     {z.KAbschnitt_s, f.s},
                                                     {z.KAbschnitt_b, f.b},
                                                     {z.KAbschnitt_h, f.h}};
    for (const auto& [wert, text] : werte) {
        if (*text) {
            EXPECT_EQ(Acht(wert), text);
        }
    }
}

// The worked figures, and the same segments reached from the other pairs.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Paare, Loesen, testing::Values(
    LoesFall{"Fall2_R10Alpha90",   {10, 90, 0, 0, 0}, "10,00000000", "90,00000000", "14,14213562", "15,70796327", "2,92893219"},
    LoesFall{"Fall4_H2S8",         {0, 0, 8, 0, 2},   "5,00000000", "106,26020471", "8,00000000", "9,27295218", "2,00000000"},
    LoesFall{"Fall3_Alpha60H1",    {0, 60, 0, 0, 1},  "7,46410162", "60,00000000", "7,46410162", "", "1,00000000"},
    LoesFall{"Fall1_AlphaS",       {0, 106.26020471L, 8, 0, 0}, "5,00000000", "", "", "9,27295218", "2,00000000"},
    LoesFall{"Fall5_R5H2",         {5, 0, 0, 0, 2},   "", "106,26020471", "8,00000000", "9,27295218", ""},
    LoesFall{"Fall6_R5S8",         {5, 0, 8, 0, 0},   "", "106,26020471", "", "9,27295218", "2,00000000"},
    LoesFall{"Fall7_BAlpha",       {0, 90, 0, 15.70796327L, 0}, "10,00000000", "", "", "", "2,92893219"},
    LoesFall{"Fall8_BR",           {5, 0, 0, 9.27295218L, 0}, "", "106,26020471", "8,00000000", "", "2,00000000"},
    // Half circles: Alpha 180 without an arcsine.
    LoesFall{"R5S10",              {5, 0, 10, 0, 0},  "", "180,00000000", "", "", "5,00000000"},
    LoesFall{"R5H5",               {5, 0, 0, 0, 5},   "", "180,00000000", "10,00000000", "", ""},
    LoesFall{"H3S6",               {0, 0, 6, 0, 3},   "3,00000000", "180,00000000", "", "", ""},
    LoesFall{"H0Komma1S0Komma2",   {0, 0, 0.2L, 0, 0.1L}, "0,10000000", "180,00000000", "", "", ""},
    LoesFall{"Alpha180R5",         {5, 180, 0, 0, 0}, "", "", "10,00000000", "", "5,00000000"},
    LoesFall{"BogenKnappUnterPiR", {5, 0, 0, 15.7L, 0}, "", "", "", "15,70000000", ""}),
    [](const auto& i) { return std::string(i.param.name); });
// clang-format on

struct FehlerFall {
    const char* name;
    KAbschnittFelder felder;
    KAbschnittAusgang ausgang;
    const char* meldung;
};

class Fehler : public testing::TestWithParam<FehlerFall> {};

TEST_P(Fehler, MeldungUndWerteBleiben)
{
    const auto& f = GetParam();
    KAbschnittZustand z = Gelesen(f.felder);
    const KAbschnittZustand vorher = z;
    short berechnet = 0;
    EXPECT_EQ(KAbschnitt_Berechnen(z, berechnet), f.ausgang);
    EXPECT_EQ(berechnet, 0);
    EXPECT_STREQ(KAbschnitt_Meldung(f.ausgang), f.meldung);
    EXPECT_EQ(z.KAbschnitt_r, vorher.KAbschnitt_r);
    EXPECT_EQ(z.KAbschnitt_Alpha, vorher.KAbschnitt_Alpha);
    EXPECT_EQ(z.KAbschnitt_s, vorher.KAbschnitt_s);
    EXPECT_EQ(z.KAbschnitt_b, vorher.KAbschnitt_b);
    EXPECT_EQ(z.KAbschnitt_h, vorher.KAbschnitt_h);
}

const char* const Bogen = "Das Bogenmaß b war zu groß.";
const char* const Sehne = "Die Sehnenlänge S war zu groß.";
const char* const Hoehe = "Die Höhe h war zu groß.";
const char* const Falsch = "Eine der eingegebenen Zahlen ist falsch !";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pruefungen, Fehler, testing::Values(
    FehlerFall{"R5B15Komma71",       {5, 0, 0, 15.71L, 0},    KAbschnittAusgang::BogenZuGross, Bogen},
    FehlerFall{"R5S10Komma001",      {5, 0, 10.001L, 0, 0},   KAbschnittAusgang::SehneZuGross, Sehne},
    FehlerFall{"R5H5Komma001",       {5, 0, 0, 0, 5.001L},    KAbschnittAusgang::HoeheZuGross, Hoehe},
    // More than a half circle: the height above half the chord.
    FehlerFall{"H4S6",               {0, 0, 6, 0, 4},         KAbschnittAusgang::HoeheZuGross, Hoehe},
    FehlerFall{"H3Komma001S6",       {0, 0, 6, 0, 3.001L},    KAbschnittAusgang::HoeheZuGross, Hoehe},
    // Arithmetic faults: cos(Alpha/2) is 1 as a 6-byte Real; a chord beyond the doubles;
    // a pasted value that no double holds.
    FehlerFall{"WinzigesAlpha",      {0, 0.00000001L, 0, 0, 1}, KAbschnittAusgang::Rechenfehler, Falsch},
    FehlerFall{"SehneUeberlaeuft",   {1e308L, 180, 0, 0, 0},  KAbschnittAusgang::Rechenfehler, Falsch},
    FehlerFall{"RadiusUeberDouble",  {1e400L, 90, 0, 0, 0},   KAbschnittAusgang::Rechenfehler, Falsch},
    // Found by the fuzzer: b and a radius so large that Alpha/2 is below the
    // smallest 6-byte Real, whose sine 0 gave s = 0 and h = 0 under b = 10.862.
    FehlerFall{"WinkelUnterReal",    {8.74910976171111e223L, 0, 0, 10.862L, 0}, KAbschnittAusgang::Rechenfehler, Falsch},
    // Found by the fuzzer: s / 2r below the smallest 6-byte Real, whose arcsine 0
    // gave Alpha = 0, b = 0 and h = 0 over s = 255.1641.
    FehlerFall{"QuotientUnterReal", {8.95232750197245e223L, 0, 255.1641L, 0, 0}, KAbschnittAusgang::Rechenfehler, Falsch}),
    [](const auto& i) { return std::string(i.param.name); });
// clang-format on

TEST(Loesen, NurMitZweiWertenUndNurEinmal)
{
    short berechnet = 0;
    KAbschnittZustand eins = Gelesen({10, 0, 0, 0, 0});
    EXPECT_EQ(KAbschnitt_Berechnen(eins, berechnet), KAbschnittAusgang::Nichts);
    KAbschnittZustand drei = Gelesen({10, 90, 5, 0, 0});
    EXPECT_EQ(KAbschnitt_Berechnen(drei, berechnet), KAbschnittAusgang::Nichts);
    EXPECT_EQ(berechnet, 0);

    KAbschnittZustand z = Gelesen({10, 90, 0, 0, 0});
    ASSERT_EQ(KAbschnitt_Berechnen(z, berechnet), KAbschnittAusgang::Berechnet);
    const double s = z.KAbschnitt_s;
    // Solved: a second solve changes nothing.
    z.KAbschnitt_r = 20;
    EXPECT_EQ(KAbschnitt_Berechnen(z, berechnet), KAbschnittAusgang::Nichts);
    EXPECT_EQ(z.KAbschnitt_s, s);
}

// --- the areas ---

TEST(Flaechen, R10Alpha90)
{
    KAbschnittZustand z = Gelesen({10, 90, 0, 0, 0});
    short berechnet = 0;
    ASSERT_EQ(KAbschnitt_Berechnen(z, berechnet), KAbschnittAusgang::Berechnet);
    const KAbschnittFlaechen f = KAbschnitt_Flaechen(z);
    EXPECT_EQ(ZahlAlsText(f.abschnitt, "0.00"), "28,54");
    EXPECT_EQ(ZahlAlsText(f.ausschnitt, "0.00"), "78,54");
}

} // namespace
