/*
 * Lays out the circle for paper or screen and places corners on it. Both layouts fill a
 * PapierMass, whose cx, cy, p and k fit EckPunkt.
 */
#include "drawing/kreispunkte.h"

#include "drawing/zeichenhilfen.h"
#include "numedit/grad.h"

using Zeichnen::Trunc;

bool AufAchse(long double A)
{
    return A == 0 || A == 90 || A == 180 || A == 270 || A == 360 || A == -90;
}

Pixel EckPunkt(long double A, int cx, int cy, int p, double k)
{
    if (A == 0 || A == 360)
        return {cx + p, cy};
    if (A == 90)
        return {cx, cy - Trunc(p * k)};
    if (A == 180)
        return {cx - p, cy};
    if (A == 270 || A == -90)
        return {cx, cy + Trunc(p * k)};
    // y is subtracted because it grows downwards.
    const Richtung r = PunktAufKreis(A);
    return {Trunc(cx + r.c * p), Trunc(cy - r.s * p * k)};
}

PapierMass KreisAufPapier(const Papier& papier)
{
    PapierMass m;
    m.cx = Trunc(papier.pixelProMmX * 55);
    m.cy = Trunc(papier.pixelProMmY * 55);
    // At 14.5 pixels per mm sx is 4, so p becomes 580. k divides by sx, so pixelProMmX must not be
    // 0.
    m.sx = papier.pixelProMmX * 40 / 145;
    m.sy = papier.pixelProMmY * 40 / 145;
    m.k = m.sy / m.sx;
    m.p = Trunc(145 * m.sx);
    return m;
}

PapierMass KreisAufSchirm(int breite, int hoehe)
{
    PapierMass m;
    m.cx = breite / 2;
    m.cy = hoehe / 2;
    return m;
}
