/*
 * Converts numbers to text and back under its own rules, so the regional separator decides and not
 * the C library's locale. ZahlAlsText expands a value to 18 digits and lays them out as fixed
 * point, or in E form from 10^18 on. TextAlsZahlOpt checks the grammar itself, rebuilds the text
 * in one canonical form and only then converts it. Both directions share regionalesZeichen, so
 * changing it alters output and accepted input together.
 */
#include "numedit/zahltext.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

char regionalesZeichen = ',';

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// The 18 significant digits of |x| and the decimal exponent of the first one:
// |x| = 0.d1 d2 ... d18 * 10^(exponent + 1). x is finite.
struct Dezimal {
    std::string ziffern; // 18 digits
    int exponent = 0;
};

Dezimal Entwickeln(long double x)
{
    char puffer[64];
    // One digit before the point and 17 behind it make the 18 digits that the rounding code counts
    // on.
    std::snprintf(puffer, sizeof puffer, "%.17Le", std::fabs(x));
    // "d.ddddddddddddddddde+XX"; the radix character is whatever the C library
    // writes, so everything that is not a digit before the 'e' is skipped.
    Dezimal d;
    const char* p = puffer;
    for (; *p && *p != 'e'; ++p)
        if (IstZiffer(*p))
            d.ziffern += *p;
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    return d;
}

// Rounds the digit string at position stellen (0-based) half away from zero;
// the result has stellen digits, or one more when the carry runs through.
std::string Runden(const std::string& ziffern, int stellen)
{
    std::string r = ziffern.substr(0, static_cast<std::size_t>(stellen));
    // Reads the digit after the kept ones, so stellen must be smaller than the number of digits.
    if (ziffern[static_cast<std::size_t>(stellen)] >= '5') {
        int i = stellen - 1;
        for (; i >= 0 && r[static_cast<std::size_t>(i)] == '9'; --i)
            r[static_cast<std::size_t>(i)] = '0';
        // All kept digits were nines and are now zeros, so 999 becomes 1000, one digit longer.
        if (i < 0)
            r.insert(r.begin(), '1');
        else
            ++r[static_cast<std::size_t>(i)];
    }
    return r;
}

// Works on the digits as one integer and sets the separator last. For 0.05 with n = 2 the exponent
// is -2, so one digit is kept: "5" is padded to "005" and comes out as "0,05" with a comma as
// separator.
std::string Festkomma(long double x, const Dezimal& d, int n)
{
    const int vorKomma = d.exponent + 1;
    const long behalten = static_cast<long>(vorKomma) + n; // digits of round(|x| * 10^n)
    const long anzahl = static_cast<long>(d.ziffern.size());

    // m: the digits of |x| * 10^n rounded to an integer.
    std::string m;
    // Four cases by the number of digits kept: zeros are appended when more than 18 are needed;
    // below zero the value is less than a tenth of the last place and vanishes; at zero the first
    // digit alone decides, so 0.005 with n = 2 gives 0.01.
    if (behalten >= anzahl)
        m = d.ziffern + std::string(static_cast<std::size_t>(behalten - anzahl), '0');
    else if (behalten < 0)
        m = "0";
    else if (behalten == 0)
        m = d.ziffern[0] >= '5' ? "1" : "0";
    else
        m = Runden(d.ziffern, static_cast<int>(behalten));

    const std::size_t erste = m.find_first_not_of('0');
    const bool null = erste == std::string::npos;
    m = null ? std::string("0") : m.substr(erste);
    // At least n + 1 digits are needed so that one stands before the separator.
    if (m.size() < static_cast<std::size_t>(n) + 1)
        m.insert(0, static_cast<std::size_t>(n) + 1 - m.size(), '0');

    std::string t;
    // A value rounded to zero loses its sign: -0.001 with two decimals shows no minus.
    if (x < 0 && !null)
        t += '-';
    t.append(m, 0, m.size() - static_cast<std::size_t>(n));
    if (n > 0) {
        t += Dezimalzeichen();
        t.append(m, m.size() - static_cast<std::size_t>(n), std::string::npos);
    }
    return t;
}

