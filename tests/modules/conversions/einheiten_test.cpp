// The unit conversion without the page: every field of every kind converted
// into the six others, the worked figures to the last digit, and the failures.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "modules/conversions/einheiten.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

using Werte = std::array<double, 7>;

// One table row: the field that is filled in, its value, and what all seven fields must hold
// afterwards. Field numbers count from 1, array positions from 0.
struct Umrechnung {
    const char* name;
    EinheitArt art;
    int gegeben; // field 1 to 7
    long double x;
    Werte erwartet; // fields 1 to 7
};

// GoogleTest finds this overload by the argument type and prints the name of the row instead of
// its raw bytes.
void PrintTo(const Umrechnung& u, std::ostream* os)
{
    *os << u.name;
}

// Collects the seven stored values into an array that can be compared as a whole. EinheitWert
// counts the fields from 1, hence i + 1.
Werte Gespeichert(const EinheitZustand& z)
{
    Werte w{};
    for (int i = 0; i < 7; ++i)
        w[static_cast<std::size_t>(i)] = EinheitWert(z, i + 1);
    return w;
}

class EinheitTabelle : public testing::TestWithParam<Umrechnung> {};

TEST_P(EinheitTabelle, AlleSiebenFelder)
{
    const Umrechnung& u = GetParam();
    std::array<long double, 7> felder{};
    // The other six fields stay 0, because a conversion takes place just when a single field is
    // above 0.
    felder[static_cast<std::size_t>(u.gegeben - 1)] = u.x;
    EinheitZustand z;
    ASSERT_TRUE(Einheit_Umrechnen(z, u.art, felder));
    const Werte w = Gespeichert(z);
    // Compared within a few units in the last place, since factors such as 0.0254 have no exact
    // binary form. The field number is added to the message because one row checks seven values.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(w[i], u.erwartet[i]) << "field " << i + 1;
}

constexpr auto L = EinheitArt::Laenge;
constexpr auto F = EinheitArt::Flaeche;
constexpr auto V = EinheitArt::Volumen;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Laenge, EinheitTabelle, testing::Values(
    //                                     Km          m          dm         cm         mm        µm          Inch
    Umrechnung{"Km",   L, 1, 1, {1,          1000,      10000,     100000,    1000000,  1000000000, 39370.0787401575}},
    Umrechnung{"m",    L, 2, 1, {0.001,      1,         10,        100,       1000,     1000000,    39.3700787401575}},
    Umrechnung{"dm",   L, 3, 1, {0.0001,     0.1,       1,         10,        100,      100000,     3.93700787401575}},
    Umrechnung{"cm",   L, 4, 1, {0.00001,    0.01,      0.1,       1,         10,       10000,      0.393700787401575}},
    Umrechnung{"mm",   L, 5, 1, {0.000001,   0.001,     0.01,      0.1,       1,        1000,       0.0393700787401575}},
    Umrechnung{"um",   L, 6, 1, {1e-9,       1e-6,      1e-5,      1e-4,      0.001,    1,          0.0000393700787401575}},
    Umrechnung{"Inch", L, 7, 1, {0.0000254,  0.0254,    0.254,     2.54,      25.4,     25400,      1}},
    Umrechnung{"ZweiEinhalbInch", L, 7, 2.5L, {0.0000635, 0.0635, 0.635, 6.35, 63.5, 63500, 2.5}},
    Umrechnung{"Meter1234Komma5", L, 2, 1234.5L, {1.2345, 1234.5, 12345, 123450, 1234500, 1234500000,
                                                  48602.36220472443}}),
    [](const auto& i) { return std::string(i.param.name); });

// Neighbouring units differ by a factor of 100, so 7.25 a are 0.0725 ha on one side and 725 m² on
// the other.
INSTANTIATE_TEST_SUITE_P(Flaeche, EinheitTabelle, testing::Values(
    //                                    km²      ha      a       m²      dm²     cm²     mm²
    Umrechnung{"km2", F, 1, 1, {1,       100,    1e4,    1e6,    1e8,    1e10,   1e12}},
    Umrechnung{"ha",  F, 2, 1, {0.01,    1,      100,    1e4,    1e6,    1e8,    1e10}},
    Umrechnung{"a",   F, 3, 1, {1e-4,    0.01,   1,      100,    1e4,    1e6,    1e8}},
    Umrechnung{"m2",  F, 4, 1, {1e-6,    1e-4,   0.01,   1,      100,    1e4,    1e6}},
    Umrechnung{"dm2", F, 5, 1, {1e-8,    1e-6,   1e-4,   0.01,   1,      100,    1e4}},
    Umrechnung{"cm2", F, 6, 1, {1e-10,   1e-8,   1e-6,   1e-4,   0.01,   1,      100}},
    Umrechnung{"mm2", F, 7, 1, {1e-12,   1e-10,  1e-8,   1e-6,   1e-4,   0.01,   1}},
    Umrechnung{"Ar7Komma25", F, 3, 7.25L, {7.25e-4, 0.0725, 7.25, 725, 72500, 7250000, 725000000}}),
    [](const auto& i) { return std::string(i.param.name); });

