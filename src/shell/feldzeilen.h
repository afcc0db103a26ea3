#pragma once
// The rows of numeric fields of a page, built from one table: each row names
// its field and label, the label's place, the field's geometry and kind and
// the stored value the rounding re-writes it from. One routine builds the
// rows, gives each label its field as buddy (the field's name for screen
// readers) and registers the fields for the read-only switch.
#include <QString>
#include <initializer_list>
#include <vector>

class QFont;
class QLabel;
class QWidget;
class TNumEdit;

struct FeldZeile {
    TNumEdit** feld = nullptr; // where the page keeps the field
    const char* name = "";     // object name of the field
    const char* labelName = "";
    const char* label = ""; // UTF-8
    int labelX = 0, labelY = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int maxLaenge = 23;
    int kommastellen = 3;
    bool minus = false;
    bool entertaste = true;
    const double* gespeichert = nullptr; // the rounding re-writes from it when it is above 0
    bool ergebnis = false;               // a pure result: disabled until the first one, no Tab stop
    bool sperre = true;                  // locked by the read-only switch after a result
    QLabel** labelZiel = nullptr;        // where the page keeps the label, if it needs it
};

// One field of a block: from its stored value when that is above 0, else from
// its own text (an empty field stays empty, a text that is no number is left alone).
void FeldRunden(TNumEdit* feld, const double* gespeichert, const QString& maske);

class FeldZeilen {
public:
    // The rows on the page in their order, which is the tab order; a label
    // follows its field. schrift: the fields' font.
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
