/*
 * Runs the circle on the page it shares with the other plane figures. Auswahl takes the page over
 * and empties the fields; Rechnen then takes the one field it is given, derives the other two
 * quantities and keeps all three in the page's state. WerteNeuSchreiben later writes the fields
 * again from that state, while Druck refers to the fields.
 */
#include "modules/planefigures/kreismodul.h"

#include <QPushButton>

#include "modules/gemeinsam.h"
#include "modules/planefigures/kreisfiguren.h"
#include "modules/planefigures/kreisrechner.h"
#include "modules/planefigures/modus.h"
#include "numedit/rechenfehler.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/tnumedit.h"

void KreisModul::Auswahl()
{
    KreisSeite& s = seite();
    s.Aktivieren(this);
    s.form().TitelSetzen(QStringLiteral("Kreis"));
    s.zeilenZeigen(false);
    s.NumEdit_Kreis_D->clear();
    s.NumEdit_Kreis_Umfang->clear();
    s.NumEdit_Kreis_Flaeche->clear();
    s.neuKnopf("Button_Kreis_Neu", 280);
    s.Kreisseite_Neu(nullptr);
    s.labelsSetzen(QStringLiteral("Durchmesser D"), 444, QStringLiteral("Umfang"), 464);
    s.NumEdit_Kreis_Flaeche->setEntertaste(false);
    s.form().AuswahlAbschliessen(ModusKreis);
    s.NumEdit_Kreis_D->setFocus();
}

void KreisModul::Rechnen(TNumEdit* sender)
{
    KreisSeite& s = seite();
    // Other senders are dropped here, so the last branch of the choice below can only mean the
    // area.
    if (sender != s.NumEdit_Kreis_D && sender != s.NumEdit_Kreis_Umfang && sender != s.NumEdit_Kreis_Flaeche)
        return;
    const KreisGegeben gegeben = sender == s.NumEdit_Kreis_D        ? KreisGegeben::D
                                 : sender == s.NumEdit_Kreis_Umfang ? KreisGegeben::Umfang
                                                                    : KreisGegeben::Flaeche;
    KreisZustand& k = s.z.kreis;
    try {
        // Calculates on a copy and stores it at the end, so after a Rechenfehler the state, the
        // other fields and Berechnet are as before. A diameter of 100 gives a circumference of
        // 314.159 and an area of 7853.98.
        Kreis_Berechnen(k, gegeben, sender->Wert());
    } catch (const Rechenfehler&) {
        s.Achtung_WertFalsch(sender);
        return;
    }
    // Only a calculation from the diameter locks the fields.
    if (gegeben == KreisGegeben::D)
        AlleFelderSperren();
    // The field the value came from is left out, so the entry stays as typed.
    if (gegeben != KreisGegeben::D)
        s.NumEdit_Kreis_D->setWert(k.Kreis_D);
    if (gegeben != KreisGegeben::Umfang)
        s.NumEdit_Kreis_Umfang->setWert(k.Kreis_Umfang);
    if (gegeben != KreisGegeben::Flaeche)
        s.NumEdit_Kreis_Flaeche->setWert(k.Kreis_Flaeche);
    if (QPushButton* neu = s.NeuKnopf())
        neu->setFocus();
    Berechnet = 1;
}

void KreisModul::Zeichnen(Canvas& c, const Papier* papier)
{
    Kreis_Zeichnen(c, seite().figurBreite(), seite().figurHoehe(), papier);
}

void KreisModul::WerteNeuSchreiben(const QString& maske)
{
    KreisSeite& s = seite();
    // The values come from the state, not from the rounded text, so changing the mask back and
    // forth does not add up rounding errors.
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_D, s.z.kreis.Kreis_D, maske);
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_Umfang, s.z.kreis.Kreis_Umfang, maske);
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_Flaeche, s.z.kreis.Kreis_Flaeche, maske);
}

std::optional<DruckPlan> KreisModul::Druck() const
{
    KreisSeite& s = seite();
    DruckPlan p;
    p.labelDruck = "Kreis";
    p.routine = "KreisDrucken";
    // The rows point to the page's fields, so the plan is usable only while the page exists.
    p.zeilen = {
        {.zeile = {.label = "Duchmesser D", .labelX = 139, .oben = 30}, .feld = s.NumEdit_Kreis_D},
        {.zeile = {.label = "Umfang", .labelX = 145, .oben = 45}, .feld = s.NumEdit_Kreis_Umfang},
        {.zeile = {.label = "Fläche A", .labelX = 143, .oben = 60}, .feld = s.NumEdit_Kreis_Flaeche},
    };
    return p;
}
