#pragma once
// Small helpers every figure uses: truncation to pixels, pen, brush, font and
// labels, the paper's millimetres.
#include <string>

#include "drawing/canvas.h"
#include "drawing/papier.h"

namespace Zeichnen {

// Real values become pixels by truncation toward zero.
inline int Trunc(long double x)
{
    return static_cast<int>(x);
}

inline void Linie(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

inline void StiftSetzen(Canvas& c, Farbe farbe, int breite, StiftStil stil = StiftStil::Solid)
{
    c.pen.farbe = farbe;
    c.pen.breite = breite;
    c.pen.stil = stil;
}

inline void PinselSetzen(Canvas& c, Farbe farbe, PinselStil stil = PinselStil::Solid)
{
    c.brush.farbe = farbe;
    c.brush.stil = stil;
}

// A font by name and size, regular.
inline void SchriftSetzen(Canvas& c, const char* name, int punkte)
{
    c.font.name = name;
    c.font.punkte = punkte;
    c.font.fett = false;
    c.font.kursiv = false;
    c.font.unterstrichen = false;
}

// A label in the pen's colour on the current brush.
inline void Beschriftung(Canvas& c, int x, int y, const std::string& text)
{
    c.font.farbe = c.pen.farbe;
    c.TextOut(x, y, text);
}

// Screen: the whole box silver. Paper: nothing is cleared; labels stand on white.
inline void Grund(Canvas& c, const Papier* papier, int breite, int hoehe)
{
    if (papier) {
        PinselSetzen(c, clWhite);
    } else {
        PinselSetzen(c, clSilver);
        c.FillRect(0, 0, breite, hoehe);
    }
}

// A page position in millimetres as printer pixels.
inline int MmNachX(const Papier& p, double mm)
{
    return Trunc(mm * p.pixelProMmX);
}
inline int MmNachY(const Papier& p, double mm)
{
    return Trunc(mm * p.pixelProMmY);
}

} // namespace Zeichnen
