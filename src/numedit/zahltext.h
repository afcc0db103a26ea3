#pragma once
// Number text: the program's own formatting and parsing of numbers.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class Zahlfehler : public std::runtime_error {
public:
    explicit Zahlfehler(const std::string& text);
};

// Decimal separator of the regional settings, read once at start (tests may set it).
char Dezimalzeichen();
void SetzeDezimalzeichen(char c);

// Separator of the clipboard and the coordinate lists ("," or ".").
extern char Dezimaltrenner;

// "0." followed by n zeros ("0." for n <= 0).
std::string MaskeFuer(int kommastellen);
// Number of zeros behind "0." in a mask.
int StellenDerMaske(std::string_view maske);

std::string ZahlAlsText(long double x, std::string_view maske);
long double TextAlsZahl(std::string_view text); // throws Zahlfehler
std::optional<long double> TextAlsZahlOpt(std::string_view text);

// Swap the separators of a number text to the given one:
// ',' turns every '.' into ','; '.' turns every ',' into '.'.
std::string TrennerTauschen(std::string text, char trenner);
