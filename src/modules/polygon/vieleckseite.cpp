/*
 * Builds and drives the regular polygon's page, joining fields, calculation, drawing, coordinate
 * list and print plan. Leaving D, d, the count or the angle runs Check_nBerechnen, which decides
 * on the given quantity and lets n_Berechnen fill the result rows; the count's spin buttons call
 * n_Berechnen directly. The results stay unrounded in zustand_, so a new rounding needs no
 * recalculation. A changed count or angle repaints the drawing, and that repaint also rebuilds the
 * list while the text sub-page is open. seiteAnlegen has to run before the handlers, because the
 * widget pointers are null until then.
 */
#include "modules/polygon/vieleckseite.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>

#include "drawing/paintbox.h"
#include "drawing/schriften.h"
#include "modules/polygon/modus.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"
#include "shell/hilfe.h"
#include "shell/listenbuch.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"
#include "ui/tspinbutton.h"

using namespace Seitenbau;

namespace {
// Has to equal the seite name given at registration: seiteAnlegen fetches the page by it, and the
// calculation, the list and the drawing ask the form with it whether this page is showing.
const QString SeiteName = QStringLiteral("N_Eck");
} // namespace

// The QObject gets no parent, since the registration hands it over in a unique_ptr and a Qt parent
// would delete it a second time.
VieleckSeite::VieleckSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("VieleckSeite"));
}

// Defined here because the header only forward-declares ListenBuch, and destroying the unique_ptr
// buch_ needs the complete class.
VieleckSeite::~VieleckSeite() = default;

void VieleckSeite::Anlegen()
{
    seiteAnlegen();
}

void VieleckSeite::Vorbereiten()
{
    // The drawing's sub-page, the centre at the origin.
    unterseiteZeigen("Grafik", nullptr);
    NumEdit_nXmitte->setText(QStringLiteral("0"));
    NumEdit_nYmitte->setText(QStringLiteral("0"));
}

// Uses the same Figur as the screen; only papier makes the difference. The leading :: is needed
// because the member Paint_nEcke, which takes no arguments, hides the free function.
void VieleckSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    try {
        ::Paint_nEcke(c, Figur(), papier);
    } catch (const std::exception&) {
        Meldungen::Piep();
    }
}

QWidget* VieleckSeite::Memo() const
{
    return Memo1;
}

std::optional<Koordinatenliste> VieleckSeite::Liste() const
{
    // The memo is filled only with the list of liste_; emptied, it shows none.
    if (!ListeGezeigt(Memo1))
        return std::nullopt;
    return liste_;
}

// The plan holds pointers to the page's fields and memo, not copies of their texts, so it must not
// outlive the page.
std::optional<DruckPlan> VieleckSeite::Druck() const
{
    // Taken once, so that the option's visibility and the explanation beside it cannot disagree.
    const bool mitListe = ListeGezeigt(Memo1);
    DruckPlan p;
    p.labelDruck = "Regelmäßiges N-Eck";
    p.option = "Mit Text Ausdrucken";
    p.optionSichtbar = mitListe;
    p.erklaerung = mitListe
                       ? "Wenn Sie zur Grafik auch den Text zum N-Eck ausdrucken wollen, müßen Sie diese "
                         "Option einschalten."
                       : "Wenn Sie auch den Text zum N-Eck ausdrucken wollen, müßen Sie nach einer "
                         "berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).";
    p.routine = "N_ECKDrucken";
    // The last two rows share the height 85: the angle and the count stand side by side, each 37
    // wide, the count with its own left edge at 153.
    p.zeilen = {
        {.zeile = {.label = "Duchmesser D", .labelX = 139, .oben = 10}, .feld = Num_nDurchmesser},
        {.zeile = {.label = "d oder Schlüsselweite", .labelX = 135, .oben = 25}, .feld = Num_nInnkreis},
        {.zeile = {.label = "Winkel Alpha", .labelX = 140, .oben = 40}, .feld = Num_nAlpha},
        {.zeile = {.label = "Sehnenlänge S", .labelX = 140, .oben = 55}, .feld = Num_nSehne},
        {.zeile = {.label = "Fläche A", .labelX = 143, .oben = 70}, .feld = Num_nFlaeche},
        {.zeile = {.label = "Winkel Chi", .labelX = 115, .oben = 85, .breite = 37}, .feld = Num_nChi},
        {.zeile = {.label = "Anzahl der Ecken",
                   .labelX = 156,
                   .oben = 85,
                   .links = 153,
                   .breite = 37,
                   .wertEinzug = 16},
         .feld = Num_nAnzahl},
    };
    p.liste = DruckListe::MitOption;
    p.memo = Memo1;
    return p;
}