// Litre and dm³ are the same volume, so their columns agree in each row. Twelve gallons are 12 *
// 4.545963 = 54.551556 litres.
INSTANTIATE_TEST_SUITE_P(Volumen, EinheitTabelle, testing::Values(
    //                                      m³           hl          l          dm³        cm³        mm³          gallon
    Umrechnung{"m3",     V, 1, 1, {1,           10,         1000,      1000,      1000000,   1000000000,  219.975393552478}},
    Umrechnung{"hl",     V, 2, 1, {0.1,         1,          100,       100,       100000,    100000000,   21.9975393552478}},
    Umrechnung{"l",      V, 3, 1, {0.001,       0.01,       1,         1,         1000,      1000000,     0.219975393552478}},
    Umrechnung{"dm3",    V, 4, 1, {0.001,       0.01,       1,         1,         1000,      1000000,     0.219975393552478}},
    Umrechnung{"cm3",    V, 5, 1, {0.000001,    0.00001,    0.001,     0.001,     1,         1000,        0.000219975393552478}},
    Umrechnung{"mm3",    V, 6, 1, {1e-9,        1e-8,       1e-6,      1e-6,      0.001,     1,           0.000000219975393552478}},
    Umrechnung{"Gallon", V, 7, 1, {0.004545963, 0.04545963, 4.545963,  4.545963,  4545.963,  4545963,     1}},
    Umrechnung{"ZwoelfGallonen", V, 7, 12, {0.054551556, 0.54551556, 54.551556, 54.551556, 54551.556, 54551556, 12}}),
    [](const auto& i) { return std::string(i.param.name); });
// clang-format on

std::string Text(double x, int stellen)
{
    // Formats a value with the given number of decimal places and a decimal comma, the form in
    // which the fields show it.
    return ZahlAlsText(x, MaskeFuer(stellen));
}

// Converts one value starting from an empty state and returns all seven results. EXPECT_TRUE is
// used because the ASSERT macros return without a value and cannot stand in a function that
// returns one.
Werte Umgerechnet(EinheitArt art, int gegeben, long double x)
{
    std::array<long double, 7> felder{};
    felder[static_cast<std::size_t>(gegeben - 1)] = x;
    EinheitZustand z;
    EXPECT_TRUE(Einheit_Umrechnen(z, art, felder));
    return Gespeichert(z);
}

// The figures as the user reads them in the fields.
TEST(EinheitBeispiele, WieSieErscheinen)
{
    // The array starts at 0: for lengths position 0 is Km, 1 is m, 3 is cm, 4 is mm, 5 is µm and 6
    // is Inch.
    const Werte zoll = Umgerechnet(L, 7, 1);
    EXPECT_EQ(Text(zoll[0], 7), "0,0000254");
    EXPECT_EQ(Text(zoll[1], 4), "0,0254");
    EXPECT_EQ(Text(zoll[3], 2), "2,54");
    EXPECT_EQ(Text(zoll[4], 1), "25,4");
    EXPECT_EQ(Text(zoll[5], 3), "25400,000");

    EXPECT_EQ(Text(Umgerechnet(L, 2, 1)[6], 8), "39,37007874");
    EXPECT_EQ(Text(Umgerechnet(F, 2, 1)[3], 3), "10000,000");
    EXPECT_EQ(Text(Umgerechnet(V, 7, 1)[2], 10), "4,5459630000");
}

// Powers of ten and the copies are exact; the gallon keeps the table's figure.
TEST(EinheitBeispiele, Genau)
{
    const Werte km2 = Umgerechnet(F, 1, 1);
    // Compared with EXPECT_EQ, without tolerance: 1E12 is a whole number far below 2 to the power
    // of 53, so a double holds it exactly.
    EXPECT_EQ(km2[6], 1e12);
    EXPECT_EQ(Text(km2[6], 10), "1000000000000,0000000000");

    const Werte liter = Umgerechnet(V, 3, 1);
    EXPECT_EQ(liter[3], 1.0); // dm³ is the litre copied
    EXPECT_EQ(liter[6], 0.219975393552478);
    EXPECT_EQ(Text(liter[6], 10), "0,2199753936");

    const Werte dm3 = Umgerechnet(V, 4, 0.3L);
    // The value arrives as a long double and is stored as a double. The copy must equal the double
    // 0.3 exactly, which a detour through a factor might miss.
    EXPECT_EQ(dm3[2], 0.3); // and the other way round
}

