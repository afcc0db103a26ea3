#pragma once
// The rows of a printed layout: a label, a box and the slot of its value, in
// millimetres of the printable area. Each module lists its rows beside its
// page and names the field each row prints.
#include <string>

#include "printing/druckrahmen.h"

// One row: the label and its position, the box, the value slot. In mm.
struct DruckZeile {
    const char* label = nullptr; // nullptr: the caption of a label on the page
    int labelX = 0, labelY = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int wertX = 0, wertY = 0;
};

// The usual row: a box 80 mm wide at x 110, (110, oben)-(190, oben + 12), value at (115, oben + 7).
DruckZeile DruckRechts(const char* label, int labelX, int oben);

enum class DruckListe { Keine, MitOption, Immer };

// The row as printed, with its label and value texts.
DruckKastenZeile DruckKastenAus(const DruckZeile& z, const std::string& label, const std::string& wert);