// Siblings created later lie over earlier ones, so the frames are made before the labels and
// fields they enclose. The handlers capture this and therefore need the page object to live as
// long as they can be called.
void VieleckSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    SetzeHilfeKontext(s, HilfeKontextVon(ModusVieleck));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont times = SeitenSchrift("Times New Roman", 13);
    const QFont timesFett = SeitenSchrift("Times New Roman", 13, true);

    // The frames of the angle and the count, under their labels and fields.
    Rahmen(s, {.name = "Bevel5", .x = 406, .y = 248, .w = 203, .h = 41, .erhaben = true});
    Rahmen(s, {.name = "Bevel4", .x = 406, .y = 296, .w = 203, .h = 41, .erhaben = true});

    // Each row ties its field to a double in zustand_ through gespeichert. These addresses stay
    // valid because zustand_ is a member and a QObject cannot be copied or moved. The rows stand
    // 48 apart (labels at 8, 56, 104, 152, 200), each field 16 below its label.
    zeilen_.Anlegen(s,
                    {
                        {.feld = "Num_nDurchmesser",
                         .ziel = &Num_nDurchmesser,
                         .labelName = "Label1",
                         .label = "Durchmesser D",
                         .labelX = 466,
                         .labelY = 8,
                         .x = 405,
                         .y = 24,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Eck_D,
                         .rahmen = {.name = "Bevel1", .x = 398, .y = 8, .w = 218, .h = 41}},
                        {.feld = "Num_nInnkreis",
                         .ziel = &Num_nInnkreis,
                         .labelName = "Label10",
                         .label = "d  oder Schlüsselweite",
                         .labelX = 450,
                         .labelY = 56,
                         .x = 405,
                         .y = 72,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Eck_d,
                         .rahmen = {.name = "Bevel10", .x = 398, .y = 56, .w = 218, .h = 41}},
                        {.feld = "Num_nAlpha",
                         .ziel = &Num_nAlpha,
                         .labelName = "Label8",
                         .label = "Winkel Alpha",
                         .labelX = 470,
                         .labelY = 104,
                         .x = 405,
                         .y = 120,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Eck_Alpha,
                         .ergebnis = true,
                         .rahmen = {.name = "Bevel8", .x = 398, .y = 104, .w = 218, .h = 41}},
                        {.feld = "Num_nSehne",
                         .ziel = &Num_nSehne,
                         .labelName = "Label9",
                         .label = "Sehnenlänge S",
                         .labelX = 468,
                         .labelY = 152,
                         .x = 405,
                         .y = 168,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Eck_Sehne,
                         .ergebnis = true,
                         .rahmen = {.name = "Bevel9", .x = 398, .y = 152, .w = 218, .h = 41}},
                        {.feld = "Num_nFlaeche",
                         .ziel = &Num_nFlaeche,
                         .labelName = "Label11",
                         .label = "Fläche A",
                         .labelX = 483,
                         .labelY = 200,
                         .x = 405,
                         .y = 216,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Eck_Flaeche,
                         .ergebnis = true,
                         .rahmen = {.name = "Bevel11", .x = 398, .y = 200, .w = 218, .h = 41}},
                    },
                    feldSchrift);
    // The calculation waits until the field is left. Run on each keystroke, a 1 typed on the way
    // to 100 would already be calculated and the fields locked.
    Num_nDurchmesser->OnExit = [this] { Check_nBerechnen(); };
    Num_nInnkreis->OnExit = [this] { Check_nBerechnen(); };

    // The angle of the first corner.
    Num_nChi = Feld(s,
                    {.feld = "Num_nChi",
                     .x = 504,
                     .y = 255,
                     .w = 85,
                     .h = 26,
                     .maxLaenge = 8,
                     .stellen = 2,
                     .minus = true},
                    timesFett);
    // The right margin of 20 keeps the digits clear of the spin button: the field ends at 504 + 85
    // = 589 and the button starts at 569.
    Num_nChi->setTextMargins(0, 0, 20, 0);
    Zweizeilig(s, "Label5", "Winkel Chi von -90 bis 90", 416, 253, 81, 31, times, Num_nChi);
    SpinButton_nChi = Drehknopf(s, "SpinButton_nChi", 569, 256, QStringLiteral("Winkel Chi ändern"));
    Num_nChi->OnChange = [this] { Num_nChiChange(); };
    Num_nChi->OnExit = [this] { Num_nChiExit(); };
    SpinButton_nChi->OnDownClick = [this] { SpinButton_nChiDownClick(); };
    SpinButton_nChi->OnUpClick = [this] { SpinButton_nChiUpClick(); };
    SpinButton_nChi->TastenVon(Num_nChi); // Up and Down in the field step it

    // The count of corners.
    Num_nAnzahl = Feld(s,
                       {.feld = "Num_nAnzahl",
                        .x = 520,
                        .y = 303,
                        .w = 61,
                        .h = 26,
                        .maxLaenge = 3,
                        .stellen = 0,
                        .entertaste = false},
                       timesFett);
    // As with the angle: the field ends at 520 + 61 = 581, the spin button starts at 561.
    Num_nAnzahl->setTextMargins(0, 0, 20, 0);
    LabelAnzahl_N =
        Zweizeilig(s, "LabelAnzahl_N", "Anzahl der Ecken von 3 bis 99", 416, 301, 93, 31, times, Num_nAnzahl);
    SpinButton_nAnzahl =
        Drehknopf(s, "SpinButton_nAnzahl", 561, 304, QStringLiteral("Anzahl der Ecken ändern"));
    Num_nAnzahl->OnChange = [this] { Num_nAnzahlChange(); };
    Num_nAnzahl->OnExit = [this] { Num_nAnzahlExit(); };
    Num_nAnzahl->OnKeyPress = [this](char16_t& k) { Num_nAnzahlKeyPress(k); };
    SpinButton_nAnzahl->OnDownClick = [this] { SpinButton_nAnzahlDownClick(); };
    SpinButton_nAnzahl->OnUpClick = [this] { SpinButton_nAnzahlUpClick(); };
    SpinButton_nAnzahl->TastenVon(Num_nAnzahl);

    // The sub-page book on the left.
    buch_ = std::make_unique<ListenBuch>(
        form_, s,
        ListenBuch::Namen{"NotebookN_Eck", "Koordinaten_nEck", "PaintBox_nGrafik", "Regelmäßiges Vieleck",
                          "Memo1", "Koordinaten der Ecken", "RadioButton2", "RadioButton1",
                          "PaintBox_nKoordi", "Skizze des Vielecks", "Button_nGrafik", "Button_nText",
                          "Button_nX_Y"},
        [this] { Button_nTextClick(); });
    NotebookN_Eck = buch_->Buch;
    NotebookN_Eck->setFont(times);
    PaintBox_nGrafik = buch_->Grafik;
    PaintBox_nGrafik->OnPaint = [this](Canvas& c) { zeichneEcke(c); };
    Memo1 = buch_->Memo;
    // RadioButton2 is the button for Ein and RadioButton1 the one for Aus, against their
    // numbering; Vieleck_Liste numbers the corners when RadioButton2 is checked.
    RadioButton2 = buch_->Ein;
    RadioButton1 = buch_->Aus;
    PaintBox_nKoordi = buch_->Skizze;
    // The sketch is drawn for a fixed 377 by 329, while the polygon takes the box's current size
    // from Figur.
    PaintBox_nKoordi->OnPaint = [](Canvas& c) { ::Paint_nKoordinaten(c, 377, 329); };
    QWidget* koordi = buch_->SkizzenSeite;
    // The centre fields' frames lie over the sketch, under their labels and fields.
    Rahmen(koordi, {.name = "Bevel12", .x = 16, .y = 288, .w = 145, .h = 41})->raise();
    Rahmen(koordi, {.name = "Bevel13", .x = 200, .y = 288, .w = 145, .h = 41})->raise();
    // A minus sign is allowed, as the centre may lie on either side of the origin.
    NumEdit_nXmitte = Feld(
        koordi,
        {.feld = "NumEdit_nXmitte", .x = 24, .y = 304, .w = 129, .h = 22, .maxLaenge = 20, .minus = true},
        timesFett);
    Beschriftung(koordi, "Label12", "Mittlpunkt X-Achse", 34, 284, NumEdit_nXmitte);
    NumEdit_nYmitte = Feld(
        koordi,
        {.feld = "NumEdit_nYmitte", .x = 208, .y = 304, .w = 129, .h = 22, .maxLaenge = 20, .minus = true},
        timesFett);
    Beschriftung(koordi, "Label13", "Mittlpunkt Y-Achse", 219, 284, NumEdit_nYmitte);
}

