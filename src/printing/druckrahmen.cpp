/*
 * Runs a print job from measuring the paper to closing the device. DruckAuftrag wraps figure,
 * boxes and list into one page routine, and DruckAuftragSeiten calls it between beginnen() and
 * beenden(). Positions are given in millimetres and converted with the job's Papier, so a layout
 * keeps its size at any resolution. A false from a page change passes up through the list and ends
 * as Fehlgeschlagen.
 */
#include "printing/druckrahmen.h"

#include "drawing/zeichenhilfen.h"

using Zeichnen::MmNachX;
using Zeichnen::MmNachY;

namespace {

// In device pixels, unlike the millimetres below, so the line gets thinner on paper as the
// resolution rises.
constexpr int KastenStift = 5;
constexpr int KastenHoehe = 12, WertUnten = 7; // mm
constexpr int ListeGroesse = 10;               // points; the line pitch is size / 2.5 mm
constexpr int ListeRandUnten = 20;
constexpr int ListeErsteSeiteOben = 105;
constexpr int ListeFolgeSeiteOben = 10;
constexpr int ListeLinks = 10;
constexpr int ListeRechts = 105;
constexpr int ListeSpalten = 13; // 6 pages of two columns, then the left column of page 7

Schrift schrift(const char* name, int punkte, bool fett)
{
    Schrift s;
    s.name = name;
    s.punkte = punkte;
    s.fett = fett;
    s.farbe = clBlack;
    return s;
}

// The labels and values are written on white, as on a fresh printer canvas.
void weisserGrund(Canvas& c)
{
    c.brush.farbe = clWhite;
    c.brush.stil = PinselStil::Solid;
}

// The list stands on blank paper below the figure and the boxes: its lines are
// written without a background, which would only paint white on white (and cost
// a filled rectangle per line in the printer's output).
void listenSchrift(Canvas& c)
{
    c.brush.farbe = clWhite;
    c.brush.stil = PinselStil::Clear;
    c.font = DruckSchriftListe();
}

} // namespace

Papier PapierVon(const DruckSeiten& seiten, bool option)
{
    Papier p;
    // 2395 pixels over 2395 * 25.4 / 300 mm give about 11.81 pixels per millimetre; the test keeps
    // an area without millimetres from dividing by zero.
    p.pixelProMmX = seiten.breiteMm() > 0 ? seiten.breitePixel() / seiten.breiteMm() : 0;
    p.pixelProMmY = seiten.hoeheMm() > 0 ? seiten.hoehePixel() / seiten.hoeheMm() : 0;
    p.option = option;
    return p;
}

Schrift DruckSchriftLabel()
{
    return schrift("MS Serif", 10, false);
}

Schrift DruckSchriftWert()
{
    return schrift("Arial", 12, true);
}

Schrift DruckSchriftListe()
{
    return schrift("Arial", ListeGroesse, false);
}

void DruckKasten(Canvas& c, const Papier& papier, int x1, int y1, int x2, int y2, int w)
{
    c.pen.farbe = clBlack;
    c.pen.breite = w;
    c.pen.stil = StiftStil::Solid;
    c.MoveTo(MmNachX(papier, x1), MmNachY(papier, y1));
    c.LineTo(MmNachX(papier, x2), MmNachY(papier, y1));
    c.LineTo(MmNachX(papier, x2), MmNachY(papier, y2));
    c.LineTo(MmNachX(papier, x1), MmNachY(papier, y2));
    // Back to the first corner, which closes the outline; nothing is filled, so the texts inside
    // stay visible.
    c.LineTo(MmNachX(papier, x1), MmNachY(papier, y1));
}

