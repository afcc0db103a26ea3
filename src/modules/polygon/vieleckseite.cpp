#include "modules/polygon/vieleckseite.h"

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
#include "modules/polygon/modus.h"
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
const QString SeiteName = QStringLiteral("N_Eck");
} // namespace

VieleckSeite::VieleckSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("VieleckSeite"));
}

VieleckSeite::~VieleckSeite() = default;

void VieleckSeite::Anlegen()
{
    seiteAnlegen();
}

void VieleckSeite::Vorbereiten()
{
    // The drawing's sub-page, the centre at the origin.
    unterseiteZeigen("Grafik", nullptr);
    NumEdit_nXmitte->setText(QStringLiteral("0"));
    NumEdit_nYmitte->setText(QStringLiteral("0"));
}

void VieleckSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    try {
        ::Paint_nEcke(c, Figur(), papier);
    } catch (const std::exception&) {
        Meldungen::Piep();
    }
}

QWidget* VieleckSeite::Memo() const
{
    return Memo1;
}

std::optional<Koordinatenliste> VieleckSeite::Liste() const
{
    // The memo is filled only with the list of liste_; emptied, it shows none.
    if (!ListeGezeigt(Memo1))
        return std::nullopt;
    return liste_;
}

std::optional<DruckPlan> VieleckSeite::Druck() const
{
    const bool mitListe = ListeGezeigt(Memo1);
    DruckPlan p;
    p.labelDruck = "Regelmäßiges N-Eck";
    p.option = "Mit Text Ausdrucken";
    p.optionSichtbar = mitListe;
    p.erklaerung = mitListe
                       ? "Wenn Sie zur Grafik auch den Text zum N-Eck ausdrucken wollen, müßen Sie diese "
                         "Option einschalten."
                       : "Wenn Sie auch den Text zum N-Eck ausdrucken wollen, müßen Sie nach einer "
                         "berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).";
    p.routine = "N_ECKDrucken";
    p.zeilen = {
        {DruckRechts("Duchmesser D", 139, 10), Num_nDurchmesser},
        {DruckRechts("d oder Schlüsselweite", 135, 25), Num_nInnkreis},
        {DruckRechts("Winkel Alpha", 140, 40), Num_nAlpha},
        {DruckRechts("Sehnenlänge S", 140, 55), Num_nSehne},
        {DruckRechts("Fläche A", 143, 70), Num_nFlaeche},
        {{"Winkel Chi", 115, 85, 110, 85, 147, 97, 115, 92}, Num_nChi},
        {{"Anzahl der Ecken", 156, 85, 153, 85, 190, 97, 169, 92}, Num_nAnzahl},
    };
    p.liste = DruckListe::MitOption;
    p.memo = Memo1;
    return p;
}

void VieleckSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;
    SetzeHilfeKontext(s, HilfeKontextVon(ModusVieleck));

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont times = SeitenSchrift("Times New Roman", 13);
    const QFont timesFett = SeitenSchrift("Times New Roman", 13, true);

    // Frames first, so they lie under their labels and fields.
    for (int i = 0; i < 5; ++i) {
        static const char* namen[] = {"Bevel1", "Bevel10", "Bevel8", "Bevel9", "Bevel11"};
        Rahmen(s, namen[i], 398, 8 + 48 * i, 218, 41, false);
    }
    Rahmen(s, "Bevel5", 406, 248, 203, 41, true);
    Rahmen(s, "Bevel4", 406, 296, 203, 41, true);

    zeilen_.Anlegen(s,
                    {
                        {&Num_nDurchmesser, "Num_nDurchmesser", "Label1", "Durchmesser D", 466, 8, 405, 24,
                         205, 22, 23, 3, false, true, &zustand_.Eck_D},
                        {&Num_nInnkreis, "Num_nInnkreis", "Label10", "d  oder Schlüsselweite", 450, 56, 405,
                         72, 205, 22, 23, 3, false, true, &zustand_.Eck_d},
                        {&Num_nAlpha, "Num_nAlpha", "Label8", "Winkel Alpha", 470, 104, 405, 120, 205, 22, 23,
                         3, false, true, &zustand_.Eck_Alpha, true},
                        {&Num_nSehne, "Num_nSehne", "Label9", "Sehnenlänge S", 468, 152, 405, 168, 205, 22,
                         23, 3, false, true, &zustand_.Eck_Sehne, true},
                        {&Num_nFlaeche, "Num_nFlaeche", "Label11", "Fläche A", 483, 200, 405, 216, 205, 22,
                         23, 3, false, true, &zustand_.Eck_Flaeche, true},
                    },
                    feldSchrift);
    Num_nDurchmesser->OnExit = [this] { Check_nBerechnen(); };
    Num_nInnkreis->OnExit = [this] { Check_nBerechnen(); };

    // The angle of the first corner.
    Num_nChi = Feld(s, "Num_nChi", 504, 255, 85, 26, 8, 2, true, true, timesFett);
    Num_nChi->setTextMargins(0, 0, 20, 0);
    Zweizeilig(s, "Label5", "Winkel Chi von -90 bis 90", 416, 253, 81, 31, times, Num_nChi);
    SpinButton_nChi = Drehknopf(s, "SpinButton_nChi", 569, 256, QStringLiteral("Winkel Chi ändern"));
    Num_nChi->OnChange = [this] { Num_nChiChange(); };
    Num_nChi->OnExit = [this] { Num_nChiExit(); };
    SpinButton_nChi->OnDownClick = [this] { SpinButton_nChiDownClick(); };
    SpinButton_nChi->OnUpClick = [this] { SpinButton_nChiUpClick(); };
    SpinButton_nChi->TastenVon(Num_nChi); // Up and Down in the field step it

    // The count of corners.
    Num_nAnzahl = Feld(s, "Num_nAnzahl", 520, 303, 61, 26, 3, 0, false, false, timesFett);
    Num_nAnzahl->setTextMargins(0, 0, 20, 0);
    LabelAnzahl_N =
        Zweizeilig(s, "LabelAnzahl_N", "Anzahl der Ecken von 3 bis 99", 416, 301, 93, 31, times, Num_nAnzahl);
    SpinButton_nAnzahl =
        Drehknopf(s, "SpinButton_nAnzahl", 561, 304, QStringLiteral("Anzahl der Ecken ändern"));
    Num_nAnzahl->OnChange = [this] { Num_nAnzahlChange(); };
    Num_nAnzahl->OnExit = [this] { Num_nAnzahlExit(); };
    Num_nAnzahl->OnKeyPress = [this](char16_t& k) { Num_nAnzahlKeyPress(k); };
    SpinButton_nAnzahl->OnDownClick = [this] { SpinButton_nAnzahlDownClick(); };
    SpinButton_nAnzahl->OnUpClick = [this] { SpinButton_nAnzahlUpClick(); };
    SpinButton_nAnzahl->TastenVon(Num_nAnzahl);

    // The sub-page book on the left.
    buch_ = std::make_unique<ListenBuch>(
        form_, s,
        ListenBuch::Namen{"NotebookN_Eck", "Koordinaten_nEck", "PaintBox_nGrafik", "Regelmäßiges Vieleck",
                          "Memo1", "Koordinaten der Ecken", "RadioButton2", "RadioButton1",
                          "PaintBox_nKoordi", "Skizze des Vielecks", "Button_nGrafik", "Button_nText",
                          "Button_nX_Y"},
        [this] { Button_nTextClick(); });
    NotebookN_Eck = buch_->Buch;
    NotebookN_Eck->setFont(times);
    PaintBox_nGrafik = buch_->Grafik;
    PaintBox_nGrafik->OnPaint = [this](Canvas& c) { zeichneEcke(c); };
    Memo1 = buch_->Memo;
    RadioButton2 = buch_->Ein;
    RadioButton1 = buch_->Aus;
    PaintBox_nKoordi = buch_->Skizze;
    PaintBox_nKoordi->OnPaint = [](Canvas& c) { ::Paint_nKoordinaten(c, 377, 329); };
    QWidget* koordi = buch_->SkizzenSeite;
    // The centre fields' frames lie over the sketch, under their labels and fields.
    Rahmen(koordi, "Bevel12", 16, 288, 145, 41, false)->raise();
    Rahmen(koordi, "Bevel13", 200, 288, 145, 41, false)->raise();
    NumEdit_nXmitte = Feld(koordi, "NumEdit_nXmitte", 24, 304, 129, 22, 20, 3, true, true, timesFett);
    Beschriftung(koordi, "Label12", "Mittlpunkt X-Achse", 34, 284, NumEdit_nXmitte);
    NumEdit_nYmitte = Feld(koordi, "NumEdit_nYmitte", 208, 304, 129, 22, 20, 3, true, true, timesFett);
    Beschriftung(koordi, "Label13", "Mittlpunkt Y-Achse", 219, 284, NumEdit_nYmitte);
}

// --- module frame ---

