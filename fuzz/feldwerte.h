#pragma once
// The fuzzer's bytes read as what the fields of a page can hold, and the
// checks the calculator targets share. A field holds the value of a number
// text rounded to its places (its text-change step): typed digits, or a
// pasted text, which may be negative or far beyond the range of a double.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace fuzz {

[[noreturn]] inline void Fehlschlag(const char* was, const std::string& daten = {})
{
    std::fprintf(stderr, "Invariante verletzt: %s %s\n", was, daten.c_str());
    std::abort();
}

inline void Pruefen(bool gut, const char* was, const std::string& daten = {})
{
    if (!gut)
        Fehlschlag(was, daten);
}

// Close within a relative tolerance (and an absolute one for values near 0).
inline bool Nahe(long double a, long double b, long double relativ, long double absolut = 0)
{
    return std::fabs(a - b) <= relativ * std::fmax(std::fabs(a), std::fabs(b)) + absolut;
}

inline std::string Zahl(long double x)
{
    char p[64];
    std::snprintf(p, sizeof p, "%.21Lg", x);
    return p;
}

class FeldDaten {
public:
    FeldDaten(const std::uint8_t* daten, std::size_t groesse) : d_(daten), n_(groesse) {}

    bool leer() const { return i_ >= n_; }

    std::uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }
    bool Schalter() { return Byte() & 1; }

    // Any finite double (0 for the bit patterns of NaN and infinity).
    double Double()
    {
        std::uint8_t b[8] = {};
        for (auto& x : b)
            x = Byte();
        double v;
        std::memcpy(&v, b, sizeof v);
        return std::isfinite(v) ? v : 0;
    }

    // One of the roundings: 2, 3, 4 or 8 places.
    int Rundung()
    {
        static const int stellen[] = {2, 3, 4, 8};
        return stellen[Byte() % 4];
    }

    // The value of a field with this many places.
    long double Feld(int kommastellen)
    {
        long double v = 0;
        switch (Byte() % 8) {
        case 0:
            return 0;
        case 1:
            v = Byte() + Byte() / 256.0L;
            break;
        case 2:
            v = (Byte() << 8 | Byte()) / 1000.0L;
            break;
        case 3:
            // Beyond a double, as a pasted "1e4000" gives.
            v = std::fabs(Double()) * std::pow(10.0L, static_cast<long double>(Byte()) * 18);
            break;
        case 4:
            v = std::pow(10.0L, -static_cast<long double>(Byte() % 40));
            break;
        default:
            v = Double();
            break;
        }
        if (Byte() % 8 == 0)
            v = -v;
        return AlsFeld(v, kommastellen);
    }

    // A count field (no places) within its limits as its change handler keeps it.
    long double Anzahl(long double unten, long double oben)
    {
        const long double v = AlsFeld(Feld(0), 0);
        return v < unten ? unten : v > oben ? oben : v;
    }

    // A value as the field keeps it: its text rounded to the places, read back.
    static long double AlsFeld(long double v, int kommastellen)
    {
        if (!std::isfinite(v))
            return 0;
        const auto r = TextAlsZahlOpt(ZahlAlsText(v, MaskeFuer(kommastellen)));
        return r ? *r : 0;
    }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

// The values a solver takes over from its fields, as doubles (0 for an empty
// field or one not above 0), and whether one of them was beyond a double.
template <std::size_t N> struct Uebernahme {
    double w[N] = {};
    bool ueberlauf = false;
    bool da(std::size_t i) const { return w[i] > 0; }
    int anzahl() const
    {
        return static_cast<int>(std::count_if(w, w + N, [](double x) { return x > 0; }));
    }
};
template <std::size_t N> Uebernahme<N> Uebernommen(const std::array<long double, N>& felder)
{
    Uebernahme<N> g;
    for (std::size_t i = 0; i < N; ++i) {
        if (felder[i] <= 0)
            continue;
        try {
            g.w[i] = AlsDouble(felder[i]);
        } catch (const Rechenfehler&) {
            g.ueberlauf = true;
        }
    }
    return g;
}

// One line of a coordinate list: "N<i> X<x> Y<y>" or "X<x> Y<y>", the numbers
// with the list's separator. Checks the line and gives the point.
struct Punkt {
    long double x = 0, y = 0;
};
inline Punkt ListenPunkt(const std::string& zeile, int i, bool nummeriert, char trenner)
{
    std::string erwartet = nummeriert ? "N" + std::to_string(i) + " X" : "X";
    Pruefen(zeile.compare(0, erwartet.size(), erwartet) == 0, "Zeile beginnt falsch", zeile);
    const std::size_t y = zeile.find(" Y", erwartet.size());
    Pruefen(y != std::string::npos && zeile.find(' ', y + 1) == std::string::npos, "Zeile ohne Y", zeile);
    auto zahl = [&](std::string t) {
        for (char& c : t)
            if (c == trenner)
                c = Dezimalzeichen();
        Pruefen(t.find("INF") == std::string::npos && t.find("NAN") == std::string::npos,
                "Unzahl in der Liste", zeile);
        const auto v = TextAlsZahlOpt(t);
        Pruefen(v.has_value() && std::isfinite(*v), "Koordinate ist keine Zahl", zeile);
        return *v;
    };
    return {zahl(zeile.substr(erwartet.size(), y - erwartet.size())), zahl(zeile.substr(y + 2))};
}

// Every point of a list lies on the circle of diameter D around (Xm, Ym),
// within what the 6-byte Real and the places shown allow.
inline void AufDemKreis(const Punkt& p, long double Xm, long double Ym, long double D, int stellen,
                        const std::string& zeile)
{
    const long double r = std::fabs(D) / 2;
    const long double dx = p.x - Xm, dy = p.y - Ym;
    const long double abstand = std::sqrt(dx * dx + dy * dy);
    const long double toleranz =
        r * 1e-10L + std::pow(10.0L, -stellen) + (std::fabs(Xm) + std::fabs(Ym) + r) * 1e-14L;
    Pruefen(std::fabs(abstand - r) <= toleranz, "Punkt nicht auf dem Kreis",
            zeile + " r=" + Zahl(r) + " Abstand=" + Zahl(abstand));
}

} // namespace fuzz
