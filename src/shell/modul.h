#pragma once
// One calculation module as the main window sees it. The window holds one
// entry per Modus and asks it for what it needs: its page, its selection
// steps, its reset, its rounding, its figure, its print layout and its memo;
// what the window shows of it is its description (shell/modulbeschreibung.h). A page that several modules
// share is its own class; each module on it is its own entry.
#include <QString>
#include <optional>

#include "export/koordinatenliste.h"
#include "printing/druckplan.h"
#include "shell/modulbeschreibung.h"

class Canvas;
class QWidget;
struct Papier;

class Modul {
public:
    virtual ~Modul() = default;

    // Builds the page's controls. Run once, when the module is first needed;
    // a shared page builds itself for the first of its modules.
    virtual void Anlegen() = 0;
    // The page's start state, run once after Anlegen and the current rounding.
    virtual void Vorbereiten() {}

    // The selection handler's own steps: the window has left the previous
    // module, set Modus, hidden the page book and chosen the page. The module
    // creates its run-time buttons, sets the caption and its labels, calls
    // TForm1::AuswahlAbschliessen and resets, in its own order.
    virtual void Auswahl() = 0;
    // The module's reset (its NEU).
    virtual void Neu() = 0;

    // The module's block of the rounding: the places of its fields and, where
    // its values are re-written, the texts. aktiv: this module is the active one.
    virtual void RundungAnwenden(const QString& maske, int n, bool aktiv) = 0;

    // The figure; papier == nullptr: the screen.
    virtual void Zeichnen(Canvas& c, const Papier* papier) = 0;

    // What the print dialog says and the page it prints; nullopt: nothing to print.
    virtual std::optional<DruckPlan> Druck() const { return std::nullopt; }

    // The coordinate list for "Alles Makieren"; nullptr: none.
    virtual QWidget* Memo() const { return nullptr; }
    // The points of that list as it shows them now, for "Liste als CSV/DXF
    // speichern"; nullopt: no list is shown.
    virtual std::optional<Koordinatenliste> Liste() const { return std::nullopt; }

    // The rounding to ten places is offered while the module is active.
    virtual bool ZehnStellen() const { return false; }
};
