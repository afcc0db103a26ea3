/*
 * Runs the bolt circle page: it builds the fields, calculates the angle from diameter and count,
 * and shows the circle as a drawing or a coordinate list. Leaving a field or stepping the count
 * leads through Check_GLochkreis to Lochkreis_Berechnen, which stores its result in zustand_ and
 * locks the fields until NEU is pressed. Changes of count or angle repaint the drawing, and
 * painting also rebuilds the list while the text sub-page is shown. liste_ holds the points behind
 * the memo for export and counts only as long as the memo shows a list. seiteAnlegen must run
 * before the other methods, since it sets the widget pointers they use.
 */
#include "modules/boltcircle/lochkreisseite.h"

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
#include "modules/boltcircle/modus.h"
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
// Also the key by which the form finds the page and by which the paint and calculation methods ask
// whether it is showing.
const QString SeiteName = QStringLiteral("Lochkreis");
// The two captions must match the limits that Num_GL_ChiExit takes from LochChiGrenzen.
const QString ChiText = QStringLiteral("Winkel Chi von -90 bis 90");
const QString ChiTextEinLoch = QStringLiteral("Winkel Chi -360 bis 360");
} // namespace

LochkreisSeite::LochkreisSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("LochkreisSeite"));
}

LochkreisSeite::~LochkreisSeite() = default;

void LochkreisSeite::Anlegen()
{
    seiteAnlegen();
}

void LochkreisSeite::Vorbereiten()
{
    // The drawing's sub-page, the centre at the origin.
    unterseiteZeigen("Grafik", nullptr);
    // Written as text, so both centre fields hold a value before the first list is built;
    // textZeigen fills them again if they are emptied later.
    NumEdit_GL_X->setText(QStringLiteral("0"));
    NumEdit_GL_Y->setText(QStringLiteral("0"));
}

void LochkreisSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    zeichneLochkreis(c, papier);
}

QWidget* LochkreisSeite::Memo() const
{
    return Memo_GL;
}

std::optional<Koordinatenliste> LochkreisSeite::Liste() const
{
    // The memo is filled only with the list of liste_; emptied, it shows none.
    if (!ListeGezeigt(Memo_GL))
        return std::nullopt;
    // A copy, so a later rebuild of the list does not change what the caller is saving.
    return liste_;
}

// Describes the printout with pointers to the live fields and the memo, not with their present
// values. Whether a list is shown decides both if the text option is offered and which explanation
// goes with it.
std::optional<DruckPlan> LochkreisSeite::Druck() const
{
    const bool mitListe = ListeGezeigt(Memo_GL);
    DruckPlan p;
    p.labelDruck = "Lochkreis";
    p.option = "Mit Text Ausdrucken";
    p.optionSichtbar = mitListe;
    p.erklaerung = mitListe
                       ? "Wenn Sie zur Grafik auch den Text Lochkreis ausdrucken wollen, müßen Sie diese "
                         "Option einschalten."
                       : "Wenn Sie auch den Text zum Lochkreis ausdrucken wollen, müßen Sie nach einer "
                         "berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).";
    p.routine = "LochkreisDrucken";
    p.zeilen = {
        {.zeile = {.label = "Duchmesser D", .labelX = 139, .oben = 35}, .feld = Num_GL_D},
        {.zeile = {.label = "Winkel Alpha", .labelX = 140, .oben = 50}, .feld = Num_GL_Alpha},
        {.zeile = {.label = "Winkel Chi", .labelX = 115, .oben = 65, .breite = 37}, .feld = Num_GL_Chi},
        {.zeile = {.label = "Anzahl der Löcher",
                   .labelX = 156,
                   .oben = 65,
                   .links = 153,
                   .breite = 37,
                   .wertEinzug = 16},
         .feld = Num_GL_Anzahl},
    };
    p.liste = DruckListe::MitOption;
    p.memo = Memo_GL;
    return p;
}

