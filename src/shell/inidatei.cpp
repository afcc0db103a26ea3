#include "shell/inidatei.h"

#include <cctype>
#include <climits>

namespace {
std::string_view trimmen(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool gleich(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<std::string> IniLesen(std::string_view inhalt, std::string_view abschnitt,
                                    std::string_view schluessel)
{
    bool imAbschnitt = false;
    size_t pos = 0;
    while (pos <= inhalt.size()) {
        size_t ende = inhalt.find('\n', pos);
        if (ende == std::string_view::npos)
            ende = inhalt.size();
        std::string_view zeile = trimmen(inhalt.substr(pos, ende - pos));
        pos = ende + 1;
        if (zeile.empty() || zeile.front() == ';')
            continue;
        if (zeile.front() == '[') {
            const size_t zu = zeile.find(']');
            imAbschnitt = zu != std::string_view::npos && gleich(trimmen(zeile.substr(1, zu - 1)), abschnitt);
            continue;
        }
        if (!imAbschnitt)
            continue;
        const size_t gl = zeile.find('=');
        if (gl == std::string_view::npos)
            continue;
        if (gleich(trimmen(zeile.substr(0, gl)), schluessel))
            return std::string(trimmen(zeile.substr(gl + 1)));
    }
    return std::nullopt;
}

int IniGanzzahl(std::string_view inhalt, std::string_view abschnitt, std::string_view schluessel, int vorgabe)
{
    const auto text = IniLesen(inhalt, abschnitt, schluessel);
    if (!text)
        return vorgabe;
    std::string_view s = trimmen(*text);
    bool negativ = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negativ = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return vorgabe;
    long long wert = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return vorgabe;
        wert = wert * 10 + (c - '0');
        if (wert > static_cast<long long>(INT_MAX) + 1)
            return vorgabe;
    }
    if (negativ)
        wert = -wert;
    if (wert > INT_MAX || wert < INT_MIN)
        return vorgabe;
    return static_cast<int>(wert);
}

int StartRundung(int wert)
{
    switch (wert) {
    case 2:
    case 3:
    case 4:
    case 8:
    case 10:
        return wert;
    default:
        return 3;
    }
}

Fenstermass FensterFuer(double pixelProZoll, int bildschirmBreite)
{
    Fenstermass m;
    if (pixelProZoll > 96) {
        m.skalierung = pixelProZoll / 96.0;
        if (bildschirmBreite <= 900) {
            m.maximiert = true;
        } else {
            m.hoehe = static_cast<int>(480 * m.skalierung);
            m.breite = static_cast<int>(640 * m.skalierung);
        }
    }
    return m;
}
