/*
 * Converts millimetres to printer pixels with one scale per axis; DruckMassstab must run first,
 * since at scale 0 positions collapse to 0.
 */
#include "drawing/druckziel.h"

int Druckmodus = 0;
double PixelProMm_X = 0;
double PixelProMm_Y = 0;

void DruckMassstab(int breitePixel, int hoehePixel, double breiteMm, double hoeheMm)
{
    PixelProMm_X = breiteMm > 0 ? breitePixel / breiteMm : 0;
    PixelProMm_Y = hoeheMm > 0 ? hoehePixel / hoeheMm : 0;
}

int MmX(double x)
{
    return static_cast<int>(x * PixelProMm_X);
}

int MmY(double y)
{
    return static_cast<int>(y * PixelProMm_Y);
}
