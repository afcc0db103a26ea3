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
constexpr int RahmenLinks = 376, FeldLinks = 383;
// The height and area rows below the figure, as on paper.
constexpr int ErgebnisOben[2] = {282, 334};
constexpr int ErgebnisRahmenLinks = 81, ErgebnisFeldLinks = 88;
constexpr int RahmenBreite = 218, RahmenHoehe = 41;
constexpr int FeldBreite = 205, FeldHoehe = 23;

const QString SeiteName = QStringLiteral("Dreieck");

QFrame* Rahmen(QWidget* seite, const char* name, int x, int y)
{
    auto* b = new QFrame(seite);
    b->setObjectName(QString::fromLatin1(name));
    b->setFrameShape(QFrame::Box);
    b->setFrameShadow(QFrame::Sunken);
    b->setGeometry(x, y, RahmenBreite, RahmenHoehe);
    return b;
}

// A label centred above its field.
void Zentrieren(QLabel* l, const TNumEdit* feld)
{
    l->adjustSize();
    l->move(feld->x() + feld->width() / 2 - l->width() / 2, l->y());
}
} // namespace

DreieckSeite::DreieckSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("DreieckSeite"));
}

DreieckModul* DreieckSeite::Aktiv() const
{
    return modul_ && form_.AktivesModul() == modul_ ? modul_ : nullptr;
}

void DreieckSeite::Anlegen()
{
    if (seite_)
        return;
    seite_ = form_.Seite(SeiteName);

    PaintBoxDreick = new TPaintBox(seite_);
    PaintBoxDreick->setObjectName(QStringLiteral("PaintBoxDreick"));
    PaintBoxDreick->setAccessibleName(QStringLiteral("Zeichnung des Dreiecks"));
    PaintBoxDreick->setGeometry(0, 8, 376, 272);
    PaintBoxDreick->OnPaint = [this](Canvas& c) { PaintBoxDreickPaint(c); };

    // Frames first, so that labels and fields lie on top.
    const char* rahmenNamen[6] = {"BevelSeiteA", "BevelSeiteB", "BevelSeiteC",
                                  "BevelAlpha",  "BevelBeta",   "BevelGamma"};
    for (int i = 0; i < 6; ++i) {
        QFrame* b = Rahmen(seite_, rahmenNamen[i], RahmenLinks, ZeileOben[i]);
        if (i == 5)
            BevelGamma = b;
    }
    Rahmen(seite_, "BevelRDhoehe", ErgebnisRahmenLinks, ErgebnisOben[0]);
    Rahmen(seite_, "BevelFlaeche", ErgebnisRahmenLinks, ErgebnisOben[1]);

    auto zeile = [](TNumEdit** feld, const char* name, const char* labelName, const char* label, int x,
                    int oben, const double* gespeichert, QLabel** lab) {
        FeldZeile z;
        z.feld = feld;
        z.name = name;
        z.labelName = labelName;
        z.label = label;
        z.labelX = x;
        z.labelY = oben + 1;
        z.x = x;
        z.y = oben + 16;
        z.w = FeldBreite;
        z.h = FeldHoehe;
        z.gespeichert = gespeichert;
        z.labelZiel = lab;
        return z;
    };
    // The rows in their order (the tab order), each rounded from its stored value.
    zeilen_.Anlegen(seite_,
                    {
                        zeile(&NumEditSeiteA, "NumEditSeiteA", "LabelSeiteA", "Seite a", FeldLinks,
                              ZeileOben[0], &z.Dreieck_a, &LabelSeiteA),
                        zeile(&NumEditSeiteB, "NumEditSeiteB", "LabelSeiteB", "Seite b", FeldLinks,
                              ZeileOben[1], &z.Dreieck_b, &LabelSeiteB),
                        zeile(&NumEditSeiteC, "NumEditSeiteC", "LabelSeiteC", "Seite c", FeldLinks,
                              ZeileOben[2], &z.Dreieck_c, &LabelSeiteC),
                        zeile(&NumEditAlpha, "NumEditAlpha", "LabelAlpha", "Winkel Alpha", FeldLinks,
                              ZeileOben[3], &z.Dreieck_Alpha, &LabelAlpha),
                        zeile(&NumEditBeta, "NumEditBeta", "LabelBeta", "Winkel Beta", FeldLinks,
                              ZeileOben[4], &z.Dreieck_Beta, &LabelBeta),
                        zeile(&NumEditGamma, "NumEditGamma", "LabelGamma", "Winkel Gamma", FeldLinks,
                              ZeileOben[5], &z.Dreieck_Gamma, &LabelGamma),
                        zeile(&NumEditRDhoehe, "NumEditRDhoehe", "LabelRDhoehe", "Höhe", ErgebnisFeldLinks,
                              ErgebnisOben[0], &z.Dreieck_Hoehe, &LabelRDhoehe),
                        zeile(&NumEditFlaeche, "NumEditFlaeche", "LabelFlaeche", "Fläche", ErgebnisFeldLinks,
                              ErgebnisOben[1], &z.Dreieck_Flaeche, &LabelFlaeche),
                    },
                    ProgrammSchrift(QStringLiteral("MS Sans Serif"), 10, true));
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

    const int marke[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        TNumEdit* f = Feld(i);
        const int m = marke[i];
        f->OnEnter = [this, m, f] { feldBetreten(m, f); };
    }
    NumEditBeta->OnKeyPress = [this](char16_t& k) { NumEditBetaKeyPress(k); };
    NumEditGamma->OnKeyPress = [this](char16_t& k) { NumEditGammaKeyPress(k); };
}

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
    if (vorbereitet_)
        return;
    vorbereitet_ = true;
    NumEditRDhoehe->setEnabled(false);
    NumEditFlaeche->setEnabled(false);
}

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
    z.Dreieck_Auswahl = static_cast<short>(n);
    m->KnopfGewaehlt(n);
    zeichnen();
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
    if (DreieckModul* m = Aktiv())
        m->LetztesFeld()->setEntertaste(false);
    else
        NumEditGamma->setEntertaste(false);
    Dreieckseite_Werte_Neu(z, Berechnet);
    AlleFelderFreigeben();
    for (TNumEdit* f : {NumEditAlpha, NumEditBeta, NumEditRDhoehe, NumEditFlaeche, NumEditGamma,
                        NumEditSeiteA, NumEditSeiteB, NumEditSeiteC})
        f->clear();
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
    ButtonDreiNeu->setFocus();
}

