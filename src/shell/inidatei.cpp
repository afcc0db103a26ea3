/*
 * Finds and reads the settings file, picks single values out of its text, and works out the size
 * and position of the window. IniDateiLesen delivers the raw text; IniLesen scans that text anew
 * on each call, and IniGanzzahl turns what it finds into a number. No parsed form or other state
 * is kept between calls, so the order of lookups does not matter. Missing or unusable input ends
 * in an empty result or the caller's default.
 */
#include "shell/inidatei.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The result is a view into the caller's text, valid only as long as that text lives.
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
    // The cast matters: tolower is undefined for negative char values, which bytes above 127 can
    // be. Comparison goes byte by byte, so a UTF-8 umlaut is not folded as one letter.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
// The name is not there at all (as opposed to there but not readable).
bool fehlt(int fehler)
{
    return fehler == ENOENT || fehler == ENOTDIR || fehler == ENAMETOOLONG;
}

// Opens pfad for reading without waiting for anything. nullopt: nothing stands
// under the name; otherwise the regular file's first bytes, or empty for
// anything that is not a regular file or cannot be opened.
std::optional<std::string> Oeffnen(const std::string& pfad)
{
    int fd;
    // A signal can interrupt open, hence the repeat. O_NOCTTY keeps a terminal under the name from
    // becoming the controlling one.
    do
        fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    // The distinction steers IniDateiLesen: ENOENT gives nullopt and starts the search by folder,
    // while EACCES gives an empty string and ends it.
    if (fd < 0)
        return fehlt(errno) ? std::nullopt : std::optional<std::string>(std::string());
    std::string inhalt;
    struct stat st {};
    // Asking the descriptor rather than the name makes sure the check and the read concern the
    // same file.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        inhalt.resize(IniHoechstlaenge);
        std::size_t gelesen = 0;
        // read may deliver less than asked for, so it runs on until the end, an error or a full
        // buffer. After an error the bytes read so far are kept.
        while (gelesen < inhalt.size()) {
            const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            gelesen += static_cast<std::size_t>(n);
        }
        inhalt.resize(gelesen);
    }
    ::close(fd);
    return inhalt;
}

// The entry of ordner whose name equals name without regard to ASCII case; the
// first in byte order when there are several.
std::optional<std::string> NameOhneGrossKlein(const std::string& ordner, std::string_view name)
{
    DIR* d = ::opendir(ordner.c_str());
    if (!d)
        return std::nullopt;
    std::optional<std::string> gefunden;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view kandidat(e->d_name);
        if (kandidat == "." || kandidat == ".." || !gleich(kandidat, name))
            continue;
        // readdir has no fixed order, so the smallest name makes the choice repeatable:
        // "Mensura.ini" wins over "mensura.ini". The name is copied because the next readdir may
        // overwrite the entry.
        if (!gefunden || kandidat < *gefunden)
            gefunden = std::string(kandidat);
    }
    ::closedir(d);
    return gefunden;
}

// Distance of the half-open ranges [a, a + la) and [b, b + lb): 0 when they
// share a pixel, 1 when they only touch.
long long Abstand(long long a, long long la, long long b, long long lb)
{
    // A range [0, 10) and one starting at 15 give 15 - 10 + 1 = 6. Without the + 1, touching
    // ranges would give 0 and pass for overlapping.
    if (a + la <= b)
        return b - (a + la) + 1;
    if (b + lb <= a)
        return a - (b + lb) + 1;
    return 0;
}

// The start that puts [a, a + la) within [b, b + lb), moved as little as it takes.
long long Hinein(long long a, long long la, long long b, long long lb)
{
    // Needed before the clamp, whose upper bound would otherwise lie below its lower one, which is
    // undefined.
    if (la >= lb)
        return b;
    return std::clamp(a, b, b + lb - la);
}

} // namespace

