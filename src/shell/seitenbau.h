#pragma once
// Building blocks of the pages: frames, fields with their labels, buttons,
// spin buttons, sub-pages, paint boxes and lists, placed at their designed
// positions.
#include <QFont>
#include <QString>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;
class TSpinButton;

namespace Seitenbau {

// A font of the page's controls: their sizes are character heights in pixels
// at 96 pixels per inch (13 is the usual "10-point" font), so a two-line label
// holds its two lines.
QFont SeitenSchrift(const char* name, int hoehe, bool fett = false);

// A frame around a group, under every widget of the page, written with its
// members' names: {.name = "Bevel5", .x = 406, .y = 248, .w = 203, .h = 41, .erhaben = true}.
struct RahmenArt {
    const char* name = nullptr; // object name
    int x = 0, y = 0, w = 0, h = 0;
    bool erhaben = false; // raised, else lowered
};
QFrame* Rahmen(QWidget* parent, const RahmenArt& art);

// A field outside the rows of FeldZeilen, written with its members' names:
// {.feld = "Num_nChi", .x = 504, .y = 255, .w = 85, .h = 26, .maxLaenge = 8, .stellen = 2, .minus = true};
// what is left out has the usual value (23 characters, 3 decimal places, Enter moves on).
struct FeldArt {
    const char* feld = ""; // object name
    int x = 0, y = 0, w = 0, h = 0;
    int maxLaenge = 23;
    int stellen = 3; // decimal places
    bool minus = false;
    bool entertaste = true;
};
TNumEdit* Feld(QWidget* parent, const FeldArt& art, const QFont& schrift);

// A one-line label sized to its text; it names the field for screen readers.
QLabel* Beschriftung(QWidget* parent, const char* name, const char* text, int x, int y, QWidget* feld);
// A centred label of two lines in its box.
QLabel* Zweizeilig(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h,
                   const QFont& schrift, QWidget* feld);

TSpinButton* Drehknopf(QWidget* parent, const char* name, int x, int y, const QString& zugangsName);

// A named page of a sub-page book.
QWidget* Unterseite(QStackedWidget* buch, const char* name);
// The paint box of a sub-page: (0, 8), 377 x 329.
TPaintBox* Malflaeche(QWidget* parent, const char* name, const QString& zugangsName);
// The read-only list of a text sub-page: (8, 16), 369 x 281, vertical scroll bar.
QPlainTextEdit* Liste(QWidget* parent, const char* name, const QString& zugangsName);
// A push button that Enter presses while it has the focus.
QPushButton* Knopf(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h);
QRadioButton* Auswahlknopf(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h);

// The sub-page buttons of the active module (those that exist): the enabled
// ones first, then the focus to fokusKnopf (nullptr: not moved), then the
// disabled ones, so the focus never falls from a disabled button onto a field.
void UnterseitenKnoepfe(TForm1& form, std::initializer_list<std::pair<const char*, bool>> knoepfe,
                        const char* fokusKnopf);
void FokusAuf(TForm1& form, const char* knopf);

void ListeFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen);

} // namespace Seitenbau
