#pragma once
// The two pictures of the circular segment. Neither is drawn to the scale of
// the values: they explain the quantities.
class Canvas;
struct Papier;

// The segment figure: circle, chord, arc, angle, radius and height, each with
// its symbol; m is the quantity drawn in red (0 none, 1 r, 2 Alpha, 3 s, 4 b,
// 5 h). papier == nullptr: the paint box of width W and height H, cleared
// silver first; else the printer page, a circle of 40 mm radius around (55, 65) mm.
void ZeichneKAbschnitt(Canvas& c, int W, int H, int m, const Papier* papier);

// The areas view: the segment (above) and the sector (below) flood-filled red
// in a box of width W and height H.
void Zeichne_doppeltKAbschnitt(Canvas& c, int W, int H);
