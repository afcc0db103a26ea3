/*
 * Puts the right triangle on the shared page and turns its solver's outcome into what the user
 * sees. Auswahl makes this module the page's module, sets the orientation and ends with the reset.
 * From then on entering a field leads to Rechnen, which either writes a full result and locks the
 * fields or reports the failure and has the fields concerned emptied.
 */
#include "modules/triangles/rechtwinkligmodul.h"

#include <QPushButton>

#include "modules/gemeinsam.h"
#include "modules/triangles/dreieckfiguren.h"
#include "modules/triangles/modus.h"
#include "modules/triangles/rechtwinklig.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

void RechtwinkligModul::Auswahl()
{
    DreieckSeite& s = seite();
    TForm1& f = s.form();
    // Comes first, because the page's reset and Button_DClick find their module through Aktiv.
    s.Aktivieren(this);
    s.KnoepfeAnlegen();
    f.TitelSetzen(QStringLiteral("Rechtwinkliges Dreieck"));
    s.UmkreisSeiteZeigen();
    s.GammaZeigen(false);
    s.NumEditBeta->setEntertaste(false);
    if (s.z.Dreieck_Auswahl < 1)
        s.z.Dreieck_Auswahl = 1;
    Markiert = 1;
    s.HoehenLabel(QString::fromUtf8("Höhe"), 175);
    // The buttons are new and all enabled: orientation 1.
    s.Button_DClick(1);
    f.AuswahlAbschliessen(ModusRechtwinkligesDreieck);
    s.Dreieckseite_Neu();
}

void RechtwinkligModul::Rechnen(TNumEdit*)
{
    DreieckSeite& s = seite();
    const RDEingabe e{s.NumEditSeiteA->Wert(), s.NumEditSeiteB->Wert(), s.NumEditSeiteC->Wert(),
                      s.NumEditAlpha->Wert(), s.NumEditBeta->Wert()};
    const RDErgebnis ergebnis = RechtwinkligesD_Berechnen(s.z, Berechnet, e);
    // The focus goes last: entering a field runs the solver again, and with c = 3 beside a = 4
    // already emptied it finds a single value and returns Weiter.
    auto fehler = [&](std::initializer_list<TNumEdit*> leeren, TNumEdit* fokus) {
        Fehlermeldung(QString::fromUtf8(RDMeldung(ergebnis)));
        for (TNumEdit* f : leeren)
            f->clear();
        fokus->setFocus();
    };
    switch (ergebnis) {
    case RDErgebnis::Weiter:
        return;
    case RDErgebnis::SeiteCZuKlein:
        fehler({s.NumEditSeiteC}, s.NumEditSeiteC);
        return;
    case RDErgebnis::ZweiWinkel:
        fehler({s.NumEditBeta, s.NumEditAlpha}, s.NumEditAlpha);
        return;
    case RDErgebnis::AlphaZuGross:
        fehler({s.NumEditAlpha}, s.NumEditAlpha);
        return;
    case RDErgebnis::BetaZuGross:
        fehler({s.NumEditBeta}, s.NumEditBeta);
        return;
    case RDErgebnis::Wertebereich:
        s.Achtung_Wertebereich();
        return;
    case RDErgebnis::Berechnet:
        break;
    }
    AlleFelderSperren();
    s.NumEditBeta->setEntertaste(true);
    const DreieckZustand& z = s.z;
    s.NumEditSeiteA->setWert(z.Dreieck_a);
    s.NumEditSeiteB->setWert(z.Dreieck_b);
    s.NumEditSeiteC->setWert(z.Dreieck_c);
    s.NumEditAlpha->setWert(z.Dreieck_Alpha);
    s.NumEditBeta->setWert(z.Dreieck_Beta);
    s.NumEditRDhoehe->setWert(z.Dreieck_Hoehe);
    s.NumEditFlaeche->setWert(z.Dreieck_Flaeche);
    // After AlleFelderSperren, so that the two result fields end up enabled whatever that call did
    // to them.
    s.NumEditRDhoehe->setEnabled(true);
    s.NumEditFlaeche->setEnabled(true);
    // Entering NEU clears the highlight and redraws, which brings up the figure with Berechnet at
    // 1.
    s.ButtonDreiNeu->setFocus();
}

void RechtwinkligModul::Zeichnen(Canvas& c, const Papier* papier)
{
    const DreieckSeite& s = seite();
    RechtwinkligesD_Zeichnen(c, s.figurBreite(), s.figurHoehe(), s.z.Dreieck_Auswahl, Markiert,
                             Berechnet == 1, papier);
}

std::optional<DruckPlan> RechtwinkligModul::Druck() const
{
    return seite().Druckplan(false);
}
