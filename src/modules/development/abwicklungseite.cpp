/*
 * Builds and runs the page that develops an obliquely cut cylinder from a diameter or a
 * circumference, an angle and a count of points. Leaving a field checks its value and recomputes;
 * the results go to zustand_, from there into the fields, and the fields are then locked until
 * "&NEU". Painting the drawing takes the same route, with the canvas handed through the
 * recomputation. The point list is kept twice, as text in the memo and as coordinates in liste_
 * for the exports. Anlegen must run first, because the other routines use the widgets it creates.
 */
#include "modules/development/abwicklungseite.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>

#include "drawing/paintbox.h"
#include "modules/development/abwicklungsschablone.h"
#include "modules/development/abwicklungzeichnung.h"
#include "modules/development/modus.h"
#include "numedit/grad.h"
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
// Serves both as the key under which the form hands out the page and as the title set on entry.
const QString SeiteName = QStringLiteral("Zylinderabwicklung");
// The drawing view to the sub-page book: a page of NotebookAbwicklung, not of the book.
const char* const AbwicklungsAnsicht = "Abwicklung";

const QString TextAbwikDZuKlein =
    QStringLiteral("ACHTUNG!\n\rDer Durchmesser  ist zu klein.\n\rEr sollte größer wie "
                   "0,001 sein.\n\rBitte einen neuen Wert eingeben !");
const QString TextAbwikUmfangZuKlein =
    QStringLiteral("ACHTUNG!\n\rDer Umfang  ist zu klein.\n\rsollte größer wie 0,001 sein.\n\rBitte einen "
                   "neuen Wert eingeben !");
const QString TextAlphaNichtPositiv =
    QStringLiteral("ACHTUNG!\n\rDer Wert von Alpha muß größer 0 sein.\n\rBitte einen neuen Wert eingeben !");
const QString TextAlphaZuGross =
    QStringLiteral("ACHTUNG!\n\rDer Wert von Alpha ist zu groß.\n\rBitte einen neuen Wert eingeben !");
// Shown when the drawing is requested without an angle; leaving the angle field empty is accepted
// without a message.
const QString TextAlphaFehlt =
    QStringLiteral("ACHTUNG!\n\rSie müssen in dem Eingabefeld \n\rWinkel Alpha \n\reinen Wert eingegeben !");

// A null button counts as not disabled, so a view whose button does not exist is reported as not
// shown.
bool Gesperrt(const QPushButton* k)
{
    return k && !k->isEnabled();
}
} // namespace

// No parent is given to QObject, so Qt's object tree does not delete the page. The form is held by
// reference and must outlive it.
AbwicklungSeite::AbwicklungSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("AbwicklungSeite"));
}

// Defined here because the header only declares ListenBuch, and the unique_ptr needs the complete
// type to delete it.
AbwicklungSeite::~AbwicklungSeite() = default;

void AbwicklungSeite::Anlegen()
{
    seiteAnlegen();
}

void AbwicklungSeite::Vorbereiten()
{
    // The input view with the help sketch.
    NotebookAbwicklung->setCurrentWidget(eingabe_);
    Notebook_Klein_abwicklung->setCurrentIndex(0);
}

QWidget* AbwicklungSeite::Memo() const
{
    return Memo_Abwik;
}

