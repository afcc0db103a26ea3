#pragma once
// The four figures of the plane-figure page. Each draws on the screen
// (papier == nullptr: the paint box of width W and height H, cleared silver
// first) or on the printer page in millimetres (W and H are not used there).
// The quantity being entered is drawn in red.
class Canvas;
struct Papier;

void Kreis_Zeichnen(Canvas& c, int W, int H, const Papier* papier);
// aussen / innen: the highlight flags; both set = the ring area.
void Ring_Zeichnen(Canvas& c, int W, int H, bool aussen, bool innen, const Papier* papier);
// marke: 0 none, 1 L, 2 b, 3 e, 4 area, 5 perimeter.
void Rechteck_Zeichnen(Canvas& c, int W, int H, int marke, const Papier* papier);
// marke: 0 none, 1 L, 2 L1, 3 b, 4 area, 5 perimeter.
void Raute_Zeichnen(Canvas& c, int W, int H, int marke, const Papier* papier);