void DruckKaesten(Canvas& c, const Papier& papier, const std::vector<DruckZeile>& zeilen)
{
    weisserGrund(c);
    c.font = DruckSchriftLabel();
    for (const auto& z : zeilen)
        if (!z.label.empty())
            c.TextOut(MmNachX(papier, z.labelX), MmNachY(papier, z.oben), z.label);
    c.font = DruckSchriftWert();
    for (const auto& z : zeilen)
        if (!z.wert.empty())
            c.TextOut(MmNachX(papier, z.links + z.wertEinzug), MmNachY(papier, z.oben + WertUnten), z.wert);
    // The boxes come after all texts, so the white ground of a text cannot cover their lines.
    for (const auto& z : zeilen)
        DruckKasten(c, papier, z.links, z.oben, z.links + z.breite, z.oben + KastenHoehe, KastenStift);
}

bool DruckListeFliessen(DruckSeiten& seiten, const Papier& papier, const std::vector<std::string>& zeilen)
{
    // Lowest y for a line, 20 mm above the bottom edge: about 3188 on an area 3424 pixels high at
    // 300 dpi.
    const int grenze = seiten.hoehePixel() - MmNachY(papier, ListeRandUnten);
    int spalte = 0; // 0 .. ListeSpalten - 1; even: left, odd: right
    int seite = 1;
    int k = 0; // line in the column
    listenSchrift(seiten.canvas());
    for (const auto& text : zeilen) {
        int y = 0;
        // Finds the place of one line. When the column is full, the same line is tried again at
        // the top of the next, so none is lost. The loop ends even on an area too short for any
        // line, because the last column takes everything.
        for (;;) {
            const int oben = seite == 1 ? ListeErsteSeiteOben : ListeFolgeSeiteOben;
            y = static_cast<int>(k * ListeGroesse * papier.pixelProMmY / 2.5) + MmNachY(papier, oben);
            const bool links = spalte % 2 == 0;
            if (spalte == ListeSpalten - 1)
                break; // the last column has no limit
            // A line exactly on the limit still fits in a left column but not in a right one.
            const bool voll = links ? y > grenze : y >= grenze;
            if (!voll)
                break;
            ++spalte;
            k = 0;
            // Leaving a left column stays on the page; leaving a right one needs a new page.
            // Column 12, the last, is thus the left one of page 7.
            if (!links) {
                if (!seiten.neueSeite())
                    return false;
                ++seite;
                Canvas& c = seiten.canvas();
                // Font and brush are set again for the new page before its heading is written.
                listenSchrift(c);
                c.TextOut(seiten.breitePixel() / 3, 0, "Seite " + std::to_string(seite));
            }
        }
        const int x = MmNachX(papier, spalte % 2 == 0 ? ListeLinks : ListeRechts);
        seiten.canvas().TextOut(x, y, text);
        ++k;
    }
    return true;
}

DruckErgebnis DruckAuftragSeiten(DruckSeiten& seiten, const DruckSeitenRoutine& seitenDrucken, bool option)
{
    const Papier papier = PapierVon(seiten, option);
    if (!seiten.beginnen())
        return DruckErgebnis::NichtBegonnen;
    bool ok = true;
    // Without a routine the job is still opened and closed, and counts as printed if the device
    // agrees.
    if (seitenDrucken)
        ok = seitenDrucken(seiten, papier);
    // beenden() stands first so that it runs even after a failed page; the other way round, &&
    // would skip it and leave the job open.
    ok = seiten.beenden() && ok;
    return ok ? DruckErgebnis::Gedruckt : DruckErgebnis::Fehlgeschlagen;
}

DruckErgebnis DruckAuftrag(DruckSeiten& seiten, const DruckInhalt& inhalt)
{
    // Capturing the content by reference is enough, since the routine runs before this call
    // returns.
    return DruckAuftragSeiten(
        seiten,
        [&inhalt](DruckSeiten& s, const Papier& papier) {
            if (inhalt.figur)
                inhalt.figur(s.canvas(), papier);
            DruckKaesten(s.canvas(), papier, inhalt.zeilen);
            if (!inhalt.zusatzZeilen.empty())
                DruckKaesten(s.canvas(), papier, inhalt.zusatzZeilen);
            if (inhalt.liste)
                return DruckListeFliessen(s, papier, inhalt.liste());
            return true;
        },
        inhalt.option);
}
