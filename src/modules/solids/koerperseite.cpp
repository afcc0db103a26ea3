/*
 * Connects the solids page's input fields, figure and "&NEU" button to whichever solid is active.
 * Typed values go through Koerper_Lesen into z. Entering a field or the button, or repainting the
 * figure, leads to Koerper_Berechnen, which runs the active module's checker on z and acts on its
 * outcome: show results, reset, or move the focus. Moving the focus enters another control and so
 * can start the next step. The global Berechnet separates input (0) from shown results (1), and
 * most steps test it first. Anlegen must run before anything that touches the controls.
 */
#include "modules/solids/koerperseite.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "drawing/paintbox.h"
#include "modules/gemeinsam.h"
#include "modules/solids/koerpermodul.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
// Used both to fetch the page and to ask whether it is showing, so both calls must get the same
// name.
const QString SeitenName = QStringLiteral("Koerper");

// The six rows top to bottom: label and frame at the row's top, the field 16 pixels below.
constexpr int ZeileOben[6] = {24, 72, 120, 168, 216, 264};
// The frame encloses label and field. Across, 383 - 376 leaves 7 pixels on the left and 218 - 7 -
// 205 leaves 6 on the right; down, 16 + 22 = 38 of the 41 pixels are used. The extra rows keep the
// same inset (87 - 80 = 7).
constexpr int RahmenLinks = 376, RahmenBreite = 218, RahmenHoehe = 41;
constexpr int FeldLinks = 383, FeldBreite = 205, FeldHoehe = 22;
// The two extra rows.
constexpr int ExtraOben[2] = {288, 336};
constexpr int ExtraLabelLinks[2] = {126, 172};
constexpr int ExtraRahmenLinks = 80, ExtraFeldLinks = 87;

// Cuts off the fraction instead of rounding: 383 at a scale of 1.25 gives 478.75 and becomes 478.
int Skaliert(int x, double skalierung)
{
    return static_cast<int>(x * skalierung);
}

// A label's caption and left; the row with its frame and field shown or hidden.
void ZeileSetzen(QLabel* label, QFrame* rahmen, TNumEdit* feld, const KoerperZeile& z, double skalierung)
{
    // A row without a caption counts as unused. It is only hidden, so its label keeps the old text
    // and place until a solid with a caption for it is laid out.
    const bool zeigen = z.label != nullptr;
    if (zeigen) {
        label->setText(QString::fromUtf8(z.label));
        label->adjustSize();
        // The table gives only the left edge in unscaled pixels; the top is read back from the
        // label and stays as it is.
        label->move(Skaliert(z.links, skalierung), label->y());
    }
    rahmen->setVisible(zeigen);
    label->setVisible(zeigen);
    feld->setVisible(zeigen);
}
} // namespace

// Has no QObject parent and keeps only a reference, so the form must outlive the page.
KoerperSeite::KoerperSeite(TForm1& form) : QObject(nullptr), form_(form) {}

// modul_ alone is not enough: it stays set after the window has gone on to another module.
// Comparing it with the window's active module makes callers do nothing in that case.
KoerperModul* KoerperSeite::Aktiv() const
{
    return modul_ && form_.AktivesModul() == modul_ ? modul_ : nullptr;
}

