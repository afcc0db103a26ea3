#pragma once
// The rows of numeric fields of a page, built from one table: each row names
// its field and label, the label's place, the field's geometry and kind, the
// stored value the rounding re-writes it from and the frame around it. One
// routine builds the rows, gives each label its field as buddy (the field's name for screen
// readers) and registers the fields for the read-only switch.
#include <QString>
#include <initializer_list>
#include <vector>

#include "shell/seitenbau.h"

class QFont;
class QFrame;
class QLabel;
class QWidget;
class TNumEdit;

// One row, written with its members' names: {.feld = "Num_nDurchmesser", .ziel =
// &Num_nDurchmesser, ...}; what is left out has the usual value (23 characters,
// 3 decimal places, Enter moves on, locked by the read-only switch).
struct FeldZeile {
    const char* feld = "";        // object name of the field
    TNumEdit** ziel = nullptr;    // where the page keeps the field
    const char* labelName = "";   // object name of the label
    const char* label = "";       // its caption, UTF-8
    QLabel** labelZiel = nullptr; // where the page keeps the label, if it needs it
    int labelX = 0, labelY = 0;
    int x = 0, y = 0, w = 0, h = 0; // the field
    int maxLaenge = 23;
    int stellen = 3; // decimal places
    bool minus = false;
    bool entertaste = true;
    const double* gespeichert = nullptr; // the rounding re-writes from it when it is above 0
    bool ergebnis = false;               // a pure result: disabled until the first one, no Tab stop
    bool sperre = true;                  // locked by the read-only switch after a result
    Seitenbau::RahmenArt rahmen = {};    // the frame under label and field; no name: none
    QFrame** rahmenZiel = nullptr;       // where the page keeps the frame, if it needs it
};

// One field of a block: from its stored value when that is above 0, else from
// its own text (an empty field stays empty, a text that is no number is left alone).
void FeldRunden(TNumEdit* feld, const double* gespeichert, const QString& maske);

class FeldZeilen {
public:
    // The rows on the page in their order, which is the tab order; a label
    // follows its field. The rows' frames come first, under every label and
    // field of the page. schrift: the fields' font.
    void Anlegen(QWidget* seite, std::initializer_list<FeldZeile> zeilen, const QFont& schrift);

    // The places of every row.
    void Stellen(int n) const;
    // Each row from its stored value when that is above 0, else from its own text.
    void NeuSchreiben(const QString& maske) const;

    const std::vector<TNumEdit*>& Felder() const { return felder_; }

private:
    std::vector<TNumEdit*> felder_;
    std::vector<const double*> gespeichert_;
};
