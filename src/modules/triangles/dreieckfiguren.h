#pragma once
// The figures of the triangle page and of the circumscribed-circle view. They
// have a fixed shape and show which letter names which side and angle; the
// quantity being entered is drawn in red. On the screen (papier == nullptr)
// they fill the paint box of width W and height H with silver first; on paper
// they draw around (55 mm, 55 mm) and W and H are not used.
class Canvas;
struct Papier;

// The right triangle, the right angle at C. auswahl: the orientation 1 to 3;
// markiert: 0 none, 1 a, 2 b, 3 c, 4 alpha, 5 beta (on paper nothing is red);
// mitHoehe: the height on c is drawn (a result is shown).
void RechtwinkligesD_Zeichnen(Canvas& c, int W, int H, int auswahl, int markiert, bool mitHoehe,
                              const Papier* papier);

// The general triangle, c the horizontal base. markiert: 0 none, 1 to 6 the
// sides and angles, 7 to 9 the height onto b, a or c. On paper only the
// heights are drawn, and only when the print option is checked.
void BeliebigesD_Zeichnen(Canvas& c, int W, int H, int markiert, const Papier* papier);

// The triangle in its circumscribed circle with the radius r, around (W/2, H/2 + 15).
void ZeichneUmkreis(Canvas& c, int W, int H);