void DreieckSeite::fokusAuf(TNumEdit* feld)
{
    const bool veraltet =
        FokusVerfolger::instanz().aktiv(feld->window()) == feld && QApplication::focusWidget() != feld;
    feld->setFocus();
    if (veraltet && QApplication::focusWidget() == feld)
        feld->Betreten();
}

// --- field events ---

void DreieckSeite::feldBetreten(int markiert, TNumEdit* feld)
{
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
    zeilen_.Stellen(n);
}

void DreieckSeite::NeuSchreiben(const QString& maske)
{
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
    DruckPlan p;
    p.labelDruck = beliebig ? "Beliebiges Dreieck" : "Rechtwinkliges Dreieck";
    p.option = "Mit Höhe und Fläche";
    p.optionSichtbar = true;
    p.erklaerung = "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese "
                   "Option einschalten.";
    p.routine = beliebig ? "BeliebigesD_Drucken" : "RechtwinkligesD_Drucken";
    p.zeilen = {
        {DruckRechts("Seite a", 144, 25), NumEditSeiteA},
        {DruckRechts("Seite b", 144, 40), NumEditSeiteB},
        {DruckRechts("Seite c", 144, 55), NumEditSeiteC},
        {DruckRechts("Winkel Alpha", 140, 70), NumEditAlpha},
        {DruckRechts("Winkel Beta", 141, 85), NumEditBeta},
    };
    if (beliebig)
        p.zeilen.push_back({DruckRechts("Winkel Gamma", 139, 100), NumEditGamma});
    // Below the figure: the height with the caption its label has now, and the area.
    p.optionsZeilen = {
        {DruckZeile{nullptr, beliebig ? 44 : 47, 95, 10, 95, 90, 107, 15, 102}, NumEditRDhoehe, LabelRDhoehe},
        {DruckZeile{"Fläche A", 44, 110, 10, 110, 90, 122, 15, 117}, NumEditFlaeche},
    };
    return p;
}
