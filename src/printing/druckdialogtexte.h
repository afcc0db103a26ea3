#pragma once
// What the print dialog shows for the active module.
#include <string>

struct DruckDialogTexte {
    bool druckbar = false; // false: "Es liegt kein Objekt zum Drucken vor.", nothing printed
    std::string labelDruck = "Es liegt kein Objekt zum Drucken vor.";
    std::string option; // caption of the check box
    bool optionSichtbar = false;
    std::string erklaerung; // LabelDruck2; empty: hidden
};

// The memo whose lines decide the texts of module m; nullptr for the others.
const char* DruckDialogMemo(int modus);

// listenZeilen: the number of lines in that memo.
DruckDialogTexte DruckDialogTexteFuer(int modus, int listenZeilen);
