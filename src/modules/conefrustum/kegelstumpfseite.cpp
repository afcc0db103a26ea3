/*
 * Runs the page that develops a truncated cone into its flat pattern: it takes the measures, has
 * the result computed, and shows it as fields, drawing, list and print plan. Leaving a field leads
 * through FeldVerlassen to Kegel_Berechnen, which reads the fields through Eingabe, stores the
 * result in zustand_ and its origin in zweig_, and refreshes the view that is shown. The drawing,
 * the list, the sketch, the template and the rounding work from these two members. Anlegen must
 * run first, since the other methods use the widgets it creates, and SpeedKegelstumpfClick then
 * adds the run-time buttons whose enabled state tells which view is open.
 */
#include "modules/conefrustum/kegelstumpfseite.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>

#include "drawing/paintbox.h"
#include "drawing/zeichenhilfen.h"
#include "modules/conefrustum/kegelschablone.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"
#include "shell/hilfe.h"
#include "shell/listenbuch.h"
#include "shell/modulbeschreibung.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"
#include "ui/tspinbutton.h"

using namespace Seitenbau;

namespace {
const QString SeiteName = QStringLiteral("Kegelstumpf");
const QString Titel = QStringLiteral("Kegelstumpf-Abwicklung");
// The drawing view to the sub-page book: a page of NotebookKegel, not of the book.
const char* const MusterAnsicht = "Abwicklung";

const QString TextWerteFehlen = QStringLiteral(
    "ACHTUNG!\n\rSie müssen zuerst den großen und den kleinen Durchmesser\n\rund die Höhe oder "
    "die Mantellinie eingeben !");

// The button of the open view is the disabled one, so true means that its view is shown. A button
// that does not exist counts as not shown.
bool Gesperrt(const QPushButton* k)
{
    return k && !k->isEnabled();
}

// Keeps an empty field apart from an entered 0: empty gives nullopt, while the field's own Wert()
// would give 0. The checks and the computation need this to tell a missing measure from a small
// diameter of zero.
std::optional<long double> Wert(const TNumEdit* f)
{
    if (f->text().isEmpty())
        return std::nullopt;
    return f->Wert();
}

// A printed row: a box 60 mm wide from x, the label at its top, the value below it.
DruckZeile Zeile(const char* label, int x, int oben)
{
    // With x = 66 the box reaches from 66 to 126 mm and its label starts at 68 mm. The second
    // column of the print at 132 mm therefore leaves a gap of 6 mm.
    return {.label = label, .labelX = x + 2, .oben = oben, .links = x, .breite = 60, .wertEinzug = 4};
}
} // namespace

// The page has no Qt parent, so no parent object deletes it. The form is held by reference and
// must outlive the page.
KegelstumpfSeite::KegelstumpfSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("KegelstumpfSeite"));
}

// Defaulted here and not in the header: buch_ is a unique_ptr to ListenBuch, which the header only
// declares, and deleting it needs the complete type.
KegelstumpfSeite::~KegelstumpfSeite() = default;

void KegelstumpfSeite::Anlegen()
{
    seiteAnlegen();
}

// Puts both page books on their first view without touching values or results. It needs the
// widgets from Anlegen.
void KegelstumpfSeite::Vorbereiten()
{
    NotebookKegel->setCurrentWidget(eingabe_);
    Notebook_Klein_Kegel->setCurrentIndex(0);
}

QWidget* KegelstumpfSeite::Memo() const
{
    return Memo_Kegel;
}