// --- module frame ---

void VieleckSeite::SpdVieleckClick()
{
    // The buttons come first, since showing a sub-page sets their state and focuses one of them.
    // Vieleck_Neu comes last, so that the focus ends in the field for D.
    form_.LaufzeitKnopf(QStringLiteral("Button_nNeu"), QStringLiteral("&NEU"), 97, 25, 459, 352,
                        [this] { Button_nNeuClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_nGrafik"), QStringLiteral("&Grafik anzeigen"), 113, 33, 264,
                        345, [this] { Button_nGrafikClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_nText"), QStringLiteral("&Text anzeigen"), 113, 33, 136, 345,
                        [this] { Button_nTextClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_nX_Y"), QStringLiteral("&X + Y Einstellen"), 113, 33, 8, 345,
                        [this] { Button_nX_YClick(); });
    Memo1->clear();
    Num_nAnzahl->setKommastellen(0);
    form_.TitelSetzen(QStringLiteral("Regelmäßiges Vieleck"));
    // Replaces the text from seiteAnlegen, which names 99; the limit applied to the count is
    // EckAnzahlMax, 600.
    LabelAnzahl_N->setText(QStringLiteral("Anzahl der Ecken von 3 bis 600"));
    // Only empty fields get a default. Count and angle therefore survive a new choice of the
    // module, and Vieleck_Neu leaves them alone too.
    if (Num_nAnzahl->text().isEmpty())
        Num_nAnzahl->setWert(6);
    if (Num_nChi->text().isEmpty())
        Num_nChi->setText(QStringLiteral("0"));
    Button_nGrafikClick();
    form_.AuswahlAbschliessen(1);
    Vieleck_Neu();
}

// Returns to the input state: D and d empty and writable, the three results empty and disabled.
// The disabled area field is also a signal, as Check_nBerechnen reads it as no result since the
// reset. Eck_DGegeben keeps its old value here, because the first result after a reset fixes it
// anew.
void VieleckSeite::Vieleck_Neu()
{
    AlleFelderFreigeben();
    Memo1->clear();
    zustand_.Eck_D = zustand_.Eck_d = zustand_.Eck_Alpha = zustand_.Eck_Sehne = zustand_.Eck_Flaeche = 0;
    for (TNumEdit* f : {Num_nInnkreis, Num_nDurchmesser}) {
        f->setEnabled(true);
        f->clear();
    }
    for (TNumEdit* f : {Num_nAlpha, Num_nSehne, Num_nFlaeche}) {
        f->setEnabled(false);
        f->clear();
    }
    Num_nDurchmesser->setFocus();
}

void VieleckSeite::Button_nNeuClick()
{
    Vieleck_Neu();
}

// Whether a result is already shown is not stored anywhere; it is read from the enabled state of
// the area field, which Vieleck_Neu clears and n_Berechnen sets.
void VieleckSeite::Check_nBerechnen()
{
    if (!Check_nEntscheiden(Num_nDurchmesser->Wert(), Num_nInnkreis->Wert(), Num_nAnzahl->Wert(),
                            Num_nFlaeche->isEnabled(), zustand_))
        return;
    n_Berechnen();
    // An open list would still show the old D. The drawing needs no repaint, as Figur contains
    // neither D nor d.
    if (zeigtText())
        Button_nTextClick();
}

// The spin buttons of the count come here without a new decision, so Eck_DGegeben keeps the
// quantity chosen before. If D was given and the count steps from 6 to 7, D stays the base and the
// other values follow it.
void VieleckSeite::n_Berechnen()
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    VieleckRechnung r;
    try {
        r = ::n_Berechnen(zustand_, Num_nDurchmesser->Wert(), Num_nInnkreis->Wert(), Num_nAnzahl->Wert());
    } catch (const Rechenfehler&) {
        // The fault leaves the previous results in zustand_, which no longer match the fields; the
        // reset clears both.
        Meldungen::Piep();
        Vieleck_Neu();
        return;
    }
    // Enables the field of the quantity that was computed, not of the given one: from D that is d,
    // and the reverse below.
    if (r.zweig == VieleckRechnung::Zweig::AusD)
        Num_nInnkreis->setEnabled(true);
    if (r.zweig == VieleckRechnung::Zweig::AusInnkreis)
        Num_nDurchmesser->setEnabled(true);
    // This happens before gezeigt is looked at, so from here on Check_nBerechnen takes a result as
    // shown even if the calculation ended early.
    if (r.zweig != VieleckRechnung::Zweig::Keiner)
        for (TNumEdit* f : {Num_nAlpha, Num_nSehne, Num_nFlaeche})
            f->setEnabled(true);
    if (!r.gezeigt)
        return;
    Num_nAlpha->setWert(zustand_.Eck_Alpha);
    Num_nSehne->setWert(zustand_.Eck_Sehne);
    Num_nDurchmesser->setWert(zustand_.Eck_D);
    Num_nInnkreis->setWert(zustand_.Eck_d);
    Num_nFlaeche->setWert(zustand_.Eck_Flaeche);
    // The lock lasts until Vieleck_Neu calls AlleFelderFreigeben.
    AlleFelderSperren();
    // The button is made at run time in SpdVieleckClick, hence the test for null.
    if (form_.Modus == ModusVieleck)
        if (QPushButton* neu = form_.Knopf(QStringLiteral("Button_nNeu")))
            neu->setFocus();
}

// --- count and angle ---

void VieleckSeite::Num_nAnzahlChange()
{
    // Corrects the count as it is typed: 2 becomes 3, 700 becomes 600, 45 is left untouched.
    // Should setWert raise the change again, the second pass finds the value within the limits and
    // writes nothing, so there is no loop.
    const long double n = Num_nAnzahl->Wert();
    const long double begrenzt = EckAnzahlBegrenzt(n);
    if (Num_nAnzahl->text().isEmpty() || begrenzt != n)
        Num_nAnzahl->setWert(begrenzt);
    Paint_nEcke();
}

// Typing a count updates the drawing and an open list; the result rows follow only when the field
// is left.
void VieleckSeite::Num_nAnzahlExit()
{
    Check_nBerechnen();
}

// A key other than 0 is left to the field. On 0 the focus goes to D if it is enabled, otherwise to
// d; leaving the count this way runs Num_nAnzahlExit and with it the calculation.
void VieleckSeite::Num_nAnzahlKeyPress(char16_t& key)
{
    if (key != 0)
        return;
    if (Num_nDurchmesser->isEnabled())
        Num_nDurchmesser->setFocus();
    else
        Num_nInnkreis->setFocus();
}

void VieleckSeite::SpinButton_nAnzahlDownClick()
{
    // At the lower limit 3 - 1 = 2 is raised to 3 again, and the calculation repeats with the same
    // count.
    Num_nAnzahl->setWert(EckAnzahlBegrenzt(Num_nAnzahl->Wert() - 1));
    n_Berechnen();
}

void VieleckSeite::SpinButton_nAnzahlUpClick()
{
    // At the upper limit 600 + 1 = 601 falls back to 600.
    Num_nAnzahl->setWert(EckAnzahlBegrenzt(Num_nAnzahl->Wert() + 1));
    n_Berechnen();
}

// Only the empty text is replaced here. The limits wait until the field is left; an angle outside
// them meanwhile draws no polygon on screen.
void VieleckSeite::Num_nChiChange()
{
    if (Num_nChi->text().isEmpty())
        Num_nChi->setText(QStringLiteral("0"));
    Paint_nEcke();
}

// Brings the angle into its range, 95 to 90 and -120 to -90. The angle is no input of the
// calculation, but Check_nBerechnen may also renew an open list, which does depend on it.
void VieleckSeite::Num_nChiExit()
{
    if (Num_nChi->Wert() > EckChiMax)
        Num_nChi->setWert(EckChiMax);
    else if (Num_nChi->Wert() < EckChiMin)
        Num_nChi->setWert(EckChiMin);
    Check_nBerechnen();
}

void VieleckSeite::SpinButton_nChiDownClick()
{
    // Stops at the limit: -89.5 - 1 = -90.5 gives -90. The type is named because Wert is a long
    // double and the limit a double, from which std::max could not deduce one type.
    Num_nChi->setWert(std::max<long double>(Num_nChi->Wert() - 1, EckChiMin));
}

void VieleckSeite::SpinButton_nChiUpClick()
{
    // The counterpart at the top: 89.5 + 1 = 90.5 gives 90. No calculation follows, since
    // n_Berechnen takes no angle.
    Num_nChi->setWert(std::min<long double>(Num_nChi->Wert() + 1, EckChiMax));
}

// --- sub-pages ---

bool VieleckSeite::zeigtText() const
{
    return buch_->ZeigtText();
}

void VieleckSeite::unterseiteZeigen(const char* name, const char* fokusKnopf)
{
    buch_->Zeigen(name, fokusKnopf);
}

// A sub-page's own button gets disabled, so the focus moves to another one: from the drawing to
// Button_nX_Y, from the text to Button_nGrafik, from the sketch to Button_nText.
void VieleckSeite::Button_nGrafikClick()
{
    unterseiteZeigen("Grafik", "Button_nX_Y");
}

void VieleckSeite::Button_nTextClick()
{
    textZeigen(true);
}

void VieleckSeite::textZeigen(bool fokus)
{
    // The list belongs to this module alone; with another one chosen, neither the sub-page nor the
    // memo may change.
    if (form_.Modus != ModusVieleck)
        return;
    unterseiteZeigen("Text", fokus ? "Button_nGrafik" : nullptr);
    if (NumEdit_nXmitte->text().isEmpty())
        NumEdit_nXmitte->setWert(0);
    if (NumEdit_nYmitte->text().isEmpty())
        NumEdit_nYmitte->setWert(0);
    // The corners are computed from D even when d was given, so D must be there first. Until then
    // the memo stays as it is.
    if (Num_nDurchmesser->Wert() > 0)
        Vieleck_Liste();
}

void VieleckSeite::Button_nX_YClick()
{
    unterseiteZeigen("Koordinaten_nEck", "Button_nText");
    Paint_nKoordinaten();
}

void VieleckSeite::Vieleck_Liste()
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    try {
        // A value beyond the range of a double is an overflow, not an infinite coordinate.
        const double n = AlsDouble(Num_nAnzahl->Wert());
        const double chi = AlsDouble(Num_nChi->Wert());
        const double D = AlsDouble(Num_nDurchmesser->Wert());
        const double Xm = AlsDouble(NumEdit_nXmitte->Wert());
        const double Ym = AlsDouble(NumEdit_nYmitte->Wert());
        // The mask shapes only the text lines; the points kept in liste_ stay unrounded.
        const std::string maske = form_.RundungsMaske().toStdString();
        const auto zeilen =
            ::Vieleck_Liste(n, chi, D, Xm, Ym, maske, Dezimaltrenner, RadioButton2->isChecked());
        // No lines means a count outside 3 to 600. Memo and liste_ then both keep their former
        // content and still match each other.
        if (!zeilen.empty()) {
            ListeFuellen(Memo1, zeilen);
            // Built from the same arguments as the lines, so that the points handed out by Liste
            // belong to the text in the memo.
            liste_ = {::Vieleck_Punkte(n, chi, D, Xm, Ym),
                      maske,
                      Dezimaltrenner,
                      Kontur::GeschlossenerZug,
                      0,
                      "Vieleck"};
        }
    } catch (const Rechenfehler&) {
        // A value too large for a point (the list is built in doubles): no list, a beep.
        Memo1->clear();
        // liste_ still holds the former points, but Liste does not hand them out while the memo is
        // empty.
        Meldungen::Piep();
    }
}

// --- drawings ---

EckFigur VieleckSeite::Figur() const
{
    // Without a text the angle stays unset, which the drawing can tell apart from an angle of 0.
    EckFigur f;
    f.anzahl = Num_nAnzahl->Wert();
    if (!Num_nChi->text().isEmpty())
        f.chi = Num_nChi->Wert();
    f.breite = PaintBox_nGrafik->width();
    f.hoehe = PaintBox_nGrafik->height();
    return f;
}

void VieleckSeite::zeichneEcke(Canvas& c)
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    // The list follows every change of n and chi; this rebuild leaves the
    // focus where the user is typing.
    if (zeigtText())
        textZeigen(false);
    // Qt does not support exceptions thrown out of event handling, so a failed drawing ends here
    // with a beep.
    try {
        ::Paint_nEcke(c, Figur(), nullptr);
    } catch (const std::exception&) {
        Meldungen::Piep();
    }
}

void VieleckSeite::Paint_nEcke()
{
    PaintBox_nGrafik->Zeichnen();
}

void VieleckSeite::Paint_nKoordinaten()
{
    PaintBox_nKoordi->Zeichnen();
}

// --- rounding ---

void VieleckSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    zeilen_.Stellen(n);
    for (TNumEdit* f : {NumEdit_nXmitte, NumEdit_nYmitte})
        f->setKommastellen(n);
    // With 8 or more decimals asked for, the angle takes 4: -90.0000 then just fills its 8
    // characters. The mask for the angle below is chosen by the same condition, so decimals and
    // text agree.
    Num_nChi->setKommastellen(n < 8 ? n : 4);

    zeilen_.NeuSchreiben(maske);
    // The angle and the centre have no unrounded value in zustand_, hence nullptr, unlike the rows
    // above with their stored results.
    FeldRunden(Num_nChi, nullptr, n < 8 ? maske : QStringLiteral("0.0000"));
    FeldRunden(NumEdit_nXmitte, nullptr, maske);
    FeldRunden(NumEdit_nYmitte, nullptr, maske);
}