// Builds the page once, from back to front: a widget made later lies above its earlier siblings,
// so frames come before the labels and fields they surround. Handlers are attached as soon as
// their field exists, although some of them use widgets made further down.
void LochkreisSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    SetzeHilfeKontext(s, HilfeKontextVon(ModusLochkreis));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont times = SeitenSchrift("Times New Roman", 13);
    const QFont timesFett = SeitenSchrift("Times New Roman", 13, true);

    // The frames of the angle and the count, under their labels and fields.
    Rahmen(s, {.name = "Bevel15", .x = 406, .y = 152, .w = 203, .h = 41, .erhaben = true});
    Rahmen(s, {.name = "Bevel_GL_N", .x = 406, .y = 200, .w = 203, .h = 41, .erhaben = true});

    // The rows write the new widgets through the ziel pointers, so Num_GL_D, Num_GL_Alpha and the
    // label and frame of Alpha can be used only after this call. gespeichert ties each field to
    // its value in zustand_.
    zeilen_.Anlegen(s,
                    {
                        {.feld = "Num_GL_D",
                         .ziel = &Num_GL_D,
                         .labelName = "Label15",
                         .label = "Durchmesser D",
                         .labelX = 466,
                         .labelY = 56,
                         .x = 405,
                         .y = 72,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.LK_D,
                         .rahmen = {.name = "Bevel16", .x = 398, .y = 56, .w = 218, .h = 41}},
                        {.feld = "Num_GL_Alpha",
                         .ziel = &Num_GL_Alpha,
                         .labelName = "Label_GL_Alpha",
                         .label = "Winkel Alpha",
                         .labelZiel = &Label_GL_Alpha,
                         .labelX = 470,
                         .labelY = 104,
                         .x = 405,
                         .y = 120,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.LK_Alpha,
                         .ergebnis = true,
                         .rahmen = {.name = "Bevel_GL_Alpha", .x = 398, .y = 104, .w = 218, .h = 41},
                         .rahmenZiel = &Bevel_GL_Alpha},
                    },
                    feldSchrift);
    Num_GL_D->OnExit = [this] { Check_GLochkreis(); };

    Num_GL_Chi = Feld(s,
                      {.feld = "Num_GL_Chi",
                       .x = 504,
                       .y = 159,
                       .w = 93,
                       .h = 27,
                       .maxLaenge = 9,
                       .stellen = 2,
                       .minus = true},
                      feldSchrift);
    // Keeps the digits clear of the spin button inside the field: the field ends at 504 + 93 =
    // 597, and 20 less is 577, the button's left edge.
    Num_GL_Chi->setTextMargins(0, 0, 20, 0);
    Label_GL_14 =
        Zweizeilig(s, "Label_GL_14", "Winkel Chi von -90 bis 90", 416, 157, 81, 31, times, Num_GL_Chi);
    SpinButton_GL_Chi = Drehknopf(s, "SpinButton_GL_Chi", 577, 160, QStringLiteral("Winkel Chi ändern"));
    // Num_GL_ChiChange repaints through PaintBox_Lochkreis, which is assigned further down, so
    // this field must not be given a text before then.
    Num_GL_Chi->OnChange = [this] { Num_GL_ChiChange(); };
    Num_GL_Chi->OnExit = [this] { Num_GL_ChiExit(); };
    SpinButton_GL_Chi->OnDownClick = [this] { SpinButton_GL_ChiDownClick(); };
    SpinButton_GL_Chi->OnUpClick = [this] { SpinButton_GL_ChiUpClick(); };
    SpinButton_GL_Chi->TastenVon(Num_GL_Chi); // Up and Down in the field step it

    Num_GL_Anzahl = Feld(s,
                         {.feld = "Num_GL_Anzahl",
                          .x = 520,
                          .y = 207,
                          .w = 61,
                          .h = 26,
                          .maxLaenge = 3,
                          .stellen = 0,
                          .entertaste = false},
                         SeitenSchrift("System", 19, true));
    // Same margin for the count: 520 + 61 - 20 = 561, where its spin button begins. Move the field
    // and the button together.
    Num_GL_Anzahl->setTextMargins(0, 0, 20, 0);
    Label_GL_Anzahl = Zweizeilig(s, "Label_GL_Anzahl", "Anzahl der Löcher von 3 bis 600", 414, 205, 101, 31,
                                 times, Num_GL_Anzahl);
    SpinButton_GL_Anzahl =
        Drehknopf(s, "SpinButton_GL_Anzahl", 561, 208, QStringLiteral("Anzahl der Löcher ändern"));
    Num_GL_Anzahl->OnChange = [this] { Num_GL_AnzahlChange(); };
    Num_GL_Anzahl->OnExit = [this] { Num_GL_AnzahlExit(); };
    Num_GL_Anzahl->OnKeyPress = [this](char16_t& k) { Num_GL_AnzahlKeyPress(k); };
    SpinButton_GL_Anzahl->OnDownClick = [this] { SpinButton_GL_AnzahlDownClick(); };
    SpinButton_GL_Anzahl->OnUpClick = [this] { SpinButton_GL_AnzahlUpClick(); };
    SpinButton_GL_Anzahl->TastenVon(Num_GL_Anzahl);

    // The names go in by position, so their order must follow ListenBuch::Namen. The pointers
    // taken from buch_ below are shortcuts for the rest of the class.
    buch_ = std::make_unique<ListenBuch>(
        form_, s,
        ListenBuch::Namen{"Notebook_Lochkreis", "Koordinaten_GL", "PaintBox_Lochkreis", "Lochkreis",
                          "Memo_GL", "Koordinaten der Löcher", "RadioBut_GL_Ein", "RadioBut_GL_Aus",
                          "PaintBox_GL_XY", "Skizze des Lochkreises", "Button_GL_Grafik", "Button_GL_Text",
                          "ButtonXY_GL_Lochkreis"},
        [this] { Button_GL_TextClick(); });
    Notebook_Lochkreis = buch_->Buch;
    PaintBox_Lochkreis = buch_->Grafik;
    // A null paper means the screen. The check keeps a repaint of the hidden page from drawing and
    // from rebuilding the list.
    PaintBox_Lochkreis->OnPaint = [this](Canvas& c) {
        if (form_.ZeigtSeite(SeiteName))
            zeichneLochkreis(c, nullptr);
    };
    Memo_GL = buch_->Memo;
    RadioBut_GL_Ein = buch_->Ein;
    RadioBut_GL_Aus = buch_->Aus;
    PaintBox_GL_XY = buch_->Skizze;
    // The leading :: picks the free drawing function; the member of the same name only asks for a
    // repaint.
    PaintBox_GL_XY->OnPaint = [](Canvas& c) { ::Paint_GL_Koordinaten(c, 377, 329); };
    QWidget* koordi = buch_->SkizzenSeite;
    // The centre fields' frames lie over the sketch, under their labels and fields.
    Rahmen(koordi, {.name = "Bevel3", .x = 16, .y = 288, .w = 145, .h = 41})->raise();
    Rahmen(koordi, {.name = "Bevel2", .x = 200, .y = 288, .w = 145, .h = 41})->raise();
    NumEdit_GL_X =
        Feld(koordi,
             {.feld = "NumEdit_GL_X", .x = 24, .y = 304, .w = 129, .h = 22, .maxLaenge = 20, .minus = true},
             timesFett);
    Beschriftung(koordi, "Label3", "Mittlpunkt X-Achse", 34, 284, NumEdit_GL_X);
    NumEdit_GL_Y =
        Feld(koordi,
             {.feld = "NumEdit_GL_Y", .x = 208, .y = 304, .w = 129, .h = 22, .maxLaenge = 20, .minus = true},
             timesFett);
    Beschriftung(koordi, "Label2", "Mittlpunkt Y-Achse", 219, 284, NumEdit_GL_Y);
}

