/*
 * Builds and runs the page of the steel sections. A family chosen in ListBox1 fills ListBox2 with
 * its sizes, a chosen size shows its weight per metre, and leaving the length field computes the
 * weight, which M+ adds to a total. The handlers share zustand_: they pass it to the functions of
 * gewicht.h, and the three number fields are tied to its amounts. Anlegen has to run first, since
 * Vorbereiten and the handlers use the widgets without testing for them.
 */
#include "modules/steel/traegerseite.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "drawing/paintbox.h"
#include "modules/steel/modus.h"
#include "modules/steel/profile.h"
#include "modules/steel/profilliste.h"
#include "modules/steel/profilzeichnung.h"
#include "shell/feldzeilen.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/tnumedit.h"

using namespace Seitenbau;

namespace {
// Has to equal the page name given at registration; Seite and ZeigtSeite are both asked with it.
const QString SeiteName = QStringLiteral("Traeger");

// A purple heading in "Times New Roman" 19 pixels, bold.
QLabel* Ueberschrift(QWidget* s, const char* name, const char* text, int x, int y)
{
    auto* l = new QLabel(QString::fromUtf8(text), s);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(SeitenSchrift("Times New Roman", 19, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 128));
    l->setPalette(p);
    l->move(x, y);
    // Comes after text and font, as the size is taken from both.
    l->adjustSize();
    return l;
}

// A memory button: it is pressed with the mouse without taking the focus
// from the length field, and reached with Tab and pressed with Space.
QToolButton* Speicherknopf(QWidget* s, const char* name, const char* caption, const char* hint, int x, int y)
{
    auto* b = new QToolButton(s);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(hint));
    // The caption "M+" says little when read aloud, so the hint serves as the accessible name.
    b->setAccessibleName(QString::fromUtf8(hint));
    b->setFont(SeitenSchrift("MS Sans Serif", 13, true));
    b->setGeometry(x, y, 41, 33);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
} // namespace

// No Qt parent, because a unique_ptr owns the object. form_ is used by the handlers later on, so
// the form has to outlive the page.
TraegerSeite::TraegerSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("TraegerSeite"));
}

TraegerSeite::~TraegerSeite() = default;

void TraegerSeite::Anlegen()
{
    seiteAnlegen();
}

void TraegerSeite::Vorbereiten()
{
    // The families in the list, no weight per metre yet.
    ListBox1->clear();
    // A family's row is its index in Profilfamilien, and ListBox1Click and the sketch use the row
    // as the family number. Sorting the list or leaving out an entry would pick wrong records.
    for (const Profilfamilie& f : Profilfamilien)
        ListBox1->Hinzufuegen(QString::fromUtf8(f.Name));
    LabelKg_proM->clear();
    bevelKG(false);
}

