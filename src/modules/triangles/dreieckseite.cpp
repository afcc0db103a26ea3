/*
 * Builds the triangle page and the circumscribed-circle view once and passes what happens on them
 * to the module that is active. Entering an input field sets Markiert, redraws the figure and runs
 * that module's solver, which reads the fields and stores its results in z; drawing and reset work
 * on the same z together with Berechnet and Markiert. Anlegen has to come first, since the methods
 * that touch the page's controls do not test for them. The run-time buttons and the circle's field
 * may be missing and are tested.
 */
#include "modules/triangles/dreieckseite.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "drawing/paintbox.h"
#include "drawing/schriften.h"
#include "modules/gemeinsam.h"
#include "modules/triangles/dreieckfiguren.h"
#include "modules/triangles/dreieckmodul.h"
#include "numedit/rechenfehler.h"
#include "printing/druckplan.h"
#include "printing/tform2.h"
#include "shell/feldzeilen.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
// The six input rows on the right, top to bottom: frame, label centred above, field.
constexpr int ZeileOben[6] = {8, 64, 120, 176, 232, 288};
// The field starts 7 pixels inside its frame (383 - 376); its width of 205 then leaves 6 on the
// right of a frame 218 wide.
constexpr int RahmenLinks = 376, FeldLinks = 383;
// The height and area rows below the figure, as on paper.
constexpr int ErgebnisOben[2] = {282, 334};
constexpr int ErgebnisRahmenLinks = 81, ErgebnisFeldLinks = 88;
constexpr int RahmenBreite = 218, RahmenHoehe = 41;
constexpr int FeldBreite = 205, FeldHoehe = 23;

const QString SeiteName = QStringLiteral("Dreieck");

// A label centred above its field.
void Zentrieren(QLabel* l, const TNumEdit* feld)
{
    // The label's width must be final before it is halved. With a field at 383, 205 wide, a label
    // 60 wide lands at 383 + 102 - 30 = 455.
    l->adjustSize();
    l->move(feld->x() + feld->width() / 2 - l->width() / 2, l->y());
}

// The page's messages.
const char* const TextWertebereich =
    "ACHTUNG!\n\rDie Werte von dem Dreick liegen auserhalb des\n\rg\xc3\xbcltigen "
    "Wertebereichs.\n\rBitte neue Werte eingeben.";

QString TextKeinDreieck(const QString& winkel)
{
    return QStringLiteral(
               "ACHTUNG!\n\rMit diesen Angaben l\u00e4\u00dft sich kein eindeutiges Dreick bestimmen!\n\r"
               "Bei der Konstellation zwei Seiten und ein Winkel, mu\u00df der angegebene\n\r"
               "Winkel der eingeschlossene Winkel ( ") +
           winkel + QStringLiteral(" ) sein.");
}
} // namespace

// No QObject parent: the modules own the page jointly through their shared_ptr, and a parent would
// delete it a second time.
DreieckSeite::DreieckSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("DreieckSeite"));
}

// modul_ may still name a module the window has left, so the pointer alone does not prove that it
// is active; the window is asked as well. Callers have to expect nullptr.
DreieckModul* DreieckSeite::Aktiv() const
{
    return modul_ && form_.AktivesModul() == modul_ ? modul_ : nullptr;
}

