/*
 * Runs the pipe branch page: it builds the widgets, reads the inputs, shows the results and offers
 * them for export and printing. Leaving a field checks it and ends in Rohrabzweig_Berechnen, which
 * fills zustand_ and the result fields and then refreshes the drawing or the point list, whichever
 * view is on. The current view is kept in no variable of its own; it is read from which command
 * button is disabled. Screen drawing and list work from the fields, the full-size templates from
 * zustand_. seiteAnlegen has to run first, since it sets the widget pointers the other methods
 * use.
 */
#include "modules/pipebranch/rohrabzweigseite.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>

#include "drawing/paintbox.h"
#include "modules/pipebranch/abzweigschablonen.h"
#include "modules/pipebranch/modus.h"
#include "modules/pipebranch/rohrabzweigzeichnung.h"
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
const QString SeiteName = QStringLiteral("Rohrabzweig");
// The drawing view to the sub-page book: a page of NotebookRohrabzweig, not of the book.
const char* const SchablonenAnsicht = "Schablone";
// mm: the longest step along the templates' outlines in the DXF.
constexpr double DxfSchritt = 0.5;

// The messages live at namespace scope because feldVerlassen picks one by address and shows it
// after its switch.
const QString TextDurchmesserZuKlein =
    QStringLiteral("ACHTUNG!\n\rDer Durchmesser  ist zu klein.\n\rEr sollte größer wie "
                   "0,001 sein.\n\rBitte einen neuen Wert eingeben !");
const QString TextZuGross = QStringLiteral(
    "ACHTUNG!\n\rDer Abzweig ist für das Hauptrohr zu groß !\n\rBitte einen neuen Wert eingeben !");
const QString TextBetaAusserhalb = QStringLiteral(
    "ACHTUNG!\n\rDer Winkel Beta muß zwischen 10° und 90° liegen.\n\rBitte einen neuen Wert eingeben !");
const QString TextWandZuDick =
    QStringLiteral("ACHTUNG!\n\rDie Wandstärke t muß kleiner als der halbe Außen-Ø d sein.\n\rBitte einen "
                   "neuen Wert eingeben !");
const QString TextVersatzNegativ =
    QStringLiteral("ACHTUNG!\n\rDer Versatz e darf nicht negativ sein.\n\rBitte einen neuen Wert eingeben !");
const QString TextDurchmesserFehlt =
    QStringLiteral("ACHTUNG!\n\rSie müssen in den Eingabefeldern \n\rHauptrohr Außen-Ø D und Abzweig "
                   "Außen-Ø d \n\reinen Wert eingegeben !");

// A disabled command button means that its view is the one on show. A null pointer counts as not
// disabled, so a button that does not exist yet reports its view as not shown.
bool Gesperrt(const QPushButton* k)
{
    return k && !k->isEnabled();
}

} // namespace

// The QObject base gets no parent, so Qt's object tree does not delete this object; its holder has
// to. No widgets exist after construction, they come with Anlegen.
RohrabzweigSeite::RohrabzweigSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("RohrabzweigSeite"));
}

RohrabzweigSeite::~RohrabzweigSeite() = default;

void RohrabzweigSeite::Anlegen()
{
    seiteAnlegen();
}

// Turns both page books to their input side directly, without going through buch_->Zeigen or the
// command buttons.
void RohrabzweigSeite::Vorbereiten()
{
    NotebookRohrabzweig->setCurrentWidget(eingabe_);
    Notebook_Klein_Rohrabzweig->setCurrentIndex(0);
}

QWidget* RohrabzweigSeite::Memo() const
{
    return Memo_Abzw;
}

void RohrabzweigSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    SetzeHilfeKontext(s, HilfeKontextVon(ModusRohrabzweig));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont times = SeitenSchrift("Times New Roman", 13);

    NotebookRohrabzweig = new QStackedWidget(s);
    NotebookRohrabzweig->setObjectName(QStringLiteral("NotebookRohrabzweig"));
    NotebookRohrabzweig->setGeometry(0, 0, 632, 391);
    NotebookRohrabzweig->setFont(times);
    eingabe_ = Unterseite(NotebookRohrabzweig, "Eingabe_Rohrabzweig");
    grafik_ = Unterseite(NotebookRohrabzweig, "Grafik");

    // The input view: the inputs, the count and the results on the right.
    QWidget* e = eingabe_;
    Rahmen(e, {.name = "Bevel_Abzw_Eingaben", .x = 376, .y = 4, .w = 248, .h = 140});
    Rahmen(e, {.name = "Bevel_Abzw_Teilung", .x = 376, .y = 148, .w = 248, .h = 44, .erhaben = true});
    Rahmen(e, {.name = "Bevel_Abzw_Ergebnisse", .x = 376, .y = 196, .w = 248, .h = 112});
    constexpr int lx = 382, fx = 510, fw = 108, fh = 22;
    // clang-format off
    zeilen_.Anlegen(e, {
        {.feld = "NumEdit_Abzw_D", .ziel = &NumEdit_Abzw_D, .labelName = "Label_Abzw_D", .label = "Hauptrohr Außen-Ø D",
         .labelX = lx, .labelY = 12, .x = fx, .y = 9, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_D},
        {.feld = "NumEdit_Abzw_d", .ziel = &NumEdit_Abzw_d, .labelName = "Label_Abzw_d", .label = "Abzweig Außen-Ø d",
         .labelX = lx, .labelY = 39, .x = fx, .y = 36, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_d},
        // Wall, angle and offset stay writable after a result: leaving one computes anew.
        {.feld = "NumEdit_Abzw_t", .ziel = &NumEdit_Abzw_t, .labelName = "Label_Abzw_t", .label = "Wandstärke t",
         .labelX = lx, .labelY = 66, .x = fx, .y = 63, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_t, .sperre = false},
        {.feld = "NumEdit_Abzw_Beta", .ziel = &NumEdit_Abzw_Beta, .labelName = "Label_Abzw_Beta", .label = "Winkel Beta",
         .labelX = lx, .labelY = 93, .x = fx, .y = 90, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_Beta, .sperre = false},
        {.feld = "NumEdit_Abzw_e", .ziel = &NumEdit_Abzw_e, .labelName = "Label_Abzw_e", .label = "Versatz e",
         .labelX = lx, .labelY = 120, .x = fx, .y = 117, .w = fw, .h = fh, .minus = true, .gespeichert = &zustand_.Abzw_e, .sperre = false},
        {.feld = "NumEdit_Abzw_Umfang", .ziel = &NumEdit_Abzw_Umfang, .labelName = "Label_Abzw_Umfang", .label = "Umfang Abzweig",
         .labelX = lx, .labelY = 204, .x = fx, .y = 201, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_Umfang, .ergebnis = true},
        {.feld = "NumEdit_Abzw_Hoehe", .ziel = &NumEdit_Abzw_Hoehe, .labelName = "Label_Abzw_Hoehe", .label = "Schnitthöhe",
         .labelX = lx, .labelY = 231, .x = fx, .y = 228, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_Hoehe, .ergebnis = true},
        {.feld = "NumEdit_Abzw_LochLaenge", .ziel = &NumEdit_Abzw_LochLaenge, .labelName = "Label_Abzw_LochLaenge", .label = "Lochlänge",
         .labelX = lx, .labelY = 258, .x = fx, .y = 255, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_LochLaenge, .ergebnis = true},
        {.feld = "NumEdit_Abzw_LochBreite", .ziel = &NumEdit_Abzw_LochBreite, .labelName = "Label_Abzw_LochBreite", .label = "Lochbreite",
         .labelX = lx, .labelY = 285, .x = fx, .y = 282, .w = fw, .h = fh, .gespeichert = &zustand_.Abzw_LochBreite, .ergebnis = true},
    }, feldSchrift);
    // clang-format on
    const struct {
        TNumEdit* f;
        AbzwFeld art;
    } eingaben[] = {{NumEdit_Abzw_D, AbzwFeld::D},
                    {NumEdit_Abzw_d, AbzwFeld::d},
                    {NumEdit_Abzw_t, AbzwFeld::t},
                    {NumEdit_Abzw_Beta, AbzwFeld::Beta},
                    {NumEdit_Abzw_e, AbzwFeld::e}};
    // Each handler captures the field's kind by value: the table is a local of this method and is
    // gone by the time a field is entered or left.
    for (const auto& f : eingaben) {
        const AbzwFeld art = f.art;
        f.f->OnExit = [this, art] { feldVerlassen(art); };
        f.f->OnEnter = [this, art] { feldBetreten(art); };
    }

    // The count of points with its spin button.
    NumEdit_Abzw_Teilung = Feld(
        e,
        {.feld = "NumEdit_Abzw_Teilung", .x = 540, .y = 157, .w = 61, .h = 26, .maxLaenge = 3, .stellen = 0},
        SeitenSchrift("Times New Roman", 13, true));
    // The right margin keeps the digits clear of the spin button: the field ends at 540 + 61 = 601
    // and the button starts at 581, which leaves 20 pixels to cover.
    NumEdit_Abzw_Teilung->setTextMargins(0, 0, 20, 0);
    Zweizeilig(e, "Label_Abzw_Teilung", "Anzahl Schnittpunkte von 6 bis 400", 380, 150, 156, 40, times,
               NumEdit_Abzw_Teilung);
    SpinButton_Abzw_Teilung =
        Drehknopf(e, "SpinButton_Abzw_Teilung", 581, 158, QStringLiteral("Anzahl Schnittpunkte ändern"));
    NumEdit_Abzw_Teilung->OnExit = [this] { NumEdit_Abzw_TeilungExit(); };
    SpinButton_Abzw_Teilung->OnUpClick = [this] { SpinButton_Abzw_TeilungUpClick(); };
    SpinButton_Abzw_Teilung->OnDownClick = [this] { SpinButton_Abzw_TeilungDownClick(); };
    SpinButton_Abzw_Teilung->TastenVon(NumEdit_Abzw_Teilung);

    // The small page book on the left: the help sketch and the point list. Its
    // third page, the drawing, is the page "Grafik" of NotebookRohrabzweig.
    buch_ = std::make_unique<ListenBuch>(
        form_, e,
        ListenBuch::Namen{"Notebook_Klein_Rohrabzweig", SchablonenAnsicht, "PaintBoxRohrabzweigSkizze",
                          "Skizze des Rohrabzweigs", "Memo_Abzw", "Punkte der Abzweigschablone",
                          "RadioButton_Abzw_Ein", "RadioButton_Abzw_Aus", nullptr, nullptr,
                          "Button_Grafik_Abzw", "Button_Text_Abzw", "Button_Schablone_Abzw"},
        [this] { Button_Text_AbzwClick(); });
    // From here on the members are second names for widgets that buch_ made, so buch_ has to exist
    // before these lines.
    Notebook_Klein_Rohrabzweig = buch_->Buch;
    Notebook_Klein_Rohrabzweig->setFont(times);
    PaintBoxRohrabzweigSkizze = buch_->Grafik;
    PaintBoxRohrabzweigSkizze->setGeometry(8, 8, AbzwSkizzeBreite, AbzwSkizzeHoehe);
    // The sketch reads hervor_ at the moment it is painted. Whoever changes hervor_ must therefore
    // ask for a repaint, as feldBetreten does.
    PaintBoxRohrabzweigSkizze->OnPaint = [this](Canvas& c) {
        ZeichneHilfeRohrabzweig(c, PaintBoxRohrabzweigSkizze->width(), PaintBoxRohrabzweigSkizze->height(),
                                hervor_, nullptr);
    };
    Memo_Abzw = buch_->Memo;
    RadioButton_Abzw_Ein = buch_->Ein;
    RadioButton_Abzw_Aus = buch_->Aus;

    // The drawing view.
    PaintBoxZeichneRohrabzweig = Malflaeche(grafik_, "PaintBoxZeichneRohrabzweig",
                                            QStringLiteral("Abgewickelter Abzweig und Loch im Hauptrohr"));
    PaintBoxZeichneRohrabzweig->setGeometry(8, 4, 617, 340);
    // Painting goes through the whole recomputation and hands over its canvas. The canvas matters:
    // without one Rohrabzweig_Berechnen would ask this same paint box to draw again instead of
    // drawing.
    PaintBoxZeichneRohrabzweig->OnPaint = [this](Canvas& c) { Rohrabzweig_Berechnen(&c); };
}

