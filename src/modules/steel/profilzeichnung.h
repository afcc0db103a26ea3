#pragma once
// The cross-section sketches of the steel families: schematic shapes of a
// fixed size per family, drawn on the sketch box of the page.
class Canvas;

// PaintBoxKgPaint: the box of width W and height H cleared silver, the prompt
// "Wählen Sie einen" / "Stahlträger aus !", and over it the sketch of the
// family at that index of the family list (-1: none chosen, the prompt stays).
void PaintBoxKgPaint(Canvas& c, int W, int H, int familie);

// The sketch of one family (0 to 12) alone, as the family's choice draws it.
void Profil_Zeichnen(Canvas& c, int W, int H, int familie);