void VieleckSeite::SpdVieleckClick()
{
    form_.LaufzeitKnopf(QStringLiteral("Button_nNeu"), QStringLiteral("&NEU"), 97, 25, 459, 352,
                        [this] { Button_nNeuClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_nGrafik"), QStringLiteral("&Grafik anzeigen"), 113, 33, 264,
                        345, [this] { Button_nGrafikClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_nText"), QStringLiteral("&Text anzeigen"), 113, 33, 136, 345,
                        [this] { Button_nTextClick(); });
    form_.LaufzeitKnopf(QStringLiteral("Button_nX_Y"), QStringLiteral("&X + Y Einstellen"), 113, 33, 8, 345,
                        [this] { Button_nX_YClick(); });
    Memo1->clear();
    Num_nAnzahl->setKommastellen(0);
    form_.TitelSetzen(QStringLiteral("Regelmäßiges Vieleck"));
    LabelAnzahl_N->setText(QStringLiteral("Anzahl der Ecken von 3 bis 600"));
    if (Num_nAnzahl->text().isEmpty())
        Num_nAnzahl->setWert(6);
    if (Num_nChi->text().isEmpty())
        Num_nChi->setText(QStringLiteral("0"));
    Button_nGrafikClick();
    form_.AuswahlAbschliessen(1);
    Vieleck_Neu();
}

void VieleckSeite::Vieleck_Neu()
{
    AlleFelderFreigeben();
    Memo1->clear();
    zustand_.Eck_D = zustand_.Eck_d = zustand_.Eck_Alpha = zustand_.Eck_Sehne = zustand_.Eck_Flaeche = 0;
    for (TNumEdit* f : {Num_nInnkreis, Num_nDurchmesser}) {
        f->setEnabled(true);
        f->clear();
    }
    for (TNumEdit* f : {Num_nAlpha, Num_nSehne, Num_nFlaeche}) {
        f->setEnabled(false);
        f->clear();
    }
    Num_nDurchmesser->setFocus();
}

void VieleckSeite::Button_nNeuClick()
{
    Vieleck_Neu();
}

void VieleckSeite::Check_nBerechnen()
{
    if (!Check_nEntscheiden(Num_nDurchmesser->Wert(), Num_nInnkreis->Wert(), Num_nAnzahl->Wert(),
                            Num_nFlaeche->isEnabled(), zustand_))
        return;
    n_Berechnen();
    if (zeigtText())
        Button_nTextClick();
}

void VieleckSeite::n_Berechnen()
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    VieleckRechnung r;
    try {
        r = ::n_Berechnen(zustand_, Num_nDurchmesser->Wert(), Num_nInnkreis->Wert(), Num_nAnzahl->Wert());
    } catch (const Rechenfehler&) {
        Meldungen::Piep();
        Vieleck_Neu();
        return;
    }
    if (r.zweig == VieleckRechnung::Zweig::AusD)
        Num_nInnkreis->setEnabled(true);
    if (r.zweig == VieleckRechnung::Zweig::AusInnkreis)
        Num_nDurchmesser->setEnabled(true);
    if (r.zweig != VieleckRechnung::Zweig::Keiner)
        for (TNumEdit* f : {Num_nAlpha, Num_nSehne, Num_nFlaeche})
            f->setEnabled(true);
    if (!r.gezeigt)
        return;
    Num_nAlpha->setWert(zustand_.Eck_Alpha);
    Num_nSehne->setWert(zustand_.Eck_Sehne);
    Num_nDurchmesser->setWert(zustand_.Eck_D);
    Num_nInnkreis->setWert(zustand_.Eck_d);
    Num_nFlaeche->setWert(zustand_.Eck_Flaeche);
    AlleFelderSperren();
    if (form_.Modus == ModusVieleck)
        if (QPushButton* neu = form_.Knopf(QStringLiteral("Button_nNeu")))
            neu->setFocus();
}

// --- count and angle ---

void VieleckSeite::Num_nAnzahlChange()
{
    const long double n = Num_nAnzahl->Wert();
    const long double begrenzt = EckAnzahlBegrenzt(n);
    if (Num_nAnzahl->text().isEmpty() || begrenzt != n)
        Num_nAnzahl->setWert(begrenzt);
    Paint_nEcke();
}

void VieleckSeite::Num_nAnzahlExit()
{
    Check_nBerechnen();
}

void VieleckSeite::Num_nAnzahlKeyPress(char16_t& key)
{
    if (key != 0)
        return;
    if (Num_nDurchmesser->isEnabled())
        Num_nDurchmesser->setFocus();
    else
        Num_nInnkreis->setFocus();
}

void VieleckSeite::SpinButton_nAnzahlDownClick()
{
    Num_nAnzahl->setWert(EckAnzahlBegrenzt(Num_nAnzahl->Wert() - 1));
    n_Berechnen();
}

void VieleckSeite::SpinButton_nAnzahlUpClick()
{
    Num_nAnzahl->setWert(EckAnzahlBegrenzt(Num_nAnzahl->Wert() + 1));
    n_Berechnen();
}

void VieleckSeite::Num_nChiChange()
{
    if (Num_nChi->text().isEmpty())
        Num_nChi->setText(QStringLiteral("0"));
    Paint_nEcke();
}

void VieleckSeite::Num_nChiExit()
{
    if (Num_nChi->Wert() > EckChiMax)
        Num_nChi->setWert(EckChiMax);
    else if (Num_nChi->Wert() < EckChiMin)
        Num_nChi->setWert(EckChiMin);
    Check_nBerechnen();
}

void VieleckSeite::SpinButton_nChiDownClick()
{
    Num_nChi->setWert(std::max<long double>(Num_nChi->Wert() - 1, EckChiMin));
}

void VieleckSeite::SpinButton_nChiUpClick()
{
    Num_nChi->setWert(std::min<long double>(Num_nChi->Wert() + 1, EckChiMax));
}

// --- sub-pages ---

bool VieleckSeite::zeigtText() const
{
    return buch_->ZeigtText();
}

void VieleckSeite::unterseiteZeigen(const char* name, const char* fokusKnopf)
{
    buch_->Zeigen(name, fokusKnopf);
}

void VieleckSeite::Button_nGrafikClick()
{
    unterseiteZeigen("Grafik", "Button_nX_Y");
}

void VieleckSeite::Button_nTextClick()
{
    textZeigen(true);
}

void VieleckSeite::textZeigen(bool fokus)
{
    if (form_.Modus != ModusVieleck)
        return;
    unterseiteZeigen("Text", fokus ? "Button_nGrafik" : nullptr);
    if (NumEdit_nXmitte->text().isEmpty())
        NumEdit_nXmitte->setWert(0);
    if (NumEdit_nYmitte->text().isEmpty())
        NumEdit_nYmitte->setWert(0);
    if (Num_nDurchmesser->Wert() > 0)
        Vieleck_Liste();
}

void VieleckSeite::Button_nX_YClick()
{
    unterseiteZeigen("Koordinaten_nEck", "Button_nText");
    Paint_nKoordinaten();
}

void VieleckSeite::Vieleck_Liste()
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    try {
        // A value beyond the range of a double is an overflow, not an infinite coordinate.
        const double n = AlsDouble(Num_nAnzahl->Wert());
        const double chi = AlsDouble(Num_nChi->Wert());
        const double D = AlsDouble(Num_nDurchmesser->Wert());
        const double Xm = AlsDouble(NumEdit_nXmitte->Wert());
        const double Ym = AlsDouble(NumEdit_nYmitte->Wert());
        const std::string maske = form_.RundungsMaske().toStdString();
        const auto zeilen =
            ::Vieleck_Liste(n, chi, D, Xm, Ym, maske, Dezimaltrenner, RadioButton2->isChecked());
        if (!zeilen.empty()) {
            ListeFuellen(Memo1, zeilen);
            liste_ = {::Vieleck_Punkte(n, chi, D, Xm, Ym),
                      maske,
                      Dezimaltrenner,
                      Kontur::GeschlossenerZug,
                      0,
                      "Vieleck"};
        }
    } catch (const Rechenfehler&) {
        // A value too large for a point (the list is built in doubles): no list, a beep.
        Memo1->clear();
        Meldungen::Piep();
    }
}

