/*
 * Stands in for a print device by drawing all pages into one recording. seitenAnfang keeps the
 * step index where each page begins, so a page runs from its entry to the next one, or to the end
 * of the recording for the last page. The success switches make the start, a page change or the
 * end of a job fail on demand.
 */
#include "printing/druckaufzeichnung.h"

DruckAufzeichnung::DruckAufzeichnung(int breitePixel, int hoehePixel, double breiteMm, double hoeheMm)
    : aufzeichnung(breitePixel, hoehePixel), breitePixel_(breitePixel), hoehePixel_(hoehePixel),
      breiteMm_(breiteMm), hoeheMm_(hoeheMm)
{
}

bool DruckAufzeichnung::beginnen()
{
    if (!beginnenGelingt)
        return false;
    ++begonnen;
    return true;
}

bool DruckAufzeichnung::neueSeite()
{
    if (!neueSeiteGelingt)
        return false;
    // With 40 steps recorded so far, the new page begins at index 40.
    seitenAnfang.push_back(aufzeichnung.schritte.size());
    return true;
}

bool DruckAufzeichnung::beenden()
{
    // Counted even when the end is set to fail.
    ++beendet;
    return beendenGelingt;
}

std::vector<Zeichenschritt> DruckAufzeichnung::seite(int n) const
{
    std::vector<Zeichenschritt> r;
    if (n < 1 || n > seitenAnzahl())
        return r;
    const std::size_t von = seitenAnfang[n - 1];
    const std::size_t bis = n < seitenAnzahl() ? seitenAnfang[n] : aufzeichnung.schritte.size();
    r.assign(aufzeichnung.schritte.begin() + static_cast<std::ptrdiff_t>(von),
             aufzeichnung.schritte.begin() + static_cast<std::ptrdiff_t>(bis));
    return r;
}

std::vector<const Zeichenschritt*> DruckAufzeichnung::texte(int n) const
{
    std::vector<const Zeichenschritt*> r;
    if (n < 1 || n > seitenAnzahl())
        return r;
    const std::size_t von = seitenAnfang[n - 1];
    const std::size_t bis = n < seitenAnzahl() ? seitenAnfang[n] : aufzeichnung.schritte.size();
    // The pointers lead into the recording itself, so recording further steps may invalidate them;
    // seite() returns copies instead.
    for (std::size_t i = von; i < bis; ++i)
        if (aufzeichnung.schritte[i].art == Zeichenschritt::Art::TextOut)
            r.push_back(&aufzeichnung.schritte[i]);
    return r;
}

const Zeichenschritt* DruckAufzeichnung::text(int n, const std::string& t) const
{
    for (const auto* s : texte(n))
        if (s->text == t)
            return s;
    return nullptr;
}