void DreieckSeite::Anlegen()
{
    // The modules share one page and each may call this; seite_ doubles as the mark that the
    // controls exist.
    if (seite_)
        return;
    seite_ = form_.Seite(SeiteName);

    PaintBoxDreick = new TPaintBox(seite_);
    PaintBoxDreick->setObjectName(QStringLiteral("PaintBoxDreick"));
    PaintBoxDreick->setAccessibleName(QStringLiteral("Zeichnung des Dreiecks"));
    PaintBoxDreick->setGeometry(0, 8, 376, 272);
    PaintBoxDreick->OnPaint = [this](Canvas& c) { PaintBoxDreickPaint(c); };

    // A row whose frame's top left is (rahmenX, oben): the label centred above the
    // field (moved there below), the field 16 pixels under the frame's top.
    auto zeile = [](int rahmenX, int feldX, int oben, FeldZeile r) {
        // For oben = 64 the label sits at 65 and the field runs from 80 to 103, inside a frame
        // that ends at 105. The caller's row comes by value, so its names and targets pass through
        // unchanged.
        r.labelX = feldX;
        r.labelY = oben + 1;
        r.x = feldX;
        r.y = oben + 16;
        r.w = FeldBreite;
        r.h = FeldHoehe;
        r.rahmen.x = rahmenX;
        r.rahmen.y = oben;
        r.rahmen.w = RahmenBreite;
        r.rahmen.h = RahmenHoehe;
        return r;
    };
    // The six inputs on the right, top to bottom.
    auto eingabe = [&zeile](int i, FeldZeile r) { return zeile(RahmenLinks, FeldLinks, ZeileOben[i], r); };
    // The height and the area below the figure.
    auto ergebnis = [&zeile](int i, FeldZeile r) {
        return zeile(ErgebnisRahmenLinks, ErgebnisFeldLinks, ErgebnisOben[i], r);
    };
    // The rows in their order (the tab order), each rounded from its stored value.
    zeilen_.Anlegen(seite_,
                    {
                        eingabe(0, {.feld = "NumEditSeiteA",
                                    .ziel = &NumEditSeiteA,
                                    .labelName = "LabelSeiteA",
                                    .label = "Seite a",
                                    .labelZiel = &LabelSeiteA,
                                    .gespeichert = &z.Dreieck_a,
                                    .rahmen = {.name = "BevelSeiteA"}}),
                        eingabe(1, {.feld = "NumEditSeiteB",
                                    .ziel = &NumEditSeiteB,
                                    .labelName = "LabelSeiteB",
                                    .label = "Seite b",
                                    .labelZiel = &LabelSeiteB,
                                    .gespeichert = &z.Dreieck_b,
                                    .rahmen = {.name = "BevelSeiteB"}}),
                        eingabe(2, {.feld = "NumEditSeiteC",
                                    .ziel = &NumEditSeiteC,
                                    .labelName = "LabelSeiteC",
                                    .label = "Seite c",
                                    .labelZiel = &LabelSeiteC,
                                    .gespeichert = &z.Dreieck_c,
                                    .rahmen = {.name = "BevelSeiteC"}}),
                        eingabe(3, {.feld = "NumEditAlpha",
                                    .ziel = &NumEditAlpha,
                                    .labelName = "LabelAlpha",
                                    .label = "Winkel Alpha",
                                    .labelZiel = &LabelAlpha,
                                    .gespeichert = &z.Dreieck_Alpha,
                                    .rahmen = {.name = "BevelAlpha"}}),
                        eingabe(4, {.feld = "NumEditBeta",
                                    .ziel = &NumEditBeta,
                                    .labelName = "LabelBeta",
                                    .label = "Winkel Beta",
                                    .labelZiel = &LabelBeta,
                                    .gespeichert = &z.Dreieck_Beta,
                                    .rahmen = {.name = "BevelBeta"}}),
                        eingabe(5, {.feld = "NumEditGamma",
                                    .ziel = &NumEditGamma,
                                    .labelName = "LabelGamma",
                                    .label = "Winkel Gamma",
                                    .labelZiel = &LabelGamma,
                                    .gespeichert = &z.Dreieck_Gamma,
                                    .rahmen = {.name = "BevelGamma"},
                                    .rahmenZiel = &BevelGamma}),
                        ergebnis(0, {.feld = "NumEditRDhoehe",
                                     .ziel = &NumEditRDhoehe,
                                     .labelName = "LabelRDhoehe",
                                     .label = "Höhe",
                                     .labelZiel = &LabelRDhoehe,
                                     .gespeichert = &z.Dreieck_Hoehe,
                                     .rahmen = {.name = "BevelRDhoehe"}}),
                        ergebnis(1, {.feld = "NumEditFlaeche",
                                     .ziel = &NumEditFlaeche,
                                     .labelName = "LabelFlaeche",
                                     .label = "Fläche",
                                     .labelZiel = &LabelFlaeche,
                                     .gespeichert = &z.Dreieck_Flaeche,
                                     .rahmen = {.name = "BevelFlaeche"}}),
                    },
                    ProgrammSchrift(QStringLiteral("MS Sans Serif"), 10, true));
    // The pointers are copied into this table, so it can only be filled after zeilen_.Anlegen has
    // set them through ziel and labelZiel.
    const std::pair<QLabel*, TNumEdit*> labels[] = {
        {LabelSeiteA, NumEditSeiteA},   {LabelSeiteB, NumEditSeiteB},  {LabelSeiteC, NumEditSeiteC},
        {LabelAlpha, NumEditAlpha},     {LabelBeta, NumEditBeta},      {LabelGamma, NumEditGamma},
        {LabelRDhoehe, NumEditRDhoehe}, {LabelFlaeche, NumEditFlaeche}};
    for (const auto& [l, f] : labels)
        Zentrieren(l, f);
    // The result fields are never typed into.
    NumEditRDhoehe->setReadOnly(true);
    NumEditFlaeche->setReadOnly(true);

    ButtonDreiNeu = new QPushButton(QStringLiteral("&NEU"), seite_);
    ButtonDreiNeu->setObjectName(QStringLiteral("ButtonDreiNeu"));
    ButtonDreiNeu->setGeometry(437, 340, 97, 33);
    ButtonDreiNeu->setAutoDefault(false);
    connect(ButtonDreiNeu, &QPushButton::clicked, this, &DreieckSeite::ButtonDreiNeuClick);
    FokusVerfolger::instanz().Registrieren(ButtonDreiNeu, [this] { ButtonDreiNeuEnter(); }, {});
    // The result rows come after NEU in the tab order.
    QWidget::setTabOrder(NumEditGamma, ButtonDreiNeu);
    QWidget::setTabOrder(ButtonDreiNeu, NumEditRDhoehe);

    // Highlight numbers are the field index plus one, which keeps 0 free for no highlight (set
    // when NEU is entered).
    const int marke[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        TNumEdit* f = Feld(i);
        const int m = marke[i];
        f->OnEnter = [this, m, f] { feldBetreten(m, f); };
    }
    // Which of the two is the last field depends on the active module, so both get a handler and
    // zumAnfang decides.
    NumEditBeta->OnKeyPress = [this](char16_t& k) { NumEditBetaKeyPress(k); };
    NumEditGamma->OnKeyPress = [this](char16_t& k) { NumEditGammaKeyPress(k); };
}