// Widgets created later lie above their earlier siblings, so BevelKG comes before LabelKg_proM,
// which sits inside it (392 to 601 within 376 to 617).
void TraegerSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;

    // The frame of the weight per metre, under its label.
    BevelKG = Rahmen(s, {.name = "BevelKG", .x = 376, .y = 24, .w = 241, .h = 41});

    LabelUeberschrift =
        Ueberschrift(s, "LabelUeberschrift", "Bitte suchen Sie Ihren Stahlträger aus !", 41, 2);
    LabelUeberschrift->resize(320, 22);

    ListBox1 = new ProfilListe(s);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 24, 345, 177);
    ListBox1->setFont(SeitenSchrift("MS Serif", 13, true));
    // Needed before any item is added: Hinzufuegen gives an item the height set at that moment,
    // and a later change does not reach items already in the list.
    ListBox1->setItemHoehe(16);
    ListBox1->setAccessibleName(QStringLiteral("Stahlträger"));
    ListBox1->OnClick = [this] { ListBox1Click(); };

    LabelKurzZ = Ueberschrift(s, "LabelKurzZ", "Kurzzeichen", 264, 212);
    ListBox2 = new ProfilListe(s);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(248, 232, 113, 145);
    ListBox2->setFont(SeitenSchrift("Times New Roman", 13, true));
    ListBox2->setItemHoehe(15);
    LabelKurzZ->setBuddy(ListBox2);
    ListBox2->setAccessibleName(QStringLiteral("Kurzzeichen"));
    ListBox2->OnClick = [this] { ListBox2Click(); };

    LabelKg_proM = new QLabel(s);
    LabelKg_proM->setObjectName(QStringLiteral("LabelKg_proM"));
    LabelKg_proM->setTextFormat(Qt::PlainText);
    LabelKg_proM->setGeometry(392, 32, 209, 30);
    LabelKg_proM->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelKg_proM->setWordWrap(true);
    LabelKg_proM->setFont(SeitenSchrift("Arial", 12, true));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    // Each row gets the address of the pointer it has to fill, which the lines after this call
    // already use, and the address of its amount in zustand_.
    zeilen_.Anlegen(
        s,
        {
            {.feld = "NumEditGewichtMeter",
             .ziel = &NumEditGewichtMeter,
             .labelName = "LabelGewichtEingabe",
             .label = "Länge in Meter",
             .labelX = 450,
             .labelY = 80,
             .x = 416,
             .y = 96,
             .w = 153,
             .h = 25,
             .maxLaenge = 15,
             .stellen = 2,
             .gespeichert = &zustand_.Gewicht_Laenge,
             .sperre = false,
             .rahmen = {.name = "Bevel20", .x = 408, .y = 80, .w = 169, .h = 49}},
            {.feld = "NumEditGewichErgebniss",
             .ziel = &NumEditGewichErgebniss,
             .labelName = "LabelGewichtErgebniss",
             .label = "Gewicht in Kg",
             .labelX = 454,
             .labelY = 168,
             .x = 416,
             .y = 184,
             .w = 153,
             .h = 25,
             .maxLaenge = 20,
             .stellen = 2,
             .gespeichert = &zustand_.Gewicht_Ergebnis,
             .sperre = false,
             .rahmen = {.name = "Bevel19", .x = 408, .y = 168, .w = 169, .h = 49}},
            // The total's frame holds the memory buttons too.
            {.feld = "NumEditGesamtgewicht",
             .ziel = &NumEditGesamtgewicht,
             .labelName = "Label14",
             .label = "Gesamtgewicht in Kg",
             .labelX = 436,
             .labelY = 264,
             .x = 416,
             .y = 280,
             .w = 153,
             .h = 25,
             .maxLaenge = 20,
             .stellen = 2,
             .gespeichert = &zustand_.Gewicht_Summe,
             .sperre = false,
             .rahmen = {.name = "Bevel22", .x = 408, .y = 264, .w = 169, .h = 89, .erhaben = true}},
        },
        feldSchrift);
    NumEditGewichErgebniss->setReadOnly(true);
    NumEditGesamtgewicht->setReadOnly(true);
    NumEditGewichtMeter->OnExit = [this] { NumEditGewichtMeterExit(); };

    SpeedButtonMplus = Speicherknopf(s, "SpeedButtonMplus", "M+", "Gewicht in Speicher", 432, 312);
    SpeedButtonMclear = Speicherknopf(s, "SpeedButtonMclear", "Clear", "Speicher löschen", 504, 312);
    connect(SpeedButtonMplus, &QToolButton::clicked, this, &TraegerSeite::SpeedButtonMplusClick);
    connect(SpeedButtonMclear, &QToolButton::clicked, this, &TraegerSeite::SpeedButtonMclearClick);

    PaintBoxKg = new TPaintBox(s);
    PaintBoxKg->setObjectName(QStringLiteral("PaintBoxKg"));
    PaintBoxKg->setGeometry(40, 216, 169, 161);
    PaintBoxKg->setAccessibleName(QStringLiteral("Skizze des Profils"));
    PaintBoxKg->OnPaint = [this](Canvas& c) { PaintBoxKgPaint(c); };
}

// --- module frame ---

void TraegerSeite::SpeedButton_KGClick()
{
    // NumEditGewichtMeterExit finds the button again by this name, so the two strings have to stay
    // equal.
    form_.LaufzeitKnopf(QStringLiteral("Button_GewichtNeu"), QStringLiteral("&NEU"), 89, 25, 448, 136,
                        [this] { Button_GewichtNeuClick(); });
    form_.TitelSetzen(QStringLiteral("Profile aus Stahl (Kg/m)"));
    form_.AuswahlAbschliessen(ModusTraeger);
    // Entering the module empties length and weight; the family, the size and the total are still
    // there from the last visit.
    Button_GewichtNeuClick();
}

// --- lists ---

void TraegerSeite::bevelKG(bool erhaben)
{
    BevelKG->setFrameShadow(erhaben ? QFrame::Raised : QFrame::Sunken);
}

