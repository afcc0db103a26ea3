/*
 * Runs the one page that several plane figures share: it builds five rows and a paint box once and
 * passes their events to the module now active. Leaving a field leads through the entry check to
 * that module's Rechnen, entering a row leads to Betreten, and painting to Zeichnen. The flag
 * Berechnet stops four of the five exit handlers once a result stands, until Kreisseite_Neu clears
 * it together with the stored values. Anlegen has to come first, because the control pointers are
 * null before it.
 */
#include "modules/planefigures/kreisseite.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "drawing/paintbox.h"
#include "drawing/schriften.h"
#include "modules/gemeinsam.h"
#include "modules/planefigures/kreisrechner.h"
#include "modules/planefigures/kreisseitenmodul.h"
#include "modules/planefigures/viereckrechner.h"
#include "numedit/zahltext.h"
#include "shell/feldzeilen.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
// The five rows of the page, top to bottom: frame, label, field.
constexpr int ZeileOben[5] = {8, 64, 120, 176, 232};
constexpr int RahmenLinks = 377, RahmenBreite = 218, RahmenHoehe = 41;
constexpr int FeldLinks = 383, FeldBreite = 205, FeldHoehe = 23;

// The cast cuts towards zero: 431 at a scale of 1.25 is 538.75 and becomes 538.
int Skaliert(int x, double skalierung)
{
    return static_cast<int>(x * skalierung);
}

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The page's messages.
const char* const TextWertFalsch =
    "ACHTUNG!\n\rEiner der eingegebenen Werte\n\rist falsch. Bitte neue Werte eingeben !";
// The literal is split after \xa4 because the following "c" is a hexadecimal digit and would
// otherwise be read as part of the escape.
const char* const TextFlaecheZuKlein = "ACHTUNG!\n\rDie Fl\xc3\xa4"
                                       "che ist zu klein.\n\rBitte einen neuen Wert eingeben !";
const char* const TextUmfangZuKlein =
    "ACHTUNG!\n\rDer Wert  ist zu klein.\n\rBitte einen neuen Wert eingeben !";
const char* const TextKeinParallelogramm =
    "ACHTUNG!\n\rMit den eingegebenen Werten\n\rkann kein Parallelogramm "
    "berechnet werden.\n\rBitte neue Werte eingeben !";
} // namespace

KreisSeite::KreisSeite(TForm1& form) : QObject(nullptr), form_(form) {}

// modul_ stays set when the window moves on to a module elsewhere, so the comparison with the
// window's active module is what stops late exit, key or paint events from reaching it.
KreisseitenModul* KreisSeite::Aktiv() const
{
    return modul_ && form_.AktivesModul() == modul_ ? modul_ : nullptr;
}