// Builds the circle view on a page handed in by the caller. Without the second form nothing is
// built and NumEditForm2_Umkreis stays null, which UmkreisFuellen checks for.
void DreieckSeite::umkreisAnlegen(QWidget& extraSeite)
{
    TForm2* form2 = TForm2::instanz();
    if (!form2)
        return;
    QWidget* seite = &extraSeite;
    PaintBoxUmkreis = new TPaintBox(seite);
    PaintBoxUmkreis->setObjectName(QStringLiteral("PaintBoxUmkreis"));
    PaintBoxUmkreis->setAccessibleName(QStringLiteral("Zeichnung des Umkreises"));
    PaintBoxUmkreis->setGeometry(8, 8, 241, 321);
    PaintBoxUmkreis->OnPaint = [this](Canvas& c) { PaintBoxUmkreisPaint(c); };

    NumEditForm2_Umkreis = new TNumEdit(seite);
    NumEditForm2_Umkreis->setObjectName(QStringLiteral("NumEditForm2_Umkreis"));
    NumEditForm2_Umkreis->setGeometry(264, 168, FeldBreite, FeldHoehe);
    NumEditForm2_Umkreis->setFont(ProgrammSchrift(QStringLiteral("MS Sans Serif"), 10, true));
    NumEditForm2_Umkreis->setReadOnly(true);
    NumEditForm2_Umkreis->setKommastellen(3);

    LabelUmkreis = new QLabel(QString::fromUtf8("Der Radius r des Umkreises beträgt :"), seite);
    LabelUmkreis->setObjectName(QStringLiteral("LabelUmkreis"));
    LabelUmkreis->setTextFormat(Qt::PlainText);
    LabelUmkreis->move(264, 144);
    LabelUmkreis->adjustSize();
    LabelUmkreis->setBuddy(NumEditForm2_Umkreis);

    form2->ExtraFeldAnmelden(NumEditForm2_Umkreis);
    form2->ExtraFuellen(UmkreisSeite, [this] { UmkreisFuellen(); });
}

