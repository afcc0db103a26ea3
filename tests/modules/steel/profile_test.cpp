// The steel catalogue, the weight of a length and the memory.
#include "modules/steel/profile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "modules/steel/gewicht.h"
#include "numedit/zahltext.h"

namespace {

class ProfilTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

// --- the catalogue ---

struct FamilienFall {
    int index;
    const char* name;
    int start, anzahl;
    const char *erstes, *letztes;
};

void PrintTo(const FamilienFall& f, std::ostream* os)
{
    *os << f.index;
}

class Familien : public ProfilTest, public ::testing::WithParamInterface<FamilienFall> {};

TEST_P(Familien, TextLaufUndGroessenWieGelistet)
{
    const FamilienFall& f = GetParam();
    const Profilfamilie& p = Profilfamilien[static_cast<std::size_t>(f.index)];
    EXPECT_STREQ(p.Name, f.name);
    EXPECT_EQ(p.Start, f.start);
    EXPECT_EQ(p.Ende - p.Start + 1, f.anzahl);
    EXPECT_STREQ(Profiltabelle[static_cast<std::size_t>(p.Start)].Kurzzeichen, f.erstes);
    EXPECT_STREQ(Profiltabelle[static_cast<std::size_t>(p.Ende)].Kurzzeichen, f.letztes);
    // The runs follow each other without a gap.
    if (f.index > 0) {
        EXPECT_EQ(p.Start, Profilfamilien[static_cast<std::size_t>(f.index - 1)].Ende + 1);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Katalog, Familien, ::testing::Values(
    FamilienFall{0, "I - schmale I-Träger", 0, 18, "80", "500"},
    FamilienFall{1, "IPE - mittelbreite I-Träger", 18, 18, "80", "600"},
    FamilienFall{2, "IPB - breite I-Träger", 36, 11, "100", "300"},
    FamilienFall{3, "IPBi - breite I-Träger", 47, 11, "100", "300"},
    FamilienFall{4, "IPBv - breite I-Träger", 58, 18, "100", "500"},
    FamilienFall{5, "TPS - scharfkantiger T-Stahl", 76, 5, "20", "40"},
    FamilienFall{6, "Z -  rundkantiger Z-Stahl", 81, 11, "30", "200"},
    FamilienFall{7, "L - ungleichschenkliger rundkantiger Winkelstahl", 92, 29, "30x20x3", "150x100x12"},
    FamilienFall{8, "L - gleichschenkliger rundkantiger Winkelstahl", 121, 42, "20x3", "200x20"},
    FamilienFall{9, "LS - gleichschenkliger scharfkantiger Winkelstahl", 163, 11, "20x3", "50x5"},
    FamilienFall{10, "T - rundkantiger hochstetiger T-Stahl", 174, 10, "20", "140"},
    FamilienFall{11, "TB - rundkantiger breitfüßiger T-Stahl", 184, 5, "30", "60"},
    FamilienFall{12, "C - rundkantiger U-Stahl", 189, 20, "30x15", "300"}),
    [](const auto& info) { return "Familie" + std::to_string(info.param.index); });
// clang-format on

TEST_F(ProfilTest, DieLetzteFamilieEndetMitDemLetztenRecord)
{
    EXPECT_EQ(Profilfamilien.back().Ende, ProfilAnzahl - 1);
}

struct RecordFall {
    int record;
    const char* kurzzeichen;
    const char* kg; // through "0.000"
};

class Records : public ProfilTest, public ::testing::WithParamInterface<RecordFall> {};

TEST_P(Records, KurzzeichenUndGewichtProMeter)
{
    const RecordFall& f = GetParam();
    EXPECT_STREQ(Profiltabelle[static_cast<std::size_t>(f.record)].Kurzzeichen, f.kurzzeichen);
    EXPECT_EQ(KgProMeterText(f.record), f.kg);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Katalog, Records, ::testing::Values(
    RecordFall{0, "80", "5,940"},          // I 80
    RecordFall{24, "200", "22,400"},       // IPE 200
    RecordFall{68, "300", "238,000"},      // IPBv: "320/305" stands between 300 and 320
    RecordFall{69, "320/305", "177,000"},
    RecordFall{70, "320", "245,000"},
    RecordFall{76, "20", "0,871"},         // TPS 20: three decimals
    RecordFall{120, "150x100x12", "22,600"},
    RecordFall{147, "90x9", "12,200"},     // L equal: two sizes of one weight
    RecordFall{148, "100x8", "12,200"},
    RecordFall{189, "30x15", "1,740"},     // C: the small sizes interleave
    RecordFall{190, "30", "4,270"},
    RecordFall{191, "40x20", "2,870"},
    RecordFall{194, "50", "5,590"},
    RecordFall{195, "60", "5,070"},
    RecordFall{208, "300", "46,200"}),
    [](const auto& info) { return "Record" + std::to_string(info.param.record); });
// clang-format on

TEST_F(ProfilTest, JedesKurzzeichenHatEinBisZehnZeichenUndJedesGewichtDreiStellen)
{
    for (int i = 0; i < ProfilAnzahl; ++i) {
        const Profil& p = Profiltabelle[static_cast<std::size_t>(i)];
        const std::size_t n = std::strlen(p.Kurzzeichen);
        EXPECT_GE(n, 1u) << i;
        EXPECT_LE(n, 10u) << i;
        EXPECT_GT(p.KgProMeter, 0.0f) << i;
        // The text gives back the decimal value the float was made from.
        const long double k = KgProMeterWert(i);
        EXPECT_EQ(static_cast<float>(k), p.KgProMeter) << i;
        EXPECT_EQ(ZahlAlsText(k, "0.0000000000").substr(ZahlAlsText(k, "0.000").size()), "0000000") << i;
    }
}

// --- choosing and the label ---

TEST_F(ProfilTest, DieGroesseLiestNurRecordsDerGewaehltenFamilie)
{
    GewichtZustand z;
    ASSERT_TRUE(Profil_FamilieWaehlen(z, 1)); // IPE, 18 to 35
    EXPECT_EQ(z.Profil_Start, 18);
    EXPECT_EQ(z.Profil_Ende, 35);
    EXPECT_EQ(Profil_Record(z, 0), 18);
    EXPECT_EQ(Profil_Record(z, 17), 35);
    // No size selected would be the I family's last record; beyond the list the next family's first.
    EXPECT_EQ(Profil_Record(z, -1), std::nullopt);
    EXPECT_EQ(Profil_Record(z, 18), std::nullopt);
    // A family index outside the list changes nothing.
    EXPECT_FALSE(Profil_FamilieWaehlen(z, 13));
    EXPECT_FALSE(Profil_FamilieWaehlen(z, -1));
    EXPECT_EQ(z.Profil_Start, 18);
}

TEST_F(ProfilTest, LabelNenntDasGewichtProMeterMitDreiStellen)
{
    EXPECT_EQ(Profil_LabelText(0), "Das Gewicht des Trägers beträgt 5,940 Kg/m");
    EXPECT_EQ(Profil_LabelText(69), "Das Gewicht des Trägers beträgt 177,000 Kg/m");
    SetzeDezimalzeichen('.');
    EXPECT_EQ(Profil_LabelText(76), "Das Gewicht des Trägers beträgt 0.871 Kg/m");
}

// --- the weight of a length ---

struct GewichtFall {
    const char* name;
    int record;
    long double laenge;
    const char* gewicht2; // with two places, as the field shows it at first
    const char* gewicht8;
};

class Gewichte : public ProfilTest, public ::testing::WithParamInterface<GewichtFall> {};

TEST_P(Gewichte, LaengeMalGewichtProMeter)
{
    const GewichtFall& f = GetParam();
    GewichtZustand z;
    const GewichtSchritt s = Gewicht_Berechnen(z, f.laenge, f.record);
    EXPECT_TRUE(s.gezeigt);
    EXPECT_FALSE(s.leeren);
    EXPECT_TRUE(z.GewichtBerechnet);
    EXPECT_EQ(z.Gewicht_Laenge, static_cast<double>(f.laenge));
    EXPECT_EQ(ZahlAlsText(z.Gewicht_Ergebnis, "0.00"), f.gewicht2);
    EXPECT_EQ(ZahlAlsText(z.Gewicht_Ergebnis, "0.00000000"), f.gewicht8);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Beispiele, Gewichte, ::testing::Values(
    GewichtFall{"I80_6m", 0, 6, "35,64", "35,64000000"},
    GewichtFall{"IPE200_2_5m", 24, 2.5L, "56,00", "56,00000000"},
    // The listed value, not the float's: 12.2f is 12.19999981.
    GewichtFall{"L90x9_10m", 147, 10, "122,00", "122,00000000"},
    GewichtFall{"TPS20_3m", 76, 3, "2,61", "2,61300000"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ProfilTest, OhneLaengeOderOhneGroesseKeinGewicht)
{
    GewichtZustand z;
    GewichtSchritt s = Gewicht_Berechnen(z, 0, 24);
    EXPECT_TRUE(s.leeren);
    EXPECT_FALSE(s.gezeigt);
    s = Gewicht_Berechnen(z, -2, 24);
    EXPECT_TRUE(s.leeren);
    EXPECT_FALSE(s.gezeigt);
    s = Gewicht_Berechnen(z, 6, std::nullopt);
    EXPECT_FALSE(s.leeren);
    EXPECT_FALSE(s.gezeigt);
    EXPECT_FALSE(z.GewichtBerechnet);
    EXPECT_EQ(z.Gewicht_Ergebnis, 0);
    EXPECT_EQ(z.Gewicht_Laenge, 0);
}

TEST_F(ProfilTest, EineNeueLaengeErsetztDasGezeigteGewicht)
{
    GewichtZustand z;
    ASSERT_TRUE(Gewicht_Berechnen(z, 2.5L, 24).gezeigt);
    // Left again with 3 m: the weight of 3 m, not 0 beside a stored 56.
    GewichtSchritt s = Gewicht_Berechnen(z, 3, 24);
    EXPECT_TRUE(s.leeren);
    EXPECT_TRUE(s.gezeigt);
    EXPECT_EQ(ZahlAlsText(z.Gewicht_Ergebnis, "0.000"), "67,200");
    EXPECT_EQ(z.Gewicht_Laenge, 3);
    // Left with no length: nothing shown and nothing stored, so M+ adds nothing.
    s = Gewicht_Berechnen(z, 0, 24);
    EXPECT_TRUE(s.leeren);
    EXPECT_FALSE(s.gezeigt);
    EXPECT_FALSE(z.GewichtBerechnet);
    EXPECT_EQ(z.Gewicht_Ergebnis, 0);
    Gewicht_Speichern(z);
    EXPECT_EQ(z.Gewicht_Summe, 0);
}

TEST_F(ProfilTest, SpeicherAddiertJedenDruckUndNeuBehaeltIhn)
{
    GewichtZustand z;
    Gewicht_Berechnen(z, 2.5L, 24);
    Gewicht_Speichern(z);
    Gewicht_Speichern(z);
    EXPECT_EQ(ZahlAlsText(z.Gewicht_Summe, "0.00"), "112,00");
    Gewicht_Neu(z);
    EXPECT_EQ(z.Gewicht_Ergebnis, 0);
    EXPECT_EQ(z.Gewicht_Laenge, 0);
    EXPECT_FALSE(z.GewichtBerechnet);
    Gewicht_Speichern(z); // after NEU it adds 0
    EXPECT_EQ(ZahlAlsText(z.Gewicht_Summe, "0.00"), "112,00");
    Gewicht_SpeicherLoeschen(z);
    EXPECT_EQ(z.Gewicht_Summe, 0);
}

// A pasted length whose weight no double holds: no weight, as without a length,
// and a weight shown before is emptied.
struct UeberlaufFall {
    const char* name;
    long double laenge;
};

class LaengeUeberDouble : public ProfilTest, public ::testing::WithParamInterface<UeberlaufFall> {};

TEST_P(LaengeUeberDouble, KeinGewicht)
{
    GewichtZustand z;
    ASSERT_TRUE(Gewicht_Berechnen(z, 2.5L, 24).gezeigt);
    const GewichtSchritt s = Gewicht_Berechnen(z, GetParam().laenge, 186);
    EXPECT_TRUE(s.leeren);
    EXPECT_FALSE(s.gezeigt);
    EXPECT_FALSE(z.GewichtBerechnet);
    EXPECT_EQ(z.Gewicht_Ergebnis, 0);
    EXPECT_EQ(z.Gewicht_Laenge, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, LaengeUeberDouble, ::testing::Values(
    // Found by the fuzzer: TB 40 (6.21 kg/m) and 4.7e2249 m gave an infinite weight.
    UeberlaufFall{"JenseitsDesDouble", 4.69632320435432e2249L},
    UeberlaufFall{"GewichtJenseitsDesDouble", 1e308L}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ProfilTest, SpeicherUeberDoubleBleibt)
{
    GewichtZustand z;
    ASSERT_TRUE(Gewicht_Berechnen(z, 1e307L, 186).gezeigt); // 6.21e307 kg
    Gewicht_Speichern(z);
    Gewicht_Speichern(z);
    const double summe = z.Gewicht_Summe;
    EXPECT_GT(summe, 1.2e308);
    Gewicht_Speichern(z); // 1.86e308 is beyond a double
    EXPECT_EQ(z.Gewicht_Summe, summe);
}

} // namespace
