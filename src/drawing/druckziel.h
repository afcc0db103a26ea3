#pragma once
// Print target shared by the figure drawings and the print routines.

// 1 while a print job is open: drawings paint on the printer, in millimetres.
extern int Druckmodus;
extern double PixelProMm_X;
extern double PixelProMm_Y;

// Printer resolution from the printable area.
void DruckMassstab(int breitePixel, int hoehePixel, double breiteMm, double hoeheMm);

// Page position in millimetres to printer pixels (truncated).
int MmX(double x);
int MmY(double y);