void DreieckSeite::Vorbereiten()
{
    // A later call must not disable the height and area again while they show a result.
    if (vorbereitet_)
        return;
    vorbereitet_ = true;
    NumEditRDhoehe->setEnabled(false);
    NumEditFlaeche->setEnabled(false);
}

// Any number not listed gives gamma, so after Anlegen the result is never null. The loops here
// rely on 0 to 5 giving the six input fields.
TNumEdit* DreieckSeite::Feld(int feld) const
{
    switch (feld) {
    case FeldA:
        return NumEditSeiteA;
    case FeldB:
        return NumEditSeiteB;
    case FeldC:
        return NumEditSeiteC;
    case FeldAlpha:
        return NumEditAlpha;
    case FeldBeta:
        return NumEditBeta;
    default:
        return NumEditGamma;
    }
}

int DreieckSeite::FeldNummer(const TNumEdit* feld) const
{
    for (int i = 0; i < 6; ++i)
        if (Feld(i) == feld)
            return i;
    return -1;
}

// --- run-time buttons ---

void DreieckSeite::KnoepfeAnlegen()
{
    const int links[3] = {24, 144, 264};
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        knoepfe_[i] =
            form_.LaufzeitKnopf(QStringLiteral("Button_D%1").arg(n), QStringLiteral("Dreieck &%1").arg(n), 89,
                                25, links[i], 248, [this, n] { Button_DClick(n); });
    }
}

QPushButton* DreieckSeite::Knopf(int n) const
{
    // Numbers 1 to 3 map to slots 0 to 2. The QPointer turns null by itself when its button is
    // deleted, so callers test the result.
    return n >= 1 && n <= 3 ? knoepfe_[n - 1].data() : nullptr;
}

void DreieckSeite::Button_DClick(int n, bool fokusWeiter)
{
    DreieckModul* m = Aktiv();
    if (!m)
        return;
    for (int k = 1; k <= 3; ++k)
        if (k != n)
            if (QPushButton* b = Knopf(k))
                b->setEnabled(true);
    // Stored before the module's step and the drawing, because the figure depends on it: the right
    // triangle hands it to its drawing routine.
    z.Dreieck_Auswahl = static_cast<short>(n);
    m->KnopfGewaehlt(n);
    zeichnen();
    // n % 3 + 1 goes round: 1 to 2, 2 to 3 and 3 back to 1. The next button was enabled above,
    // without which Qt would give it no focus.
    if (fokusWeiter && form_.NotebookHaupt->isVisible())
        if (QPushButton* weiter = Knopf(n % 3 + 1))
            weiter->setFocus();
    // Disabled last: a disabled button that still had the focus would pass it on by itself.
    if (QPushButton* b = Knopf(n))
        b->setEnabled(false);
}

void DreieckSeite::GammaZeigen(bool ja)
{
    BevelGamma->setVisible(ja);
    NumEditGamma->setVisible(ja);
    LabelGamma->setVisible(ja);
}

void DreieckSeite::HoehenLabel(const QString& text, int left)
{
    LabelRDhoehe->setText(text);
    LabelRDhoehe->adjustSize();
    LabelRDhoehe->move(static_cast<int>(left * form_.Skalierung), LabelRDhoehe->y());
}