void KoerperSeite::Anlegen()
{
    // Several modules share the page, so later calls return here and keep the existing controls
    // and their handlers.
    if (seite_)
        return;
    seite_ = form_.Seite(SeitenName);
    const QFont schrift = Seitenbau::SeitenSchrift("MS Sans Serif", 13);
    const QFont fett = Seitenbau::SeitenSchrift("MS Sans Serif", 13, true);

    PaintBoxkoerper = new TPaintBox(seite_);
    PaintBoxkoerper->setObjectName(QStringLiteral("PaintBoxkoerper"));
    // Ends at 8 + 273 = 281, just above the first extra row at 288.
    PaintBoxkoerper->setGeometry(8, 8, 353, 273);
    PaintBoxkoerper->setAccessibleName(QStringLiteral("Zeichnung des Körpers"));
    PaintBoxkoerper->OnPaint = [this](Canvas& c) { PaintBoxkoerperPaint(c); };

    // Input row i of the six: its frame, the label in it (its caption comes with the
    // solid), the field below the label.
    auto zeile = [this](int i, FeldZeile z) {
        // Hands over the addresses of the member slots. They are filled while zeilen_.Anlegen
        // runs, so felder_, labels_ and rahmen_ may be used only after that call.
        z.ziel = &felder_[i];
        z.labelZiel = &labels_[i];
        z.labelY = ZeileOben[i];
        z.x = FeldLinks;
        z.y = ZeileOben[i] + 16;
        z.w = FeldBreite;
        z.h = FeldHoehe;
        z.rahmen.x = RahmenLinks;
        z.rahmen.y = ZeileOben[i];
        z.rahmen.w = RahmenBreite;
        z.rahmen.h = RahmenHoehe;
        z.rahmenZiel = &rahmen_[i];
        return z;
    };
    // Extra row i of the two below the figure: a result, created disabled and always
    // read-only, so not in the read-only switch.
    auto extra = [this](int i, FeldZeile z) {
        z.ziel = &extras_[i];
        z.labelZiel = &extraLabels_[i];
        z.labelX = ExtraLabelLinks[i];
        z.labelY = ExtraOben[i];
        z.x = ExtraFeldLinks;
        z.y = ExtraOben[i] + 16;
        z.w = FeldBreite;
        z.h = FeldHoehe;
        z.ergebnis = true;
        z.sperre = false;
        z.rahmen.x = ExtraRahmenLinks;
        z.rahmen.y = ExtraOben[i];
        z.rahmen.w = RahmenBreite;
        z.rahmen.h = RahmenHoehe;
        z.rahmenZiel = &extraRahmen_[i];
        return z;
    };
    // The rows in their order: six inputs, then the two extra results.
    zeilen_.Anlegen(seite_,
                    {
                        zeile(0, {.feld = "NumEdit_Koerper1",
                                  .labelName = "LabelKoerper1",
                                  .labelX = 464,
                                  .rahmen = {.name = "BevelKoerper1"}}),
                        zeile(1, {.feld = "NumEdit_Koerper2",
                                  .labelName = "LabelKoerper2",
                                  .labelX = 464,
                                  .rahmen = {.name = "BevelKoerper2"}}),
                        zeile(2, {.feld = "NumEdit_Koerper3",
                                  .labelName = "LabelKoerper3",
                                  .labelX = 466,
                                  .rahmen = {.name = "BevelKoerper3"}}),
                        zeile(3, {.feld = "NumEdit_Koerper4",
                                  .labelName = "LabelKoerper4",
                                  .labelX = 452,
                                  .rahmen = {.name = "BevelKoerper4"}}),
                        zeile(4, {.feld = "NumEdit_Koerper5",
                                  .labelName = "LabelKoerper5",
                                  .labelX = 462,
                                  .rahmen = {.name = "BevelKoerper5"}}),
                        zeile(5, {.feld = "NumEdit_Koerper6",
                                  .labelName = "LabelKoerper6",
                                  .labelX = 462,
                                  .rahmen = {.name = "BevelKoerper6"}}),
                        extra(0, {.feld = "NumEditKoerperplus1",
                                  .labelName = "LabelKoerperplus1",
                                  .rahmen = {.name = "BevelKoerperplus1"}}),
                        extra(1, {.feld = "NumEditKoerperplus2",
                                  .labelName = "LabelKoerperplus2",
                                  .rahmen = {.name = "BevelKoerperplus2"}}),
                    },
                    fett);
    for (int i = 0; i < 6; ++i)
        labels_[i]->setFont(schrift);
    for (int i = 0; i < 2; ++i) {
        extraLabels_[i]->setFont(schrift);
        extras_[i]->setReadOnly(true);
    }

    ButtonKoerperNeu = new QPushButton(QStringLiteral("&NEU"), seite_);
    ButtonKoerperNeu->setObjectName(QStringLiteral("ButtonKoerperNeu"));
    ButtonKoerperNeu->setFont(schrift);
    ButtonKoerperNeu->setGeometry(440, 328, 89, 25);
    ButtonKoerperNeu->setAutoDefault(false);
    // The focus chain: the six fields, "&NEU" (Enter in the last field goes on to it after a
    // result), then the extra results, which Tab reaches once they show a value, to be copied.
    QWidget::setTabOrder(felder_[5], ButtonKoerperNeu);
    QWidget::setTabOrder(ButtonKoerperNeu, extras_[0]);
    QWidget::setTabOrder(extras_[0], extras_[1]);
    for (TNumEdit* e : extras_)
        e->setFocusPolicy(Qt::StrongFocus);
    // The button as sender matches neither field 1 nor field 2, so after the reset the focus goes
    // to the first of the two that is shown.
    connect(ButtonKoerperNeu, &QPushButton::clicked, this, [this] { Koerper_Neu(ButtonKoerperNeu); });
    FokusVerfolger::instanz().Registrieren(ButtonKoerperNeu, [this] { ButtonKoerperNeuEnter(); }, {});

    for (int i = 0; i < 6; ++i) {
        // Fields are numbered from 1 in Feld and the handlers but from 0 in the arrays; k is
        // captured by value, so each handler keeps its own number.
        const int k = i + 1;
        felder_[i]->OnChange = [this] { Koerper_Lesen(); };
        felder_[i]->OnEnter = [this, k] { feldBetreten(k); };
    }
    // Only fields 4 to 6 can be a solid's last row, where Enter has to wrap around. The loops that
    // set Entertaste cover the same three.
    for (int k = 4; k <= 6; ++k)
        felder_[k - 1]->OnKeyPress = [this, k](char16_t& key) { tasteImFeld(k, key); };
}