// --- drawings ---

EckFigur VieleckSeite::Figur() const
{
    EckFigur f;
    f.anzahl = Num_nAnzahl->Wert();
    if (!Num_nChi->text().isEmpty())
        f.chi = Num_nChi->Wert();
    f.breite = PaintBox_nGrafik->width();
    f.hoehe = PaintBox_nGrafik->height();
    return f;
}

void VieleckSeite::zeichneEcke(Canvas& c)
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    // The list follows every change of n and chi; this rebuild leaves the
    // focus where the user is typing.
    if (zeigtText())
        textZeigen(false);
    try {
        ::Paint_nEcke(c, Figur(), nullptr);
    } catch (const std::exception&) {
        Meldungen::Piep();
    }
}

void VieleckSeite::Paint_nEcke()
{
    PaintBox_nGrafik->Zeichnen();
}

void VieleckSeite::Paint_nKoordinaten()
{
    PaintBox_nKoordi->Zeichnen();
}

// --- rounding ---

void VieleckSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    zeilen_.Stellen(n);
    for (TNumEdit* f : {NumEdit_nXmitte, NumEdit_nYmitte})
        f->setKommastellen(n);
    Num_nChi->setKommastellen(n < 8 ? n : 4);

    zeilen_.NeuSchreiben(maske);
    TForm1::FeldRunden(Num_nChi, nullptr, n < 8 ? maske : QStringLiteral("0.0000"));
    TForm1::FeldRunden(NumEdit_nXmitte, nullptr, maske);
    TForm1::FeldRunden(NumEdit_nYmitte, nullptr, maske);
}