// --- reset ---

void DreieckSeite::Dreieckseite_Neu()
{
    // The last field depends on the module; with none active, gamma, the last of the six, is
    // taken. From here on Enter there is refused, which zumAnfang turns into a jump to side a.
    if (DreieckModul* m = Aktiv())
        m->LetztesFeld()->setEntertaste(false);
    else
        NumEditGamma->setEntertaste(false);
    // The stored values and Berechnet are reset before the focus moves below, because entering
    // side a runs the solver on them.
    Dreieckseite_Werte_Neu(z, Berechnet);
    AlleFelderFreigeben();
    for (TNumEdit* f : {NumEditAlpha, NumEditBeta, NumEditRDhoehe, NumEditFlaeche, NumEditGamma,
                        NumEditSeiteA, NumEditSeiteB, NumEditSeiteC})
        f->clear();
    // After AlleFelderFreigeben, so that the result fields end up disabled whatever that call did
    // to them; the right triangle's solver step enables them with the next result.
    NumEditRDhoehe->setEnabled(false);
    NumEditFlaeche->setEnabled(false);
    // While a module switch is under way the page book is hidden and nothing is focused.
    if (!form_.NotebookHaupt->isHidden())
        fokusAuf(NumEditSeiteA);
}

void DreieckSeite::Achtung_KeinDreieck(const QString& winkel)
{
    Fehlermeldung(TextKeinDreieck(winkel));
}

void DreieckSeite::Achtung_Wertebereich()
{
    Fehlermeldung(QString::fromUtf8(TextWertebereich));
    Dreieckseite_Neu();
    // Has to follow the reset, which itself puts the focus on side a. Entering NEU then also takes
    // the highlight off the figure.
    ButtonDreiNeu->setFocus();
}

void DreieckSeite::fokusAuf(TNumEdit* feld)
{
    // True when the tracker still holds this field as the current one although Qt's focus is
    // elsewhere. It has to be read before setFocus, after which the two agree again and the
    // difference is lost.
    const bool veraltet =
        FokusVerfolger::instanz().aktiv(feld->window()) == feld && QApplication::focusWidget() != feld;
    feld->setFocus();
    // Qt may decline the focus, for instance for a disabled field; then the enter is not replayed.
    if (veraltet && QApplication::focusWidget() == feld)
        feld->Betreten();
}

// --- field events ---

void DreieckSeite::feldBetreten(int markiert, TNumEdit* feld)
{
    // The highlight is set and drawn before the solver runs, because the solver may show a message
    // or move the focus on to NEU, whose enter sets Markiert back to 0.
    Markiert = static_cast<short>(markiert);
    zeichnen();
    if (DreieckModul* m = Aktiv())
        m->Rechnen(feld);
}

void DreieckSeite::NumEditBetaKeyPress(char16_t& key)
{
    zumAnfang(NumEditBeta, key);
}

void DreieckSeite::NumEditGammaKeyPress(char16_t& key)
{
    zumAnfang(NumEditGamma, key);
}

void DreieckSeite::zumAnfang(TNumEdit* feld, char16_t key)
{
    // In the module whose last field it is: Enter (refused while Entertaste is off)
    // or any refused key goes back to side a, which runs the solver.
    DreieckModul* m = Aktiv();
    // key is 0 when the field has refused the character. Once a result stands (Berechnet is 1) the
    // focus stays, so there is no jump away from the finished triangle.
    if (m && m->LetztesFeld() == feld && key == 0 && Berechnet != 1)
        NumEditSeiteA->setFocus();
}

void DreieckSeite::ButtonDreiNeuClick()
{
    Dreieckseite_Neu();
}

void DreieckSeite::ButtonDreiNeuEnter()
{
    Markiert = 0;
    zeichnen();
    if (DreieckModul* m = Aktiv())
        m->NeuBetreten();
}

// --- figure ---

