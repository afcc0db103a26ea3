/*
 * Fits a tool path into a pixel box and paints it in layers. CncVorschauMassstab gathers the
 * extent of the points and path pieces and derives one factor and a centre from it; everything
 * drawn on the filled box then goes through px and py of that one scale, so the contour, path,
 * numbers and start mark stay aligned. The painting order matters, since later layers cover
 * earlier ones: the box first, the start mark last.
 */
#include "export/cncvorschau.h"

#include <algorithm>
#include <cmath>
#include <string>

int CncMassstab::px(double x) const
{
    return static_cast<int>(std::lround(breite / 2.0 + (x - x0) * faktor));
}

int CncMassstab::py(double y) const
{
    // World y grows upwards but pixel rows grow downwards, hence the minus. With hoehe 200, y0 10
    // and faktor 2, y = 30 lands on row 100 - 40 = 60.
    return static_cast<int>(std::lround(hoehe / 2.0 - (y - y0) * faktor));
}

CncMassstab CncVorschauMassstab(const CncBahn& bahn, int breite, int hoehe)
{
    double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
    auto dazu = [&](double x, double y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (const Koordinatenpunkt& p : bahn.punkte)
        dazu(p.x, p.y);
    for (const CncBahnstueck& s : bahn.stuecke) {
        dazu(s.von.x, s.von.y);
        dazu(s.bis.x, s.bis.y);
        if (s.bogen) {
            // The whole circle of a corner's arc: a little more than the arc, never less.
            const double r = std::hypot(s.von.x - s.mitte.x, s.von.y - s.mitte.y);
            dazu(s.mitte.x - r, s.mitte.y - r);
            dazu(s.mitte.x + r, s.mitte.y + r);
        }
    }
    CncMassstab m;
    m.breite = breite;
    m.hoehe = hoehe;
    // With nothing added, xmin is still infinite; the default scale around the origin is returned
    // before any infinity reaches the arithmetic below.
    if (!std::isfinite(xmin))
        return m;
    m.x0 = (xmin + xmax) / 2;
    m.y0 = (ymin + ymax) / 2;
    // The lower bound keeps a figure that is flat in one direction from dividing by zero; the
    // other direction then decides the factor.
    const double w = std::max(xmax - xmin, 1e-9), h = std::max(ymax - ymin, 1e-9);
    const double frei = 2.0 * CncVorschauRand;
    // The smaller factor serves both axes, so circles stay round. A 100 x 50 figure in a 348 x 248
    // box gives 300 / 100 = 3 and 200 / 50 = 4, so 3 is used. A box smaller than its two margins
    // would give a negative factor and a mirrored figure; 0 gathers it at the centre instead.
    m.faktor = std::max(0.0, std::min((breite - frei) / w, (hoehe - frei) / h));
    // A single point: any scale shows it in the middle.
    if (xmax - xmin < 1e-9 && ymax - ymin < 1e-9)
        m.faktor = 1;
    return m;
}

namespace {

void strecke(Canvas& c, const CncMassstab& m, const Koordinatenpunkt& a, const Koordinatenpunkt& b)
{
    c.MoveTo(m.px(a.x), m.py(a.y));
    c.LineTo(m.px(b.x), m.py(b.y));
}

void bogen(Canvas& c, const CncMassstab& m, const CncBahnstueck& s)
{
    const double r = std::hypot(s.von.x - s.mitte.x, s.von.y - s.mitte.y) * m.faktor;
    const int a = m.px(s.von.x), b = m.py(s.von.y), e = m.px(s.bis.x), f = m.py(s.bis.y);
    // Arcs too small to show, or with both ends on one pixel, become a straight line, so Arc is
    // not called with coinciding ends.
    if (r < 2 || (a == e && b == f)) {
        strecke(c, m, s.von, s.bis);
        return;
    }
    const int mx = m.px(s.mitte.x), my = m.py(s.mitte.y);
    const int ri = static_cast<int>(std::lround(r));
    // The canvas draws counter-clockwise: a clockwise arc from its end to its start.
    if (s.imUhrzeigersinn)
        c.Arc(mx - ri, my - ri, mx + ri, my + ri, e, f, a, b);
    else
        c.Arc(mx - ri, my - ri, mx + ri, my + ri, a, b, e, f);
}

} // namespace

void CncVorschauZeichnen(Canvas& c, const CncBahn& bahn, int breite, int hoehe)
{
    c.brush = {clWhite, PinselStil::Solid};
    c.FillRect(0, 0, breite, hoehe);
    const CncMassstab m = CncVorschauMassstab(bahn, breite, hoehe);

    // The contour through the corners.
    const auto& p = bahn.punkte;
    if (bahn.kontur && p.size() >= 2) {
        c.pen = {clBlack, 1, StiftStil::Solid};
        c.MoveTo(m.px(p.front().x), m.py(p.front().y));
        // i runs up to the size itself, and the modulo turns that last step into the line back to
        // the first corner.
        for (std::size_t i = 1; i <= p.size(); ++i)
            c.LineTo(m.px(p[i % p.size()].x), m.py(p[i % p.size()].y));
    }

    // The tool centre: feeds solid, rapid moves dashed.
    c.brush = {clWhite, PinselStil::Clear};
    for (const CncBahnstueck& s : bahn.stuecke) {
        c.pen = {clBlue, 1, s.eilgang ? StiftStil::Dash : StiftStil::Solid};
        if (s.bogen)
            bogen(c, m, s);
        else
            strecke(c, m, s.von, s.bis);
    }

    // The holes (or corners) with their numbers, as many as stand apart.
    double naechster = INFINITY;
    // Only neighbours in list order are compared, in pixels.
    for (std::size_t i = 1; i < p.size(); ++i)
        naechster = std::min(naechster, std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y) * m.faktor);
    // Neighbours 5 pixels apart give ceil(18 / 5) = 4, so the numbers 1, 5, 9 and so on are
    // candidates. A single point or coinciding neighbours give a step of 1.
    const std::size_t jede =
        std::isfinite(naechster) && naechster > 0
            ? static_cast<std::size_t>(std::max(1.0, std::ceil(CncVorschauNummernAbstand / naechster)))
            : 1;
    c.font.name = "Arial";
    c.font.punkte = 8;
    c.font.fett = false;
    c.font.farbe = clBlack;
    c.pen = {clBlack, 1, StiftStil::Solid};
    const int kreis = p.size() > 100 ? 2 : 4;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int x = m.px(p[i].x), y = m.py(p[i].y);
        if (!bahn.kontur) {
            c.brush = {clWhite, PinselStil::Clear};
            c.Ellipse(x - kreis, y - kreis, x + kreis + 1, y + kreis + 1);
        }
        // A number also needs a whole step left after it, which keeps the last one clear of number
        // 1 on a closed ring: with 10 points and a step of 4, 1 and 5 appear but 9 does not.
        if (i % jede == 0 && (i + jede <= p.size() || i == 0)) {
            const std::string t = std::to_string(i + 1);
            c.brush = {clWhite, PinselStil::Clear};
            c.TextOut(x + kreis + 1, y - kreis - c.TextHeight(t), t);
        }
    }

    // The start point: where the tool first goes down.
    if (!bahn.stuecke.empty() || !p.empty()) {
        const int x = m.px(bahn.start.x), y = m.py(bahn.start.y);
        c.pen = {clRed, 2, StiftStil::Solid};
        c.brush = {clRed, PinselStil::Solid};
        c.Ellipse(x - 4, y - 4, x + 5, y + 5);
        c.font.farbe = clRed;
        c.font.fett = true;
        c.brush = {clWhite, PinselStil::Clear};
        c.TextOut(x + 6, y + 2, "Start");
    }
}