// --- module frame ---

void RohrabzweigSeite::SpeedRohrabzweigClick()
{
    NotebookRohrabzweig->setCurrentWidget(eingabe_);
    form_.TitelSetzen(SeiteName);
    form_.LaufzeitKnopf(QStringLiteral("Button_Schablone_Abzw"), QStringLiteral("&Schablone"), 113, 33, 8,
                        348, [this] { Button_Schablone_AbzwClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Text_Abzw"), QStringLiteral("&Text anzeigen"), 113, 33, 136,
                        348, [this] { Button_Text_AbzwClick(); });
    // Despite its name this button leads to the inputs and the help sketch; the page "Grafik" of
    // NotebookRohrabzweig belongs to Button_Schablone_Abzw.
    form_.LaufzeitKnopf(QStringLiteral("Button_Grafik_Abzw"), QStringLiteral("&Werte eingeben"), 113, 33, 264,
                        348, [this] { Button_Grafik_AbzwClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Neu_Abzw"), QStringLiteral("&NEU"), 97, 33, 453, 316,
                        [this] { Button_Neu_AbzwClick(); });
    form_.AuswahlAbschliessen(ModusRohrabzweig);
    NumEdit_Abzw_Teilung->setKommastellen(0);
    // The count is filled in only when its field is empty, and NEU does not touch it either, so a
    // count chosen earlier survives coming back to the module.
    if (NumEdit_Abzw_Teilung->text().isEmpty())
        NumEdit_Abzw_Teilung->setWert(AbzwTeilungStart);
    // The input view is put on first, because NEU ends by setting the focus to D, which lies on
    // that view. Choosing the module thus starts with cleared inputs.
    Button_Grafik_AbzwClick();
    Button_Neu_AbzwClick();
}

// Starts a new calculation: list, inputs, results and stored values go back to their start, the
// count of points stays. It is also the way out after a Rechenfehler in Rohrabzweig_Berechnen.
void RohrabzweigSeite::Button_Neu_AbzwClick()
{
    Memo_Abzw->clear();
    AlleFelderFreigeben();
    // The struct is overwritten in place, since the field rows hold pointers to its members. With
    // D and d at 0 AbzwGueltig fails, so Druck offers no template until there is a new result.
    zustand_ = RohrabzweigZustand{};
    for (TNumEdit* f : {NumEdit_Abzw_D, NumEdit_Abzw_d, NumEdit_Abzw_t, NumEdit_Abzw_Umfang,
                        NumEdit_Abzw_Hoehe, NumEdit_Abzw_LochLaenge, NumEdit_Abzw_LochBreite})
        f->clear();
    NumEdit_Abzw_Beta->setWert(AbzwBetaStart);
    NumEdit_Abzw_e->setText(QStringLiteral("0"));
    // The result fields stay disabled until Rohrabzweig_Berechnen has values for them.
    for (TNumEdit* f :
         {NumEdit_Abzw_Umfang, NumEdit_Abzw_Hoehe, NumEdit_Abzw_LochLaenge, NumEdit_Abzw_LochBreite})
        f->setEnabled(false);
    NumEdit_Abzw_D->setFocus();
}

// Wert() alone cannot tell an empty field from a typed 0, so the flag comes from the text. The
// difference counts for Beta: an empty field is taken as 90 degrees, a typed 0 lies outside 10 to
// 90 and is refused.
AbzwEingaben RohrabzweigSeite::Eingaben() const
{
    auto wert = [](const TNumEdit* f) { return AbzwWert{f->Wert(), !f->text().isEmpty()}; };
    return {wert(NumEdit_Abzw_D), wert(NumEdit_Abzw_d), wert(NumEdit_Abzw_t), wert(NumEdit_Abzw_Beta),
            wert(NumEdit_Abzw_e)};
}

// The one path from the inputs to everything shown. leinwand is the canvas when the call comes
// from painting and null otherwise; zuNeu allows the focus to move to NEU. When the calculation
// does not run, the result fields and zustand_ keep what they held, but the current view is still
// refreshed.
void RohrabzweigSeite::Rohrabzweig_Berechnen(Canvas* leinwand, bool zuNeu)
{
    if (form_.Modus != ModusRohrabzweig)
        return;
    const long double n = NumEdit_Abzw_Teilung->Wert();
    bool berechnet = false;
    try {
        // The leading :: is needed: inside the class the plain name finds this method and hides
        // the module's function. On a fault the function throws before zustand_ is changed.
        berechnet = ::Rohrabzweig_Berechnen(zustand_, Eingaben(), n);
    } catch (const Rechenfehler&) {
        // A value too large for a result: beep and start again.
        Meldungen::Piep();
        // The return after this matters, as the fields are now empty and there is nothing left to
        // draw or list.
        Button_Neu_AbzwClick();
        return;
    }
    if (berechnet) {
        // For D = 100, d = 60, t = 0, Beta = 90 and e = 0 the circumference is pi * 60 = 188.50; w
        // runs from sqrt(50² - 30²) = 40 to 50, so the cut height is 10.
        NumEdit_Abzw_Umfang->setWert(zustand_.Abzw_Umfang);
        NumEdit_Abzw_Hoehe->setWert(zustand_.Abzw_Hoehe);
        NumEdit_Abzw_LochLaenge->setWert(zustand_.Abzw_LochLaenge);
        NumEdit_Abzw_LochBreite->setWert(zustand_.Abzw_LochBreite);
        for (TNumEdit* f :
             {NumEdit_Abzw_Umfang, NumEdit_Abzw_Hoehe, NumEdit_Abzw_LochLaenge, NumEdit_Abzw_LochBreite})
            f->setEnabled(true);
        // Once there is a result D and d are locked and only NEU frees them; the rows set up with
        // .sperre = false are left writable.
        AlleFelderSperren();
    }

    // With a canvas the drawing is made at once. Without one the paint box is asked to draw, and
    // its OnPaint comes back here with a canvas.
    if (zeigtSchablone()) {
        if (leinwand)
            ZeichneRohrabzweig(*leinwand, AbzwMasseAus(Eingaben()), PaintBoxZeichneRohrabzweig->width(),
                               PaintBoxZeichneRohrabzweig->height());
        else
            PaintBoxZeichneRohrabzweig->Zeichnen();
    }
    // A result is shown: the list follows, or the focus goes to NEU.
    if (NumEdit_Abzw_D->Wert() > 0 && NumEdit_Abzw_Umfang->Wert() > 0) {
        if (zeigtText())
            Rohrabzweig_inMemo();
        // The focus moves only in the input view and only when the caller asked for it, so
        // stepping from d to t is not interrupted by a result.
        if (zeigtEingabe() && zuNeu)
            FokusAuf(form_, "Button_Neu_Abzw");
    }
}

// Works out the stations once and uses them twice: as text lines for the memo and as points for
// the exports. When there is nothing to list or a fault occurs, it returns before touching the
// memo or liste_, so a caller that wants no old list left over has to clear the memo first.
void RohrabzweigSeite::Rohrabzweig_inMemo()
{
    const AbzwMasse m = AbzwMasseAus(Eingaben());
    // The count includes both ends of the seam: n = 16 gives 15 steps of 360 / 15 = 24 degrees,
    // from 0 to 360.
    const int n = static_cast<int>(std::trunc(NumEdit_Abzw_Teilung->Wert()));
    std::vector<std::string> zeilen;
    std::vector<AbzwPunkt> punkte;
    try {
        punkte = AbzwPunkte(m, n);
        zeilen = AbzwZeilen(punkte, form_.RundungsMaske().toStdString(), Dezimaltrenner,
                            RadioButton_Abzw_Ein->isChecked());
    } catch (const Rechenfehler&) {
        Meldungen::Piep();
        return;
    }
    if (zeilen.empty())
        return;
    // Updates are off while the lines go in, so the memo is not repainted during filling; they
    // must be switched on again or it would stay frozen.
    Memo_Abzw->setUpdatesEnabled(false);
    ListeFuellen(Memo_Abzw, zeilen);
    Memo_Abzw->setUpdatesEnabled(true);
    // The branch template's points, for the exports; the DXF carries both
    // templates at full size too, on the layers ABZWEIG and LOCH.
    liste_ = {{}, form_.RundungsMaske().toStdString(), Dezimaltrenner, Kontur::OffenerZug, 0, "Rohrabzweig",
              {}};
    // Only the branch template's X and Y become export points; the hole's S and U appear in the
    // text lines, and its shape goes out as the LOCH outline below.
    for (const AbzwPunkt& p : punkte)
        liste_.punkte.push_back({p.X, p.Y});
    // These outlines do not depend on the count of points. For d = 100 the branch cut is 314.16 mm
    // long, so steps of at most 0.5 mm make at least 629 of them, even when the list has only 6
    // stations.
    for (const auto& [layer, kontur] : {std::pair{"ABZWEIG", AbzwAbzweigKontur(m, DxfSchritt)},
                                        std::pair{"LOCH", AbzwLochKontur(m, DxfSchritt)}}) {
        Koordinatenzug z{layer, {}};
        // x and y run in parallel, so the length of x serves for both.
        for (std::size_t i = 0; i < kontur.x.size(); ++i)
            z.punkte.push_back({kontur.x[i], kontur.y[i]});
        liste_.zuege.push_back(std::move(z));
    }
}

// NEU empties the memo but not liste_, so the memo decides whether there is a list to hand out.
// The copy returned is that of the last filling.
std::optional<Koordinatenliste> RohrabzweigSeite::Liste() const
{
    if (!ListeGezeigt(Memo_Abzw))
        return std::nullopt;
    return liste_;
}

// --- fields ---

TNumEdit* RohrabzweigSeite::feldVon(AbzwFeld feld) const
{
    switch (feld) {
    case AbzwFeld::D:
        return NumEdit_Abzw_D;
    case AbzwFeld::d:
        return NumEdit_Abzw_d;
    case AbzwFeld::t:
        return NumEdit_Abzw_t;
    case AbzwFeld::Beta:
        return NumEdit_Abzw_Beta;
    case AbzwFeld::e:
        return NumEdit_Abzw_e;
    }
    // All enumerators return above; this line is reached only by a value outside the enum.
    return NumEdit_Abzw_D;
}

void RohrabzweigSeite::feldBetreten(AbzwFeld feld)
{
    // The sketch is redrawn only when the marked field changes. Leaving a field does not reset
    // hervor_, so the mark stays until another input is entered.
    if (hervor_ == feld)
        return;
    hervor_ = feld;
    PaintBoxRohrabzweigSkizze->Zeichnen();
}

// Checks the field being left and then recomputes. A refusal sets text, which leads to the
// message, the emptied field and the focus back in it; Gut and Leeren leave text null and go
// straight on.
void RohrabzweigSeite::feldVerlassen(AbzwFeld feld)
{
    TNumEdit* f = feldVon(feld);
    const QString* text = nullptr;
    bool rechnen = false;
    // Checks that join two fields are charged to the one being left, and that one is emptied. With
    // D = 100 and d = 60 an offset of 20 still passes, as 30 + 20 = 50 = R; an offset of 25 gives
    // 55 and is ZuGross.
    switch (AbzwFeldPruefen(feld, Eingaben())) {
    case AbzwPruefung::Gut:
        break;
    case AbzwPruefung::Leeren:
        f->clear();
        break;
    case AbzwPruefung::ZuKlein:
        text = &TextDurchmesserZuKlein;
        rechnen = true; // as for the development's diameter: recomputed after the message
        break;
    case AbzwPruefung::ZuGross:
        text = &TextZuGross;
        break;
    case AbzwPruefung::BetaAusserhalb:
        text = &TextBetaAusserhalb;
        break;
    case AbzwPruefung::WandZuDick:
        text = &TextWandZuDick;
        break;
    case AbzwPruefung::VersatzNegativ:
        text = &TextVersatzNegativ;
        break;
    }
    if (text) {
        Fehlermeldung(*text);
        f->clear();
        f->setFocus();
        if (!rechnen)
            return;
    }
    // With a result the focus goes to NEU after the last input and after D (d
    // behind it is locked then); after d, t and Beta on to the next input.
    Rohrabzweig_Berechnen(nullptr, feld == AbzwFeld::D || feld == AbzwFeld::e);
}

void RohrabzweigSeite::NumEdit_Abzw_TeilungExit()
{
    if (form_.Modus != ModusRohrabzweig)
        return;
    TNumEdit* f = NumEdit_Abzw_Teilung;
    // The limited count is written back before the recomputation, because the list reads the count
    // from the field.
    f->setWert(AbzwTeilungBegrenzt(f->Wert()));
    Rohrabzweig_Berechnen();
    // Focus that is on NEU by now stays there; from anywhere else it goes to D.
    if (QApplication::focusWidget() != form_.Knopf(QStringLiteral("Button_Neu_Abzw")))
        NumEdit_Abzw_D->setFocus();
}

// Only the field changes here; recomputing with the new count is left to NumEdit_Abzw_TeilungExit.
void RohrabzweigSeite::SpinButton_Abzw_TeilungUpClick()
{
    NumEdit_Abzw_Teilung->setWert(AbzwTeilungHoch(NumEdit_Abzw_Teilung->Wert()));
}

void RohrabzweigSeite::SpinButton_Abzw_TeilungDownClick()
{
    NumEdit_Abzw_Teilung->setWert(AbzwTeilungRunter(NumEdit_Abzw_Teilung->Wert()));
}

// --- views ---

bool RohrabzweigSeite::zeigtSchablone() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Schablone_Abzw")));
}

bool RohrabzweigSeite::zeigtText() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Text_Abzw")));
}

