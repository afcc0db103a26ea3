/*
 * Connects the solver of the general triangle to the shared triangle page. Entering a field sends
 * the six field values to BeliebigesD_Berechnen, which stores its results in the page's z; the
 * returned kind decides whether the fields are filled and locked or a message is shown and wrong
 * entries are emptied. Berechnet at 1 marks a shown result, and only then is a height written. The
 * height buttons carry their own state: the disabled one is the selected one.
 */
#include "modules/triangles/beliebigmodul.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "modules/gemeinsam.h"
#include "modules/triangles/beliebig.h"
#include "modules/triangles/dreieckfiguren.h"
#include "modules/triangles/modus.h"
#include "numedit/zahltext.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
// Indexed by button number minus 1, in the order Dreieck_HoeheVon uses: onto b, onto a, onto c.
const char* const Hoehen[3] = {"Höhe B_b", "Höhe A_a", "Höhe C_c"};
}

void BeliebigModul::Auswahl()
{
    DreieckSeite& s = seite();
    TForm1& f = s.form();
    s.Aktivieren(this);
    // Has to precede the loops below, which use Knopf(n) without a null check.
    s.KnoepfeAnlegen();
    s.UmkreisSeiteZeigen();
    f.TitelSetzen(QStringLiteral("Beliebiges Dreieck"));
    s.GammaZeigen(true);
    s.NumEditBeta->setEntertaste(true);
    s.NumEditGamma->setEntertaste(false);
    for (int n = 1; n <= 3; ++n)
        s.Knopf(n)->setText(QString::fromUtf8(Hoehen[n - 1]));
    s.HoehenLabel(QString::fromUtf8("Höhen"), 173);
    // A disabled button is clicked again (the buttons being new, there is none).
    for (int n = 1; n <= 3; ++n)
        if (!s.Knopf(n)->isEnabled())
            s.Button_DClick(n);
    f.AuswahlAbschliessen(ModusBeliebigesDreieck);
    s.Dreieckseite_Neu();
}

void BeliebigModul::Rechnen(TNumEdit* sender)
{
    DreieckSeite& s = seite();
    const std::array<long double, 6> werte{s.NumEditSeiteA->Wert(), s.NumEditSeiteB->Wert(),
                                           s.NumEditSeiteC->Wert(), s.NumEditAlpha->Wert(),
                                           s.NumEditBeta->Wert(),   s.NumEditGamma->Wert()};
    // The entered field only steers the focus after an error: with a, b and beta given, entering
    // Gamma moves it on to C instead of back to Gamma.
    const BDErgebnis e = BeliebigesD_Berechnen(s.z, Berechnet, werte, s.FeldNummer(sender));
    switch (e.art) {
    case BDArt::Weiter:
        return;
    case BDArt::Wertebereich:
        s.Achtung_Wertebereich();
        return;
    case BDArt::Berechnet: {
        AlleFelderSperren();
        s.NumEditBeta->setEntertaste(true);
        const DreieckZustand& z = s.z;
        const double werteNeu[6] = {z.Dreieck_a,     z.Dreieck_b,    z.Dreieck_c,
                                    z.Dreieck_Alpha, z.Dreieck_Beta, z.Dreieck_Gamma};
        // The given fields are rewritten too, so the array must keep the order of DreieckFeld.
        for (int i = 0; i < 6; ++i)
            s.Feld(i)->setWert(werteNeu[i]);
        s.NumEditFlaeche->setWert(z.Dreieck_Flaeche);
        s.NumEditRDhoehe->setEnabled(true);
        s.NumEditFlaeche->setEnabled(true);
        // Its enter shows the selected height.
        s.ButtonDreiNeu->setFocus();
        return;
    }
    // Here the text is just the name of the angle to give instead, not a whole sentence as in the
    // default branch.
    case BDArt::KeinDreieck:
        DreieckSeite::Achtung_KeinDreieck(QString::fromUtf8(e.text));
        break;
    default:
        Achtung(QString::fromUtf8(e.text));
        break;
    }
    // The solver has already set these values to 0 in z; left in the fields, they would be read
    // again on the next run.
    for (int feld : e.leeren)
        s.Feld(feld)->clear();
    if (e.fokus >= 0)
        s.Feld(e.fokus)->setFocus();
}

void BeliebigModul::NeuBetreten()
{
    if (Berechnet != 1)
        return;
    DreieckSeite& s = seite();
    QPushButton* d2 = s.Knopf(2);
    QPushButton* d3 = s.Knopf(3);
    if (!d2 || !d3)
        return;
    // NEU entered by a click on it: the click resets the page, so the focus
    // stays on NEU instead of passing on to the next height button.
    const bool fokusWeiter = QGuiApplication::mouseButtons() == Qt::NoButton;
    if (!d2->isEnabled())
        s.Button_DClick(2, fokusWeiter);
    if (!d3->isEnabled())
        s.Button_DClick(3, fokusWeiter);
    // Button 1 is the fallback when neither 2 nor 3 is selected.
    if (d2->isEnabled() && d3->isEnabled())
        s.Button_DClick(1, fokusWeiter);
}

void BeliebigModul::KnopfGewaehlt(int n)
{
    DreieckSeite& s = seite();
    // For a = 3, b = 4, gamma = 90 the solver gives c = 5, and buttons 1 to 3 show 3, 4 and 2.4.
    if (Berechnet == 1)
        s.NumEditRDhoehe->setWert(Dreieck_HoeheVon(s.z, n));
    s.HoehenLabel(QString::fromUtf8(Hoehen[n - 1]), 165);
    // The figure's marks 7 to 9 are the heights, so button 2 gives 8, the height onto a.
    Markiert = static_cast<short>(6 + n);
}

void BeliebigModul::Zeichnen(Canvas& c, const Papier* papier)
{
    const DreieckSeite& s = seite();
    BeliebigesD_Zeichnen(c, s.figurBreite(), s.figurHoehe(), Markiert, papier);
}

void BeliebigModul::WerteNeuSchreiben(const QString& maske)
{
    DreieckModul::WerteNeuSchreiben(maske);
    // The height field shows the height its label names, not the stored height on c.
    DreieckSeite& s = seite();
    for (int n = 1; n <= 3; ++n) {
        QPushButton* b = s.Knopf(n);
        if (Berechnet == 1 && b && !b->isEnabled())
            s.NumEditRDhoehe->setText(
                QString::fromStdString(ZahlAlsText(Dreieck_HoeheVon(s.z, n), maske.toStdString())));
    }
}

std::optional<DruckPlan> BeliebigModul::Druck() const
{
    return seite().Druckplan(true);
}
