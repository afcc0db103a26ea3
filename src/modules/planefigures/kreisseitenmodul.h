#pragma once
// A module on the plane-figure page: what the page asks of it (its solver
// for a field that was left, its highlight for a row that was entered, its
// first fields) besides the module's entry for the window.
#include <memory>

#include "modules/planefigures/kreisseite.h"
#include "shell/modul.h"

class KreisseitenModul : public Modul {
public:
    explicit KreisseitenModul(std::shared_ptr<KreisSeite> seite) : seite_(std::move(seite)) {}

    void Anlegen() override { seite_->Anlegen(); }
    void Neu() override { seite_->Kreisseite_Neu(nullptr); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override
    {
        seite_->KommastellenSetzen(n);
        if (aktiv)
            WerteNeuSchreiben(maske);
    }

    // A field of the page was left with a value to calculate from.
    virtual void Rechnen(TNumEdit* sender) = 0;
    // Row 1 to 5 was entered / the NEU button was entered: the highlight.
    virtual void Betreten(int zeile) { (void)zeile; }
    virtual void NeuBetreten() {}
    // The field the reset puts the focus on, and the one when that was the sender.
    virtual TNumEdit* ErstesFeld() const = 0;
    virtual TNumEdit* ZweitesFeld() const = 0;
    // A refused key (Enter among them) in the area field goes back to the first row.
    virtual bool FlaecheZumAnfang() const { return false; }

protected:
    // The module's fields from its stored values (the active module only).
    virtual void WerteNeuSchreiben(const QString& maske) = 0;
    KreisSeite& seite() const { return *seite_; }

    std::shared_ptr<KreisSeite> seite_;
};