bool RohrabzweigSeite::zeigtEingabe() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Grafik_Abzw")));
}

// NEU is made by SpeedRohrabzweigClick, hence the test for null. It is hidden only in the drawing
// view.
void RohrabzweigSeite::neuKnopfZeigen(bool sichtbar)
{
    if (QPushButton* k = form_.Knopf(QStringLiteral("Button_Neu_Abzw")))
        k->setVisible(sichtbar);
}

void RohrabzweigSeite::Button_Grafik_AbzwClick()
{
    PaintBoxRohrabzweigSkizze->Zeichnen();
    NotebookRohrabzweig->setCurrentWidget(eingabe_);
    buch_->Zeigen("Grafik", "Button_Schablone_Abzw");
    neuKnopfZeigen(true);
}

void RohrabzweigSeite::Button_Text_AbzwClick()
{
    if (form_.Modus != ModusRohrabzweig)
        return;
    neuKnopfZeigen(true);
    // Cleared before the list is built, since Rohrabzweig_inMemo leaves the memo alone when there
    // are no stations; otherwise lines of earlier values would remain on show.
    Memo_Abzw->clear();
    NotebookRohrabzweig->setCurrentWidget(eingabe_);
    buch_->Zeigen("Text", "Button_Grafik_Abzw");
    Rohrabzweig_inMemo();
}

