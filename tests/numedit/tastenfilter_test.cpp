/*
 * Feeds single key presses to TastenFilter together with the field's text, selection and settings,
 * and checks what comes back: the key to pass on or 0 to swallow it, whether to beep, and whether
 * the focus moves on. The table test runs with a comma as the decimal separator, the last test
 * with a point. The separator is shared state outside the filter, so both put the earlier one
 * back.
 */
#include "numedit/tastenfilter.h"

#include <gtest/gtest.h>

#include "numedit/zahltext.h"

namespace {

// Ctrl with a letter arrives as that letter's place in the alphabet: C is 3, V is 22 and X is 24.
constexpr char16_t Backspace = 8, StrgC = 3, StrgV = 22, StrgX = 24, Enter = 13;

// One row: the fields up to zwischenablage are the input, the last three the expected result. An
// ergebnis of 0 means the key is swallowed.
struct Fall {
    const char* name;
    char16_t taste;
    const char16_t* text;
    int selStart, selLaenge;
    int kommastellen;
    bool minus, entertaste;
    const char16_t* zwischenablage; // nullptr: the clipboard holds no text
    char16_t ergebnis;
    bool piep, fokusWeiter;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

// Sets the comma for the duration of one row, so the result does not depend on the machine's
// regional setting.
class TastenFilter_ : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        // The old separator must be read before it is replaced, or TearDown would restore the
        // comma.
        alt_ = Dezimalzeichen();
        SetzeDezimalzeichen(',');
    }
    // Google Test calls this after a failed check too, so a failing row does not leave its
    // separator to later tests.
    void TearDown() override { SetzeDezimalzeichen(alt_); }

private:
    char alt_ = ',';
};

// A digit is refused with a beep if the text would then have too many decimals. With "12,345" and
// 3 places that happens at the end but not in front of the comma; with 2 places it happens even at
// the very start, since three decimals are already there. Replacing selected decimals is allowed,
// and Backspace works even with too many, so such a text can still be shortened.
TEST_P(TastenFilter_, Taste)
{
    const Fall& f = GetParam();
    TastenEingabe e;
    e.taste = f.taste;
    e.text = f.text;
    e.selStart = f.selStart;
    e.selLaenge = f.selLaenge;
    e.kommastellen = f.kommastellen;
    e.minus = f.minus;
    e.entertaste = f.entertaste;
    // Only a real text is assigned. An empty clipboard text u"" is therefore different from
    // nullptr: pasted into an empty field the first is refused with a beep, while Ctrl+V without
    // any text is passed on.
    if (f.zwischenablage)
        e.zwischenablage = std::u16string(f.zwischenablage);

    // A separator or a minus already in the text blocks a second one even when the selection
    // covers it. Pasting is judged by the text that would result: "1,5" over a fully selected
    // "2,5" is accepted, but appended to it would give "2,51,5" and is refused.
    const TastenErgebnis r = TastenFilter(e);
    // Compared as numbers, so that a failure shows control keys as readable codes.
    EXPECT_EQ(static_cast<int>(r.taste), static_cast<int>(f.ergebnis));
    // The beep separates two kinds of refusal: too many decimals or an invalid paste beeps,
    // whereas a letter, a misplaced minus or a second separator vanishes silently.
    EXPECT_EQ(r.piep, f.piep);
    // In the table only Enter with entertaste set moves the focus. Enter itself is swallowed in
    // either case, so it never reaches the field.
    EXPECT_EQ(r.fokusWeiter, f.fokusWeiter);
}

