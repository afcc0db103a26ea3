#pragma once
// A module on the triangle page: what the page asks of it (its solver for a
// field that was entered, its last input field, its step when NEU is entered or
// a run-time button clicked) besides the module's entry for the window.
#include <memory>

#include "modules/triangles/dreieckseite.h"
#include "shell/modul.h"

class DreieckModul : public Modul {
public:
    explicit DreieckModul(std::shared_ptr<DreieckSeite> seite) : seite_(std::move(seite)) {}

    void Anlegen() override { seite_->Anlegen(); }
    void Vorbereiten() override { seite_->Vorbereiten(); }
    void Neu() override { seite_->Dreieckseite_Neu(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override
    {
        seite_->Stellen(n);
        if (aktiv)
            WerteNeuSchreiben(maske);
    }

    // An input field was entered (after the highlight): the module's solver.
    virtual void Rechnen(TNumEdit* sender) = 0;
    // The last input field: Enter there (refused while its Entertaste is off)
    // goes back to side a, and the reset turns its Entertaste off.
    virtual TNumEdit* LetztesFeld() const = 0;
    // NEU was entered (the highlight is cleared and drawn already).
    virtual void NeuBetreten() {}
    // Run-time button n was clicked (before the figure is redrawn).
    virtual void KnopfGewaehlt(int n) { (void)n; }

protected:
    // The page's fields from the stored values (the active module only).
    virtual void WerteNeuSchreiben(const QString& maske) { seite_->NeuSchreiben(maske); }
    DreieckSeite& seite() const { return *seite_; }

    std::shared_ptr<DreieckSeite> seite_;
};
