#pragma once
// What makes one solid of the page "Koerper": its row of the layout table
// (captions and lefts of the six rows and the two extra rows, the top of
// "&NEU"), its checker, its figure and its printed page. The six rows of the
// table are in koerpermodul.cpp; the page and the modules read them.
#include "modules/solids/koerperfiguren.h"
#include "modules/solids/koerperrechner.h"

struct KoerperZeile {
    const char* label = nullptr; // UTF-8; nullptr: the row is hidden
    int links = 0;               // left of the label, times Skalierung
};

struct KoerperDruckZeile {
    const char* label = nullptr; // UTF-8; nullptr: no row
    int labelX = 0, oben = 0;    // the label's left and the box's top, mm
    int feld = 0;                // the field (1 to 6) whose text is printed
};

// One solid, written with its members' names.
struct KoerperArt {
    int modus = 0;
    const char* titel = "";
    int neuOben = 0; // top of "&NEU", times Skalierung
    KoerperZeile zeilen[6] = {};
    KoerperZeile extras[2] = {};
    KoerperPruefen pruefen = nullptr;
    KoerperFigur figur = nullptr;
    // The reset after a try from field 2 puts the focus on field 3 (hollow cylinder).
    bool neuVonFeld2NachFeld3 = false;

    // The print dialog and the page.
    const char* labelDruck = "";
    const char* routine = "";
    const char* option = nullptr;     // nullptr: no option
    const char* erklaerung = nullptr; // LabelDruck2 with the option
    KoerperDruckZeile druck[6] = {};  // the rows on the right, top to bottom
    int extra2LabelX = 0;             // the second extra row's label on paper

    bool ErsteZeile() const { return zeilen[0].label != nullptr; }
    bool Sichtbar(int feld) const { return zeilen[feld - 1].label != nullptr; }
    // The last row shown: Enter there wraps around before a result.
    int LetztesFeld() const
    {
        int k = 6;
        while (k > 1 && !Sichtbar(k))
            --k;
        return k;
    }
    // The red part for field k: its position among the shown rows; fields 1 and 6 always their own.
    int Markierung(int feld) const
    {
        if (feld == 1 || feld == 6 || ErsteZeile())
            return feld;
        return feld - 1;
    }
};