// name, key, text, selStart, selLength, places, Minus, Entertaste, clipboard -> key, beep, focus on
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TastenFilter_,
    ::testing::Values(
        // decimal places
        Fall{"DreiStellenZifferAmEndePiept", u'6', u"12,345", 6, 0, 3, false, true, nullptr, 0, true, false},
        Fall{"DreiStellenZifferVorDemTrenner", u'6', u"12,345", 2, 0, 3, false, true, nullptr, u'6', false,
             false},
        Fall{"DreiStellenZifferAmAnfang", u'6', u"12,345", 0, 0, 3, false, true, nullptr, u'6', false, false},
        Fall{"ZweiStellenZifferVornePiept", u'6', u"12,345", 0, 0, 2, false, true, nullptr, 0, true, false},
        Fall{"ZweiStellenZifferAmEndePiept", u'6', u"12,345", 6, 0, 2, false, true, nullptr, 0, true, false},
        Fall{"AuswahlDerStellenErsetzt", u'9', u"12,345", 3, 3, 3, false, true, nullptr, u'9', false, false},
        Fall{"LetzteStelleErsetzt", u'7', u"12,345", 5, 1, 3, false, true, nullptr, u'7', false, false},
        Fall{"ZweiteStelleDazu", u'4', u"1,5", 3, 0, 2, false, true, nullptr, u'4', false, false},
        // the decimal separator
        Fall{"TrennerInsLeereFeld", u',', u"", 0, 0, 3, false, true, nullptr, u',', false, false},
        Fall{"TrennerHinterZiffern", u',', u"12", 2, 0, 2, false, true, nullptr, u',', false, false},
        Fall{"TrennerBeiNullStellen", u',', u"12", 2, 0, 0, false, true, nullptr, 0, false, false},
        Fall{"ZweiterTrenner", u',', u"1,5", 0, 0, 3, false, true, nullptr, 0, false, false},
        Fall{"TrennerUeberAuswahlMitTrenner", u',', u"1,5", 0, 3, 3, false, true, nullptr, 0, false, false},
        Fall{"TrennerMitZuVielenStellenDahinter", u',', u"12345", 0, 0, 2, false, true, nullptr, 0, true,
             false},
        Fall{"PunktIstNichtDerTrenner", u'.', u"12", 2, 0, 2, false, true, nullptr, 0, false, false},
        // the minus sign
        Fall{"MinusAmAnfang", u'-', u"12", 0, 0, 2, true, true, nullptr, u'-', false, false},
        Fall{"MinusInsLeereFeld", u'-', u"", 0, 0, 2, true, true, nullptr, u'-', false, false},
        Fall{"MinusNichtAmAnfang", u'-', u"12", 1, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"MinusSchonDa", u'-', u"-12", 0, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"MinusUeberAuswahlMitMinus", u'-', u"-12", 0, 3, 2, true, true, nullptr, 0, false, false},
        Fall{"MinusNichtErlaubt", u'-', u"12", 0, 0, 2, false, true, nullptr, 0, false, false},
        // Enter
        Fall{"EnterGehtWeiter", Enter, u"12", 2, 0, 2, false, true, nullptr, 0, false, true},
        Fall{"EnterOhneEntertaste", Enter, u"12", 2, 0, 2, false, false, nullptr, 0, false, false},
        // other keys
        Fall{"Buchstabe", u'a', u"12", 2, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"Exponent", u'E', u"12", 2, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"Leerzeichen", u' ', u"12", 2, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"Umlaut", u'ä', u"12", 2, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"Tabulator", 9, u"12", 2, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"StrgA", 1, u"12", 2, 0, 2, true, true, nullptr, 0, false, false},
        Fall{"BackspaceTrotzZuVielerStellen", Backspace, u"12,345", 6, 0, 2, false, true, nullptr, Backspace,
             false, false},
        Fall{"StrgC", StrgC, u"12,345", 0, 6, 2, false, true, nullptr, StrgC, false, false},
        Fall{"StrgX", StrgX, u"12,345", 0, 6, 2, false, true, nullptr, StrgX, false, false},
        // Ctrl+V
        Fall{"EinfuegenGueltig", StrgV, u"", 0, 0, 2, false, true, u"3,5", StrgV, false, false},
        Fall{"EinfuegenUngueltig", StrgV, u"", 0, 0, 2, false, true, u"abc", 0, true, false},
        Fall{"EinfuegenZweiterTrenner", StrgV, u"2,5", 3, 0, 2, false, true, u"1,5", 0, true, false},
        Fall{"EinfuegenErsetztAuswahl", StrgV, u"2,5", 0, 3, 2, false, true, u"1,5", StrgV, false, false},
        // the filter checks only that the result is a number
        Fall{"EinfuegenMitMinusOhneErlaubnis", StrgV, u"12", 0, 0, 2, false, true, u"-7", StrgV, false,
             false},
        Fall{"EinfuegenMehrStellen", StrgV, u"", 0, 0, 2, false, true, u"1,23456", StrgV, false, false},
        Fall{"EinfuegenMitPunkt", StrgV, u"", 0, 0, 2, false, true, u"1.5", 0, true, false},
        Fall{"EinfuegenNichtAscii", StrgV, u"1", 1, 0, 2, false, true, u"½", 0, true, false},
        Fall{"EinfuegenLeerInsLeereFeld", StrgV, u"", 0, 0, 2, false, true, u"", 0, true, false},
        Fall{"ZwischenablageOhneText", StrgV, u"12", 2, 0, 2, false, true, nullptr, StrgV, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted separator follows the regional setting: with a point set, the comma is swallowed,
// the reverse of the table above.
TEST(TastenFilter, RegionalerPunkt)
{
    const char alt = Dezimalzeichen();
    SetzeDezimalzeichen('.');
    // Fields not set here keep their defaults. The point can pass only if the default number of
    // places is above 0, since the table shows the separator swallowed at 0 places.
    TastenEingabe e;
    e.text = u"12";
    e.selStart = 2;
    e.taste = u'.';
    EXPECT_EQ(TastenFilter(e).taste, u'.');
    // Only the key changes; text and caret stay as they were, so the different outcome is due to
    // the character alone.
    e.taste = u',';
    EXPECT_EQ(TastenFilter(e).taste, 0);
    SetzeDezimalzeichen(alt);
}

} // namespace
