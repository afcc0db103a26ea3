/*
 * Builds the page for a circular segment and steers it from input to result. A changed field is
 * read into z_, and entering a field tries to solve from what z_ holds. A successful solve writes
 * the five results, locks the fields and moves the focus to NEU, which empties everything for the
 * next round. Berechnet separates the two phases: at 1 the change handler does nothing and the
 * areas view may be filled. Markiert holds the quantity drawn red in the figure. Anlegen has to
 * run before the other steps, since it creates the fields they use.
 */
#include "modules/segment/kreisabschnittseite.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "drawing/paintbox.h"
#include "modules/gemeinsam.h"
#include "modules/segment/kreisabschnittzeichnung.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

using namespace Seitenbau;

namespace {
// Both the lookup of the page and the visibility test before painting use this name, so the two
// cannot drift apart.
const QString SeiteName = QStringLiteral("Kreisabschnitt");

// The five rows, top to bottom: the frame's top; the field lies 18 pixels lower.
constexpr int ZeileOben[5] = {45, 96, 147, 198, 249};

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

// The object has no QObject parent, so whoever creates it must also delete it. The control
// pointers stay null until Anlegen has run.
KreisabschnittSeite::KreisabschnittSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("KreisabschnittSeite"));
}

KreisabschnittSeite::~KreisabschnittSeite() = default;

void KreisabschnittSeite::Anlegen()
{
    seiteAnlegen();
}

void KreisabschnittSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    const double skalierung = form_.Skalierung;
    // Scales positions and cuts off the fraction: at 1.25 the row top 45 becomes 56. Widths and
    // heights are given in plain pixels and do not pass through it.
    auto S = [skalierung](int x) { return static_cast<int>(x * skalierung); };

    // The controls get the page as parent, so Qt deletes them with it; the members are plain
    // pointers for access.
    PaintBox_Kreisabschnitt = new TPaintBox(s);
    PaintBox_Kreisabschnitt->setObjectName(QStringLiteral("PaintBox_Kreisabschnitt"));
    // The size stays unscaled because the screen figure has a fixed radius of 130 pixels. With
    // width 329 the centre is at 164 and the horizontal centre line runs from 4 to 324, which just
    // fits.
    PaintBox_Kreisabschnitt->setGeometry(S(24), S(16), 329, 353);
    PaintBox_Kreisabschnitt->setAccessibleName(QStringLiteral("Skizze des Kreisabschnitts"));
    PaintBox_Kreisabschnitt->OnPaint = [this](Canvas& c) { PaintBox_KreisabschnittPaint(c); };

    // Row i of the five: its frame, the label in it, the field below the label.
    auto zeile = [&S](int i, FeldZeile z) {
        // The rows below give labelX unscaled and it is scaled here, so a caller must not scale it
        // too. At scale 1, row 1 has its frame from 96 to 139 and its field from 114 to 136.
        z.labelX = S(z.labelX);
        z.labelY = S(ZeileOben[i]);
        z.x = S(383);
        z.y = S(ZeileOben[i] + 18);
        z.w = 205;
        z.h = 22;
        z.rahmen.x = S(376);
        z.rahmen.y = S(ZeileOben[i]);
        z.rahmen.w = 218;
        z.rahmen.h = 43;
        return z;
    };
    // This call fills the field, label and frame pointers through the ziel entries, so nothing
    // above it may use them. The row order r, Alpha, s, b, h must stay, because RundungAnwenden
    // pairs fields and stored values by index.
    zeilen_.Anlegen(s,
                    {
                        zeile(0, {.feld = "NumEditKA_Radius",
                                  .ziel = &NumEditKA_Radius,
                                  .labelName = "Label20",
                                  .label = "Radius r",
                                  .labelZiel = &Label20,
                                  .labelX = 460,
                                  .rahmen = {.name = "Bevel31"},
                                  .rahmenZiel = &Bevel31}),
                        zeile(1, {.feld = "NumEditKR_Alpha",
                                  .ziel = &NumEditKR_Alpha,
                                  .labelName = "Label19",
                                  .label = "Winkel Alpha",
                                  .labelZiel = &Label19,
                                  .labelX = 446,
                                  .rahmen = {.name = "Bevel32"},
                                  .rahmenZiel = &Bevel32}),
                        zeile(2, {.feld = "NumEditKR_Sehne",
                                  .ziel = &NumEditKR_Sehne,
                                  .labelName = "Label18",
                                  .label = "Sehnenlänge s",
                                  .labelZiel = &Label18,
                                  .labelX = 440,
                                  .rahmen = {.name = "Bevel33"},
                                  .rahmenZiel = &Bevel33}),
                        zeile(3, {.feld = "NumEditKR_Bogen",
                                  .ziel = &NumEditKR_Bogen,
                                  .labelName = "Label17",
                                  .label = "Bogenmaß b",
                                  .labelZiel = &Label17,
                                  .labelX = 446,
                                  .rahmen = {.name = "Bevel34"},
                                  .rahmenZiel = &Bevel34}),
                        // h has no Enter of its own: Enter (and every refused key) wraps the focus.
                        zeile(4, {.feld = "NumEditKR_Hoehe",
                                  .ziel = &NumEditKR_Hoehe,
                                  .labelName = "Label16",
                                  .label = "Höhe h",
                                  .labelZiel = &Label16,
                                  .labelX = 464,
                                  .entertaste = false,
                                  .rahmen = {.name = "Bevel35"},
                                  .rahmenZiel = &Bevel35}),
                    },
                    SeitenSchrift("MS Sans Serif", 13, true));
    const QFont labelSchrift = SeitenSchrift("MS Sans Serif", 13);
    for (QLabel* l : {Label20, Label19, Label18, Label17, Label16}) {
        l->setFont(labelSchrift);
        // The size follows from the font, so this has to come after setFont.
        l->adjustSize();
    }

    TNumEdit* felder[5] = {NumEditKA_Radius, NumEditKR_Alpha, NumEditKR_Sehne, NumEditKR_Bogen,
                           NumEditKR_Hoehe};
    for (int i = 0; i < 5; ++i) {
        // One handler serves all five fields, because a reading takes them all together.
        felder[i]->OnChange = [this] { NumEditKA_RadiusChange(); };
        // i is captured by value, as the loop variable is gone when the event comes. The chord
        // field has i = 2 and reports 3, the number under which the figure draws the chord red.
        felder[i]->OnEnter = [this, i] { FeldBetreten(i + 1); };
    }
    NumEditKR_Bogen->OnKeyPress = [this](char16_t& k) { NumEditKR_BogenKeyPress(k); };
    NumEditKR_Hoehe->OnKeyPress = [this](char16_t& k) { NumEditKR_HoeheKeyPress(k); };

    ButtonKrNeu = new QPushButton(QStringLiteral("&NEU"), s);
    ButtonKrNeu->setObjectName(QStringLiteral("ButtonKrNeu"));
    ButtonKrNeu->setGeometry(S(440), S(312), 89, 33);
    // Inside a dialog an auto-default button can be pressed by Enter in a field, which here would
    // wipe the input.
    ButtonKrNeu->setAutoDefault(false);
    connect(ButtonKrNeu, &QPushButton::clicked, this, &KreisabschnittSeite::ButtonKrNeuClick);
    FokusVerfolger::instanz().Registrieren(ButtonKrNeu, [this] { ButtonKrNeuEnter(); }, {});
}