void KoerperSeite::LayoutSetzen(const KoerperArt& art)
{
    const double s = form_.Skalierung;
    for (int i = 0; i < 6; ++i)
        ZeileSetzen(labels_[i], rahmen_[i], felder_[i], art.zeilen[i], s);
    for (int i = 0; i < 2; ++i)
        ZeileSetzen(extraLabels_[i], extraRahmen_[i], extras_[i], art.extras[i], s);
    ButtonKoerperNeu->move(ButtonKoerperNeu->x(), Skaliert(art.neuOben, s));
}

// --- the fields ---

void KoerperSeite::Koerper_Lesen()
{
    // While a result is shown, changed texts are not read back. Rewriting the fields with fewer
    // places, as NeuSchreiben does, therefore leaves the full values in z.
    if (!Aktiv() || Berechnet == 1)
        return;
    long double werte[6];
    for (int i = 0; i < 6; ++i)
        werte[i] = felder_[i]->Wert();
    ::Koerper_Lesen(z, werte);
}

// sender is the control whose entering started the try, or the paint box after a repaint. It
// matters only afterwards, to choose a focus target other than the field just entered.
void KoerperSeite::Koerper_Berechnen(QObject* sender)
{
    KoerperModul* m = Aktiv();
    // A try whose box is open is not tried again from within the box.
    if (!m || Berechnet == 1 || imRechnen_)
        return;
    // Stays set over both the checker's question and the message box, since either can let events
    // through that would start a second try.
    imRechnen_ = true;
    const KoerperAusgang aus =
        m->Art().pruefen(z, Berechnet, [] { return Frage(QString::fromUtf8(TextGrundflaecheFrage)); });
    if (aus.meldung)
        Achtung(QString::fromUtf8(aus.meldung));
    // Cleared before the outcome is handled, because the focus moves below may enter a field whose
    // own step must be free to try.
    imRechnen_ = false;

    switch (aus.folge) {
    case KoerperFolge::Nichts:
        break;
    case KoerperFolge::Geloest:
        Koerper_Anzeigen();
        break;
    case KoerperFolge::Neu:
        Koerper_Neu(sender);
        break;
    case KoerperFolge::SLeeren: {
        // aus.feld must be 1 to 5 here, since the field after it may be needed and Feld does not
        // check its index.
        TNumEdit* s = Feld(aus.feld);
        s->clear();
        (sender == s ? Feld(aus.feld + 1) : s)->setFocus();
        break;
    }
    // aus.feld is the field of d and D lies one before it, so it must be at least 2. If entering d
    // started the try, the focus goes to D, otherwise to d.
    case KoerperFolge::InnenZuGross: {
        TNumEdit* d = Feld(aus.feld);
        (sender == d ? Feld(aus.feld - 1) : d)->setFocus();
        break;
    }
    case KoerperFolge::Abgebrochen:
        (sender == Feld(1) ? Feld(2) : Feld(1))->setFocus();
        break;
    }
}

void KoerperSeite::Koerper_Anzeigen()
{
    if (Berechnet != 1)
        return;
    AlleFelderSperren();
    for (TNumEdit* e : extras_)
        e->setEnabled(true);
    const double plus[2] = {z.Koerper_Plus1, z.Koerper_Plus2};
    // isHidden tells whether the layout hid this row itself; unlike a test with isVisible, it does
    // not depend on the page being on screen.
    for (int i = 0; i < 2; ++i)
        if (!extras_[i]->isHidden())
            extras_[i]->setWert(plus[i]);
    for (int k = 1; k <= 6; ++k)
        if (!Feld(k)->isHidden())
            Feld(k)->setWert(z.Wert(k));
    // With Entertaste on, tasteImFeld returns at once, so Enter no longer wraps to an upper field
    // while a result is shown.
    for (int k = 4; k <= 6; ++k)
        Feld(k)->setEntertaste(true);
    // Comes last because it runs the button's enter step: with Berechnet at 1 that step skips the
    // solver and only redraws the figure, now with the results stored.
    ButtonKoerperNeu->setFocus();
}