// The longest conversion of each kind, at ten places: the texts a field must show whole.
TEST(EinheitBeispiele, LaengsteTexteBeiZehnStellen)
{
    // The result is above 2 to the power of 53, but 999999999 * 10^9 contains enough factors of
    // two to fit a double exactly, which is why the digits end in clean zeros. The text has 18
    // digits, the comma and 10 places, 29 characters.
    EXPECT_EQ(Text(Umgerechnet(L, 1, 999999999)[5], 10), "999999999000000000,0000000000");
    EXPECT_EQ(Text(Umgerechnet(F, 1, 999999)[6], 10), "999999000000000000,0000000000");
    EXPECT_EQ(Text(Umgerechnet(V, 1, 999999999)[5], 10), "999999999000000000,0000000000");
}

// One complete set of inputs, with the answer expected from Einheit_Umrechnen and the seven values
// that must be stored afterwards, whether or not a conversion took place.
struct Eingaben {
    const char* name;
    std::array<long double, 7> felder;
    bool umgerechnet;
    Werte gespeichert;
};

void PrintTo(const Eingaben& e, std::ostream* os)
{
    *os << e.name;
}

class EinheitEingaben : public testing::TestWithParam<Eingaben> {};

// Each field's value is stored; a conversion needs exactly one value above 0.
TEST_P(EinheitEingaben, NurEinWertWirdUmgerechnet)
{
    const Eingaben& e = GetParam();
    EinheitZustand z;
    // The old value must be gone even when nothing is converted: the row without any input expects
    // 0 in this field as well.
    z.Einheit_Wert5 = 99; // from an earlier conversion
    // False means that no conversion was made, which is a normal outcome and not an error. It is
    // returned both for no value above 0 and for two of them.
    EXPECT_EQ(Einheit_Umrechnen(z, L, e.felder), e.umgerechnet);
    // In the row with -5 Km and 3 dm the negative number does not count as input. The 3 dm are
    // converted and overwrite it with 0.0003.
    EXPECT_EQ(Gespeichert(z), e.gespeichert);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, EinheitEingaben, testing::Values(
    Eingaben{"Keiner", {0, 0, 0, 0, 0, 0, 0}, false, {0, 0, 0, 0, 0, 0, 0}},
    Eingaben{"Zwei", {0, 2, 0, 0, 5, 0, 0}, false, {0, 2, 0, 0, 5, 0, 0}},
    Eingaben{"NegativZaehltNicht", {-5, 0, 3, 0, 0, 0, 0}, true, {0.0003, 0.3, 3, 30, 300, 300000, 11.81102362204725}},
    Eingaben{"NullZaehltNicht", {0, 0, 0, 0, 0, 0, 2}, true, {0.0000508, 0.0508, 0.508, 5.08, 50.8, 50800, 2}}),
    [](const auto& i) { return std::string(i.param.name); });
// clang-format on

// A value no double holds: typed (pasted) or as a result. The converter leaves its values.
TEST(EinheitFehler, UeberlaufWirdGemeldet)
{
    // The literal needs a long double with a wider range than double, whose largest value is about
    // 1.8E308.
    std::array<long double, 7> felder{};
    felder[0] = 1e4000L;
    EinheitZustand z;
    EXPECT_THROW(Einheit_Umrechnen(z, F, felder), Rechenfehler);

    // Here the input itself still fits a double. The overflow arises with the factor of 10^9 to
    // µm.
    felder[0] = 1e300L; // 1E300 Km are 1E309 µm
    EXPECT_THROW(Einheit_Umrechnen(z, L, felder), Rechenfehler);

    // A recognisable value in field 1 shows whether the failed call has written anything. It must
    // throw before storing the first result, so that the state is left whole and not half
    // converted.
    EinheitZustand vorher;
    vorher.Einheit_Wert1 = 4;
    EinheitZustand n = vorher;
    EXPECT_THROW(Flaeche_Umrechnen(n, 1, 1e300L), Rechenfehler);
    EXPECT_EQ(Gespeichert(n), Gespeichert(vorher));
    // Field 6 is mm³, the smallest of the units, so each of the other results is smaller than the
    // input.
    EXPECT_NO_THROW(Volumen_Umrechnen(n, 6, 1e300L)); // to smaller units nothing overflows
}

} // namespace