void KreisSeite::Anlegen()
{
    if (seite_)
        return;
    seite_ = form_.Seite(QStringLiteral("Kreis"));

    PaintBoxKreis = new TPaintBox(seite_);
    PaintBoxKreis->setObjectName(QStringLiteral("PaintBoxKreis"));
    PaintBoxKreis->setGeometry(0, 8, 377, 329);
    PaintBoxKreis->OnPaint = [this](Canvas& c) { PaintBoxKreisPaint(c); };

    // Row i of the five: its frame, the label in it, the field below the label. The rows
    // in their order (the tab order); the modules re-write them from their own stored values.
    auto zeile = [](int i, FeldZeile z) {
        // For i = 1 the frame starts at 64, the label at 65 and the field at 80. The field ends at
        // 103, inside the frame's lower edge at 105.
        z.labelY = ZeileOben[i] + 1;
        z.x = FeldLinks;
        z.y = ZeileOben[i] + 16;
        z.w = FeldBreite;
        z.h = FeldHoehe;
        z.rahmen.x = RahmenLinks;
        z.rahmen.y = ZeileOben[i];
        z.rahmen.w = RahmenBreite;
        z.rahmen.h = RahmenHoehe;
        return z;
    };
    // The ziel entries are filled with the created controls, so the handlers below can be attached
    // only after this call.
    zeilen_.Anlegen(seite_,
                    {
                        zeile(0, {.feld = "NumEditReck_a",
                                  .ziel = &NumEditReck_a,
                                  .labelName = "LabelReck_A",
                                  .label = "Länge L",
                                  .labelZiel = &LabelReck_A,
                                  .labelX = 465,
                                  .rahmen = {.name = "BevelReck_A"},
                                  .rahmenZiel = &BevelReck_A}),
                        zeile(1, {.feld = "NumEdit_Kreis_D",
                                  .ziel = &NumEdit_Kreis_D,
                                  .labelName = "LabelKreis_D",
                                  .label = "Durchmesser D",
                                  .labelZiel = &LabelKreis_D,
                                  .labelX = 444,
                                  .rahmen = {.name = "BevelKreis_D"},
                                  .rahmenZiel = &BevelKreis_D}),
                        zeile(2, {.feld = "NumEdit_Kreis_Umfang",
                                  .ziel = &NumEdit_Kreis_Umfang,
                                  .labelName = "LabelKreis_Umfang",
                                  .label = "Umfang",
                                  .labelZiel = &LabelKreis_Umfang,
                                  .labelX = 464,
                                  .rahmen = {.name = "BevelKreis_Umfang"},
                                  .rahmenZiel = &BevelKreis_Umfang}),
                        zeile(3, {.feld = "NumEdit_Kreis_Flaeche",
                                  .ziel = &NumEdit_Kreis_Flaeche,
                                  .labelName = "LabelKreis_Flaeche",
                                  .label = "Fläche",
                                  .labelZiel = &LabelKreis_Flaeche,
                                  .labelX = 468,
                                  .rahmen = {.name = "BevelKreis_Flaeche"},
                                  .rahmenZiel = &BevelKreis_Flaeche}),
                        zeile(4, {.feld = "NumEditUmfang",
                                  .ziel = &NumEditUmfang,
                                  .labelName = "LabelUmfang",
                                  .label = "Umfang",
                                  .labelZiel = &LabelUmfang,
                                  .labelX = 464,
                                  .entertaste = false,
                                  .rahmen = {.name = "BevelUmfang"},
                                  .rahmenZiel = &BevelUmfang}),
                    },
                    ProgrammSchrift(QStringLiteral("MS Sans Serif"), 10, true));

    NumEditReck_a->OnExit = [this] { NumEditReck_aExit(); };
    NumEdit_Kreis_D->OnExit = [this] { NumEdit_Kreis_DExit(); };
    NumEdit_Kreis_Umfang->OnExit = [this] { NumEdit_Kreis_UmfangExit(); };
    NumEdit_Kreis_Flaeche->OnExit = [this] { NumEdit_Kreis_FlaecheExit(); };
    NumEditUmfang->OnExit = [this] { NumEditUmfangExit(); };
    NumEdit_Kreis_Flaeche->OnKeyPress = [this](char16_t& k) { NumEdit_Kreis_FlaecheKeyPress(k); };
    NumEditUmfang->OnKeyPress = [this](char16_t& k) { NumEditUmfangKeyPress(k); };
    // Rows are counted from 1 here, unlike the index of the builder above, because 0 in the
    // highlight mark stands for no row.
    NumEditReck_a->OnEnter = [this] { zeileBetreten(1); };
    NumEdit_Kreis_D->OnEnter = [this] { zeileBetreten(2); };
    NumEdit_Kreis_Umfang->OnEnter = [this] { zeileBetreten(3); };
    NumEdit_Kreis_Flaeche->OnEnter = [this] { zeileBetreten(4); };
    NumEditUmfang->OnEnter = [this] { zeileBetreten(5); };
}

QPushButton* KreisSeite::neuKnopf(const char* name, int top)
{
    // neu_ is read when the button is clicked, not when the lambda is made, so assigning it
    // further down is early enough. The button as sender is no entry field, which sends the focus
    // to the module's first field.
    QPushButton* b = form_.LaufzeitKnopf(Text(name), QStringLiteral("&NEU"), 97, 33, 437, top,
                                         [this] { Kreisseite_Neu(neu_.data()); });
    FokusVerfolger::instanz().Registrieren(b, [this] { Button_Kreis_NeuEnter(); }, {});
    // The QPointer turns null when the button is destroyed, which is why callers test NeuKnopf()
    // before using it.
    neu_ = b;
    return b;
}

void KreisSeite::zeilenZeigen(bool alleFuenf)
{
    // Only rows 1 and 5 are switched. Rows 2 to 4 stay visible for each figure and merely change
    // their labels.
    for (QWidget* w : {static_cast<QWidget*>(BevelReck_A), static_cast<QWidget*>(NumEditReck_a),
                       static_cast<QWidget*>(LabelReck_A), static_cast<QWidget*>(BevelUmfang),
                       static_cast<QWidget*>(NumEditUmfang), static_cast<QWidget*>(LabelUmfang)})
        w->setVisible(alleFuenf);
}