// --- module frame ---

void LochkreisSeite::SpeedLochkreisClick()
{
    // Undoes what a single hole may have left behind: Num_GL_AnzahlChange hides Alpha and changes
    // the angle's caption for a count of 1.
    alphaZeigen(true);
    SpinButton_GL_Anzahl->setVisible(true);
    Label_GL_14->setText(ChiText);
    form_.LaufzeitKnopf(QStringLiteral("Button_GL_Neu"), QStringLiteral("&NEU"), 97, 33, 459, 280,
                        [this] { Button_GL_NeuClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_GL_Grafik"), QStringLiteral("&Grafik anzeigen"), 113, 33, 264,
                        348, [this] { Button_GL_GrafikClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_GL_Text"), QStringLiteral("&Text anzeigen"), 113, 33, 136, 348,
                        [this] { Button_GL_TextClick(); });
    form_.LaufzeitKnopf(QStringLiteral("ButtonXY_GL_Lochkreis"), QStringLiteral("&X + Y Einstellen"), 113, 33,
                        8, 348, [this] { ButtonXY_GL_LochkreisClick(); });
    form_.TitelSetzen(QStringLiteral("Lochkreis"));
    // An emptied memo also makes Liste() return nothing, so the list of an earlier visit can no
    // longer be saved.
    Memo_GL->clear();
    Num_GL_Anzahl->setKommastellen(0);
    Label_GL_Anzahl->setText(QStringLiteral("Anzahl der Löcher von 1 bis 600"));
    // A single hole is never kept across a module change.
    if (Num_GL_Anzahl->text().isEmpty() || Num_GL_Anzahl->Wert() == 1)
        Num_GL_Anzahl->setWert(6);
    // Fills only an empty field; an angle entered earlier survives the module change.
    if (Num_GL_Chi->text().isEmpty())
        Num_GL_Chi->setText(QStringLiteral("30"));
    Button_GL_GrafikClick();
    form_.AuswahlAbschliessen(2);
    // Comes last so that the focus ends in the diameter field, after the sub-page change has put
    // it on a button.
    Button_GL_NeuClick();
}

// Starts a new entry: diameter, result and list go, while count, angle and centre stay for the
// next circle. zustand_ is not touched here.
void LochkreisSeite::Button_GL_NeuClick()
{
    // Lifts the lock that Lochkreis_Berechnen sets after a result; without it no new diameter
    // could be entered.
    AlleFelderFreigeben();
    Memo_GL->clear();
    Num_GL_D->clear();
    // Stays disabled until a calculation has taken the diameter.
    Num_GL_Alpha->setEnabled(false);
    Num_GL_Alpha->clear();
    Num_GL_D->setFocus();
}

// Common entry for the exits of the fields and the steps of the count. If the decision says no,
// the old result and list stay as they are.
void LochkreisSeite::Check_GLochkreis()
{
    if (!Check_GLochkreisEntscheiden(Num_GL_D->Wert(), Num_GL_Anzahl->Wert()))
        return;
    Lochkreis_Berechnen();
    // While the drawing is shown the list is not built here; Button_GL_TextClick does that when
    // the text is asked for.
    if (zeigtText())
        Button_GL_TextClick();
}

void LochkreisSeite::Lochkreis_Berechnen()
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    LochkreisRechnung r;
    // On a fault the calculation leaves zustand_ unchanged, so returning after the beep keeps
    // field and stored value in agreement.
    try {
        r = ::Lochkreis_Berechnen(zustand_, Num_GL_D->Wert(), Num_GL_Anzahl->Wert());
    } catch (const Rechenfehler&) {
        Meldungen::Piep();
        return;
    }
    // The two flags are separate: the diameter can have been taken without an angle to show, and
    // the field is then enabled but not rewritten.
    if (r.DUebernommen)
        Num_GL_Alpha->setEnabled(true);
    if (!r.gezeigt)
        return;
    Num_GL_Alpha->setWert(zustand_.LK_Alpha);
    // The focus moves to the NEU button before the fields are locked, so the keyboard is already
    // on the way out: Button_GL_NeuClick unlocks them.
    if (form_.Modus == ModusLochkreis) {
        FokusAuf(form_, "Button_GL_Neu");
        AlleFelderSperren();
    }
}

// --- count and angle ---

void LochkreisSeite::alphaZeigen(bool sichtbar)
{
    Num_GL_Alpha->setVisible(sichtbar);
    Bevel_GL_Alpha->setVisible(sichtbar);
    Label_GL_Alpha->setVisible(sichtbar);
}

// Brings the count into its limits while it is being typed: 0 becomes 1 and 700 becomes 600. It
// then fits caption, Alpha and angle to the count, and repaints last so that the drawing sees the
// corrected values.
void LochkreisSeite::Num_GL_AnzahlChange()
{
    if (Num_GL_Anzahl->text().isEmpty() || Num_GL_Anzahl->Wert() < LochAnzahlMin)
        Num_GL_Anzahl->setText(QStringLiteral("1"));
    else if (Num_GL_Anzahl->Wert() > LochAnzahlMax)
        Num_GL_Anzahl->setWert(LochAnzahlMax);
    // A single hole has no neighbour to measure an angle to, so Alpha is hidden and the wider
    // range of Chi applies.
    if (std::trunc(Num_GL_Anzahl->Wert()) == 1) {
        alphaZeigen(false);
        Label_GL_14->setText(ChiTextEinLoch);
    } else {
        alphaZeigen(true);
        Label_GL_14->setText(ChiText);
        // Going from one hole to several narrows the range, so a Chi of 200 becomes 90 at once.
        // The limits stand here as plain numbers and must change together with LochChiGrenzen and
        // ChiText.
        if (Num_GL_Chi->Wert() < -90)
            Num_GL_Chi->setWert(-90);
        else if (Num_GL_Chi->Wert() > 90)
            Num_GL_Chi->setWert(90);
    }
    Paint_Lochkreis();
}

void LochkreisSeite::Num_GL_AnzahlExit()
{
    Check_GLochkreis();
}

void LochkreisSeite::Num_GL_AnzahlKeyPress(char16_t& key)
{
    if (key == 0)
        Num_GL_D->setFocus();
}

void LochkreisSeite::SpinButton_GL_AnzahlDownClick()
{
    // Limited before it is written: at 1 the step gives 0 and is put back to 1.
    Num_GL_Anzahl->setWert(LochAnzahlBegrenzt(Num_GL_Anzahl->Wert() - 1));
    // Stepping does not leave the field, so no exit handler would start the calculation.
    Check_GLochkreis();
}

void LochkreisSeite::SpinButton_GL_AnzahlUpClick()
{
    // At 600 the step gives 601 and is put back to 600.
    Num_GL_Anzahl->setWert(LochAnzahlBegrenzt(Num_GL_Anzahl->Wert() + 1));
    Check_GLochkreis();
}

// Replaces an empty field by 0 but does not check the limits; those wait for the exit, so a number
// can be typed digit by digit.
void LochkreisSeite::Num_GL_ChiChange()
{
    if (Num_GL_Chi->text().isEmpty())
        Num_GL_Chi->setText(QStringLiteral("0"));
    Paint_Lochkreis();
}

void LochkreisSeite::Num_GL_ChiExit()
{
    // The limits depend on the count: 120 becomes 90 with six holes but stays 120 with a single
    // one.
    const Grenzen g = LochChiGrenzen(Num_GL_Anzahl->Wert());
    if (Num_GL_Chi->Wert() < g.unten)
        Num_GL_Chi->setWert(g.unten);
    else if (Num_GL_Chi->Wert() > g.oben)
        Num_GL_Chi->setWert(g.oben);
    Check_GLochkreis();
}

void LochkreisSeite::SpinButton_GL_ChiDownClick()
{
    const Grenzen g = LochChiGrenzen(Num_GL_Anzahl->Wert());
    // Whole steps, stopped at the limit: -89.5 goes to -90, not to -90.5. No calculation follows,
    // because Lochkreis_Berechnen takes only diameter and count.
    Num_GL_Chi->setWert(std::max<long double>(Num_GL_Chi->Wert() - 1, g.unten));
}

void LochkreisSeite::SpinButton_GL_ChiUpClick()
{
    const Grenzen g = LochChiGrenzen(Num_GL_Anzahl->Wert());
    // The mirror image of the step down: 89.5 goes to 90.
    Num_GL_Chi->setWert(std::min<long double>(Num_GL_Chi->Wert() + 1, g.oben));
}

// --- sub-pages ---

bool LochkreisSeite::zeigtText() const
{
    return buch_->ZeigtText();
}

// A null fokusKnopf leaves the focus where it is, which Vorbereiten and the rebuild during
// painting rely on.
void LochkreisSeite::unterseiteZeigen(const char* name, const char* fokusKnopf)
{
    buch_->Zeigen(name, fokusKnopf);
}

void LochkreisSeite::Button_GL_GrafikClick()
{
    unterseiteZeigen("Grafik", "ButtonXY_GL_Lochkreis");
}

void LochkreisSeite::Button_GL_TextClick()
{
    textZeigen(true);
}

void LochkreisSeite::textZeigen(bool fokus)
{
    // fokus is true for the button and false for the rebuild from zeichneLochkreis; moving the
    // focus there would take it from the field being typed in.
    unterseiteZeigen("Text", fokus ? "Button_GL_Grafik" : nullptr);
    // An empty centre counts as the origin, and the field shows the 0 that the list uses.
    if (NumEdit_GL_X->text().isEmpty())
        NumEdit_GL_X->setWert(0);
    if (NumEdit_GL_Y->text().isEmpty())
        NumEdit_GL_Y->setWert(0);
    // Without a diameter the memo keeps its present content.
    if (Num_GL_D->Wert() > 0)
        Lochkreis_Liste();
}

void LochkreisSeite::ButtonXY_GL_LochkreisClick()
{
    unterseiteZeigen("Koordinaten_GL", "Button_GL_Text");
    Paint_GL_Koordinaten();
}

// Reads the fields once and builds the memo's lines and the export points from the same local
// values, so a saved file matches the list on screen.
void LochkreisSeite::Lochkreis_Liste()
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    try {
        // A value beyond the range of a double is an overflow, not an infinite coordinate.
        const double n = AlsDouble(Num_GL_Anzahl->Wert());
        const double chi = AlsDouble(Num_GL_Chi->Wert());
        const double D = AlsDouble(Num_GL_D->Wert());
        const double Xm = AlsDouble(NumEdit_GL_X->Wert());
        const double Ym = AlsDouble(NumEdit_GL_Y->Wert());
        // The mask and Dezimaltrenner go into the lines and into liste_ alike; an export formats
        // its numbers as shown here.
        const std::string maske = form_.RundungsMaske().toStdString();
        const auto zeilen =
            ::Lochkreis_Liste(n, chi, D, Xm, Ym, maske, Dezimaltrenner, RadioBut_GL_Ein->isChecked());
        // No lines come back for a count outside 1 to 600; memo and liste_ then both keep the
        // previous list.
        if (!zeilen.empty()) {
            ListeFuellen(Memo_GL, zeilen);
            // Set after the memo is filled. Should the points throw, the handler empties the memo,
            // and Liste() no longer offers the older liste_.
            liste_ = {::Lochkreis_Punkte(n, chi, D, Xm, Ym), maske,      Dezimaltrenner, Kontur::Bohrungen,
                      LochDurchmesserDerZeichnung(D),        "Lochkreis"};
        }
    } catch (const Rechenfehler&) {
        // A value too large for a point (the list is built in doubles): no list, a beep.
        Memo_GL->clear();
        Meldungen::Piep();
    }
}