// Builds the controls of the areas page on the second form. Without that form nothing is created
// and the pointers in flaechen stay null, which FlaechenFuellen tests for.
void KreisabschnittSeite::flaechenseiteAnlegen(QWidget& seite)
{
    TForm2* form2 = TForm2::instanz();
    if (!form2)
        return;
    QWidget* s = &seite;
    Flaechenseite& f = flaechen;
    f.PaintBoxDoppel = new TPaintBox(s);
    f.PaintBoxDoppel->setObjectName(QStringLiteral("PaintBoxDoppel"));
    f.PaintBoxDoppel->setGeometry(8, 8, 241, 321);
    f.PaintBoxDoppel->setAccessibleName(QStringLiteral("Kreisabschnitt und Kreisausschnitt"));
    // This figure shows no stored value, so the callback needs just its own box and not the page
    // object.
    f.PaintBoxDoppel->OnPaint = [pb = f.PaintBoxDoppel](Canvas& c) {
        Zeichne_doppeltKAbschnitt(c, pb->width(), pb->height());
    };

    f.Bevel31 = Rahmen(s, {.name = "Bevel31", .x = 255, .y = 72, .w = 218, .h = 43});
    f.Bevel1 = Rahmen(s, {.name = "Bevel1", .x = 255, .y = 232, .w = 218, .h = 43});

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont labelSchrift = SeitenSchrift("MS Sans Serif", 13);
    auto ergebnis = [&](const char* name, int y) {
        TNumEdit* feld = Feld(s, {.feld = name, .x = 262, .y = y, .w = 205, .h = 22}, feldSchrift);
        feld->setReadOnly(true);
        form2->ExtraFeldAnmelden(feld);
        return feld;
    };
    auto beschriftung = [&](const char* name, const char* text, int x, int y, TNumEdit* feld) {
        QLabel* l = Beschriftung(s, name, text, x, y, feld);
        l->setFont(labelSchrift);
        // palette() gives a read-only reference, so a copy is changed and set back; the other
        // colours of the label stay as they are.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(128, 0, 0)); // maroon
        l->setPalette(p);
        l->adjustSize();
        return l;
    };
    // The field comes before its label, because the label is given the field as an argument.
    f.NumEditKabschnitt = ergebnis("NumEditKabschnitt", 89);
    f.Label20 = beschriftung("Label20", "Fläche des Kreisabschnitts", 284, 72, f.NumEditKabschnitt);
    f.NumEditKreisausschnitt = ergebnis("NumEditKreisausschnitt", 249);
    f.Label1 = beschriftung("Label1", "Fläche des Kreisausschnitts", 281, 232, f.NumEditKreisausschnitt);

    // The callback keeps this, so the page object must still exist whenever the second form runs
    // it.
    form2->ExtraFuellen(FlaechenSeiteName, [this] { FlaechenFuellen(); });
}

// --- module frame ---

void KreisabschnittSeite::SpeedK_abschnittClick()
{
    if (TForm2* form2 = TForm2::instanz())
        form2->ExtraSeiteSetzen(FlaechenSeiteName);
    form_.TitelSetzen(QStringLiteral("Kreisabschnitt"));
    form_.AuswahlAbschliessen(Modus);
    // The reset comes last: the readings set off by its emptying return at once unless form_.Modus
    // already names this module.
    KAbschnitt_Neu();
}

// --- reading, solving, reset ---

KAbschnittFelder KreisabschnittSeite::felderWerte() const
{
    // The values are matched by position to r, Alpha, s, b, h. All have the same type, so a
    // swapped pair would compile without a warning and mix up the quantities.
    return {NumEditKA_Radius->Wert(), NumEditKR_Alpha->Wert(), NumEditKR_Sehne->Wert(),
            NumEditKR_Bogen->Wert(), NumEditKR_Hoehe->Wert()};
}

// Takes the fields over into z_ and adjusts which of them can be entered. After a solve it must
// stay out, or writing the results would be taken for new input.
void KreisabschnittSeite::KAbschnitt_Lesen()
{
    if (form_.Modus != Modus || Berechnet == 1)
        return;
    // The :: is needed because the member of the same name hides the free function.
    const KAbschnittGelesen g = ::KAbschnitt_Lesen(z_, felderWerte());
    if (g.alphaZuGross) {
        Achtung(Text(TextAlphaZuGross));
        NumEditKR_Alpha->clear(); // reads the fields again, without Alpha
        NumEditKR_Alpha->setFocus();
        // g still describes the reading with the refused angle, say 200. The emptying has already
        // run a fresh reading, so applying g here would bring back an outdated state.
        return;
    }
    if (g.freigabeNeu) {
        NumEditKR_Sehne->setEnabled(g.freigabe.s);
        NumEditKR_Bogen->setEnabled(g.freigabe.b);
        NumEditKR_Hoehe->setEnabled(g.freigabe.h);
        // This step can just switch the Enter key off; a false flag leaves the key as it is.
        if (g.freigabe.bEntertasteAus)
            NumEditKR_Bogen->setEntertaste(false);
    }
}