IniDatei IniDateiLesen(const std::string& pfad)
{
    if (auto inhalt = Oeffnen(pfad))
        return {true, std::move(*inhalt)};
    // The prefix keeps its slash: "/a/b.ini" splits into "/a/" and "b.ini". A bare "b.ini" has an
    // empty prefix and is searched for in ".".
    const std::size_t schraeg = pfad.rfind('/');
    const std::string praefix = schraeg == std::string::npos ? std::string() : pfad.substr(0, schraeg + 1);
    const std::string_view name = std::string_view(pfad).substr(praefix.size());
    if (name.empty())
        return {};
    const auto echt = NameOhneGrossKlein(praefix.empty() ? std::string(".") : praefix, name);
    if (!echt)
        return {};
    // The entry can vanish between the search and this call; it then counts as missing.
    auto inhalt = Oeffnen(praefix + *echt);
    if (!inhalt)
        return {};
    return {true, std::move(*inhalt)};
}

// The first matching key wins, and a section that occurs twice is searched in both places. A key
// with nothing after '=' gives an empty string, not nullopt.
std::optional<std::string> IniLesen(std::string_view inhalt, std::string_view abschnitt,
                                    std::string_view schluessel)
{
    bool imAbschnitt = false;
    size_t pos = 0;
    // After the last line pos is size + 1, which ends the loop even when the text has no final
    // line break.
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
            // A header without ']' closes the current section instead of continuing it.
            imAbschnitt = zu != std::string_view::npos && gleich(trimmen(zeile.substr(1, zu - 1)), abschnitt);
            continue;
        }
        if (!imAbschnitt)
            continue;
        // Only the first '=' separates, so a value may contain more of them.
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
        // Checked after each digit, so wert cannot overflow. 2147483648 is let through here
        // because with a minus sign it is INT_MIN; without one the range check below rejects it.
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

// At 144 pixels per inch the scale is 1.5 and the window 960 x 720. A screen at most 900 wide gets
// a maximised window with the default size left in place; up to 96 pixels per inch all defaults
// stand.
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

// A 640 x 480 window at (2000, 100) with one 1920 x 1080 area at (0, 0) has dx = 81 and dy = 0,
// and moves to (1280, 100).
Punkt FensterAufBildschirm(const Rechteck& fenster, const std::vector<Rechteck>& bildschirme)
{
    // 64-bit sums: the file may hold any int as the position.
    const long long x = fenster.links, y = fenster.oben;
    // A size of zero or less counts as one pixel, so the overlap test still has something to
    // measure.
    const long long b = std::max(fenster.breite, 1), h = std::max(fenster.hoehe, 1);
    const Rechteck* naechster = nullptr;
    double bester = 0;
    for (const Rechteck& s : bildschirme) {
        if (s.breite <= 0 || s.hoehe <= 0)
            continue;
        const long long dx = Abstand(x, b, s.links, s.breite);
        const long long dy = Abstand(y, h, s.oben, s.hoehe);
        if (dx == 0 && dy == 0)
            return {fenster.links, fenster.oben}; // partly on this screen: as it stands
        // Squared as double, since the square of a distance between extreme int positions can
        // exceed 64 bits.
        const double d = static_cast<double>(dx) * static_cast<double>(dx) +
                         static_cast<double>(dy) * static_cast<double>(dy);
        if (!naechster || d < bester) {
            naechster = &s;
            bester = d;
        }
    }
    if (!naechster)
        return {fenster.links, fenster.oben};
    const Rechteck& s = *naechster;
    return {static_cast<int>(Hinein(x, b, s.links, s.breite)),
            static_cast<int>(Hinein(y, h, s.oben, s.hoehe))};
}

std::string XdgEinstellungsPfad(const char* xdgConfigHome, const char* home)
{
    std::string basis;
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        basis = xdgConfigHome;
    else if (home && home[0] != '\0')
        basis = std::string(home) + "/.config";
    else
        return {};
    return basis + "/mensura/mensura.Ini";
}