void TraegerSeite::ListBox1Click()
{
    const int familie = ListBox1->ItemIndex();
    // The list reports a click beside its items too, and then there may be no selection.
    if (familie < 0)
        return;
    ListBox2->clear();
    bevelKG(false);
    // The empty label doubles as the sign that no size is chosen: NumEditGewichtMeterExit then
    // passes no record.
    LabelKg_proM->clear();
    Profil_FamilieWaehlen(zustand_, familie);
    PaintBoxKg->Zeichnen();
    // Profil_Ende is inclusive. Row i of ListBox2 is record Profil_Start + i, as Profil_Record
    // reckons: a run from 14 to 20 would give seven rows, with row 2 being record 16.
    for (int i = zustand_.Profil_Start; i <= zustand_.Profil_Ende; ++i)
        ListBox2->Hinzufuegen(QString::fromUtf8(Profiltabelle[static_cast<std::size_t>(i)].Kurzzeichen));
}

// Shows the weight per metre and, through neu, empties length and weight, since a weight of the
// former size no longer fits. The memory stays, so weights of different sizes can be added up.
void TraegerSeite::ListBox2Click()
{
    // A click that selects no size reads no record.
    const auto record = Profil_Record(zustand_, ListBox2->ItemIndex());
    if (!record)
        return;
    bevelKG(true);
    LabelKg_proM->setText(QString::fromStdString(Profil_LabelText(*record)));
    // Walking the list with the keys keeps the focus in it; Enter goes on to the length.
    neu(!ListBox2->perTaste());
}

// --- weight and memory ---

void TraegerSeite::NumEditGewichtMeterExit()
{
    // The field can also lose the focus while another module is active; nothing is computed then
    // and the focus is not pulled to NEU.
    if (form_.Modus != ModusTraeger)
        return;
    const std::optional<int> record =
        LabelKg_proM->text().isEmpty() ? std::nullopt : Profil_Record(zustand_, ListBox2->ItemIndex());
    // Example: 5,940 Kg/m and a length of 2.5 m give 14.85 kg.
    const GewichtSchritt s = Gewicht_Berechnen(zustand_, NumEditGewichtMeter->Wert(), record);
    // leeren and gezeigt may both be set, when a new length replaces one whose weight was shown.
    // The old weight therefore goes first; clearing after setWert would wipe the new one.
    if (s.leeren)
        NumEditGewichErgebniss->clear();
    if (!s.gezeigt)
        return;
    NumEditGewichErgebniss->setWert(zustand_.Gewicht_Ergebnis);
    // Without such a button the weight is still shown and the focus just stays.
    if (QPushButton* neuKnopf = form_.Knopf(QStringLiteral("Button_GewichtNeu")))
        neuKnopf->setFocus();
}

void TraegerSeite::SpeedButtonMplusClick()
{
    // Adds the stored Gewicht_Ergebnis, not the text of the field: 59.4 kg added twice to an empty
    // memory gives 118.8 even when the field shows fewer places.
    Gewicht_Speichern(zustand_);
    NumEditGesamtgewicht->setWert(zustand_.Gewicht_Summe);
}

void TraegerSeite::SpeedButtonMclearClick()
{
    // Emptied, not written as 0; the next M+ fills the field again, counting from 0.
    NumEditGesamtgewicht->clear();
    Gewicht_SpeicherLoeschen(zustand_);
}

void TraegerSeite::Button_GewichtNeuClick()
{
    neu(true);
}

// Fields and stored values are reset together. With the fields alone emptied, M+ would still add
// the old weight.
void TraegerSeite::neu(bool fokus)
{
    NumEditGewichtMeter->clear();
    NumEditGewichErgebniss->clear();
    Gewicht_Neu(zustand_);
    if (fokus)
        NumEditGewichtMeter->setFocus();
}

// --- sketch ---

void TraegerSeite::PaintBoxKgPaint(Canvas& c)
{
    // Nothing is drawn while the form shows another page. The leading :: below selects the free
    // function; without it the name would find this method, which takes the canvas only.
    if (!form_.ZeigtSeite(SeiteName))
        return;
    ::PaintBoxKgPaint(c, PaintBoxKg->width(), PaintBoxKg->height(), ListBox1->ItemIndex());
}

// Uses the box's own width and height, whatever canvas is given. With no family selected the index
// is -1 and the prompt stands alone.
void TraegerSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // The sketch is for the screen only: the module prints nothing.
    if (papier || !PaintBoxKg)
        return;
    ::PaintBoxKgPaint(c, PaintBoxKg->width(), PaintBoxKg->height(), ListBox1->ItemIndex());
}

// --- rounding ---

void TraegerSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    // The number of places is set before the rows are written anew. The weight per metre is a
    // label outside zeilen_, so rounding leaves its three places alone.
    zeilen_.Stellen(n);
    zeilen_.NeuSchreiben(maske);
}