// Runs on every entry into a field and mostly ends with Nichts, because there are not exactly two
// values or the result already stands. On success the solver itself sets Berechnet to 1 through
// the reference.
void KreisabschnittSeite::KAbschnitt_Berechnen()
{
    if (form_.Modus != Modus)
        return;
    const KAbschnittAusgang a = ::KAbschnitt_Berechnen(z_, Berechnet);
    if (a == KAbschnittAusgang::Nichts)
        return;
    if (a != KAbschnittAusgang::Berechnet) {
        Achtung(Text(KAbschnitt_Meldung(a)));
        // A failed solve leaves z_ with the same two values. Without the reset the next entry into
        // a field would fail on them again and repeat the message.
        KAbschnitt_Neu();
        return;
    }
    // Reading may have switched these fields off, and their results would then appear greyed.
    NumEditKR_Sehne->setEnabled(true);
    NumEditKR_Bogen->setEnabled(true);
    NumEditKR_Hoehe->setEnabled(true);
    // Berechnet is 1: the change handler the values run returns at once.
    NumEditKA_Radius->setWert(z_.KAbschnitt_r);
    NumEditKR_Alpha->setWert(z_.KAbschnitt_Alpha);
    NumEditKR_Sehne->setWert(z_.KAbschnitt_s);
    NumEditKR_Bogen->setWert(z_.KAbschnitt_b);
    NumEditKR_Hoehe->setWert(z_.KAbschnitt_h);
    // The result stands until NEU: edits cannot change it behind the stored values.
    AlleFelderSperren();
    ButtonKrNeu->setFocus();
}

// Berechnet must be 0 before the fields are emptied, otherwise the readings this sets off return
// at once. z_ is cleared directly as well, since those readings do nothing while another module is
// active.
void KreisabschnittSeite::KAbschnitt_Neu()
{
    z_ = KAbschnittZustand{};
    Berechnet = 0;
    AlleFelderFreigeben();
    NumEditKR_Bogen->setEntertaste(false);
    // Each emptying reads the fields again, which enables s, b and h once all are empty.
    for (TNumEdit* f : {NumEditKA_Radius, NumEditKR_Alpha, NumEditKR_Sehne, NumEditKR_Bogen, NumEditKR_Hoehe})
        f->clear();
    // Repeated here for the case that the emptying set off no reading, as when another module is
    // active.
    NumEditKR_Sehne->setEnabled(true);
    NumEditKR_Bogen->setEnabled(true);
    NumEditKR_Hoehe->setEnabled(true);
    // Entering the radius marks r in the figure and tries a solve, which ends at once because z_
    // is empty.
    NumEditKA_Radius->setFocus();
}

// --- events ---

void KreisabschnittSeite::NumEditKA_RadiusChange()
{
    KAbschnitt_Lesen();
}

// The mark is set and drawn before the solve. A successful solve moves the focus to NEU, whose
// enter handler sets Markiert to 0; marking afterwards would leave a quantity red beside the
// finished result.
void KreisabschnittSeite::FeldBetreten(int n)
{
    Markiert = static_cast<short>(n);
    PaintBox_Kreisabschnitt->Zeichnen();
    KAbschnitt_Berechnen();
}

void KreisabschnittSeite::ButtonKrNeuEnter()
{
    // The quantities count from 1 to 5, so 0 matches none and the whole figure loses its
    // highlight.
    Markiert = 0;
    PaintBox_Kreisabschnitt->Zeichnen();
}

void KreisabschnittSeite::ButtonKrNeuClick()
{
    KAbschnitt_Neu();
}

// Acts on key 0, which stands for Enter or a refused key. With b given and nothing solved the
// focus goes to r, and entering that field tries the solve: with r = 5 and b = 4 the results
// appear at once. Otherwise h is next.
void KreisabschnittSeite::NumEditKR_BogenKeyPress(char16_t& key)
{
    if (key != 0 || form_.Modus != Modus)
        return;
    if (z_.KAbschnitt_b > 0 && Berechnet == 0)
        NumEditKA_Radius->setFocus();
    else
        NumEditKR_Hoehe->setFocus();
}

