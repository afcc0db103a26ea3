#pragma once
// The six figures of the solids page: oblique views of the box and the
// pyramid, side views with ellipses of the cylinder, the hollow cylinder, the
// cone and the sphere. They do not depend on the values; the part with the
// number marke (the position of the entered field among the shown rows, 0
// none) is red. papier == nullptr: the paint box of width W and height H,
// cleared silver first; else the printer page in millimetres (W, H unused).
class Canvas;
struct Papier;

// 1 a, 2 b, 3 h, 4 D, 5 V.
void ZeichnePrisma(Canvas& c, int W, int H, int marke, const Papier* papier);
// 1 D, 2 h, 3 A, 4 V.
void ZeichneZylinder(Canvas& c, int W, int H, int marke, const Papier* papier);
// 1 D, 2 d, 3 h, 4 V.
void ZeichneHohlzylinder(Canvas& c, int W, int H, int marke, const Papier* papier);
// 1 a, 2 b, 3 h, 4 s, 5 A, 6 V.
void ZeichnePyramide(Canvas& c, int W, int H, int marke, const Papier* papier);
// 1 D, 2 h, 3 s, 4 A, 5 V.
void ZeichneKegel(Canvas& c, int W, int H, int marke, const Papier* papier);
// 1 D, 2 O, 3 V.
void ZeichneKugel(Canvas& c, int W, int H, int marke, const Papier* papier);

using KoerperFigur = void (*)(Canvas& c, int W, int H, int marke, const Papier* papier);