// Creates the widgets from the outside in: the page, its two sub-pages, the fields, then the small
// book inside the input view. Handlers are attached after the field or box they belong to exists.
void AbwicklungSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    SetzeHilfeKontext(s, HilfeKontextVon(ModusAbwicklung));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont times = SeitenSchrift("Times New Roman", 13);

    NotebookAbwicklung = new QStackedWidget(s);
    NotebookAbwicklung->setObjectName(QStringLiteral("NotebookAbwicklung"));
    NotebookAbwicklung->setGeometry(0, 0, 632, 391);
    NotebookAbwicklung->setFont(times);
    eingabe_ = Unterseite(NotebookAbwicklung, "Eingabe_Abwicklung");
    grafik_ = Unterseite(NotebookAbwicklung, "Grafik");

    // The input view: the fields on the right.
    QWidget* e = eingabe_;
    Rahmen(e, {.name = "Bevel_Abwik_Teilung", .x = 406, .y = 200, .w = 203, .h = 57, .erhaben = true});
    // Filled through labelZiel for the loop below, which overrides each labelX. A label 100 wide
    // moves to 398 + (218 - 100) / 2 = 457.
    QLabel* labels[4] = {};
    // Each row ties a field to its page member and to the address of its stored value. These
    // addresses stay valid because zustand_ is a member and is reset by assignment, not replaced
    // by another object.
    zeilen_.Anlegen(e,
                    {
                        {.feld = "NumEdit_Abwik_D",
                         .ziel = &NumEdit_Abwik_D,
                         .labelName = "Label_Abwik_D",
                         .label = "Durchmesser D",
                         .labelZiel = &labels[0],
                         .labelX = 466,
                         .labelY = 8,
                         .x = 405,
                         .y = 24,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Abwik_D,
                         .rahmen = {.name = "Bevel_Abwik_D", .x = 398, .y = 8, .w = 218, .h = 41}},
                        {.feld = "NumEdit_Abwik_Alpha",
                         .ziel = &NumEdit_Abwik_Alpha,
                         .labelName = "Label_Abwik_Alpha",
                         .label = "Winkel Alpha",
                         .labelZiel = &labels[1],
                         .labelX = 470,
                         .labelY = 56,
                         .x = 405,
                         .y = 72,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Abwik_Alpha,
                         .rahmen = {.name = "Bevel_Abwik_Alpha", .x = 398, .y = 56, .w = 218, .h = 41}},
                        {.feld = "NumEdit_Abwik_Umfang",
                         .ziel = &NumEdit_Abwik_Umfang,
                         .labelName = "Label_Abwik_Umfang",
                         .label = "Umfang der Abwicklung",
                         .labelZiel = &labels[2],
                         .labelX = 448,
                         .labelY = 104,
                         .x = 405,
                         .y = 120,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Abwik_Umfang,
                         .rahmen = {.name = "Bevel_Abwik_Umfang", .x = 398, .y = 104, .w = 218, .h = 41}},
                        {.feld = "NumEdit_Abwik_Hoehe",
                         .ziel = &NumEdit_Abwik_Hoehe,
                         .labelName = "Label_Abwik_Hoehe",
                         .label = "Höhe der Abwicklung",
                         .labelZiel = &labels[3],
                         .labelX = 453,
                         .labelY = 152,
                         .x = 405,
                         .y = 168,
                         .w = 205,
                         .h = 22,
                         .gespeichert = &zustand_.Abwik_Hoehe,
                         .ergebnis = true,
                         .rahmen = {.name = "Bevel_Abwik_Hoehe", .x = 398, .y = 152, .w = 218, .h = 41}},
                    },
                    feldSchrift);
    // Each label centred over its frame.
    for (QLabel* l : labels)
        l->move(398 + (218 - l->width()) / 2, l->y());
    // Only the three inputs get an exit handler; the height is a result and starts no
    // recomputation.
    NumEdit_Abwik_D->OnExit = [this] { NumEdit_Abwik_DExit(); };
    NumEdit_Abwik_Alpha->OnExit = [this] { NumEdit_Abwik_AlphaExit(); };
    NumEdit_Abwik_Umfang->OnExit = [this] { NumEdit_Abwik_UmfangExit(); };

    // The count of points with its spin button.
    NumEdit_Abwik_Teilung = Feld(
        e,
        {.feld = "NumEdit_Abwik_Teilung", .x = 528, .y = 215, .w = 61, .h = 26, .maxLaenge = 3, .stellen = 0},
        SeitenSchrift("Times New Roman", 13, true));
    // The spin button lies over the right end of the field: the field ends at 528 + 61 = 589 and
    // the button starts at 569, so 20 pixels are kept free of digits.
    NumEdit_Abwik_Teilung->setTextMargins(0, 0, 20, 0);
    Zweizeilig(e, "Label_Abwik_Teilung", "Anzahl Schnittpunkte auf den Umfang von 6 bis 400", 412, 205, 112,
               47, times, NumEdit_Abwik_Teilung);
    SpinButton_Abwik_Teilung =
        Drehknopf(e, "SpinButton_Abwik_Teilung", 569, 216, QStringLiteral("Anzahl Schnittpunkte ändern"));
    NumEdit_Abwik_Teilung->OnExit = [this] { NumEdit_Abwik_TeilungExit(); };
    SpinButton_Abwik_Teilung->OnUpClick = [this] { SpinButton_Abwik_TeilungUpClick(); };
    SpinButton_Abwik_Teilung->OnDownClick = [this] { SpinButton_Abwik_TeilungDownClick(); };
    SpinButton_Abwik_Teilung->TastenVon(NumEdit_Abwik_Teilung); // Up and Down in the field step it

    // The small page book on the left: the help sketch and the point list. Its
    // third page, the drawing, is the page "Grafik" of NotebookAbwicklung.
    buch_ = std::make_unique<ListenBuch>(
        form_, e,
        ListenBuch::Namen{"Notebook_Klein_abwicklung", AbwicklungsAnsicht, "PaintBoxZyAbwik",
                          "Skizze des schräg geschnittenen Zylinders", "Memo_Abwik", "Punkte der Abwicklung",
                          "RadioButton_Abwik_Ein", "RadioButton_Abwik_Aus", nullptr, nullptr,
                          "Button_Grafik_Abwik", "Button_Text_Abwik", "Button_AbwicklungZeigen"},
        [this] { Button_Text_AbwikClick(); });
    // The public pointers are copies of those in buch_, so they can be used only after the book
    // has been built.
    Notebook_Klein_abwicklung = buch_->Buch;
    Notebook_Klein_abwicklung->setFont(times);
    PaintBoxZyAbwik = buch_->Grafik;
    PaintBoxZyAbwik->setGeometry(8, 8, 361, 345);
    PaintBoxZyAbwik->OnPaint = [this](Canvas& c) { Paint_HelpAbwiklung(c); };
    Memo_Abwik = buch_->Memo;
    RadioButton_Abwik_Ein = buch_->Ein;
    RadioButton_Abwik_Aus = buch_->Aus;

    // The drawing view.
    PaintBoxZeichneAbwicklung = Malflaeche(grafik_, "PaintBoxZeichneAbwicklung",
                                           QStringLiteral("Abwicklung des geschnittenen Zylinders"));
    PaintBoxZeichneAbwicklung->setGeometry(8, 4, 617, 340);
    PaintBoxZeichneAbwicklung->OnPaint = [this](Canvas& c) { Check_Abwicklung(c); };
}

