#pragma once
// The four figures of the plane-figure page. Each draws on the screen
// (Druckmodus 0: the paint box of width W and height H, cleared silver first)
// or, while Druckmodus is 1, on the printer page in millimetres
// (PixelProMm_X / PixelProMm_Y; W and H are not used there).
// The quantity being entered is drawn in red.
class Canvas;

void Kreis_Zeichnen(Canvas& c, int W, int H);
// aussen / innen: the highlight flags; both set = the ring area.
void Ring_Zeichnen(Canvas& c, int W, int H, bool aussen, bool innen);
// marke: 0 none, 1 L, 2 b, 3 e, 4 area, 5 perimeter.
void Rechteck_Zeichnen(Canvas& c, int W, int H, int marke);
// marke: 0 none, 1 L, 2 L1, 3 b, 4 area, 5 perimeter.
void Raute_Zeichnen(Canvas& c, int W, int H, int marke);
