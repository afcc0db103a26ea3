#pragma once
// What the window shows of a module, handed in with its registration: the window
// builds its tool-bar button, its item of "&Optionen", its page, its caption, its
// help and its extra view from this alone, in the order the modules register.
#include <QString>
#include <functional>

class QPainter;
class QWidget;

// The start screen's number; the modules' numbers are their own (modules/<folder>/modus.h).
inline constexpr int ModusStartbild = 50;

// A tool-bar picture: painted into 22 x 22 pixels on a transparent picture, with
// antialiasing, a navy pen 1.5 wide and no brush set (see shell/symbolhilfen.h).
using SymbolMaler = void (*)(QPainter&);

// A view of the module on a page of the second form, shown by the item of "&Extras".
struct ExtraAnsicht {
    QString titel; // the item of "&Extras" while the module is active; empty: no extra view
    QString seite; // its page of the second form's page book (modules may share one)
    // Builds the page's controls, once, when the page is first needed.
    std::function<void(QWidget& seite)> bauen;
};

struct ModulBeschreibung {
    int modus = 0;              // the module's number, 1 to 999 but the start screen's
    QString titel;              // the caption: "Mensura Pro 4.0 - <titel>"
    QString seite;              // its page of the page book (modules on one page name the same)
    QString knopf;              // object name of its tool-bar button
    QString hinweis;            // the button's hint and accessible name
    QString menueName;          // object name of its item in "&Optionen"
    QString menue;              // that item's text ("&" marks the access key)
    SymbolMaler bild = nullptr; // the button's picture
    QString hilfe;              // its help page, a file of its folder's hilfe/ (e.g. "modul12.html")
    // The help context sits on the page (its fields find it there), not on the page book.
    bool hilfeVonSeite = false;
    ExtraAnsicht extra;
};

// The help context of module m: its pages, fields and run-time buttons carry it. The
// shell's own contexts lie outside every module's (shell/hilfe.h).
constexpr int HilfeKontextVon(int modus)
{
    return modus + 1;
}
