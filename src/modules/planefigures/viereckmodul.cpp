/*
 * Serves both the rectangle and the parallelogram on the shared page, with art_ choosing title,
 * labels, solver, failure message and drawing. Rechnen hands all five field values, the stored
 * values and the flag Berechnet to the solver, then turns the outcome into a message, a reset or a
 * locked page showing all rows. The stored values are kept by row and not by quantity, so one
 * state fits both figures.
 */
#include "modules/planefigures/viereckmodul.h"

#include <QPushButton>

#include "modules/gemeinsam.h"
#include "modules/planefigures/kreisfiguren.h"
#include "modules/planefigures/modus.h"
#include "modules/planefigures/viereckrechner.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

void ViereckModul::Auswahl()
{
    const bool rechteck = art_ == Art::Rechteck;
    KreisSeite& s = seite();
    s.Aktivieren(this);
    s.neuKnopf("Button_Rechteck_Neu", 310);
    s.form().TitelSetzen(rechteck ? QStringLiteral("Rechteck") : QStringLiteral("Parallelogramm"));
    s.zeilenZeigen(true);
    // The annulus switches the Enter key off in this shared field. It has to work again here, as
    // another row follows below.
    s.NumEdit_Kreis_Flaeche->setEntertaste(true);
    s.Kreisseite_Neu(nullptr);
    if (rechteck)
        s.labelsSetzen(QStringLiteral("Breite b"), 466, QString::fromUtf8("Eckenmaß e"), 456);
    else
        s.labelsSetzen(QString::fromUtf8("Seitenlänge L1"), 450, QStringLiteral("Breite b"), 465);
    s.form().AuswahlAbschliessen(rechteck ? ModusRechteck : ModusParallelogramm);
    s.NumEditReck_a->setFocus();
}

void ViereckModul::Rechnen(TNumEdit* sender)
{
    KreisSeite& s = seite();
    const bool rechteck = art_ == Art::Rechteck;
    // The values are matched by position, so they must stay in the order of rows 1 to 5.
    const ViereckEingabe e{s.NumEditReck_a->Wert(), s.NumEdit_Kreis_D->Wert(), s.NumEdit_Kreis_Umfang->Wert(),
                           s.NumEdit_Kreis_Flaeche->Wert(), s.NumEditUmfang->Wert()};
    const ViereckAusgang aus =
        rechteck ? Rechteck_Berechnen(s.z.viereck, Berechnet, e) : Raute_Berechnen(s.z.viereck, Berechnet, e);
    // A hint does not end the calculation: it is shown first, and the outcome is still handled
    // below.
    if (aus.hinweis)
        Hinweis(QString::fromUtf8(aus.hinweis));
    // The two failures differ in more than their text: the rectangle's ends with the focus on NEU,
    // the parallelogram's with it in a field.
    auto fehler = [&] {
        if (rechteck)
            s.Achtung_WertFalsch(sender);
        else
            s.Achtung_KeinParallelogramm(sender);
    };
    switch (aus.art) {
    case ViereckErgebnis::Weiter:
        break;
    case ViereckErgebnis::Fehler:
        fehler();
        break;
    case ViereckErgebnis::FehlerGesperrt:
        // The failure resets the page; the rows then end empty and locked until NEU.
        fehler();
        [[fallthrough]];
    case ViereckErgebnis::Berechnet:
        AlleFelderSperren();
        // After a failure the reset has set the stored values to 0, and row 0 keeps any of them
        // from being written out as a computed zero.
        s.alleZeilenZeigen(aus.art == ViereckErgebnis::Berechnet ? aus.zeile : 0);
        if (QPushButton* neu = s.NeuKnopf())
            neu->setFocus();
        break;
    }
}

void ViereckModul::Betreten(int)
{
    // The page has noted the row; the figure shows it red.
    seite().zeichnen();
}

void ViereckModul::NeuBetreten()
{
    // 0 stands for no row, so the redraw shows the figure without red while NEU has the focus.
    seite().z.Viereck_Marke = 0;
    seite().zeichnen();
}

void ViereckModul::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper nothing is red.
    const int marke = papier ? 0 : seite().z.Viereck_Marke;
    if (art_ == Art::Rechteck)
        Rechteck_Zeichnen(c, seite().figurBreite(), seite().figurHoehe(), marke, papier);
    else
        Raute_Zeichnen(c, seite().figurBreite(), seite().figurHoehe(), marke, papier);
}

void ViereckModul::WerteNeuSchreiben(const QString& maske)
{
    KreisSeite& s = seite();
    const ViereckZustand& v = s.z.viereck;
    KreisSeite::NeuSchreiben(s.NumEditReck_a, v.Viereck_L, maske);
    // Wert2 is b for the rectangle and L1 for the parallelogram, and Wert3 is e or b, so no test
    // of art_ is needed here.
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_D, v.Viereck_Wert2, maske);
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_Umfang, v.Viereck_Wert3, maske);
    KreisSeite::NeuSchreiben(s.NumEdit_Kreis_Flaeche, v.Viereck_Flaeche, maske);
    KreisSeite::NeuSchreiben(s.NumEditUmfang, v.Viereck_Umfang, maske);
}

std::optional<DruckPlan> ViereckModul::Druck() const
{
    KreisSeite& s = seite();
    const bool rechteck = art_ == Art::Rechteck;
    DruckPlan p;
    p.labelDruck = rechteck ? "Rechteck" : "Parallelogramm";
    p.routine = rechteck ? "RechteckDrucken" : "RauteDrucken";
    // Only the second and third rows depend on the figure. All five are spaced 15 apart, from 25
    // down to 85.
    p.zeilen = {
        {.zeile = {.label = "Länge L", .labelX = 144, .oben = 25}, .feld = s.NumEditReck_a},
        {.zeile = rechteck ? DruckZeile{.label = "Breite b", .labelX = 144, .oben = 40}
                           : DruckZeile{.label = "Seitenlänge L1", .labelX = 139, .oben = 40},
         .feld = s.NumEdit_Kreis_D},
        {.zeile = rechteck ? DruckZeile{.label = "Eckenmaß e", .labelX = 139, .oben = 55}
                           : DruckZeile{.label = "Breite b", .labelX = 144, .oben = 55},
         .feld = s.NumEdit_Kreis_Umfang},
        {.zeile = {.label = "Fläche", .labelX = 145, .oben = 70}, .feld = s.NumEdit_Kreis_Flaeche},
        {.zeile = {.label = "Umfang", .labelX = 145, .oben = 85}, .feld = s.NumEditUmfang},
    };
    return p;
}