// --- drawings ---

LochFigur LochkreisSeite::Figur() const
{
    // The diameter is left out because the figure is drawn at a fixed size; count, angle and the
    // box decide the picture.
    LochFigur f;
    f.anzahl = Num_GL_Anzahl->Wert();
    f.chi = Num_GL_Chi->Wert();
    f.breite = PaintBox_Lochkreis->width();
    f.hoehe = PaintBox_Lochkreis->height();
    return f;
}

void LochkreisSeite::zeichneLochkreis(Canvas& c, const Papier* papier)
{
    // The list follows every change of n and chi, on screen and while printing;
    // this rebuild leaves the focus where the user is typing.
    if (zeigtText())
        textZeigen(false);
    // This runs inside painting, so an exception ends here with a beep and does not pass through
    // the paint event.
    try {
        ::Paint_Lochkreis(c, Figur(), papier);
    } catch (const std::exception&) {
        Meldungen::Piep();
    }
}

void LochkreisSeite::Paint_Lochkreis()
{
    // Ends in the OnPaint handler set in seiteAnlegen, and so in zeichneLochkreis, which also
    // refreshes a visible list.
    PaintBox_Lochkreis->Zeichnen();
}

void LochkreisSeite::Paint_GL_Koordinaten()
{
    PaintBox_GL_XY->Zeichnen();
}

// --- rounding ---

void LochkreisSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    // The number of decimals is set on the fields first; the contents are rewritten with the mask
    // afterwards.
    zeilen_.Stellen(n);
    for (TNumEdit* f : {NumEdit_GL_X, NumEdit_GL_Y})
        f->setKommastellen(n);
    // Chi follows the rounding up to 7 decimals and falls back to 4 from 8 on: n = 3 gives 3, n =
    // 8 gives 4. The mask chosen for it below must use the same condition.
    Num_GL_Chi->setKommastellen(n < 8 ? n : 4);

    zeilen_.NeuSchreiben(maske);
    FeldRunden(Num_GL_Chi, nullptr, n < 8 ? maske : QStringLiteral("0.0000"));
    FeldRunden(NumEdit_GL_X, nullptr, maske);
    FeldRunden(NumEdit_GL_Y, nullptr, maske);
}
