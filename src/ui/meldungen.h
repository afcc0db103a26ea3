#pragma once
// Every modal box of the program goes through here, so tests can answer and read them.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// Flags and results as the program uses them.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct Meldung {
    QString text; // as given, with "\n\r" line breaks
    QString caption;
    int flags = 0;
};

class Meldungen {
public:
    // Shows the modal box owned by the main window; returns IDOK or IDCANCEL.
    static int InfoBox(const QString& text, const QString& caption, int flags);
    // The standard system beep.
    static void Piep();

    static void setBesitzer(QWidget* w);
    // A modal dialog of the program (the disclaimer, the print dialog): tests record it instead.
    static int Zeigen(class QDialog& dialog);
    static const std::vector<QString>& gezeigteDialoge();

    // Tests: answer every box with this function instead of showing it.
    static void setAntwort(std::function<int(const Meldung&)> antwort);
    static const std::vector<Meldung>& protokoll();
    static int piepAnzahl();
    // Boxes shown (or answered) since start: the focus tracker watches it.
    static int anzahlGezeigt();
    static void leeren();
};

// The three kinds of box.
void Fehlermeldung(const QString& text); // "Fehlermeldung", stop icon, OK
void Hinweis(const QString& text);       // "Hinweis", information icon, OK
bool Frage(const QString& text);         // "Fehlermeldung", OK and Cancel: true for OK

// The shared error box of a value out of bounds (the box only; what follows is
// the caller's). The modules keep their own texts.
void Achtung(const QString& text);