void KoerperSeite::Koerper_Neu(QObject* sender)
{
    Koerper_Werte_Neu(z, Berechnet);
    AlleFelderFreigeben();
    for (TNumEdit* f : felder_)
        f->clear();
    for (TNumEdit* e : extras_)
        e->clear();
    // Enter in the last row shown arrives as a refused key and wraps around (tasteImFeld).
    const KoerperModul* m = Aktiv() ? Aktiv() : modul_;
    // Null only if no module was ever set on the page; values and texts are already cleared by
    // then, and only the key and focus handling is left out.
    if (!m)
        return;
    const KoerperArt& art = m->Art();
    // Switches Enter off from the last row shown onwards. With LetztesFeld at 5, field 4 keeps it
    // while 5 and 6 refuse it, so Enter in field 5 reaches tasteImFeld as key 0.
    for (int k = 4; k <= 6; ++k)
        Feld(k)->setEntertaste(k < art.LetztesFeld());
    // While a module switch is under way the page book is hidden and nothing is focused.
    if (form_.NotebookHaupt->isHidden())
        return;
    // If entering field 1 led to the reset, the focus goes on to field 2; from field 2 it goes to
    // field 3 where the solid asks for that. Any other sender leads to field 1, or to field 2 when
    // row 1 is hidden.
    TNumEdit* ziel;
    if (sender == Feld(1))
        ziel = Feld(2);
    else if (art.neuVonFeld2NachFeld3 && sender == Feld(2))
        ziel = Feld(3);
    else if (!Feld(1)->isHidden())
        ziel = Feld(1);
    else
        ziel = Feld(2);
    ziel->setFocus();
}

// --- events ---

void KoerperSeite::feldBetreten(int feld)
{
    // Set before the shared step, which ends by redrawing the figure. Without an active module the
    // old mark stays.
    if (KoerperModul* m = Aktiv())
        z.Koerper_Markiert = static_cast<short>(m->Art().Markierung(feld));
    gemeinsamerSchritt(Feld(feld));
}

void KoerperSeite::ButtonKoerperNeuEnter()
{
    z.Koerper_Markiert = 0;
    gemeinsamerSchritt(ButtonKoerperNeu);
}

void KoerperSeite::gemeinsamerSchritt(QObject* sender)
{
    // The try runs before the redraw, so the figure is drawn from the state the try left behind.
    // The redraw happens even when there was nothing to solve.
    if (Berechnet == 0)
        Koerper_Berechnen(sender);
    zeichnen();
}

void KoerperSeite::tasteImFeld(int feld, char16_t key)
{
    KoerperModul* m = Aktiv();
    // Key 0 is the mark of a refused key. Every other key, and a field that still accepts Enter,
    // is left alone.
    if (!m || key != 0 || Feld(feld)->Entertaste())
        return;
    switch (feld) {
    case 4:
        Feld(2)->setFocus();
        break;
    // Field 5 wraps to field 1 only if the solid's ErsteZeile holds, otherwise to field 2.
    case 5:
        (m->Art().ErsteZeile() ? Feld(1) : Feld(2))->setFocus();
        break;
    case 6:
        Feld(1)->setFocus();
        break;
    }
}

void KoerperSeite::zeichnen()
{
    if (form_.ZeigtSeite(SeitenName))
        PaintBoxkoerper->Zeichnen();
}

void KoerperSeite::PaintBoxkoerperPaint(Canvas& c)
{
    if (!form_.ZeigtSeite(SeitenName))
        return;
    KoerperModul* m = Aktiv();
    if (!m)
        return;
    m->Zeichnen(c, nullptr);
    // A repaint also gives the solver its chance, right after the paint: its boxes
    // and focus moves never run inside a paint event.
    if (Berechnet == 0 && z.Koerper_Versucht == 0 && !nachMalenGeplant_) {
        // Several repaints before the timer fires queue just one try. The test of Koerper_Versucht
        // ends the cycle: a try sets it to 1, so the repaints that follow queue nothing until it
        // is 0 again.
        nachMalenGeplant_ = true;
        QTimer::singleShot(0, this, [this] {
            // Released before the try so that later repaints can queue again. The state is tested
            // once more because a result or a page change may have come in between.
            nachMalenGeplant_ = false;
            if (Berechnet == 0 && form_.ZeigtSeite(SeitenName))
                Koerper_Berechnen(PaintBoxkoerper);
        });
    }
}

int KoerperSeite::figurBreite() const
{
    return PaintBoxkoerper->width();
}

int KoerperSeite::figurHoehe() const
{
    return PaintBoxkoerper->height();
}

// --- rounding ---

void KoerperSeite::Stellen(int n)
{
    zeilen_.Stellen(n);
}

void KoerperSeite::NeuSchreiben(const QString& maske)
{
    // From the stored value when it is above 0 (and a number a field can show), else from the text.
    auto runden = [&](TNumEdit* f, double w) { FeldRunden(f, std::isfinite(w) ? &w : nullptr, maske); };
    // Hidden rows are rewritten too. The pointer handed to FeldRunden refers to the lambda's own
    // copy of the value and is valid only during that call.
    for (int k = 1; k <= 6; ++k)
        runden(Feld(k), z.Wert(k));
    runden(extras_[0], z.Koerper_Plus1);
    runden(extras_[1], z.Koerper_Plus2);
}