// General form for large magnitudes: at most 15 significant digits, one before
// the separator, trailing zeros dropped, "E" and the exponent.
std::string Allgemein(long double x, const Dezimal& d)
{
    std::string m = Runden(d.ziffern, 15);
    int exponent = d.exponent;
    // The carry ran through, as with sixteen nines times 10^3: the surplus zero goes and the
    // exponent rises from 18 to 19, giving "1E19".
    if (m.size() > 15) {
        m.pop_back();
        ++exponent;
    }
    // A digit other than zero is always found, because this form is used only from 10^18 on.
    const std::size_t letzte = m.find_last_not_of('0');
    m.erase(letzte + 1);

    std::string t;
    if (x < 0)
        t += '-';
    t += m[0];
    if (m.size() > 1) {
        t += Dezimalzeichen();
        t.append(m, 1, std::string::npos);
    }
    t += 'E';
    if (exponent < 0)
        t += '-';
    t += std::to_string(std::abs(exponent));
    return t;
}

locale_t CLocale()
{
    // Created once on first use and kept for all later conversions.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

Zahlfehler::Zahlfehler(const std::string& text)
    : std::runtime_error("'" + text + "' ist kein gültiger Gleitkommawert")
{
}

// Independent of regionalesZeichen: SetzeDezimalzeichen does not change it.
char Dezimaltrenner = ',';

char Dezimalzeichen()
{
    return regionalesZeichen;
}

void SetzeDezimalzeichen(char c)
{
    regionalesZeichen = c;
}

std::string MaskeFuer(int kommastellen)
{
    return "0." + std::string(kommastellen > 0 ? static_cast<std::size_t>(kommastellen) : 0, '0');
}

int StellenDerMaske(std::string_view maske)
{
    // A mask always has a point, whatever the regional separator; counting stops at the first
    // character that is not a zero.
    const std::size_t punkt = maske.find('.');
    if (punkt == std::string_view::npos)
        return 0;
    int n = 0;
    for (std::size_t i = punkt + 1; i < maske.size() && maske[i] == '0'; ++i)
        ++n;
    return n;
}

std::string ZahlAlsText(long double x, std::string_view maske)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    const Dezimal d = Entwickeln(x);
    if (d.exponent >= 18)
        return Allgemein(x, d);
    return Festkomma(x, d, StellenDerMaske(maske));
}

// Accepts outer spaces, a sign, digits, the regional separator with digits, and an exponent; every
// other text gives nullopt instead of an exception.
std::optional<long double> TextAlsZahlOpt(std::string_view text)
{
    const char trenner = Dezimalzeichen();
    std::size_t i = 0;
    const std::size_t ende = text.size();
    auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < ende && IstZiffer(text[i]))
            ++i;
        return text.substr(anfang, i - anfang);
    };

    while (i < ende && text[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < ende && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';
    const std::string_view ganz = ziffern();
    bool mitTrenner = false;
    std::string_view bruch;
    if (i < ende && text[i] == trenner) {
        mitTrenner = true;
        ++i;
        bruch = ziffern();
    }
    // Digits may be missing on one side of the separator, so ",5" and "5," both parse, but a sign
    // alone does not.
    if (ganz.empty() && !mitTrenner)
        return std::nullopt;
    bool exponentNegativ = false;
    std::string_view exponent;
    if (i < ende && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < ende && (text[i] == '+' || text[i] == '-'))
            exponentNegativ = text[i++] == '-';
        exponent = ziffern();
    }
    while (i < ende && text[i] == ' ')
        ++i;
    // Anything left over rejects the text, such as a second separator or a letter.
    if (i != ende)
        return std::nullopt;

    // The grammar is checked; the conversion itself is exact in the C locale.
    std::string kanonisch;
    kanonisch.reserve(ganz.size() + bruch.size() + exponent.size() + 8);
    if (negativ)
        kanonisch += '-';
    // Empty parts become "0", so with a comma as separator "-,5E2" turns into "-0.5e2", which is
    // -50.
    kanonisch += ganz.empty() ? std::string_view("0") : ganz;
    kanonisch += '.';
    kanonisch += bruch.empty() ? std::string_view("0") : bruch;
    kanonisch += 'e';
    if (exponentNegativ)
        kanonisch += '-';
    kanonisch += exponent.empty() ? std::string_view("0") : exponent;

    const long double wert = strtold_l(kanonisch.c_str(), nullptr, CLocale());
    // An exponent too large for long double yields infinity and counts as not a number.
    if (!std::isfinite(wert))
        return std::nullopt;
    return wert;
}

long double TextAlsZahl(std::string_view text)
{
    if (const auto wert = TextAlsZahlOpt(text))
        return *wert;
    throw Zahlfehler(std::string(text));
}

std::string TrennerTauschen(std::string text, char trenner)
{
    // With a separator other than comma or point, alt equals trenner and the text stays as it is.
    const char alt = trenner == ',' ? '.' : trenner == '.' ? ',' : trenner;
    for (char& c : text)
        if (c == alt)
            c = trenner;
    return text;
}