void RohrabzweigSeite::Button_Schablone_AbzwClick()
{
    // Asks only whether both diameters hold a text. Coming before any switch of view, a refusal
    // leaves the page as it was.
    if (NumEdit_Abzw_D->text().isEmpty() || NumEdit_Abzw_d->text().isEmpty()) {
        Fehlermeldung(TextDurchmesserFehlt);
        return;
    }
    // The focus goes to "Text anzeigen" before the fields are hidden with their page.
    buch_->Zeigen(SchablonenAnsicht, "Button_Text_Abzw");
    NotebookRohrabzweig->setCurrentWidget(grafik_);
    neuKnopfZeigen(false);
    PaintBoxZeichneRohrabzweig->Zeichnen();
}

// On paper this draws the help sketch with no field marked; on the screen it draws the two
// templates, and only while their view is on.
void RohrabzweigSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    if (papier)
        ZeichneHilfeRohrabzweig(c, 0, 0, std::nullopt, papier);
    else if (zeigtSchablone())
        ZeichneRohrabzweig(c, AbzwMasseAus(Eingaben()), PaintBoxZeichneRohrabzweig->width(),
                           PaintBoxZeichneRohrabzweig->height());
}

// --- printing ---

AbzwMasse RohrabzweigSeite::ergebnisMasse() const
{
    // Taken from the last result, not from the fields, so an input still being typed does not
    // reach the templates. The braces fill AbzwMasse by position: the order must stay D, d, t,
    // Beta, e.
    const RohrabzweigZustand& z = zustand_;
    return {z.Abzw_D, z.Abzw_d, z.Abzw_t, z.Abzw_Beta, z.Abzw_e};
}