// --- module frame ---

void AbwicklungSeite::SpeedAbwicklungClick()
{
    NotebookAbwicklung->setCurrentWidget(eingabe_);
    form_.TitelSetzen(SeiteName);
    // The names of these run-time buttons must match those given to ListenBuch and those asked for
    // through form_.Knopf, since the shown view is read from the buttons found by name.
    form_.LaufzeitKnopf(QStringLiteral("Button_AbwicklungZeigen"), QStringLiteral("&Abwicklung"), 113, 33, 8,
                        348, [this] { Button_AbwicklungZeigenClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Text_Abwik"), QStringLiteral("&Text anzeigen"), 113, 33, 136,
                        348, [this] { Button_Text_AbwikClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Grafik_Abwik"), QStringLiteral("&Werte eingeben"), 113, 33,
                        264, 348, [this] { Button_Grafik_AbwikClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Neu_Abwik"), QStringLiteral("&NEU"), 97, 33, 453, 312,
                        [this] { Button_Neu_AbwikClick(); });
    form_.AuswahlAbschliessen(ModusAbwicklung);
    // The count survives both "&NEU" and a new entry into the module, since Button_Neu_AbwikClick
    // does not clear it; the start value goes only into an empty field.
    NumEdit_Abwik_Teilung->setKommastellen(0);
    if (NumEdit_Abwik_Teilung->text().isEmpty())
        NumEdit_Abwik_Teilung->setWert(AbwikTeilungStart);
    // The input view comes first and the reset second, because the reset ends by putting the focus
    // into the diameter field, and showing a view names a button for the focus.
    Button_Grafik_AbwikClick();
    Button_Neu_AbwikClick();
}

// Starts a new calculation: everything except the count of points is emptied. It is also the way
// back after an arithmetic fault in Abwicklung_Berechnen.
void AbwicklungSeite::Button_Neu_AbwikClick()
{
    Memo_Abwik->clear();
    AlleFelderFreigeben();
    // The stored results go too: a later rounding must not bring them back.
    zustand_ = AbwicklungZustand{};
    for (TNumEdit* f : {NumEdit_Abwik_D, NumEdit_Abwik_Alpha, NumEdit_Abwik_Hoehe, NumEdit_Abwik_Umfang})
        f->clear();
    // Must follow AlleFelderFreigeben, which would otherwise enable the height again; it is not an
    // input.
    NumEdit_Abwik_Hoehe->setEnabled(false);
    NumEdit_Abwik_D->setFocus();
}

// Reads the fields, computes, writes the results back and refreshes whichever view is shown. It is
// called when a field is left and also from the paint handler, so it may run often with unchanged
// input.
void AbwicklungSeite::Abwicklung_Berechnen(Canvas* leinwand)
{
    // A field exit or a paint that arrives while another module is active must not change anything
    // here.
    if (form_.Modus != ModusAbwicklung)
        return;
    const long double n = NumEdit_Abwik_Teilung->Wert();
    AbwicklungZweig zweig = AbwicklungZweig::Keiner;
    try {
        // The leading :: selects the free function; without it the name would mean this member.
        // With D = 100 and alpha = 45 the height is 100 tan 45° = 100 and the circumference 100
        // pi, about 314.16.
        zweig = ::Abwicklung_Berechnen(zustand_, NumEdit_Abwik_D->Wert(), NumEdit_Abwik_Alpha->Wert(),
                                       NumEdit_Abwik_Umfang->Wert(), n);
    } catch (const Rechenfehler&) {
        // A value too large for a result: beep and start again.
        Meldungen::Piep();
        Button_Neu_AbwikClick();
        // Ends here so that nothing is drawn or listed from the fields just emptied.
        return;
    }
    switch (zweig) {
    case AbwicklungZweig::AusD:
        // Only the computed fields are written, so the user's own input keeps its text. Here these
        // are the height and the circumference, in the other branch the diameter and the height.
        NumEdit_Abwik_Hoehe->setWert(zustand_.Abwik_Hoehe);
        NumEdit_Abwik_Umfang->setWert(zustand_.Abwik_Umfang);
        AlleFelderSperren();
        break;
    case AbwicklungZweig::AusUmfang:
        NumEdit_Abwik_D->setWert(zustand_.Abwik_D);
        NumEdit_Abwik_Hoehe->setWert(zustand_.Abwik_Hoehe);
        AlleFelderSperren();
        break;
    case AbwicklungZweig::Keiner:
        break;
    }

    // No field takes a minus sign: the angle is never below 0.
    NumEdit_Abwik_Hoehe->setEnabled(true);
    // During a paint the drawing goes straight onto the given canvas. Requesting a paint at that
    // point would lead back here through Check_Abwicklung, again and again.
    if (zeigtAbwicklung()) {
        if (leinwand)
            zeichneAbwicklung(*leinwand);
        else
            PaintBoxZeichneAbwicklung->Zeichnen();
    }
    // Read again at this point because the branch from the circumference has just filled the
    // diameter field.
    const long double D = NumEdit_Abwik_D->Wert();
    if (D > 0 && NumEdit_Abwik_Umfang->Wert() > 0) {
        if (zeigtText())
            Abwicklung_inMemo(static_cast<double>(D / 2), static_cast<double>(NumEdit_Abwik_Alpha->Wert()),
                              static_cast<int>(std::trunc(n)));
        if (zeigtEingabe())
            FokusAuf(form_, "Button_Neu_Abwik");
    }
}

// Fills the memo and liste_ from the same radius, angle and count. If the text lines cannot be
// computed, it beeps and leaves both as they were.
void AbwicklungSeite::Abwicklung_inMemo(double r, double alpha, int n)
{
    std::vector<std::string> zeilen;
    try {
        zeilen = ::Abwicklung_inMemo(r, alpha, n, form_.RundungsMaske().toStdString(), Dezimaltrenner,
                                     RadioButton_Abwik_Ein->isChecked());
    } catch (const Rechenfehler&) {
        Meldungen::Piep();
        return;
    }
    // Without a positive radius, angle and count there are no lines; the memo and liste_ then keep
    // their contents.
    if (zeilen.empty())
        return;
    // Updates are held back while the lines go in, so the memo is repainted once at the end rather
    // than during the filling.
    Memo_Abwik->setUpdatesEnabled(false);
    ListeFuellen(Memo_Abwik, zeilen);
    Memo_Abwik->setUpdatesEnabled(true);
    // The same points as the lines, for the exports.
    liste_ = {{}, form_.RundungsMaske().toStdString(), Dezimaltrenner, Kontur::OffenerZug, 0, "Abwicklung"};
    // The coordinates are taken unrounded, not read from the text lines. For r = 50 and alpha =
    // 45, Y = 50 (1 + sin phi) lies between 0 and 100, the height of the development.
    for (const AbwicklungPunkt& p : AbwicklungPunkte(r, alpha, n))
        liste_.punkte.push_back({p.X, p.Y});
}

// liste_ is not emptied by "&NEU", so the memo decides whether there is a list to hand out.
std::optional<Koordinatenliste> AbwicklungSeite::Liste() const
{
    // The memo is filled only with the list of liste_; emptied, it shows none.
    if (!ListeGezeigt(Memo_Abwik))
        return std::nullopt;
    return liste_;
}

// --- fields ---

void AbwicklungSeite::laengeVerlassen(TNumEdit* f, const QString& zuKlein)
{
    // The text is passed along because the value alone does not tell an empty field from a typed
    // 0. A typed 0 empties the field silently, while 0.0005 lies below the limit of 0.001 and
    // brings the message.
    switch (AbwikLaengePruefen(f->Wert(), f->text().isEmpty())) {
    case LaengePruefung::Leeren:
        f->clear();
        break;
    case LaengePruefung::ZuKlein:
        Fehlermeldung(zuKlein);
        f->clear();
        f->setFocus();
        break;
    case LaengePruefung::Gut:
        break;
    }
    // Runs after a refused value too: the field is empty by then, and the other length may still
    // be enough for a result.
    Abwicklung_Berechnen();
}

void AbwicklungSeite::NumEdit_Abwik_DExit()
{
    laengeVerlassen(NumEdit_Abwik_D, TextAbwikDZuKlein);
}

void AbwicklungSeite::NumEdit_Abwik_UmfangExit()
{
    laengeVerlassen(NumEdit_Abwik_Umfang, TextAbwikUmfangZuKlein);
}

// Unlike the lengths, a refused angle ends the handler without a recomputation. Both limits are
// exclusive: 0 and 90 are refused, 45 is accepted.
void AbwicklungSeite::NumEdit_Abwik_AlphaExit()
{
    TNumEdit* f = NumEdit_Abwik_Alpha;
    switch (AbwikAlphaPruefen(f->Wert(), f->text().isEmpty())) {
    case AlphaPruefung::NichtPositiv:
        Fehlermeldung(TextAlphaNichtPositiv);
        f->clear();
        f->setFocus();
        return;
    case AlphaPruefung::ZuGross:
        Fehlermeldung(TextAlphaZuGross);
        f->clear();
        f->setFocus();
        return;
    case AlphaPruefung::Gut:
        Abwicklung_Berechnen();
        return;
    }
}

void AbwicklungSeite::NumEdit_Abwik_TeilungExit()
{
    if (form_.Modus != ModusAbwicklung)
        return;
    TNumEdit* f = NumEdit_Abwik_Teilung;
    // The limited count is written back before the recomputation reads the field: 3 becomes 6 and
    // 500 becomes 400.
    f->setWert(AbwikTeilungBegrenzt(f->Wert()));
    Abwicklung_Berechnen();
    // If the user left the field for "&NEU", the focus stays on that button; otherwise it goes
    // back to the diameter.
    if (QApplication::focusWidget() != form_.Knopf(QStringLiteral("Button_Neu_Abwik")))
        NumEdit_Abwik_D->setFocus();
}

// Steps 16 to 17 and stays at 400. The handler only changes the number; the results and the list
// follow when the field is left.
void AbwicklungSeite::SpinButton_Abwik_TeilungUpClick()
{
    NumEdit_Abwik_Teilung->setWert(AbwikTeilungHoch(NumEdit_Abwik_Teilung->Wert()));
}

// The counterpart downwards: 16 becomes 15, and 6 stays 6.
void AbwicklungSeite::SpinButton_Abwik_TeilungDownClick()
{
    NumEdit_Abwik_Teilung->setWert(AbwikTeilungRunter(NumEdit_Abwik_Teilung->Wert()));
}

// --- views ---

bool AbwicklungSeite::zeigtAbwicklung() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_AbwicklungZeigen")));
}

bool AbwicklungSeite::zeigtText() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Text_Abwik")));
}

bool AbwicklungSeite::zeigtEingabe() const
{
    // This button carries the caption "&Werte eingeben", so despite its name it stands for the
    // input view and not for the drawing.
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Grafik_Abwik")));
}

void AbwicklungSeite::neuKnopfZeigen(bool sichtbar)
{
    // The null check allows a call while the run-time button does not exist.
    if (QPushButton* k = form_.Knopf(QStringLiteral("Button_Neu_Abwik")))
        k->setVisible(sichtbar);
}

// Goes to the input view with the help sketch and brings back the "&NEU" button that the drawing
// view hides.
void AbwicklungSeite::Button_Grafik_AbwikClick()
{
    PaintBoxZyAbwik->Zeichnen();
    NotebookAbwicklung->setCurrentWidget(eingabe_);
    // "Grafik" here means the sketch page of the small book, not the sub-page of the same name in
    // NotebookAbwicklung.
    buch_->Zeigen("Grafik", "Button_AbwicklungZeigen");
    neuKnopfZeigen(true);
}

// Shows the point list in the small book of the input view and builds it anew from the fields.
void AbwicklungSeite::Button_Text_AbwikClick()
{
    if (form_.Modus != ModusAbwicklung)
        return;
    neuKnopfZeigen(true);
    // Emptied before the calculation, so that no old list remains when the input is incomplete or
    // a fault occurs. Liste then reports no list.
    Memo_Abwik->clear();
    NotebookAbwicklung->setCurrentWidget(eingabe_);
    buch_->Zeigen("Text", "Button_Grafik_Abwik");
    const long double D = NumEdit_Abwik_D->Wert();
    const long double alpha = NumEdit_Abwik_Alpha->Wert();
    try {
        // Computed from the fields as they stand and written only to the field; zustand_ is not
        // changed.
        NumEdit_Abwik_Hoehe->setWert(AbwikHoehe(D, alpha));
    } catch (const Rechenfehler&) {
        Meldungen::Piep();
        return;
    }
    // The list works with the radius, hence half the diameter: D = 100 is passed as 50.
    Abwicklung_inMemo(static_cast<double>(D / 2), static_cast<double>(alpha),
                      static_cast<int>(std::trunc(NumEdit_Abwik_Teilung->Wert())));
}

void AbwicklungSeite::Button_AbwicklungZeigenClick()
{
    // Checked before any view is switched, so after the message the user is still at the input
    // fields.
    if (NumEdit_Abwik_Alpha->text().isEmpty()) {
        Fehlermeldung(TextAlphaFehlt);
        return;
    }
    // The focus goes to "Text anzeigen" before the fields are hidden with their page.
    buch_->Zeigen(AbwicklungsAnsicht, "Button_Text_Abwik");
    NotebookAbwicklung->setCurrentWidget(grafik_);
    // The other two view buttons show "&NEU" again.
    neuKnopfZeigen(false);
    PaintBoxZeichneAbwicklung->Zeichnen();
}

// Recomputes from the fields before it draws, so the drawing follows the current input; if the
// drawing view is not shown, nothing goes onto the canvas.
void AbwicklungSeite::Check_Abwicklung(Canvas& c)
{
    Abwicklung_Berechnen(&c);
}

void AbwicklungSeite::Paint_HelpAbwiklung(Canvas& c)
{
    // The sketch depends only on the size of its box, not on the entered values.
    ZeichneHilfeAbwicklung(c, PaintBoxZyAbwik->width(), PaintBoxZyAbwik->height());
}

// Only the angle and the count come from the fields; the diameter is not passed on. The size of
// the paint box gives the area, and nullptr stands for no paper.
void AbwicklungSeite::zeichneAbwicklung(Canvas& c)
{
    ::ZeichneAbwicklung(c, static_cast<double>(NumEdit_Abwik_Alpha->Wert()),
                        static_cast<int>(std::trunc(NumEdit_Abwik_Teilung->Wert())),
                        PaintBoxZeichneAbwicklung->width(), PaintBoxZeichneAbwicklung->height(), nullptr);
}

// Draws without recomputing and without changing a field. On the screen it paints only while the
// drawing view is shown.
void AbwicklungSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper always the same schematic: 45 degrees, 150 intervals.
    if (papier)
        ::ZeichneAbwicklung(c, 45, 150, 0, 0, papier);
    else if (zeigtAbwicklung())
        zeichneAbwicklung(c);
}