// Builds the widgets once. The order matters in several places: a row or the small book must be
// created before its member pointers are used for handlers, fonts or geometry.
void KegelstumpfSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    SetzeHilfeKontext(s, HilfeKontextVon(ModusKegelstumpf));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont times = SeitenSchrift("Times New Roman", 13);

    // The stack belongs to the page widget through its Qt parent; the member is a plain pointer
    // for access and must not be deleted here.
    NotebookKegel = new QStackedWidget(s);
    NotebookKegel->setObjectName(QStringLiteral("NotebookKegel"));
    NotebookKegel->setGeometry(0, 0, 632, 391);
    NotebookKegel->setFont(times);
    eingabe_ = Unterseite(NotebookKegel, "Eingabe_Kegel");
    grafik_ = Unterseite(NotebookKegel, "Grafik");

    // The input view: the fields on the right, a label left of each, in rows of 23 pixels.
    QWidget* e = eingabe_;
    constexpr int lx = 392, fx = 508, fw = 116, fh = 22;
    // Row 0 lies at 4 and row 4 at 96, so the last field ends at 118, inside the frame, which ends
    // at 120. A further row would run into the frame for the kind of measure at 123.
    const auto y = [](int zeile) { return 4 + 23 * zeile; };
    Rahmen(e, {
                  .name = "Bevel_Kegel_Eingaben",
                  .x = 388,
                  .y = 1,
                  .w = 240,
                  .h = 5 * 23 + 4,
              });
    Rahmen(e, {
                  .name = "Bevel_Kegel_Ergebnisse",
                  .x = 388,
                  .y = 189,
                  .w = 240,
                  .h = 6 * 23 + 4,
              });
    // A row of the page: its label left at lx, its field at fx; a pure result
    // is disabled until the first one; sperre: locked after a result.
    const auto zeile = [&](TNumEdit** feld, const char* name, const char* labelName, const char* label,
                           int oben, const double* gespeichert, bool ergebnis, bool sperre) {
        // The row gets the address of the member pointer to fill and the address of the stored
        // value in zustand_. The latter stays valid because zustand_ is a member that is assigned
        // over as a whole, never moved to another place.
        return FeldZeile{.feld = name,
                         .ziel = feld,
                         .labelName = labelName,
                         .label = label,
                         .labelX = lx,
                         .labelY = oben + 3,
                         .x = fx,
                         .y = oben,
                         .w = fw,
                         .h = fh,
                         .gespeichert = gespeichert,
                         .ergebnis = ergebnis,
                         .sperre = sperre};
    };
    zeilen_.Anlegen(e,
                    {
                        zeile(&NumEdit_Kegel_D, "NumEdit_Kegel_D", "Label_Kegel_D", "Großer Ø D", y(0),
                              &zustand_.D, false, true),
                        zeile(&NumEdit_Kegel_dk, "NumEdit_Kegel_dk", "Label_Kegel_dk", "Kleiner Ø d", y(1),
                              &zustand_.d, false, true),
                        zeile(&NumEdit_Kegel_H, "NumEdit_Kegel_H", "Label_Kegel_H", "Höhe H", y(2),
                              &zustand_.H, false, true),
                        zeile(&NumEdit_Kegel_s, "NumEdit_Kegel_s", "Label_Kegel_s", "Mantellinie s", y(3),
                              &zustand_.s, false, true),
                        // The sheet thickness, like the kind of measure and the count, stays
                        // writable after a result: the pattern follows it.
                        zeile(&NumEdit_Kegel_t, "NumEdit_Kegel_t", "Label_Kegel_t", "Blechdicke t", y(4),
                              &zustand_.t, false, false),
                    },
                    feldSchrift);
    // The NumEdit pointers are null until zeilen_.Anlegen has filled them through .ziel, so the
    // handlers can be set only after that call.
    NumEdit_Kegel_D->OnExit = [this] { FeldVerlassen(KegelFeld::D); };
    NumEdit_Kegel_dk->OnExit = [this] { FeldVerlassen(KegelFeld::d); };
    NumEdit_Kegel_H->OnExit = [this] { FeldVerlassen(KegelFeld::H); };
    NumEdit_Kegel_s->OnExit = [this] { FeldVerlassen(KegelFeld::s); };
    NumEdit_Kegel_t->OnExit = [this] { FeldVerlassen(KegelFeld::t); };

    // The kind of measure: three radio buttons of their own frame.
    QFrame* masse =
        Rahmen(e, {.name = "Bevel_Kegel_Masse", .x = 388, .y = 123, .w = 240, .h = 24, .erhaben = true});
    // The buttons get the frame as parent because Qt makes radio buttons with the same parent
    // exclude each other. Placed directly on the page they could share a group with other radio
    // buttons there.
    RadioButton_Kegel_Aussen = Auswahlknopf(masse, "RadioButton_Kegel_Aussen", "Außenmaße", 2, 2, 76, 20);
    RadioButton_Kegel_Mittel = Auswahlknopf(masse, "RadioButton_Kegel_Mittel", "Mittelmaße", 80, 2, 78, 20);
    RadioButton_Kegel_Innen = Auswahlknopf(masse, "RadioButton_Kegel_Innen", "Innenmaße", 160, 2, 72, 20);
    // The start choice agrees with the fallback in GewaehlteMasse. setChecked does not emit
    // clicked, so setting it here starts no computation while the sketch and the list do not exist
    // yet.
    RadioButton_Kegel_Aussen->setChecked(true);
    for (QRadioButton* r : {RadioButton_Kegel_Aussen, RadioButton_Kegel_Mittel, RadioButton_Kegel_Innen}) {
        r->setFont(SeitenSchrift("Times New Roman", 12));
        connect(r, &QRadioButton::clicked, this, [this] { MasseGewaehlt(); });
    }

    // The count of stations with its spin button.
    NumEdit_Kegel_Teilung = Feld(
        e,
        {.feld = "NumEdit_Kegel_Teilung", .x = 546, .y = 155, .w = 61, .h = 24, .maxLaenge = 3, .stellen = 0},
        SeitenSchrift("Times New Roman", 13, true));
    // The field reaches from 546 to 607 and the spin button starts at 587, so a right margin of 20
    // keeps the digits from running under it.
    NumEdit_Kegel_Teilung->setTextMargins(0, 0, 20, 0);
    Zweizeilig(e, "Label_Kegel_Teilung", "Anzahl Teilungen von 6 bis 400", 396, 150, 146, 34, times,
               NumEdit_Kegel_Teilung);
    SpinButton_Kegel_Teilung =
        Drehknopf(e, "SpinButton_Kegel_Teilung", 587, 156, QStringLiteral("Anzahl Teilungen ändern"));
    NumEdit_Kegel_Teilung->OnExit = [this] { NumEdit_Kegel_TeilungExit(); };
    SpinButton_Kegel_Teilung->OnUpClick = [this] { SpinButton_Kegel_TeilungUpClick(); };
    SpinButton_Kegel_Teilung->OnDownClick = [this] { SpinButton_Kegel_TeilungDownClick(); };
    SpinButton_Kegel_Teilung->TastenVon(NumEdit_Kegel_Teilung);

    // The results.
    const auto ry = [](int zeile) { return 192 + 23 * zeile; };
    // The two labels of the sheet row are needed only below, to give them the lighter font, so
    // local pointers are enough.
    QLabel* blechLabel = nullptr;
    QLabel* malLabel = nullptr;
    zeilen_.Anlegen(e,
                    {
                        zeile(&NumEdit_Kegel_R, "NumEdit_Kegel_R", "Label_Kegel_R", "Radius außen R", ry(0),
                              &zustand_.R, true, true),
                        zeile(&NumEdit_Kegel_Rho, "NumEdit_Kegel_Rho", "Label_Kegel_Rho", "Radius innen",
                              ry(1), &zustand_.rho, true, true),
                        zeile(&NumEdit_Kegel_Phi, "NumEdit_Kegel_Phi", "Label_Kegel_Phi", "Winkel Phi", ry(2),
                              &zustand_.phi, true, true),
                        zeile(&NumEdit_Kegel_Sehne, "NumEdit_Kegel_Sehne", "Label_Kegel_Sehne", "Sehne k",
                              ry(3), &zustand_.sehne, true, true),
                        // The sheet's width and height side by side.
                        FeldZeile{.feld = "NumEdit_Kegel_BlechB",
                                  .ziel = &NumEdit_Kegel_BlechB,
                                  .labelName = "Label_Kegel_Blech",
                                  .label = "Blechgröße",
                                  .labelZiel = &blechLabel,
                                  .labelX = lx,
                                  .labelY = ry(4) + 3,
                                  .x = 470,
                                  .y = ry(4),
                                  .w = 70,
                                  .h = fh,
                                  .gespeichert = &zustand_.blechBreite,
                                  .ergebnis = true},
                        FeldZeile{.feld = "NumEdit_Kegel_BlechH",
                                  .ziel = &NumEdit_Kegel_BlechH,
                                  .labelName = "Label_Kegel_Mal",
                                  .label = "×",
                                  .labelZiel = &malLabel,
                                  .labelX = 544,
                                  .labelY = ry(4) + 3,
                                  .x = 554,
                                  .y = ry(4),
                                  .w = 70,
                                  .h = fh,
                                  .gespeichert = &zustand_.blechHoehe,
                                  .ergebnis = true},
                        zeile(&NumEdit_Kegel_Flaeche, "NumEdit_Kegel_Flaeche", "Label_Kegel_Flaeche",
                              "Blechfläche", ry(5), &zustand_.flaeche, true, true),
                    },
                    feldSchrift);
    // The sheet's two fields are named for screen readers by what they hold.
    NumEdit_Kegel_BlechB->setAccessibleName(QStringLiteral("Blechgröße Breite"));
    NumEdit_Kegel_BlechH->setAccessibleName(QStringLiteral("Blechgröße Höhe"));
    for (QLabel* l : {blechLabel, malLabel})
        l->setFont(times);

    // The small page book on the left: the help sketch and the list. Its
    // third page, the drawing, is the page "Grafik" of NotebookKegel.
    buch_ = std::make_unique<ListenBuch>(
        form_, e,
        ListenBuch::Namen{"Notebook_Klein_Kegel", MusterAnsicht, "PaintBoxKegelSkizze",
                          "Skizze des Kegelstumpfs", "Memo_Kegel", "Punkte der Kegelstumpfabwicklung",
                          "RadioButton_Kegel_Ein", "RadioButton_Kegel_Aus", nullptr, nullptr,
                          "Button_Grafik_Kegel", "Button_Text_Kegel", "Button_MusterZeigen"},
        [this] { Button_Text_KegelClick(); });
    // The members are shortcuts to widgets that buch_ created, so they may be used only after it
    // exists. The button names handed to it belong to buttons that SpeedKegelstumpfClick creates
    // later.
    Notebook_Klein_Kegel = buch_->Buch;
    Notebook_Klein_Kegel->setFont(times);
    PaintBoxKegelSkizze = buch_->Grafik;
    PaintBoxKegelSkizze->setGeometry(8, 8, 361, 329);
    PaintBoxKegelSkizze->OnPaint = [this](Canvas& c) { Paint_HelpKegel(c); };
    Memo_Kegel = buch_->Memo;
    RadioButton_Kegel_Ein = buch_->Ein;
    RadioButton_Kegel_Aus = buch_->Aus;

    // The drawing view.
    PaintBoxZeichneKegel =
        Malflaeche(grafik_, "PaintBoxZeichneKegel", QStringLiteral("Abwicklung des Kegelstumpfs"));
    PaintBoxZeichneKegel->setGeometry(8, 4, 617, 340);
    // Painting the drawing goes through Check_Kegel and so through the whole computation, not
    // straight to the drawing routine.
    PaintBoxZeichneKegel->OnPaint = [this](Canvas& c) { Check_Kegel(c); };
}

