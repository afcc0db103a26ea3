/*
 * Checks the conversion between numbers and field text in both directions, including the masks
 * that set the number of decimals. ZahlAlsText and TextAlsZahl both use the regional decimal
 * separator, which is shared state; tests that depend on it hold a MitTrenner object while they
 * run. One test sends a number through both directions, because a field takes over the rounded
 * value it shows. Invalid text must fail in the throwing and in the optional form alike.
 */
#include "numedit/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets the regional decimal separator for one test and restores it afterwards.
class MitTrenner {
public:
    // The initializer list runs before the body, so alt_ holds the earlier separator, not the new
    // one.
    explicit MitTrenner(char c) : alt_(Dezimalzeichen()) { SetzeDezimalzeichen(c); }
    // Runs on every way out of the scope, including the early return of a failed ASSERT and an
    // exception.
    ~MitTrenner() { SetzeDezimalzeichen(alt_); }

private:
    char alt_;
};

// One row: x written with maske must give text. A mask has a point whatever the region, while the
// expected text has the regional separator.
struct Ausgabe {
    const char* name;
    long double x;
    const char* maske;
    const char* text;
};

void PrintTo(const Ausgabe& f, std::ostream* os)
{
    *os << f.name;
}

class ZahlAlsText_ : public ::testing::TestWithParam<Ausgabe> {};

TEST_P(ZahlAlsText_, MitKomma)
{
    // Must be a named object: an unnamed one would be destroyed at the end of this statement and
    // the old separator would be back before the check.
    const MitTrenner komma(',');
    const auto& f = GetParam();
    EXPECT_EQ(ZahlAlsText(f.x, f.maske), f.text);
}

// Rounding goes half away from zero, judged on 18 significant digits. A minus is dropped when
// nothing but zeros remains: -0.0004 at three places gives 0,000, but -0.0005 gives -0,001. If the
// number reaches 10^18 after rounding to those digits, the mask no longer applies and the general
// form with at most 15 digits is used: 1e17 is written out in full, 1e18 becomes 1E18.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlAlsText_,
    ::testing::Values(
        Ausgabe{"HalbAufGanzeVomNullWeg", 2.5L, "0.", "3"}, Ausgabe{"MinusHalb", -2.5L, "0.", "-3"},
        Ausgabe{"NeunKommaFuenf", 9.5L, "0.", "10"}, Ausgabe{"GanzOhneTrenner", 123, "0.", "123"},
        Ausgabe{"MinusNullKommaVierOhneVorzeichen", -0.4L, "0.", "0"},
        Ausgabe{"NullKommaFuenf", 0.5L, "0.", "1"},
        Ausgabe{"WinzigNegativOhneVorzeichen", -0.0004L, "0.000", "0,000"},
        Ausgabe{"WinzigNegativRundetWeg", -0.0005L, "0.000", "-0,001"},
        Ausgabe{"NullStellenAngehaengt", 1234567.5L, "0.00", "1234567,50"},
        Ausgabe{"DreiStellen", 1.23456L, "0.000", "1,235"},
        // 1.0005L lies just below 1.0005, but its 18 digits are 1.00050000000000000
        Ausgabe{"AchtzehnStellenEntscheiden", 1.0005L, "0.000", "1,001"},
        // the double 2.675 is 2.67499999999999982..., its 18 digits round down
        Ausgabe{"DoubleUnterDerHaelfte", 2.675, "0.00", "2,67"},
        Ausgabe{"ExtendedAufDerHaelfte", 2.675L, "0.00", "2,68"}, Ausgabe{"Achtel", 0.125L, "0.00", "0,13"},
        Ausgabe{"UebertragVorDenTrenner", 999.995L, "0.00", "1000,00"}, Ausgabe{"Null", 0, "0.00", "0,00"},
        Ausgabe{"MinusNull", -0.0L, "0.00", "0,00"},
        Ausgabe{"ZehnStellen", 0.4L, "0.0000000000", "0,4000000000"},
        Ausgabe{"KleinMitKleinerMaske", 1e-5L, "0.00", "0,00"},
        Ausgabe{"KleinNegativMitKleinerMaske", -1e-5L, "0.0000", "0,0000"},
        Ausgabe{"KleinPasstGerade", 1e-5L, "0.00000", "0,00001"},
        Ausgabe{"KleinRundetAuf", 6e-5L, "0.0000", "0,0001"},
        Ausgabe{"AchtzehnStellenVorDemTrenner", 123456789012345678.0L, "0.", "123456789012345678"},
        Ausgabe{"GrossFestMitStellen", 1e17L, "0.00", "100000000000000000,00"},
        Ausgabe{"AllgemeinGanz", 1e18L, "0.000", "1E18"},
        Ausgabe{"AllgemeinMitTrenner", 1.5e18L, "0.000", "1,5E18"},
        Ausgabe{"AllgemeinNegativ", -2.5e20L, "0.00", "-2,5E20"},
        Ausgabe{"AllgemeinFuenfzehnStellen", 1.23456789012345678e25L, "0.00", "1,23456789012346E25"},
        Ausgabe{"AllgemeinUebertrag", 9.99999999999999999e20L, "0.00", "1E21"},
        Ausgabe{"AllgemeinDreistelligerExponent", 1e100L, "0.", "1E100"},
        // 18 digits round this up to 10^18: the general form applies
        Ausgabe{"KnappUnterZehnHochAchtzehn", 999999999999999999.6L, "0.", "1E18"}),
    [](const auto& info) { return std::string(info.param.name); });

