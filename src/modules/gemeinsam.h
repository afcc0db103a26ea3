#pragma once
// Flags shared by the calculators of the plane figures, the triangles, the
// circular segment, the solids and the conversions.

// 1 while a computed result is shown: the field handlers of the active module
// compute nothing while it is 1; the module's reset sets it to 0.
extern short Berechnet;

// The quantity that the triangle or segment figure draws in red, 0 for none.
extern short Markiert;

// The text of the failures that the units and the solids report through Achtung.
extern const char* const TextZahlFalsch;