// --- module frame ---

void KegelstumpfSeite::SpeedKegelstumpfClick()
{
    NotebookKegel->setCurrentWidget(eingabe_);
    form_.TitelSetzen(Titel);
    form_.LaufzeitKnopf(QStringLiteral("Button_MusterZeigen"), QStringLiteral("&Abwicklung"), 113, 33, 8, 348,
                        [this] { Button_MusterZeigenClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Text_Kegel"), QStringLiteral("&Text anzeigen"), 113, 33, 136,
                        348, [this] { Button_Text_KegelClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Grafik_Kegel"), QStringLiteral("&Werte eingeben"), 113, 33,
                        264, 348, [this] { Button_Grafik_KegelClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_Neu_Kegel"), QStringLiteral("&NEU"), 97, 33, 527, 348,
                        [this] { Button_Neu_KegelClick(); });
    form_.AuswahlAbschliessen(ModusKegelstumpf);
    NumEdit_Kegel_Teilung->setKommastellen(0);
    // The count is filled only when empty: Button_Neu_KegelClick leaves it alone, so a count the
    // user chose survives both a reset and a later return to the page.
    if (NumEdit_Kegel_Teilung->text().isEmpty())
        NumEdit_Kegel_Teilung->setWert(KegelTeilungStart);
    Button_Grafik_KegelClick();
    Button_Neu_KegelClick();
}

// Back to the state before the first entry; the count and the kind of measure are kept. It also
// serves as the way out when a computation fails.
void KegelstumpfSeite::Button_Neu_KegelClick()
{
    Memo_Kegel->clear();
    AlleFelderFreigeben();
    // The stored results go too: a later rounding must not bring them back.
    zustand_ = Kegelstumpf{};
    // Must be reset before the sketch is repainted, since Paint_HelpKegel reads it first, and
    // before new entries, since Eingabe would otherwise go on dropping the height.
    zweig_ = KegelZweig::Keiner;
    for (TNumEdit* f : {NumEdit_Kegel_D, NumEdit_Kegel_dk, NumEdit_Kegel_H, NumEdit_Kegel_s, NumEdit_Kegel_t,
                        NumEdit_Kegel_R, NumEdit_Kegel_Rho, NumEdit_Kegel_Phi, NumEdit_Kegel_Sehne,
                        NumEdit_Kegel_BlechB, NumEdit_Kegel_BlechH, NumEdit_Kegel_Flaeche})
        f->clear();
    // The pure results are closed again until ergebnisseZeigen enables them. H and s are not among
    // these, because either can be the entry.
    for (TNumEdit* f : {NumEdit_Kegel_R, NumEdit_Kegel_Rho, NumEdit_Kegel_Phi, NumEdit_Kegel_Sehne,
                        NumEdit_Kegel_BlechB, NumEdit_Kegel_BlechH, NumEdit_Kegel_Flaeche})
        f->setEnabled(false);
    PaintBoxKegelSkizze->Zeichnen();
    NumEdit_Kegel_D->setFocus();
}

Masse KegelstumpfSeite::GewaehlteMasse() const
{
    if (RadioButton_Kegel_Innen->isChecked())
        return Masse::Innen;
    if (RadioButton_Kegel_Mittel->isChecked())
        return Masse::Mittel;
    return Masse::Aussen;
}

// Collects the fields as they stand, with nullopt for an empty one, for both the field checks and
// the computation.
KegelEingabe KegelstumpfSeite::Eingabe() const
{
    KegelEingabe e{Wert(NumEdit_Kegel_D), Wert(NumEdit_Kegel_dk), Wert(NumEdit_Kegel_H),
                   Wert(NumEdit_Kegel_s), Wert(NumEdit_Kegel_t),  GewaehlteMasse()};
    // Once computed from the slant height, the height shown is a result.
    if (zweig_ == KegelZweig::AusS)
        e.H.reset();
    return e;
}

// Cuts decimals towards zero, so 12.9 would count as 12. The limits are applied when the count
// field is left, not here.
int KegelstumpfSeite::teilung() const
{
    return static_cast<int>(std::trunc(NumEdit_Kegel_Teilung->Wert()));
}

// Needs zustand_ and zweig_ already set to the new result: the one of H and s that was not entered
// is filled in, and the entered one keeps the user's value.
void KegelstumpfSeite::ergebnisseZeigen()
{
    const Kegelstumpf& k = zustand_;
    if (zweig_ == KegelZweig::AusH)
        NumEdit_Kegel_s->setWert(k.s);
    else
        NumEdit_Kegel_H->setWert(k.H);
    const std::pair<TNumEdit*, double> ergebnisse[] = {
        {NumEdit_Kegel_R, k.R},
        {NumEdit_Kegel_Rho, k.rho},
        {NumEdit_Kegel_Phi, k.phi},
        {NumEdit_Kegel_Sehne, k.sehne},
        {NumEdit_Kegel_BlechB, k.blechBreite},
        {NumEdit_Kegel_BlechH, k.blechHoehe},
        {NumEdit_Kegel_Flaeche, k.flaeche},
    };
    // An enabled field marks a valid result, so enabling and writing go together;
    // Button_Neu_KegelClick undoes both.
    for (const auto& [f, w] : ergebnisse) {
        f->setEnabled(true);
        f->setWert(w);
        // An empty field already holds 0: the full cone's inner radius is shown all the same.
        if (f->text().isEmpty())
            f->setText(QString::fromStdString(ZahlAlsText(w, f->Maske().toStdString())));
    }
}

// The centre of the page, reached from the fields, the kind of measure and the paint handler.
// Without enough entries the computation returns Keiner; the stored result then stays as it was,
// and only an open drawing is still refreshed.
void KegelstumpfSeite::Kegel_Berechnen(Canvas* leinwand)
{
    if (form_.Modus != ModusKegelstumpf)
        return;
    KegelZweig zweig = KegelZweig::Keiner;
    // The computation works on a copy, so a thrown error or a Keiner cannot leave zustand_ half
    // changed or out of step with zweig_.
    Kegelstumpf neu = zustand_;
    try {
        zweig = KegelBerechnen(neu, Eingabe());
    } catch (const Rechenfehler&) {
        // A value too large for a result: beep and start again.
        Meldungen::Piep();
        Button_Neu_KegelClick();
        return;
    }
    if (zweig != KegelZweig::Keiner) {
        // State first, display second, locking last: ergebnisseZeigen reads both members, and the
        // fields are locked once their values are written.
        zustand_ = neu;
        zweig_ = zweig;
        ergebnisseZeigen();
        AlleFelderSperren();
    }
    // When called from the paint handler the pattern goes straight onto the given canvas. Asking
    // the paint box to repaint at this point would start the next painting from within the current
    // one.
    if (zeigtMuster()) {
        if (leinwand)
            ZeichneKegelMuster(*leinwand, zustand_, teilung(), PaintBoxZeichneKegel->width(),
                               PaintBoxZeichneKegel->height());
        else
            PaintBoxZeichneKegel->Zeichnen();
    }
    // From here on only a new result counts: without one the list would not change and the focus
    // must stay with the entries.
    if (zweig == KegelZweig::Keiner)
        return;
    if (zeigtText())
        Kegel_inMemo();
    if (zeigtEingabe()) {
        PaintBoxKegelSkizze->Zeichnen();
        // The main entries are locked after a result, so the focus goes to the reset button.
        // NumEdit_Kegel_TeilungExit relies on finding it there.
        FokusAuf(form_, "Button_Neu_Kegel");
    }
}

// Writes the list and keeps its points in liste_, both from the same result, count and rounding
// mask, so that they agree. It does nothing without a valid result.
void KegelstumpfSeite::Kegel_inMemo()
{
    if (zweig_ == KegelZweig::Keiner || !zustand_.gueltig())
        return;
    std::vector<std::string> zeilen;
    const std::string maske = form_.RundungsMaske().toStdString();
    try {
        zeilen = KegelListe(zustand_, teilung(), maske, Dezimaltrenner, RadioButton_Kegel_Ein->isChecked());
        // Assigned as the last step that can throw: if either call fails, the memo and liste_ both
        // keep their former content and still match.
        liste_ = KegelKoordinaten(zustand_, teilung(), maske, Dezimaltrenner);
    } catch (const Rechenfehler&) {
        Meldungen::Piep();
        return;
    }
    if (zeilen.empty())
        return;
    // Updates are held back while the lines are filled in, so the memo is painted once at the end
    // and does not flicker.
    Memo_Kegel->setUpdatesEnabled(false);
    ListeFuellen(Memo_Kegel, zeilen);
    Memo_Kegel->setUpdatesEnabled(true);
}

std::optional<Koordinatenliste> KegelstumpfSeite::Liste() const
{
    // A reset clears the memo but not liste_. Whether the points still count is therefore decided
    // by the memo, not by liste_ being filled.
    if (!ListeGezeigt(Memo_Kegel))
        return std::nullopt;
    return liste_;
}

// --- fields ---

void KegelstumpfSeite::FeldVerlassen(KegelFeld feld)
{
    // Three outcomes: a good entry is computed, an entry to be dropped is cleared without a
    // message and the rest computed, and a wrong one is reported and cleared, with the focus put
    // back and no computation.
    TNumEdit* f = feld == KegelFeld::D   ? NumEdit_Kegel_D
                  : feld == KegelFeld::d ? NumEdit_Kegel_dk
                  : feld == KegelFeld::H ? NumEdit_Kegel_H
                  : feld == KegelFeld::s ? NumEdit_Kegel_s
                                         : NumEdit_Kegel_t;
    // Eingabe already contains the entry just made, so the check sees it together with the other
    // fields.
    const KegelPruefung p = KegelFeldPruefen(feld, Eingabe());
    switch (p) {
    case KegelPruefung::Gut:
        break;
    case KegelPruefung::Leeren:
        f->clear();
        break;
    default:
        Fehlermeldung(QString::fromStdString(KegelMeldung(p)));
        f->clear();
        f->setFocus();
        return;
    }
    Kegel_Berechnen();
}

void KegelstumpfSeite::NumEdit_Kegel_TeilungExit()
{
    // The field can also lose the focus because another module was chosen; then nothing may be
    // computed and the focus must not be pulled back to this page.
    if (form_.Modus != ModusKegelstumpf)
        return;
    TNumEdit* f = NumEdit_Kegel_Teilung;
    // The limited count is written back before the computation, because teilung() reads the field
    // again for the drawing and the list.
    f->setWert(KegelTeilungBegrenzt(f->Wert()));
    Kegel_Berechnen();
    // If the computation has just moved the focus to the reset button, it stays there. Otherwise
    // it goes to the first entry.
    if (QApplication::focusWidget() != form_.Knopf(QStringLiteral("Button_Neu_Kegel")))
        NumEdit_Kegel_D->setFocus();
}

// Changes only the number in the field; drawing and list follow when the field is left. The step
// down works the same way.
void KegelstumpfSeite::SpinButton_Kegel_TeilungUpClick()
{
    NumEdit_Kegel_Teilung->setWert(KegelTeilungHoch(NumEdit_Kegel_Teilung->Wert()));
}

void KegelstumpfSeite::SpinButton_Kegel_TeilungDownClick()
{
    NumEdit_Kegel_Teilung->setWert(KegelTeilungRunter(NumEdit_Kegel_Teilung->Wert()));
}

void KegelstumpfSeite::MasseGewaehlt()
{
    // The sketch depends on the kind of measure even before there is a result, and Kegel_Berechnen
    // repaints it only after a result in the input view, so it is repainted here in any case.
    PaintBoxKegelSkizze->Zeichnen();
    Kegel_Berechnen();
}

// --- views ---

bool KegelstumpfSeite::zeigtMuster() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_MusterZeigen")));
}

bool KegelstumpfSeite::zeigtText() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Text_Kegel")));
}

bool KegelstumpfSeite::zeigtEingabe() const
{
    return Gesperrt(form_.Knopf(QStringLiteral("Button_Grafik_Kegel")));
}

// Only the drawing view hides the reset button; the two other views show it again. The lookup may
// find none, and then nothing happens.
void KegelstumpfSeite::neuKnopfZeigen(bool sichtbar)
{
    if (QPushButton* k = form_.Knopf(QStringLiteral("Button_Neu_Kegel")))
        k->setVisible(sichtbar);
}

// Opens the input view. "Grafik" here is the small book's page with the help sketch, not the page
// of the same name in NotebookKegel, which holds the drawing.
void KegelstumpfSeite::Button_Grafik_KegelClick()
{
    PaintBoxKegelSkizze->Zeichnen();
    NotebookKegel->setCurrentWidget(eingabe_);
    buch_->Zeigen("Grafik", "Button_MusterZeigen");
    neuKnopfZeigen(true);
}

void KegelstumpfSeite::Button_Text_KegelClick()
{
    if (form_.Modus != ModusKegelstumpf)
        return;
    neuKnopfZeigen(true);
    // Cleared before Kegel_inMemo, which returns early without a result: an old list must not
    // remain under entries it does not belong to.
    Memo_Kegel->clear();
    NotebookKegel->setCurrentWidget(eingabe_);
    buch_->Zeigen("Text", "Button_Grafik_Kegel");
    Kegel_inMemo();
}

void KegelstumpfSeite::Button_MusterZeigenClick()
{
    // Without a result the view does not change, so the entries stay visible behind the message.
    if (zweig_ == KegelZweig::Keiner) {
        Fehlermeldung(TextWerteFehlen);
        return;
    }
    // The focus goes to "Text anzeigen" before the fields are hidden with their page.
    buch_->Zeigen(MusterAnsicht, "Button_Text_Kegel");
    NotebookKegel->setCurrentWidget(grafik_);
    neuKnopfZeigen(false);
    // Comes after the switch because the paint handler draws the pattern only once zeigtMuster()
    // reports this view as open.
    PaintBoxZeichneKegel->Zeichnen();
}

void KegelstumpfSeite::Check_Kegel(Canvas& c)
{
    Kegel_Berechnen(&c);
}

void KegelstumpfSeite::Paint_HelpKegel(Canvas& c)
{
    // Tells the sketch which of H and s is the entry. After a result both fields are filled, so
    // zweig_ decides; before it the filled field does, and H goes first if both are.
    const KegelEingegeben eingegeben =
        zweig_ == KegelZweig::AusH   ? KegelEingegeben::Hoehe
        : zweig_ == KegelZweig::AusS ? KegelEingegeben::Mantellinie
        : !NumEdit_Kegel_H->text().isEmpty()
            ? KegelEingegeben::Hoehe
            : (!NumEdit_Kegel_s->text().isEmpty() ? KegelEingegeben::Mantellinie : KegelEingegeben::Keines);
    ZeichneHilfeKegelstumpf(c, 0, 0, PaintBoxKegelSkizze->width(), PaintBoxKegelSkizze->height(), eingegeben,
                            GewaehlteMasse(), nullptr);
}

void KegelstumpfSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper the sketch, left of the boxes: 10 to 62 mm across, 18 to 98 mm down.
    if (papier) {
        using Zeichnen::MmNachX;
        using Zeichnen::MmNachY;
        // On paper the height is the default, also without a result; only a result computed from s
        // marks the slant height.
        const KegelEingegeben eingegeben =
            zweig_ == KegelZweig::AusS ? KegelEingegeben::Mantellinie : KegelEingegeben::Hoehe;
        ZeichneHilfeKegelstumpf(c, MmNachX(*papier, 10), MmNachY(*papier, 18), MmNachX(*papier, 52),
                                MmNachY(*papier, 80), eingegeben, GewaehlteMasse(), papier);
    } else if (zeigtMuster()) {
        // Draws the stored result as it is, without the new computation that Check_Kegel starts.
        ZeichneKegelMuster(c, zustand_, teilung(), PaintBoxZeichneKegel->width(),
                           PaintBoxZeichneKegel->height());
    }
}

