#pragma once
// The printed layout of each printable module: its box rows, its option rows
// and its point list. A layout names the fields by their object names; the
// dialog looks the texts up on the main window and the frame prints them.
#include <functional>
#include <string>
#include <vector>

#include "printing/druckrahmen.h"

// One row: label and its position, the box, the value slot, the field. In mm.
struct DruckZeile {
    const char* label; // the label text; nullptr: the caption of labelQuelle
    int labelX, labelY;
    int x1, y1, x2, y2;
    int wertX, wertY;
    const char* feld;                  // object name of the numeric field
    const char* labelQuelle = nullptr; // object name of the label whose caption is printed
};

enum class DruckListe { Keine, MitOption, Immer };

struct DruckLayout {
    int modus;
    const char* routine; // the print routine's name, for messages and tests
    bool figur;          // the module's drawing is printed first
    std::vector<DruckZeile> zeilen;
    std::vector<DruckZeile> optionsZeilen; // printed when the option is checked
    DruckListe liste = DruckListe::Keine;
    const char* memo = nullptr; // object name of the list's memo
};

// The layout of module m; nullptr when that module prints nothing (yet).
const DruckLayout* DruckLayoutFuer(int modus);

// Where the texts of one print come from.
struct DruckQuelle {
    std::function<std::string(const std::string& feld)> feldText;   // the field's text as shown
    std::function<std::string(const std::string& label)> labelText; // a label's caption
    std::function<std::vector<std::string>(const std::string& memo)> memoZeilen;
    std::function<void(Canvas&)> figur;
    bool option = false; // the dialog's check box
};

// The page of a layout with the current texts.
DruckInhalt DruckInhaltAus(const DruckLayout& layout, const DruckQuelle& quelle);