// --- printing ---

std::string AbwicklungSeite::schablonenWerte() const
{
    // Takes the text of the field rather than its value, so the line shows the rounding the user
    // sees.
    auto wert = [](const char* name, const TNumEdit* f, const char* einheit) {
        return std::string(name) + " " + f->text().toStdString() + einheit;
    };
    // With the texts 100, 45, 314,16 and 100 the line reads "D 100   Alpha 45°   Umfang 314,16
    // Höhe 100   (mm)".
    return wert("D", NumEdit_Abwik_D, "") + "   " + wert("Alpha", NumEdit_Abwik_Alpha, "°") + "   " +
           wert("Umfang", NumEdit_Abwik_Umfang, "") + "   " + wert("Höhe", NumEdit_Abwik_Hoehe, "") +
           "   (mm)";
}

// Puts the print plan together anew on each call: the five field rows, the memo with the point
// list and the command for the template.
std::optional<DruckPlan> AbwicklungSeite::Druck() const
{
    DruckPlan p;
    p.labelDruck = "Abwicklung";
    p.option = "Mit Text Ausdrucken";
    p.optionSichtbar = false;
    if (ListeGezeigt(Memo_Abwik))
        p.erklaerung = "Sie können nur den Text der Abwicklung ausdrucken.";
    p.routine = "AbwicklungDrucken";
    // The rows follow each other at a distance of 15, from 25 down to 85.
    p.zeilen = {
        {.zeile = {.label = "Duchmesser D", .labelX = 139, .oben = 25}, .feld = NumEdit_Abwik_D},
        {.zeile = {.label = "Winkel Alpha", .labelX = 140, .oben = 40}, .feld = NumEdit_Abwik_Alpha},
        {.zeile = {.label = "Umfang der Abwicklung", .labelX = 133, .oben = 55},
         .feld = NumEdit_Abwik_Umfang},
        {.zeile = {.label = "Höhe der Abwicklung", .labelX = 135, .oben = 70}, .feld = NumEdit_Abwik_Hoehe},
        {.zeile = {.label = "Anzahl Schnittpunkte", .labelX = 136, .oben = 85},
         .feld = NumEdit_Abwik_Teilung},
    };
    p.liste = DruckListe::Immer;
    p.memo = Memo_Abwik;

    // The full-size template, from the last result.
    const double D = zustand_.Abwik_D;
    const double alpha = zustand_.Abwik_Alpha;
    // The template uses the unrounded stored values, while its line of text uses the fields. After
    // "&NEU" both values are 0, so the condition is false; AbwicklungsSchablone is still called
    // then, because arguments are evaluated in any case.
    p.zusaetze.push_back(SchablonenBefehl(
        {.knopf = "Abwicklung 1:1 (&Schablone)",
         .fehlt = "Für die Schablone zuerst Durchmesser und Winkel Alpha eingeben.",
         .zuGross = "Die Schablone wäre zu groß: mehr als " + std::to_string(SchabloneHoechstensBlaetter) +
                    " Blätter.",
         .was = "Schablone in Originalgröße"},
        AbwicklungsSchablone(D, alpha), D > 0 && alpha > 0 && alpha < AbwikAlphaMax, schablonenWerte()));
    return p;
}

// --- rounding ---

void AbwicklungSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    // The number of places is set before the fields are rewritten with the mask. The count of
    // points is not among these rows and stays a whole number; the memo and liste_ keep the
    // rounding they were filled with.
    zeilen_.Stellen(n);
    zeilen_.NeuSchreiben(maske);
}