// --- printing ---

std::string KegelstumpfSeite::schablonenWerte() const
{
    // Takes the text of the fields, so the template carries the numbers as rounded on the page: a
    // field D showing 200 gives "D 200".
    auto wert = [](const char* name, const TNumEdit* f) {
        return std::string(name) + " " + f->text().toStdString();
    };
    // Indexed by the value of Masse, so the order must follow that enumeration: outer, middle,
    // inner.
    static const char* const masse[] = {"Außenmaße", "Mittelmaße", "Innenmaße"};
    return wert("D", NumEdit_Kegel_D) + "   " + wert("d", NumEdit_Kegel_dk) + "   " +
           wert("H", NumEdit_Kegel_H) + "   " + wert("t", NumEdit_Kegel_t) + "   " +
           masse[static_cast<int>(GewaehlteMasse())] + "   " + wert("R", NumEdit_Kegel_R) + "   " +
           wert("Phi", NumEdit_Kegel_Phi) + "°   (mm)";
}

// Describes the printed sheet. The rows lie 12 mm apart from 15 mm down, in columns at 66 and 132
// mm, right of the sketch that ends at 62 mm. They refer to the fields themselves, so the order
// here must match only the layout, not the input view.
std::optional<DruckPlan> KegelstumpfSeite::Druck() const
{
    DruckPlan p;
    p.labelDruck = "Kegelstumpf-Abwicklung";
    p.option = "Mit Text Ausdrucken";
    p.optionSichtbar = false;
    p.routine = "KegelstumpfDrucken";
    // The entries left, the results right of the sketch.
    p.zeilen = {
        {.zeile = Zeile("Großer Ø D", 66, 15), .feld = NumEdit_Kegel_D},
        {.zeile = Zeile("Kleiner Ø d", 66, 27), .feld = NumEdit_Kegel_dk},
        {.zeile = Zeile("Höhe H", 66, 39), .feld = NumEdit_Kegel_H},
        {.zeile = Zeile("Mantellinie s", 66, 51), .feld = NumEdit_Kegel_s},
        {.zeile = Zeile("Blechdicke t", 66, 63), .feld = NumEdit_Kegel_t},
        {.zeile = Zeile("Anzahl Teilungen", 66, 75), .feld = NumEdit_Kegel_Teilung},
        {.zeile = Zeile("Radius außen R", 132, 15), .feld = NumEdit_Kegel_R},
        {.zeile = Zeile("Radius innen", 132, 27), .feld = NumEdit_Kegel_Rho},
        {.zeile = Zeile("Winkel Phi", 132, 39), .feld = NumEdit_Kegel_Phi},
        {.zeile = Zeile("Sehne k", 132, 51), .feld = NumEdit_Kegel_Sehne},
        {.zeile = Zeile("Blechgröße Breite", 132, 63), .feld = NumEdit_Kegel_BlechB},
        {.zeile = Zeile("Blechgröße Höhe", 132, 75), .feld = NumEdit_Kegel_BlechH},
        {.zeile = Zeile("Blechfläche", 132, 87), .feld = NumEdit_Kegel_Flaeche},
    };
    p.liste = DruckListe::Immer;
    p.memo = Memo_Kegel;

    // The full-size template, from the last result.
    const Kegelstumpf k = zweig_ == KegelZweig::Keiner ? Kegelstumpf{} : zustand_;
    p.zusaetze.push_back(SchablonenBefehl(
        {.knopf = "Abwicklung 1:1 (&Schablone)",
         .fehlt = "Für die Schablone zuerst D, d und H oder s eingeben.",
         .zuGross = "Die Schablone wäre zu groß: mehr als " + std::to_string(SchabloneHoechstensBlaetter) +
                    " Blätter. Bitte die Abwicklung nach der Liste anreißen.",
         .was = "Schablone in Originalgröße"},
        KegelSchablone(k, teilung()), k.gueltig(), schablonenWerte()));
    return p;
}

// --- rounding ---

void KegelstumpfSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    // The number of decimals is set before the values are rewritten. They come from the doubles in
    // zustand_, not from the shown text, so going from one decimal back to three brings the lost
    // digits back.
    zeilen_.Stellen(n);
    zeilen_.NeuSchreiben(maske);
}
