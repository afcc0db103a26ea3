#pragma once
// What the page tests read back: the messages, the fields' texts and states, the
// figure's pixels and the lists; and the spin buttons clicked as a user clicks them.
#include <QColor>
#include <QImage>
#include <QStringList>
#include <span>

class Aufzeichnung;
class QPlainTextEdit;
class TestUmgebung;
class TNumEdit;
class TPaintBox;
class TSpinButton;

// Steps of a user, played in order: "Feld=Text" clicks the field, replaces its text
// and presses Enter; "Feld<Text" requires the focus on that field, types the text
// and presses Enter; "Runden=n" picks the rounding; "RadioButton…" clicks that radio
// button; any other word clicks that run-time button, which must be there.
using Schritte = QStringList;
void Ausfuehren(TestUmgebung& env, const Schritte& schritte);

// The page a page book of that name shows now; empty when there is none.
QString Buchseite(TestUmgebung& env, const char* buch);

// The texts of the message boxes of this test so far.
QStringList Meldetexte(TestUmgebung& env);

// The texts of the fields, in the order given.
QStringList FeldTexte(TestUmgebung& env, std::span<const char* const> felder);
QStringList FeldTexte(std::span<TNumEdit* const> felder);

// Every one of the fields read-only (gesperrt) or every one writable.
bool FelderGesperrt(TestUmgebung& env, std::span<const char* const> felder, bool gesperrt);
bool FelderGesperrt(std::span<TNumEdit* const> felder, bool gesperrt);

// The colour of the box's picture at (x, y).
QColor Pixel(const TPaintBox* box, int x, int y);

// A red pixel at most umkreis pixels away from (x, y) in either direction.
bool RotNahe(const QImage& bild, int x, int y, int umkreis);

// What a drawing paints red: each red line, outline and fill with its points, and
// with mitTexten each red text too.
QStringList RoteSchritte(const Aufzeichnung& a, bool mitTexten);

// The lines of a list, empty ones left out.
QStringList ListenZeilen(const QPlainTextEdit* memo);

// A click on the upper (hoch) or the lower arrow of a spin button.
void Drehen(TSpinButton* k, bool hoch);
