// Feeds arbitrary bytes to the number text and the key filter and checks what
// must hold for every input: nothing crashes, every finite value's text reads
// back as the same text, and the key filter lets no other character through.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numedit/tastenfilter.h"
#include "numedit/zahltext.h"

namespace {

[[noreturn]] void Fehlschlag(const char* was, const std::string& text)
{
    std::fprintf(stderr, "Invariante verletzt: %s [%s]\n", was, text.c_str());
    std::abort();
}

// The text of a finite value reads back, and the value read shows as the same text.
void PruefeText(long double x, const std::string& maske)
{
    const std::string t = ZahlAlsText(x, maske);
    if (t.empty())
        Fehlschlag("leerer Text", maske);
    if (!std::isfinite(x))
        return;
    const auto zurueck = TextAlsZahlOpt(t);
    if (!zurueck)
        Fehlschlag("Text liest sich nicht zurück", t);
    if (ZahlAlsText(*zurueck, maske) != t)
        Fehlschlag("Text nicht stabil", t + " -> " + ZahlAlsText(*zurueck, maske));
}

// The text after the selection is replaced, as the edit control would make it.
std::u16string Ersetzt(const TastenEingabe& e, const std::u16string& einfuegen)
{
    const long laenge = static_cast<long>(e.text.size());
    const long s = e.selStart < 0 ? 0 : e.selStart > laenge ? laenge : e.selStart;
    const long l = e.selLaenge < 0 ? 0 : e.selLaenge > laenge - s ? laenge - s : e.selLaenge;
    return e.text.substr(0, static_cast<std::size_t>(s)) + einfuegen +
           e.text.substr(static_cast<std::size_t>(s + l));
}

bool ZuVieleStellen(const std::u16string& t, char16_t trenner, int kommastellen)
{
    const std::size_t p = t.find(trenner);
    return p != std::u16string::npos && static_cast<long>(t.size() - p - 1) > kommastellen;
}

bool IstZahl(const std::u16string& t)
{
    std::string s;
    for (const char16_t c : t) {
        if (c >= 0x80)
            return false;
        s += static_cast<char>(c);
    }
    return TextAlsZahlOpt(s).has_value();
}

void PruefeFilter(const TastenEingabe& e)
{
    const TastenErgebnis r = TastenFilter(e);
    const char16_t k = e.taste;
    const char16_t trenner = static_cast<unsigned char>(Dezimalzeichen());
    const std::string was = std::to_string(k);
    if (r.taste != 0 && r.taste != k)
        Fehlschlag("Taste verändert", was);
    if (r.piep && r.taste != 0)
        Fehlschlag("Piep ohne Verschlucken", was);
    if (r.fokusWeiter != (k == 13 && e.entertaste))
        Fehlschlag("Fokus weiter falsch", was);

    const bool ziffer = k >= u'0' && k <= u'9';
    const bool istTrenner =
        k == trenner && e.text.find(trenner) == std::u16string::npos && e.kommastellen > 0;
    const bool istMinus =
        k == u'-' && e.minus && e.text.find(u'-') == std::u16string::npos && e.selStart == 0;
    if (ziffer || istTrenner || istMinus) {
        const bool zuViele = ZuVieleStellen(Ersetzt(e, std::u16string(1, k)), trenner, e.kommastellen);
        if (zuViele != r.piep || zuViele == (r.taste == k))
            Fehlschlag("Stellenprüfung falsch", was);
        return;
    }
    if (k == 8 || k == 3 || k == 24) {
        if (r.taste != k || r.piep)
            Fehlschlag("Steuertaste verschluckt", was);
        return;
    }
    if (k == 22) {
        const bool gut = !e.zwischenablage || IstZahl(Ersetzt(e, *e.zwischenablage));
        if ((r.taste == k) != gut || r.piep == gut)
            Fehlschlag("Einfügen falsch geprüft", was);
        return;
    }
    if (r.taste != 0 || r.piep)
        Fehlschlag("unerlaubtes Zeichen durchgelassen", was);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::uint8_t kopf[24] = {};
    std::memcpy(kopf, daten, groesse < sizeof kopf ? groesse : sizeof kopf);
    const std::size_t rest = groesse > sizeof kopf ? groesse - sizeof kopf : 0;
    const std::string text(reinterpret_cast<const char*>(daten) + (groesse - rest), rest);

    const int stellen = kopf[0] % 13;
    const std::string maske = MaskeFuer(stellen);
    SetzeDezimalzeichen((kopf[1] & 1) ? '.' : ',');

    // The text as typed or pasted.
    if (const auto wert = TextAlsZahlOpt(text)) {
        if (!std::isfinite(*wert))
            Fehlschlag("TextAlsZahl nicht endlich", text);
        PruefeText(*wert, maske);
    }

    // Raw bytes as an 80-bit extended, including the encodings the FPU calls invalid.
    long double roh = 0;
    std::memcpy(&roh, kopf + 2, 10);
    PruefeText(roh, maske);

    // The key filter: the text is split at the first NUL into field text and clipboard.
    TastenEingabe e;
    e.taste = static_cast<char16_t>(kopf[12] | ((kopf[13] & 1) ? kopf[14] << 8 : 0));
    e.kommastellen = (kopf[1] >> 4) - 2;
    e.minus = kopf[1] & 2;
    e.entertaste = kopf[1] & 4;
    const std::size_t nul = text.find('\0');
    for (std::size_t i = 0; i < text.size() && i < nul; ++i)
        e.text += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    if ((kopf[1] & 8) && nul != std::string::npos) {
        std::u16string ablage;
        for (std::size_t i = nul + 1; i < text.size(); ++i)
            ablage += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
        e.zwischenablage = ablage;
    }
    e.selStart = static_cast<int>(kopf[15] % (e.text.size() + 3));
    e.selLaenge = static_cast<int>(kopf[16] % (e.text.size() + 3));
    if (kopf[17] & 1)
        e.selStart = -e.selStart;
    PruefeFilter(e);
    return 0;
}