void DreieckSeite::zeichnen()
{
    // Nothing is passed along: the module's drawing reads z, Markiert and Berechnet afresh, so
    // they must be set before this call.
    PaintBoxDreick->Zeichnen();
}

int DreieckSeite::figurBreite() const
{
    return PaintBoxDreick->width();
}

int DreieckSeite::figurHoehe() const
{
    return PaintBoxDreick->height();
}

void DreieckSeite::PaintBoxDreickPaint(Canvas& c)
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    if (DreieckModul* m = Aktiv())
        m->Zeichnen(c, nullptr);
}

void DreieckSeite::PaintBoxUmkreisPaint(Canvas& c)
{
    ZeichneUmkreis(c, PaintBoxUmkreis->width(), PaintBoxUmkreis->height());
}

// --- rounding ---

void DreieckSeite::Stellen(int n)
{
    // Only sets the places. RundungAnwenden calls this for an inactive module too, but has the
    // values rewritten only for the active one.
    zeilen_.Stellen(n);
}

void DreieckSeite::NeuSchreiben(const QString& maske)
{
    // Because the stored values are the source, going from 1 place back to 3 brings the dropped
    // digits back.
    zeilen_.NeuSchreiben(maske);
}

// --- circumscribed circle ---

void DreieckSeite::UmkreisSeiteZeigen()
{
    if (TForm2* form2 = TForm2::instanz())
        form2->ExtraSeiteSetzen(UmkreisSeite);
}

void DreieckSeite::UmkreisFuellen()
{
    // The frame has given the field the rounding's places and emptied it.
    if (Berechnet != 1 || !NumEditForm2_Umkreis)
        return;
    // If the radius cannot be computed, the early return leaves the field empty and the window
    // title as it was.
    long double r = 0;
    try {
        r = Dreieck_Umkreisradius(z);
    } catch (const Rechenfehler&) {
        return;
    }
    if (TForm2* form2 = TForm2::instanz())
        form2->setWindowTitle(QStringLiteral("Umkreis"));
    NumEditForm2_Umkreis->setWert(r);
}

// --- printing ---

DruckPlan DreieckSeite::Druckplan(bool beliebig) const
{
    // The plan holds pointers to the page's controls instead of copied texts, so it is only valid
    // while the page exists.
    DruckPlan p;
    p.labelDruck = beliebig ? "Beliebiges Dreieck" : "Rechtwinkliges Dreieck";
    p.option = "Mit Höhe und Fläche";
    p.optionSichtbar = true;
    p.erklaerung = "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese "
                   "Option einschalten.";
    p.routine = beliebig ? "BeliebigesD_Drucken" : "RechtwinkligesD_Drucken";
    // Rows lie 15 apart from 25 to 85, so the general triangle's gamma continues at 100.
    p.zeilen = {
        {.zeile = {.label = "Seite a", .labelX = 144, .oben = 25}, .feld = NumEditSeiteA},
        {.zeile = {.label = "Seite b", .labelX = 144, .oben = 40}, .feld = NumEditSeiteB},
        {.zeile = {.label = "Seite c", .labelX = 144, .oben = 55}, .feld = NumEditSeiteC},
        {.zeile = {.label = "Winkel Alpha", .labelX = 140, .oben = 70}, .feld = NumEditAlpha},
        {.zeile = {.label = "Winkel Beta", .labelX = 141, .oben = 85}, .feld = NumEditBeta},
    };
    if (beliebig)
        p.zeilen.push_back(
            {.zeile = {.label = "Winkel Gamma", .labelX = 139, .oben = 100}, .feld = NumEditGamma});
    // Below the figure: the height with the caption its label has now, and the area.
    p.optionsZeilen = {
        {.zeile = {.labelX = beliebig ? 44 : 47, .oben = 95, .links = 10},
         .feld = NumEditRDhoehe,
         .labelQuelle = LabelRDhoehe},
        {.zeile = {.label = "Fläche A", .labelX = 44, .oben = 110, .links = 10}, .feld = NumEditFlaeche},
    };
    return p;
}
