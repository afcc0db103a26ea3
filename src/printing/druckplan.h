#pragma once
// What a module prints: the texts of the print dialog for it, and its page,
// with the fields and labels each row prints taken by pointer.
#include <functional>
#include <string>
#include <vector>

#include "printing/druckrahmen.h"

class QLabel;
class QPlainTextEdit;
class TNumEdit;

// A printed row of a module's page: {.zeile = {.label = "Umfang", .labelX = 145,
// .oben = 45}, .feld = NumEdit_Kreis_Umfang}.
struct DruckFeld {
    DruckZeile zeile;                    // its value is left empty: the field gives it
    const TNumEdit* feld = nullptr;      // its text as shown is the value
    const QLabel* labelQuelle = nullptr; // when the row has no label of its own: this caption
};

enum class DruckListe { Keine, MitOption, Immer };

// A further print command of the dialog, beside "Drucken": its own button and
// its own pages (a full-size template).
struct ZusatzStand {
    std::string hinweis; // the line beside the button; empty: none
    bool bereit = false; // the command can print now (else its button is disabled)
};
struct ZusatzDruck {
    std::string knopf; // caption of its button ("&" marks the access key)
    // What the dialog says of it for the printable area of a sheet upright (mm).
    std::function<ZusatzStand(double breiteMm, double hoeheMm)> stand;
    // Across (landscape) for the printable area upright (mm).
    std::function<bool(double breiteMm, double hoeheMm)> quer;
    // The pages on the device; false when the device failed or nothing fits on it.
    DruckSeitenRoutine seiten;
};

struct DruckPlan {
    // The dialog.
    std::string labelDruck;      // LabelDruck
    std::string option;          // caption of CheckBoxDrucker1
    bool optionSichtbar = false; // the check box is shown
    std::string erklaerung;      // LabelDruck2; empty: hidden

    // The page.
    const char* routine = ""; // the print routine's name, for messages and tests
    bool figur = true;        // the module's figure is printed first
    std::vector<DruckFeld> zeilen;
    std::vector<DruckFeld> optionsZeilen; // printed when the option is checked
    DruckListe liste = DruckListe::Keine;
    const QPlainTextEdit* memo = nullptr; // the point list

    // Further print commands, one button each, in this order; none for most modules.
    std::vector<ZusatzDruck> zusaetze;
};

// The lines of a list as printed (a closing line break starts no line).
std::vector<std::string> MemoZeilen(const QPlainTextEdit* memo);
// A list shown: more than its heading line.
bool ListeGezeigt(const QPlainTextEdit* memo);

// The page of a plan with the texts the fields show now. figur: the module's
// drawing on paper; option: the dialog's check box (the paper of the figure
// carries it); text: the value of a row
// (default: the field's text as shown).
DruckInhalt DruckInhaltAus(const DruckPlan& plan, std::function<void(Canvas&, const Papier&)> figur,
                           bool option, std::function<std::string(const TNumEdit*)> text = {});