// Leads to a value that may still be missing: with h = 2 alone the focus goes to r, with r = 10
// and h = 2 to Alpha. Entering Alpha then solves from the two values.
void KreisabschnittSeite::NumEditKR_HoeheKeyPress(char16_t& key)
{
    if (key != 0 || form_.Modus != Modus)
        return;
    if (z_.KAbschnitt_r == 0)
        NumEditKA_Radius->setFocus();
    else
        NumEditKR_Alpha->setFocus();
}

// --- figures ---

void KreisabschnittSeite::PaintBox_KreisabschnittPaint(Canvas& c)
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    Zeichnen(c, nullptr);
}

// One routine serves screen and printer, chosen by papier. On paper width and height are passed as
// 0, because centre and radius come from the printer's pixels per millimetre.
void KreisabschnittSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper nothing is red.
    if (papier)
        ::ZeichneKAbschnitt(c, 0, 0, 0, papier);
    else
        ::ZeichneKAbschnitt(c, PaintBox_Kreisabschnitt->width(), PaintBox_Kreisabschnitt->height(), Markiert,
                            nullptr);
}

// --- rounding ---

void KreisabschnittSeite::RundungAnwenden(const QString& maske, int n, bool aktiv)
{
    // The number of places is set even while the module is inactive; just the rewriting of shown
    // values depends on aktiv.
    zeilen_.Stellen(n);
    if (!aktiv)
        return;
    // After a solve z_ keeps its full digits whatever the fields show. Going from 2 to 4 places
    // can therefore turn 3.14 into 3.1416, which the shown text alone could not give.
    const double* werte[5] = {&z_.KAbschnitt_r, &z_.KAbschnitt_Alpha, &z_.KAbschnitt_s, &z_.KAbschnitt_b,
                              &z_.KAbschnitt_h};
    for (std::size_t i = 0; i < 5; ++i) {
        // A value too large for a double is re-written from its own text.
        const double* gespeichert = std::isfinite(*werte[i]) ? werte[i] : nullptr;
        FeldRunden(zeilen_.Felder()[i], gespeichert, maske);
    }
}

// --- printing ---

std::optional<DruckPlan> KreisabschnittSeite::Druck() const
{
    DruckPlan p;
    p.labelDruck = "Kreisabschnitt";
    p.routine = "KreisabschnittDrucken";
    // The rows carry pointers to the fields and not their values, so the plan may be made only
    // after Anlegen and used only while the page exists.
    p.zeilen = {
        {.zeile = {.label = "Radius r", .labelX = 144, .oben = 25}, .feld = NumEditKA_Radius},
        {.zeile = {.label = "Winkel Alpha", .labelX = 140, .oben = 40}, .feld = NumEditKR_Alpha},
        {.zeile = {.label = "Sehnenlänge s", .labelX = 139, .oben = 55}, .feld = NumEditKR_Sehne},
        {.zeile = {.label = "Bogenmaß b", .labelX = 141, .oben = 70}, .feld = NumEditKR_Bogen},
        {.zeile = {.label = "Höhe h", .labelX = 141, .oben = 85}, .feld = NumEditKR_Hoehe},
    };
    return p;
}

// --- the areas view ---

void KreisabschnittSeite::FlaechenFuellen()
{
    // Before a solve z_ holds at most the given values, which are not enough for the areas. The
    // null test covers both result fields, since they are created together.
    if (Berechnet != 1 || form_.Modus != Modus || !flaechen.NumEditKabschnitt)
        return;
    if (TForm2* form2 = TForm2::instanz())
        form2->setWindowTitle(QStringLiteral("Fläche Kreisabschnitt und Kreisausschnitt"));
    // For r = 2 and Alpha = 90 the sector is 3.1416 and the triangle under the chord 2, which
    // leaves 1.1416 for the segment.
    const KAbschnittFlaechen a = KAbschnitt_Flaechen(z_);
    // The areas stay long double until they become text, and each is written with the mask of its
    // own field.
    for (auto [feld, wert] : {std::pair{flaechen.NumEditKabschnitt, a.abschnitt},
                              std::pair{flaechen.NumEditKreisausschnitt, a.ausschnitt}})
        feld->setText(QString::fromStdString(ZahlAlsText(wert, feld->Maske().toStdString())));
}