// The separator has to change in the fixed form and in the general form with exponent.
TEST(ZahlAlsText, PunktAlsRegionalerTrenner)
{
    const MitTrenner punkt('.');
    EXPECT_EQ(ZahlAlsText(1234567.5L, "0.00"), "1234567.50");
    EXPECT_EQ(ZahlAlsText(1.5e18L, "0.00"), "1.5E18");
}

// The exact text for these values is left open. It only has to exist and must not read back as a
// number, so an infinite result cannot return as a valid entry.
TEST(ZahlAlsText, UnendlichUndNaNStuerzenNicht)
{
    // NAN is a float, so it needs the cast: the braced list must have a single element type for
    // the loop to deduce.
    for (const long double x : {HUGE_VALL, -HUGE_VALL, static_cast<long double>(NAN)}) {
        const std::string t = ZahlAlsText(x, "0.00");
        EXPECT_FALSE(t.empty());
        EXPECT_FALSE(TextAlsZahlOpt(t).has_value()) << t;
    }
}

TEST(ZahlAlsText, WertLiestDenGezeigtenWert)
{
    const MitTrenner komma(',');
    // the field's text-change step: the value becomes the shown, rounded value
    EXPECT_EQ(TextAlsZahl(ZahlAlsText(1.23456L, "0.000")), 1.235L);
    // -2.5 is shown as -3 because halves go away from zero, and reading the text back gives -3,
    // not the original value.
    EXPECT_EQ(TextAlsZahl(ZahlAlsText(-2.5L, "0.")), -3.0L);
}

// A valid input text, the separator it is read with and the value it must give.
struct Eingabe {
    const char* name;
    char trenner;
    const char* text;
    long double wert;
};

void PrintTo(const Eingabe& f, std::ostream* os)
{
    *os << f.name;
}

class TextAlsZahlGueltig : public ::testing::TestWithParam<Eingabe> {};

// The comparison is exact, so "0,1" has to yield the same long double as the literal 0.1L; a last
// place lost while reading the digits would fail.
TEST_P(TextAlsZahlGueltig, Wert)
{
    const auto& f = GetParam();
    const MitTrenner t(f.trenner);
    EXPECT_EQ(TextAlsZahl(f.text), f.wert);
}

// Spaces around the number are ignored, digits may be missing on either side of the separator, and
// a separator alone counts as 0. An exponent mark without digits is accepted as if it were not
// there, so "1E" is 1, and a value too small for long double becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TextAlsZahlGueltig,
    ::testing::Values(Eingabe{"Ziffer", ',', "0", 0}, Eingabe{"Ganz", ',', "12", 12},
                      Eingabe{"KommaAllein", ',', ",", 0}, Eingabe{"KommaAmEnde", ',', "12,", 12},
                      Eingabe{"KommaVorn", ',', ",5", 0.5L}, Eingabe{"MinusKommaVorn", ',', "-,5", -0.5L},
                      Eingabe{"Leerzeichen", ',', "  -1,5  ", -1.5L}, Eingabe{"Plus", ',', "+3", 3},
                      Eingabe{"FuehrendeNullen", ',', "007", 7}, Eingabe{"Exponent", ',', "1E3", 1000},
                      Eingabe{"ExponentKlein", ',', "1e-3", 1e-3L},
                      Eingabe{"ExponentMitPlus", ',', "2,5E+2", 250},
                      Eingabe{"ExponentOhneZiffern", ',', "1E", 1}, Eingabe{"ZehntelGenau", ',', "0,1", 0.1L},
                      Eingabe{"ViersteStellen", ',', "1,23456", 1.23456L},
                      Eingabe{"AllgemeineForm", ',', "1,5E18", 1.5e18L},
                      Eingabe{"Unterlauf", ',', "1E-5000", 0}, Eingabe{"PunktIstTrenner", '.', "1.5", 1.5L},
                      Eingabe{"PunktAllein", '.', ".", 0}, Eingabe{"PunktVorn", '.', "-.25", -0.25L}),
    [](const auto& info) { return std::string(info.param.name); });