std::string RohrabzweigSeite::schablonenWerte() const
{
    auto wert = [](const char* name, const TNumEdit* f, const char* einheit) {
        const QString t = f->text().isEmpty() ? QStringLiteral("0") : f->text();
        return std::string(name) + " " + t.toStdString() + einheit;
    };
    return wert("D", NumEdit_Abzw_D, "") + "   " + wert("d", NumEdit_Abzw_d, "") + "   " +
           wert("t", NumEdit_Abzw_t, "") + "   " + wert("Beta", NumEdit_Abzw_Beta, "°") + "   " +
           wert("e", NumEdit_Abzw_e, "") + "   (mm)";
}

// Only describes the print job: the rows with their fields, the memo and two extra commands for
// the templates.
std::optional<DruckPlan> RohrabzweigSeite::Druck() const
{
    DruckPlan p;
    p.labelDruck = "Rohrabzweig";
    p.option = "Mit Text Ausdrucken";
    p.optionSichtbar = false;
    // The note about the point list appears only when the memo shows one.
    if (ListeGezeigt(Memo_Abzw))
        p.erklaerung = "Die Punktliste wird mit ausgedruckt.";
    p.routine = "RohrabzweigDrucken";
    p.zeilen = {
        {.zeile = {.label = "Hauptrohr Außen-Ø D", .labelX = 128, .oben = 25}, .feld = NumEdit_Abzw_D},
        {.zeile = {.label = "Abzweig Außen-Ø d", .labelX = 130, .oben = 37}, .feld = NumEdit_Abzw_d},
        {.zeile = {.label = "Wandstärke t", .labelX = 140, .oben = 49}, .feld = NumEdit_Abzw_t},
        {.zeile = {.label = "Winkel Beta", .labelX = 141, .oben = 61}, .feld = NumEdit_Abzw_Beta},
        {.zeile = {.label = "Versatz e", .labelX = 144, .oben = 73}, .feld = NumEdit_Abzw_e},
        {.zeile = {.label = "Anzahl Schnittpunkte", .labelX = 136, .oben = 85}, .feld = NumEdit_Abzw_Teilung},
        {.zeile = {.label = "Umfang Abzweig", .labelX = 135, .oben = 97}, .feld = NumEdit_Abzw_Umfang},
        {.zeile = {.label = "Schnitthöhe", .labelX = 141, .oben = 109}, .feld = NumEdit_Abzw_Hoehe},
        {.zeile = {.label = "Lochlänge", .labelX = 143, .oben = 121}, .feld = NumEdit_Abzw_LochLaenge},
        {.zeile = {.label = "Lochbreite", .labelX = 143, .oben = 133}, .feld = NumEdit_Abzw_LochBreite},
    };
    p.liste = DruckListe::Immer;
    p.memo = Memo_Abzw;

    // The two templates at full size, from the last result, each its own command and job.
    const AbzwMasse m = ergebnisMasse();
    // Before the first result and after NEU the stored values are all 0, Beta too, and w divides
    // by sin Beta. The conditional expressions below evaluate only the chosen side, so the
    // template functions are not called with such values; the command gets an empty Vollschablone
    // and the text in fehlt.
    const bool gueltig = AbzwGueltig(m);
    const std::string fehlt = "Für die Schablone zuerst Hauptrohr Außen-Ø D und Abzweig Außen-Ø d eingeben.";
    const std::string zuGross =
        "Die Schablone wäre zu groß: mehr als " + std::to_string(SchabloneHoechstensBlaetter) + " Blätter.";
    p.zusaetze.push_back(SchablonenBefehl(
        {.knopf = "Abzweig 1:1 (&Schablone)", .fehlt = fehlt, .zuGross = zuGross, .was = "Abzweig"},
        gueltig ? AbzweigSchablone(m) : Vollschablone{}, gueltig, schablonenWerte()));
    p.zusaetze.push_back(SchablonenBefehl(
        {.knopf = "&Loch 1:1 (Schablone)", .fehlt = fehlt, .zuGross = zuGross, .was = "Loch"},
        gueltig ? LochSchablone(m) : Vollschablone{}, gueltig, schablonenWerte()));
    return p;
}

// --- rounding ---

void RohrabzweigSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    // The rows are tied to zustand_, which keeps the values unrounded, so a coarser rounding loses
    // nothing: for d = 60 a circumference shown as 188.5 is still stored as 188.4956 and more. The
    // count is not one of these rows and keeps its 0 decimals.
    zeilen_.Stellen(n);
    zeilen_.NeuSchreiben(maske);
}