void KreisSeite::labelsSetzen(const QString& zeile2, int left2, const QString& zeile3, int left3)
{
    // The left positions are given in unscaled units, while move() works in the window's real
    // ones. The height is kept as laid out, and adjustSize() fits the label to its new text.
    const double s = form_.Skalierung;
    LabelKreis_D->setText(zeile2);
    LabelKreis_D->adjustSize();
    LabelKreis_D->move(Skaliert(left2, s), LabelKreis_D->y());
    LabelKreis_Umfang->setText(zeile3);
    LabelKreis_Umfang->adjustSize();
    LabelKreis_Umfang->move(Skaliert(left3, s), LabelKreis_Umfang->y());
}

// --- reset ---

void KreisSeite::Kreisseite_Neu(QObject* sender)
{
    AlleFelderFreigeben();
    // Clearing the fields alone would leave the old values in z, where the next calculation or
    // change of rounding would pick them up again.
    Kreisseite_Werte_Neu(z, Berechnet);
    // Hidden rows are emptied as well, so that switching from the rectangle to the annulus carries
    // no old text along.
    for (TNumEdit* f :
         {NumEditReck_a, NumEdit_Kreis_D, NumEdit_Kreis_Umfang, NumEdit_Kreis_Flaeche, NumEditUmfang})
        f->clear();
    // While a module switch is under way the page book is hidden and nothing is focused.
    if (form_.NotebookHaupt->isHidden())
        return;
    // Only the module's first field as sender moves the focus on to the second. A null sender, the
    // NEU button or another field leads to the first.
    if (KreisseitenModul* m = Aktiv())
        (sender == m->ErstesFeld() ? m->ZweitesFeld() : m->ErstesFeld())->setFocus();
}

void KreisSeite::Achtung_WertFalsch(QObject* sender)
{
    Fehlermeldung(Text(TextWertFalsch));
    Kreisseite_Neu(sender);
    // This must follow the reset, which itself puts the focus into a field.
    if (QPushButton* neu = NeuKnopf())
        neu->setFocus();
}

// Unlike Achtung_WertFalsch, this leaves the focus in the field the reset has chosen, ready for a
// new entry.
void KreisSeite::Achtung_KeinParallelogramm(QObject* sender)
{
    Fehlermeldung(Text(TextKeinParallelogramm));
    Kreisseite_Neu(sender);
}

// An empty text counts as "not given", so a computed 0 is written out through the field's own mask
// to tell it from a row without a value.
void KreisSeite::ErgebnisZeigen(TNumEdit* f, double wert)
{
    if (wert == 0 && f->text().isEmpty())
        f->setText(QString::fromStdString(ZahlAlsText(0, f->Maske().toStdString())));
    else
        f->setWert(wert);
}

// berechneteZeile counts from 1, and 0 matches no row, so nothing is then treated as a fresh
// result. The two arrays must keep the same row order, as they are paired by index.
void KreisSeite::alleZeilenZeigen(int berechneteZeile)
{
    TNumEdit* felder[5] = {NumEditReck_a, NumEdit_Kreis_D, NumEdit_Kreis_Umfang, NumEdit_Kreis_Flaeche,
                           NumEditUmfang};
    const double werte[5] = {z.viereck.Viereck_L, z.viereck.Viereck_Wert2, z.viereck.Viereck_Wert3,
                             z.viereck.Viereck_Flaeche, z.viereck.Viereck_Umfang};
    for (int i = 0; i < 5; ++i) {
        if (i + 1 == berechneteZeile)
            ErgebnisZeigen(felder[i], werte[i]);
        else
            felder[i]->setWert(werte[i]);
    }
}

// --- leaving a field ---

bool KreisSeite::eingabeGeprueft(TNumEdit* feld, long double grenze, const char* zuKlein)
{
    // True only when there is something to calculate from. With a limit of 0.001, an entry of
    // 0.0005 brings the message, a plain 0 just vanishes, and an empty field does nothing.
    switch (Eingabe_Pruefen(feld->Wert(), feld->text().isEmpty(), grenze)) {
    case Eingabe::Nichts:
        return false;
    case Eingabe::Leeren:
        feld->clear();
        return false;
    case Eingabe::ZuKlein:
        Fehlermeldung(Text(zuKlein));
        // Emptying the field before the focus returns means that leaving it again untouched ends
        // in Nichts and does not repeat the message.
        feld->clear();
        feld->setFocus();
        return false;
    case Eingabe::Rechnen:
        return true;
    }
    // Each case above returns. This line covers a value outside the enumeration.
    return false;
}

void KreisSeite::NumEditReck_aExit()
{
    // No Berechnet test here: the solvers make it themselves and only show the result again.
    if (eingabeGeprueft(NumEditReck_a, Grenze_Wert, TextUmfangZuKlein))
        if (KreisseitenModul* m = Aktiv())
            m->Rechnen(NumEditReck_a);
}

