/*
 * Puts the annulus on the shared plane-figure page: selection hides rows 1 and 5 and relabels rows
 * 2 and 3, so the field named Umfang holds the inner diameter here. When a field is left, the page
 * calls Rechnen, which passes all three field values to Ring_Berechnen and then shows the result,
 * clears fields or resets, as the outcome demands. Stored values and highlight marks live in the
 * page's state z, which drawing and re-rounding read back.
 */
#include "modules/planefigures/kreisringmodul.h"

#include <QPushButton>

#include "modules/gemeinsam.h"
#include "modules/planefigures/kreisfiguren.h"
#include "modules/planefigures/kreisrechner.h"
#include "modules/planefigures/modus.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

void KreisringModul::Auswahl()
{
    KreisSeite& s = seite();
    s.Aktivieren(this);
    s.form().TitelSetzen(QStringLiteral("Kreisring"));
    s.zeilenZeigen(false);
    s.NumEdit_Kreis_D->clear();
    s.NumEdit_Kreis_Umfang->clear();
    s.NumEdit_Kreis_Flaeche->clear();
    s.Kreisseite_Neu(nullptr);
    s.neuKnopf("Button_Kreis_Neu", 280);
    s.labelsSetzen(QString::fromUtf8("Außendurchmesser D"), 429, QStringLiteral("Innendurchmesser d"), 431);
    // The area field is shared by the figures. With its Enter key off, Enter arrives as a refused
    // key, which the page turns into a jump back to D.
    s.NumEdit_Kreis_Flaeche->setEntertaste(false);
    s.form().AuswahlAbschliessen(ModusKreisring);
    s.NumEdit_Kreis_D->setFocus();
}

void KreisringModul::Rechnen(TNumEdit* sender)
{
    KreisSeite& s = seite();
    if (sender != s.NumEdit_Kreis_D && sender != s.NumEdit_Kreis_Umfang && sender != s.NumEdit_Kreis_Flaeche)
        return;
    RingZustand& r = s.z.ring;
    const RingAusgang aus = Ring_Berechnen(r, Berechnet, s.NumEdit_Kreis_D->Wert(),
                                           s.NumEdit_Kreis_Umfang->Wert(), s.NumEdit_Kreis_Flaeche->Wert());
    switch (aus.art) {
    case RingErgebnis::Weiter:
        break;
    // The solver has already dropped d and A from its state, and the two fields follow. With D =
    // 50 and d = 60, the 50 stays and a new d is asked for.
    case RingErgebnis::InnenZuGross:
        Fehlermeldung(QString::fromUtf8(TextInnenZuGross));
        s.NumEdit_Kreis_Umfang->clear();
        s.NumEdit_Kreis_Flaeche->clear();
        s.NumEdit_Kreis_Umfang->setFocus();
        break;
    // Only the field the solver filled is written, so the user's own entries keep their text: D =
    // 10 and d = 6 give an area of about 50.27, and just the area field changes.
    case RingErgebnis::Berechnet:
        if (aus.zeigeA)
            KreisSeite::ErgebnisZeigen(s.NumEdit_Kreis_Flaeche, r.Ring_Flaeche);
        if (aus.zeiged)
            KreisSeite::ErgebnisZeigen(s.NumEdit_Kreis_Umfang, r.Ring_d);
        if (aus.zeigeD)
            KreisSeite::ErgebnisZeigen(s.NumEdit_Kreis_D, r.Ring_D);
        AlleFelderSperren();
        if (QPushButton* neu = s.NeuKnopf())
            neu->setFocus();
        break;
    case RingErgebnis::WertFalsch:
        s.Achtung_WertFalsch(sender);
        break;
    }
}

void KreisringModul::Betreten(int zeile)
{
    // Row 2 the outer diameter, row 3 the inner one, row 4 both: the ring's area.
    if (zeile < 2 || zeile > 4)
        return;
    KreisseiteZustand& z = seite().z;
    z.Ring_MarkeAussen = zeile != 3 ? 1 : 0;
    z.Ring_MarkeInnen = zeile != 2 ? 1 : 0;
    seite().zeichnen();
}

void KreisringModul::NeuBetreten()
{
    seite().z.Ring_MarkeAussen = 0;
    seite().z.Ring_MarkeInnen = 0;
    seite().zeichnen();
}

void KreisringModul::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper nothing is red.
    const KreisseiteZustand& z = seite().z;
    Ring_Zeichnen(c, seite().figurBreite(), seite().figurHoehe(), !papier && z.Ring_MarkeAussen == 1,
                  !papier && z.Ring_MarkeInnen == 1, papier);
}

// Starts from the unrounded stored values, so showing fewer places and then more again loses no
// digits.
void KreisringModul::WerteNeuSchreiben(const QString& maske)
{
    KreisSeite& s = seite();
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_D, s.z.ring.Ring_D, maske);
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_Umfang, s.z.ring.Ring_d, maske);
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_Flaeche, s.z.ring.Ring_Flaeche, maske);
}

std::optional<DruckPlan> KreisringModul::Druck() const
{
    KreisSeite& s = seite();
    DruckPlan p;
    p.labelDruck = "Kreisring";
    p.routine = "KreisringDrucken";
    // The row for d prints NumEdit_Kreis_Umfang, the same reuse of the field as on the screen.
    p.zeilen = {
        {.zeile = {.label = "Außenduchmesser D", .labelX = 135, .oben = 30}, .feld = s.NumEdit_Kreis_D},
        {.zeile = {.label = "Innenduchmesser d", .labelX = 135, .oben = 45}, .feld = s.NumEdit_Kreis_Umfang},
        {.zeile = {.label = "Fläche", .labelX = 145, .oben = 60}, .feld = s.NumEdit_Kreis_Flaeche},
    };
    return p;
}
