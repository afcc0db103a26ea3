/*
 * Decides for one key press whether it reaches the numeric field, is swallowed, beeps or moves the
 * focus. The key is first sorted into allowed characters and control keys; digits, separator and
 * pasted text are then judged by the text they would produce. Nothing is changed here: the caller
 * acts on the returned result.
 */
#include "numedit/tastenfilter.h"

#include <algorithm>

#include "numedit/zahltext.h"

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t StrgC = 3;
constexpr char16_t StrgV = 22;
constexpr char16_t StrgX = 24;
constexpr char16_t Enter = 13;

// The text that results when the selection is replaced by einfuegen.
std::u16string Ergebnistext(const TastenEingabe& e, std::u16string_view einfuegen)
{
    const auto laenge = static_cast<int>(e.text.size());
    // Clamping keeps the append below from throwing when the selection lies outside the text.
    const int s = std::clamp(e.selStart, 0, laenge);
    const int l = std::clamp(e.selLaenge, 0, laenge - s);
    std::u16string t(e.text, 0, static_cast<std::size_t>(s));
    t += einfuegen;
    t.append(e.text, static_cast<std::size_t>(s + l), std::u16string::npos);
    return t;
}

// Number text for TextAlsZahl; a character outside ASCII can never be part of a number.
std::optional<std::string> AlsSchmal(const std::u16string& t)
{
    std::string s;
    s.reserve(t.size());
    for (const char16_t c : t) {
        if (c >= 0x80)
            return std::nullopt;
        s += static_cast<char>(c);
    }
    return s;
}

} // namespace

TastenErgebnis TastenFilter(const TastenEingabe& e)
{
    // The cast through unsigned char keeps a separator byte above 127 from being sign-extended
    // into a different character.
    const char16_t trenner = static_cast<unsigned char>(Dezimalzeichen());
    const char16_t k = e.taste;
    TastenErgebnis r;
    r.taste = k;

    bool erlaubtesZeichen = k >= u'0' && k <= u'9';
    if (k == trenner && e.text.find(trenner) == std::u16string::npos && e.kommastellen > 0)
        erlaubtesZeichen = true;
    if (k == u'-' && e.minus && e.text.find(u'-') == std::u16string::npos && e.selStart == 0)
        erlaubtesZeichen = true;
    const bool erlaubteSteuerung =
        k == Backspace || k == StrgC || k == StrgV || k == StrgX || (k == Enter && e.entertaste);

    if (!erlaubtesZeichen && !erlaubteSteuerung) {
        r.taste = 0;
        return r;
    }

    if (erlaubtesZeichen) {
        const std::u16string neu = Ergebnistext(e, std::u16string_view(&k, 1));
        const std::size_t p = neu.find(trenner);
        // With two decimals, typing 3 at the end of "1,25" would give "1,253" and is refused,
        // while "12,25" from a digit in front passes.
        if (p != std::u16string::npos && static_cast<long>(neu.size() - p - 1) > e.kommastellen) {
            r.piep = true;
            r.taste = 0;
        }
        return r;
    }

    if (k == Enter) {
        r.taste = 0;
        r.fokusWeiter = true;
        return r;
    }

    // The whole resulting text must parse, not just the clipboard: "3,4" pasted behind "1,2" gives
    // "1,23,4" and is refused. Without clipboard text the key passes through unchanged.
    if (k == StrgV && e.zwischenablage) {
        const auto neu = AlsSchmal(Ergebnistext(e, *e.zwischenablage));
        if (!neu || !TextAlsZahlOpt(*neu)) {
            r.piep = true;
            r.taste = 0;
        }
    }
    return r;
}