void KreisSeite::NumEdit_Kreis_DExit()
{
    // After a calculation the fields show results, and leaving one must not feed it back as a new
    // entry.
    if (Berechnet == 1)
        return;
    if (eingabeGeprueft(NumEdit_Kreis_D, Grenze_Wert, TextUmfangZuKlein))
        if (KreisseitenModul* m = Aktiv())
            m->Rechnen(NumEdit_Kreis_D);
}

void KreisSeite::NumEdit_Kreis_UmfangExit()
{
    if (Berechnet == 1)
        return;
    // The higher limit belongs to the row, whatever it holds: an inner diameter of 0.002 is
    // refused here, while an outer one of 0.002 passes in the row above.
    if (eingabeGeprueft(NumEdit_Kreis_Umfang, Grenze_Mitte, TextUmfangZuKlein))
        if (KreisseitenModul* m = Aktiv())
            m->Rechnen(NumEdit_Kreis_Umfang);
}

void KreisSeite::NumEdit_Kreis_FlaecheExit()
{
    if (Berechnet == 1)
        return;
    if (eingabeGeprueft(NumEdit_Kreis_Flaeche, Grenze_Wert, TextFlaecheZuKlein))
        if (KreisseitenModul* m = Aktiv())
            m->Rechnen(NumEdit_Kreis_Flaeche);
}

void KreisSeite::NumEditUmfangExit()
{
    if (Berechnet == 1)
        return;
    if (!eingabeGeprueft(NumEditUmfang, Grenze_Wert, TextUmfangZuKlein))
        return;
    if (KreisseitenModul* m = Aktiv())
        m->Rechnen(NumEditUmfang);
    // The flag is tested a second time because Rechnen may just have set it. After a failure that
    // reset the page it is 0, and the focus stays where the failure handling put it.
    if (Berechnet == 1)
        if (QPushButton* neu = NeuKnopf())
            neu->setFocus();
}

// --- keys ---

void KreisSeite::NumEdit_Kreis_FlaecheKeyPress(char16_t& key)
{
    // Enter (refused while Entertaste is off) or any refused key: back to the first field.
    KreisseitenModul* m = Aktiv();
    // The annulus answers true, since the area is its last row. The rectangle and parallelogram
    // keep the default false, as their perimeter row still follows.
    if (m && m->FlaecheZumAnfang() && key == 0)
        NumEdit_Kreis_D->setFocus();
}

void KreisSeite::NumEditUmfangKeyPress(char16_t& key)
{
    // This row is built with its Enter key off, so Enter arrives here as 0 and wraps round to row
    // 1. With a result standing, the focus is left alone.
    if (key == 0 && Berechnet != 1)
        NumEditReck_a->setFocus();
}

// --- highlight ---

void KreisSeite::zeichnen()
{
    PaintBoxKreis->Zeichnen();
}

int KreisSeite::figurBreite() const
{
    // The box's present width is returned, not the 377 it was created with, so the drawing fits
    // the box at its actual size.
    return PaintBoxKreis->width();
}

int KreisSeite::figurHoehe() const
{
    return PaintBoxKreis->height();
}

void KreisSeite::zeileBetreten(int zeile)
{
    // The row of the rectangle and parallelogram is kept whichever figure is shown.
    z.Viereck_Marke = static_cast<short>(zeile);
    if (KreisseitenModul* m = Aktiv())
        m->Betreten(zeile);
}

void KreisSeite::Button_Kreis_NeuEnter()
{
    if (KreisseitenModul* m = Aktiv())
        m->NeuBetreten();
}

void KreisSeite::PaintBoxKreisPaint(Canvas& c)
{
    if (!form_.ZeigtSeite(QStringLiteral("Kreis")))
        return;
    // A null Papier stands for the screen. The annulus and the four-sided figures show their red
    // marks only then.
    if (KreisseitenModul* m = Aktiv())
        m->Zeichnen(c, nullptr);
}

// --- rounding ---

void KreisSeite::KommastellenSetzen(int n)
{
    // Sets the places only. The texts are rewritten afterwards by WerteNeuSchreiben, and just for
    // the active module.
    zeilen_.Stellen(n);
}

void KreisSeite::NeuSchreiben(TNumEdit* f, double gespeichert, const QString& maske)
{
    // gespeichert is this function's own copy, so the call cannot change the value kept in z
    // through the pointer.
    FeldRunden(f, &gespeichert, maske);
}