// An input text that must be rejected when read with the separator trenner.
struct Fehler {
    const char* name;
    char trenner;
    const char* text;
};

void PrintTo(const Fehler& f, std::ostream* os)
{
    *os << f.name;
}

class TextAlsZahlUngueltig : public ::testing::TestWithParam<Fehler> {};

// Both forms have to agree on what is invalid: TextAlsZahl throws Zahlfehler where TextAlsZahlOpt
// returns no value.
TEST_P(TextAlsZahlUngueltig, WirftZahlfehler)
{
    const auto& f = GetParam();
    const MitTrenner t(f.trenner);
    EXPECT_THROW(TextAlsZahl(f.text), Zahlfehler);
    EXPECT_FALSE(TextAlsZahlOpt(f.text).has_value());
}

// Stricter than the C library's number parsing: hexadecimal, inf, nan and a leading tab are
// refused. Overflow is an error although underflow gives 0. The last exponent has 20 digits and
// does not fit a 64-bit integer, so it must not wrap around into a small, valid one.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TextAlsZahlUngueltig,
    ::testing::Values(Fehler{"Leer", ',', ""}, Fehler{"NurLeerzeichen", ',', "   "},
                      Fehler{"MinusAllein", ',', "-"}, Fehler{"PlusAllein", ',', "+"},
                      Fehler{"PunktStattKomma", ',', "1.5"}, Fehler{"ZweiKommas", ',', "1,2,3"},
                      Fehler{"KommaStattPunkt", '.', "1,5"}, Fehler{"ZweiPunkte", '.', "1.2.3"},
                      Fehler{"LeerzeichenInDerZahl", ',', "1 5"}, Fehler{"MinusDanachLeer", ',', "- 1"},
                      Fehler{"Tabulator", ',', "\t1"}, Fehler{"Buchstaben", ',', "abc"},
                      Fehler{"Hexadezimal", ',', "0x10"}, Fehler{"Unendlich", ',', "inf"},
                      Fehler{"NaN", ',', "nan"}, Fehler{"NurExponent", ',', "E5"},
                      Fehler{"ZweiExponenten", ',', "1E5E5"}, Fehler{"ZweiVorzeichen", ',', "--1"},
                      Fehler{"MinusHinten", ',', "1-"}, Fehler{"Ueberlauf", ',', "1E5000"},
                      Fehler{"UeberlaufRiesigerExponent", ',', "1E99999999999999999999"}),
    [](const auto& info) { return std::string(info.param.name); });

// MaskeFuer and StellenDerMaske are opposites for 0 and more places. A negative number of places
// is treated as 0, and the mask keeps its point even without decimals.
TEST(Maske, StellenUndMaske)
{
    EXPECT_EQ(MaskeFuer(3), "0.000");
    EXPECT_EQ(MaskeFuer(0), "0.");
    EXPECT_EQ(MaskeFuer(-1), "0.");
    EXPECT_EQ(StellenDerMaske("0.0000000000"), 10);
    EXPECT_EQ(StellenDerMaske("0."), 0);
}

// The second argument is the separator wanted in the result, so the regional setting needs no
// preparation here. Text that already has it stays unchanged, as do the sign and the exponent.
TEST(TrennerTauschen, BeideRichtungen)
{
    EXPECT_EQ(TrennerTauschen("-1234,50", '.'), "-1234.50");
    EXPECT_EQ(TrennerTauschen("1.5E18", ','), "1,5E18");
    EXPECT_EQ(TrennerTauschen("1,5", ','), "1,5");
}

} // namespace
