#include "modules/planefigures/kreisseite.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "drawing/paintbox.h"
#include "drawing/schriften.h"
#include "modules/gemeinsam.h"
#include "modules/planefigures/kreisfiguren.h"
#include "modules/planefigures/kreisrechner.h"
#include "modules/planefigures/viereckrechner.h"
#include "ui/feldsperre.h"
#include "numedit/rechenfehler.h"
#include "ui/tnumedit.h"
#include "numedit/zahltext.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "shell/tform1.h"

namespace {
// The five rows of the page, top to bottom: frame, label, field.
constexpr int ZeileOben[5] = {8, 64, 120, 176, 232};
constexpr int RahmenLinks = 377, RahmenBreite = 218, RahmenHoehe = 41;
constexpr int FeldLinks = 383, FeldBreite = 205, FeldHoehe = 23;

int Skaliert(int x, double skalierung)
{
    return static_cast<int>(x * skalierung);
}

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

KreisSeite::KreisSeite(TForm1& form) : QObject(&form), form_(form)
{
    seiteAnlegen();
    form_.setAuswahl(5, [this] { SpeedKreisClick(); });
    form_.setAuswahl(6, [this] { SpeedKreisringClick(); });
    form_.setAuswahl(7, [this] { SpeedRechteckClick(); });
    form_.setAuswahl(8, [this] { SpeedRauteClick(); });
    form_.RundungsBlock(50, [this](const QString& maske, int n) { rundungAnwenden(maske, n); });

    // The figures for printing: no highlight, the print routine has set Druckmodus.
    auto W = [this] { return PaintBoxKreis->width(); };
    auto H = [this] { return PaintBoxKreis->height(); };
    form_.ZeichnungRegistrieren(5, [=](Canvas& c) { Kreis_Zeichnen(c, W(), H()); });
    form_.ZeichnungRegistrieren(6, [=](Canvas& c) { Ring_Zeichnen(c, W(), H(), false, false); });
    form_.ZeichnungRegistrieren(7, [=](Canvas& c) { Rechteck_Zeichnen(c, W(), H(), 0); });
    form_.ZeichnungRegistrieren(8, [=](Canvas& c) { Raute_Zeichnen(c, W(), H(), 0); });
}

void KreisSeite::seiteAnlegen()
{
    seite_ = form_.Seite(QStringLiteral("Kreis"));

    PaintBoxKreis = new TPaintBox(seite_);
    PaintBoxKreis->setObjectName(QStringLiteral("PaintBoxKreis"));
    PaintBoxKreis->setGeometry(0, 8, 377, 329);
    PaintBoxKreis->OnPaint = [this](Canvas& c) { PaintBoxKreisPaint(c); };

    struct Zeile {
        const char* rahmen;
        const char* label;
        const char* text;
        int labelLinks;
        const char* feld;
        QFrame** bevel;
        QLabel** lab;
        TNumEdit** edit;
    };
    const Zeile zeilen[5] = {
        {"BevelReck_A", "LabelReck_A", "Länge L", 465, "NumEditReck_a", &BevelReck_A, &LabelReck_A,
         &NumEditReck_a},
        {"BevelKreis_D", "LabelKreis_D", "Durchmesser D", 444, "NumEdit_Kreis_D", &BevelKreis_D,
         &LabelKreis_D, &NumEdit_Kreis_D},
        {"BevelKreis_Umfang", "LabelKreis_Umfang", "Umfang", 464, "NumEdit_Kreis_Umfang", &BevelKreis_Umfang,
         &LabelKreis_Umfang, &NumEdit_Kreis_Umfang},
        {"BevelKreis_Flaeche", "LabelKreis_Flaeche", "Fläche", 468, "NumEdit_Kreis_Flaeche",
         &BevelKreis_Flaeche, &LabelKreis_Flaeche, &NumEdit_Kreis_Flaeche},
        {"BevelUmfang", "LabelUmfang", "Umfang", 464, "NumEditUmfang", &BevelUmfang, &LabelUmfang,
         &NumEditUmfang},
    };
    // Frames first, so that labels and fields lie on top; fields in the order of the rows (the tab order).
    for (int i = 0; i < 5; ++i) {
        auto* b = new QFrame(seite_);
        b->setObjectName(Text(zeilen[i].rahmen));
        b->setFrameShape(QFrame::Box);
        b->setFrameShadow(QFrame::Sunken);
        b->setGeometry(RahmenLinks, ZeileOben[i], RahmenBreite, RahmenHoehe);
        *zeilen[i].bevel = b;
    }
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(Text(zeilen[i].text), seite_);
        l->setObjectName(Text(zeilen[i].label));
        l->move(zeilen[i].labelLinks, ZeileOben[i] + 1);
        l->adjustSize();
        *zeilen[i].lab = l;

        auto* f = new TNumEdit(seite_);
        f->setObjectName(Text(zeilen[i].feld));
        f->setGeometry(FeldLinks, ZeileOben[i] + 16, FeldBreite, FeldHoehe);
        f->setFont(ProgrammSchrift(QStringLiteral("MS Sans Serif"), 10, true));
        f->setMaxLength(23);
        f->setKommastellen(3);
        f->setMinus(false);
        l->setBuddy(f); // the field's accessible name
        FeldSperreRegistrieren(f);
        *zeilen[i].edit = f;
    }
    NumEditUmfang->setEntertaste(false);

    NumEditReck_a->OnExit = [this] { NumEditReck_aExit(); };
    NumEdit_Kreis_D->OnExit = [this] { NumEdit_Kreis_DExit(); };
    NumEdit_Kreis_Umfang->OnExit = [this] { NumEdit_Kreis_UmfangExit(); };
    NumEdit_Kreis_Flaeche->OnExit = [this] { NumEdit_Kreis_FlaecheExit(); };
    NumEditUmfang->OnExit = [this] { NumEditUmfangExit(); };
    NumEdit_Kreis_Flaeche->OnKeyPress = [this](char16_t& k) { NumEdit_Kreis_FlaecheKeyPress(k); };
    NumEditUmfang->OnKeyPress = [this](char16_t& k) { NumEditUmfangKeyPress(k); };
    NumEditReck_a->OnEnter = [this] { NumEditReck_aEnter(); };
    NumEdit_Kreis_D->OnEnter = [this] { NumEdit_Kreis_DEnter(); };
    NumEdit_Kreis_Umfang->OnEnter = [this] { NumEdit_Kreis_UmfangEnter(); };
    NumEdit_Kreis_Flaeche->OnEnter = [this] { NumEdit_Kreis_FlaecheEnter(); };
    NumEditUmfang->OnEnter = [this] { NumEditUmfangEnter(); };
}

QPushButton* KreisSeite::neuKnopf(const char* name, int top)
{
    QPushButton* b =
        form_.LaufzeitKnopf(Text(name), QStringLiteral("&NEU"), 97, 33, 437, top, -1,
                            [this, n = QString::fromLatin1(name)] { Button_Kreis_NeuClick(form_.Knopf(n)); });
    FokusVerfolger::instanz().Registrieren(b, [this] { Button_Kreis_NeuEnter(); }, {});
    return b;
}

QPushButton* KreisSeite::neuKnopfDerSeite() const
{
    return (form_.Modus == 7 || form_.Modus == 8) ? Button_Rechteck_Neu.data() : Button_Kreis_Neu.data();
}

void KreisSeite::zeilenZeigen(bool alleFuenf)
{
    for (QWidget* w : {static_cast<QWidget*>(BevelReck_A), static_cast<QWidget*>(NumEditReck_a),
                       static_cast<QWidget*>(LabelReck_A), static_cast<QWidget*>(BevelUmfang),
                       static_cast<QWidget*>(NumEditUmfang), static_cast<QWidget*>(LabelUmfang)})
        w->setVisible(alleFuenf);
}

void KreisSeite::labelsSetzen(const QString& zeile2, int left2, const QString& zeile3, int left3)
{
    const double s = form_.Skalierung;
    LabelKreis_D->setText(zeile2);
    LabelKreis_D->adjustSize();
    LabelKreis_D->move(Skaliert(left2, s), LabelKreis_D->y());
    LabelKreis_Umfang->setText(zeile3);
    LabelKreis_Umfang->adjustSize();
    LabelKreis_Umfang->move(Skaliert(left3, s), LabelKreis_Umfang->y());
}

// --- selection ---

void KreisSeite::SpeedKreisClick()
{
    if (!form_.AuswahlBeginnen(5))
        return;
    form_.TitelSetzen(QStringLiteral("Kreis"));
    zeilenZeigen(false);
    NumEdit_Kreis_D->clear();
    NumEdit_Kreis_Umfang->clear();
    NumEdit_Kreis_Flaeche->clear();
    Button_Kreis_Neu = neuKnopf("Button_Kreis_Neu", 280);
    Kreisseite_Neu(nullptr);
    labelsSetzen(QStringLiteral("Durchmesser D"), 444, QStringLiteral("Umfang"), 464);
    NumEdit_Kreis_Flaeche->setEntertaste(false);
    form_.AuswahlAbschliessen(5);
    NumEdit_Kreis_D->setFocus();
}

void KreisSeite::SpeedKreisringClick()
{
    if (!form_.AuswahlBeginnen(6))
        return;
    form_.TitelSetzen(QStringLiteral("Kreisring"));
    zeilenZeigen(false);
    NumEdit_Kreis_D->clear();
    NumEdit_Kreis_Umfang->clear();
    NumEdit_Kreis_Flaeche->clear();
    Kreisseite_Neu(nullptr);
    Button_Kreis_Neu = neuKnopf("Button_Kreis_Neu", 280);
    labelsSetzen(Text("Außendurchmesser D"), 429, QStringLiteral("Innendurchmesser d"), 431);
    NumEdit_Kreis_Flaeche->setEntertaste(false);
    form_.AuswahlAbschliessen(6);
    NumEdit_Kreis_D->setFocus();
}

void KreisSeite::SpeedRechteckClick()
{
    if (!form_.AuswahlBeginnen(7))
        return;
    Button_Rechteck_Neu = neuKnopf("Button_Rechteck_Neu", 310);
    form_.TitelSetzen(QStringLiteral("Rechteck"));
    zeilenZeigen(true);
    NumEdit_Kreis_Flaeche->setEntertaste(true);
    Kreisseite_Neu(nullptr);
    labelsSetzen(QStringLiteral("Breite b"), 466, Text("Eckenmaß e"), 456);
    form_.AuswahlAbschliessen(7);
    NumEditReck_a->setFocus();
}

void KreisSeite::SpeedRauteClick()
{
    if (!form_.AuswahlBeginnen(8))
        return;
    Button_Rechteck_Neu = neuKnopf("Button_Rechteck_Neu", 310);
    form_.TitelSetzen(QStringLiteral("Parallelogramm"));
    zeilenZeigen(true);
    NumEdit_Kreis_Flaeche->setEntertaste(true);
    Kreisseite_Neu(nullptr);
    labelsSetzen(Text("Seitenlänge L1"), 450, QStringLiteral("Breite b"), 465);
    form_.AuswahlAbschliessen(8);
    NumEditReck_a->setFocus();
}

// --- reset ---

void KreisSeite::Kreisseite_Neu(QObject* sender)
{
    AlleFelderFreigeben();
    Kreisseite_Werte_Neu(z_, Berechnet);
    for (TNumEdit* f :
         {NumEditReck_a, NumEdit_Kreis_D, NumEdit_Kreis_Umfang, NumEdit_Kreis_Flaeche, NumEditUmfang})
        f->clear();
    // While a module switch is under way the page book is hidden and nothing is focused.
    if (form_.NotebookHaupt->isHidden())
        return;
    switch (form_.Modus) {
    case 5:
    case 6:
        (sender == NumEdit_Kreis_D ? NumEdit_Kreis_Umfang : NumEdit_Kreis_D)->setFocus();
        break;
    case 7:
    case 8:
        (sender == NumEditReck_a ? NumEdit_Kreis_D : NumEditReck_a)->setFocus();
        break;
    default:
        break;
    }
}

void KreisSeite::Button_Kreis_NeuClick(QObject* sender)
{
    Kreisseite_Neu(sender);
}

void KreisSeite::Achtung_WertFalsch(QObject* sender)
{
    Fehlermeldung(Text(TextWertFalsch));
    Kreisseite_Neu(sender);
    if (QPushButton* neu = neuKnopfDerSeite())
        neu->setFocus();
}

void KreisSeite::Achtung_KeinParallelogramm(QObject* sender)
{
    Fehlermeldung(Text(TextKeinParallelogramm));
    Kreisseite_Neu(sender);
}

// --- leaving a field ---

bool KreisSeite::eingabeGeprueft(TNumEdit* feld, long double grenze, const char* zuKlein)
{
    switch (Eingabe_Pruefen(feld->Wert(), feld->text().isEmpty(), grenze)) {
    case Eingabe::Nichts:
        return false;
    case Eingabe::Leeren:
        feld->clear();
        return false;
    case Eingabe::ZuKlein:
        Fehlermeldung(Text(zuKlein));
        feld->clear();
        feld->setFocus();
        return false;
    case Eingabe::Rechnen:
        return true;
    }
    return false;
}

void KreisSeite::NumEditReck_aExit()
{
    // No Berechnet test here: the solvers make it themselves and only show the result again.
    if (eingabeGeprueft(NumEditReck_a, Grenze_Wert, TextUmfangZuKlein) &&
        (form_.Modus == 7 || form_.Modus == 8))
        viereckRechnen(NumEditReck_a);
}

void KreisSeite::NumEdit_Kreis_DExit()
{
    if (Berechnet == 1)
        return;
    if (eingabeGeprueft(NumEdit_Kreis_D, Grenze_Wert, TextUmfangZuKlein))
        rechnen(NumEdit_Kreis_D);
}

void KreisSeite::NumEdit_Kreis_UmfangExit()
{
    if (Berechnet == 1)
        return;
    if (eingabeGeprueft(NumEdit_Kreis_Umfang, Grenze_Mitte, TextUmfangZuKlein))
        rechnen(NumEdit_Kreis_Umfang);
}

void KreisSeite::NumEdit_Kreis_FlaecheExit()
{
    if (Berechnet == 1)
        return;
    if (eingabeGeprueft(NumEdit_Kreis_Flaeche, Grenze_Wert, TextFlaecheZuKlein))
        rechnen(NumEdit_Kreis_Flaeche);
}

void KreisSeite::NumEditUmfangExit()
{
    if (Berechnet == 1)
        return;
    if (!eingabeGeprueft(NumEditUmfang, Grenze_Wert, TextUmfangZuKlein))
        return;
    if (form_.Modus == 7 || form_.Modus == 8)
        viereckRechnen(NumEditUmfang);
    if (Berechnet == 1)
        if (QPushButton* neu = neuKnopfDerSeite())
            neu->setFocus();
}

void KreisSeite::rechnen(TNumEdit* sender)
{
    switch (form_.Modus) {
    case 5:
        kreisRechnen(sender);
        break;
    case 6:
        ringRechnen(sender);
        break;
    case 7:
    case 8:
        viereckRechnen(sender);
        break;
    default:
        break;
    }
}

void KreisSeite::kreisRechnen(TNumEdit* sender)
{
    const KreisGegeben gegeben = sender == NumEdit_Kreis_D        ? KreisGegeben::D
                                 : sender == NumEdit_Kreis_Umfang ? KreisGegeben::Umfang
                                                                  : KreisGegeben::Flaeche;
    try {
        Kreis_Berechnen(z_.kreis, gegeben, sender->Wert());
    } catch (const Rechenfehler&) {
        Achtung_WertFalsch(sender);
        return;
    }
    // Only a calculation from the diameter locks the fields.
    if (gegeben == KreisGegeben::D)
        AlleFelderSperren();
    if (gegeben != KreisGegeben::D)
        NumEdit_Kreis_D->setWert(z_.kreis.Kreis_D);
    if (gegeben != KreisGegeben::Umfang)
        NumEdit_Kreis_Umfang->setWert(z_.kreis.Kreis_Umfang);
    if (gegeben != KreisGegeben::Flaeche)
        NumEdit_Kreis_Flaeche->setWert(z_.kreis.Kreis_Flaeche);
    if (Button_Kreis_Neu)
        Button_Kreis_Neu->setFocus();
    Berechnet = 1;
}

namespace {
// A computed result: a 0 is shown as zero, also in a field that was empty.
void ErgebnisZeigen(TNumEdit* f, double wert)
{
    if (wert == 0 && f->text().isEmpty())
        f->setText(QString::fromStdString(ZahlAlsText(0, f->Maske().toStdString())));
    else
        f->setWert(wert);
}
} // namespace

void KreisSeite::ringRechnen(TNumEdit* sender)
{
    const RingAusgang aus = Ring_Berechnen(z_.ring, Berechnet, NumEdit_Kreis_D->Wert(),
                                           NumEdit_Kreis_Umfang->Wert(), NumEdit_Kreis_Flaeche->Wert());
    switch (aus.art) {
    case RingErgebnis::Weiter:
        break;
    case RingErgebnis::InnenZuGross:
        Fehlermeldung(Text(TextInnenZuGross));
        NumEdit_Kreis_Umfang->clear();
        NumEdit_Kreis_Flaeche->clear();
        NumEdit_Kreis_Umfang->setFocus();
        break;
    case RingErgebnis::Berechnet:
        if (aus.zeigeA)
            ErgebnisZeigen(NumEdit_Kreis_Flaeche, z_.ring.Ring_Flaeche);
        if (aus.zeiged)
            ErgebnisZeigen(NumEdit_Kreis_Umfang, z_.ring.Ring_d);
        if (aus.zeigeD)
            ErgebnisZeigen(NumEdit_Kreis_D, z_.ring.Ring_D);
        AlleFelderSperren();
        if (Button_Kreis_Neu)
            Button_Kreis_Neu->setFocus();
        break;
    case RingErgebnis::WertFalsch:
        Achtung_WertFalsch(sender);
        break;
    }
}

void KreisSeite::alleZeilenZeigen(int berechneteZeile)
{
    TNumEdit* felder[5] = {NumEditReck_a, NumEdit_Kreis_D, NumEdit_Kreis_Umfang, NumEdit_Kreis_Flaeche,
                           NumEditUmfang};
    const double werte[5] = {z_.viereck.Viereck_L, z_.viereck.Viereck_Wert2, z_.viereck.Viereck_Wert3,
                             z_.viereck.Viereck_Flaeche, z_.viereck.Viereck_Umfang};
    for (int i = 0; i < 5; ++i) {
        if (i + 1 == berechneteZeile)
            ErgebnisZeigen(felder[i], werte[i]);
        else
            felder[i]->setWert(werte[i]);
    }
}

void KreisSeite::viereckRechnen(TNumEdit* sender)
{
    const ViereckEingabe e{NumEditReck_a->Wert(), NumEdit_Kreis_D->Wert(), NumEdit_Kreis_Umfang->Wert(),
                           NumEdit_Kreis_Flaeche->Wert(), NumEditUmfang->Wert()};
    const bool rechteck = form_.Modus == 7;
    const ViereckAusgang aus =
        rechteck ? Rechteck_Berechnen(z_.viereck, Berechnet, e) : Raute_Berechnen(z_.viereck, Berechnet, e);
    if (aus.hinweis)
        Hinweis(Text(aus.hinweis));
    auto fehler = [&] {
        if (rechteck)
            Achtung_WertFalsch(sender);
        else
            Achtung_KeinParallelogramm(sender);
    };
    switch (aus.art) {
    case ViereckErgebnis::Weiter:
        break;
    case ViereckErgebnis::Fehler:
        fehler();
        break;
    case ViereckErgebnis::FehlerGesperrt:
        // The failure resets the page; the rows then end empty and locked until NEU.
        fehler();
        [[fallthrough]];
    case ViereckErgebnis::Berechnet:
        AlleFelderSperren();
        alleZeilenZeigen(aus.art == ViereckErgebnis::Berechnet ? aus.zeile : 0);
        if (Button_Rechteck_Neu)
            Button_Rechteck_Neu->setFocus();
        break;
    }
}

// --- keys ---

void KreisSeite::NumEdit_Kreis_FlaecheKeyPress(char16_t& key)
{
    // Enter (refused while Entertaste is off) or any refused key: back to the first field.
    if ((form_.Modus == 5 || form_.Modus == 6) && key == 0)
        NumEdit_Kreis_D->setFocus();
}

void KreisSeite::NumEditUmfangKeyPress(char16_t& key)
{
    if (key == 0 && Berechnet != 1)
        NumEditReck_a->setFocus();
}

// --- highlight ---

void KreisSeite::zeichnen()
{
    PaintBoxKreis->Zeichnen();
}

void KreisSeite::NumEdit_Kreis_DEnter()
{
    if (form_.Modus == 6) {
        z_.Ring_MarkeAussen = 1;
        z_.Ring_MarkeInnen = 0;
        zeichnen();
    }
    z_.Viereck_Marke = 2;
    if (form_.Modus == 7 || form_.Modus == 8)
        zeichnen();
}

void KreisSeite::NumEdit_Kreis_UmfangEnter()
{
    if (form_.Modus == 6) {
        z_.Ring_MarkeAussen = 0;
        z_.Ring_MarkeInnen = 1;
        zeichnen();
    }
    z_.Viereck_Marke = 3;
    if (form_.Modus == 7 || form_.Modus == 8)
        zeichnen();
}

void KreisSeite::NumEdit_Kreis_FlaecheEnter()
{
    if (form_.Modus == 6) {
        z_.Ring_MarkeAussen = 1;
        z_.Ring_MarkeInnen = 1;
        zeichnen();
    }
    z_.Viereck_Marke = 4;
    if (form_.Modus == 7 || form_.Modus == 8)
        zeichnen();
}

void KreisSeite::NumEditReck_aEnter()
{
    z_.Viereck_Marke = 1;
    if (form_.Modus == 7 || form_.Modus == 8)
        zeichnen();
}

void KreisSeite::NumEditUmfangEnter()
{
    z_.Viereck_Marke = 5;
    if (form_.Modus == 7 || form_.Modus == 8)
        zeichnen();
}

void KreisSeite::Button_Kreis_NeuEnter()
{
    switch (form_.Modus) {
    case 6:
        z_.Ring_MarkeAussen = 0;
        z_.Ring_MarkeInnen = 0;
        zeichnen();
        break;
    case 7:
    case 8:
        z_.Viereck_Marke = 0;
        zeichnen();
        break;
    default:
        break;
    }
}

void KreisSeite::PaintBoxKreisPaint(Canvas& c)
{
    if (!form_.ZeigtSeite(QStringLiteral("Kreis")))
        return;
    const int W = PaintBoxKreis->width(), H = PaintBoxKreis->height();
    switch (form_.Modus) {
    case 5:
        Kreis_Zeichnen(c, W, H);
        break;
    case 6:
        Ring_Zeichnen(c, W, H, z_.Ring_MarkeAussen == 1, z_.Ring_MarkeInnen == 1);
        break;
    case 7:
        Rechteck_Zeichnen(c, W, H, z_.Viereck_Marke);
        break;
    case 8:
        Raute_Zeichnen(c, W, H, z_.Viereck_Marke);
        break;
    default:
        break;
    }
}

// --- rounding ---

void KreisSeite::rundungAnwenden(const QString& maske, int n)
{
    for (TNumEdit* f :
         {NumEditReck_a, NumEdit_Kreis_D, NumEdit_Kreis_Umfang, NumEdit_Kreis_Flaeche, NumEditUmfang})
        f->setKommastellen(n);
    const std::string m = maske.toStdString();
    // From the stored value when it is above 0, else from the field's own text.
    auto neu = [&m](TNumEdit* f, double gespeichert) {
        if (gespeichert > 0) {
            f->setText(QString::fromStdString(ZahlAlsText(gespeichert, m)));
        } else if (!f->text().isEmpty()) {
            // A lone "-" is no number: such a field keeps its text.
            if (const auto v = TextAlsZahlOpt(f->text().toStdString()))
                f->setText(QString::fromStdString(ZahlAlsText(*v, m)));
        }
    };
    switch (form_.Modus) {
    case 5:
        neu(NumEdit_Kreis_D, z_.kreis.Kreis_D);
        neu(NumEdit_Kreis_Umfang, z_.kreis.Kreis_Umfang);
        neu(NumEdit_Kreis_Flaeche, z_.kreis.Kreis_Flaeche);
        break;
    case 6:
        neu(NumEdit_Kreis_D, z_.ring.Ring_D);
        neu(NumEdit_Kreis_Umfang, z_.ring.Ring_d);
        neu(NumEdit_Kreis_Flaeche, z_.ring.Ring_Flaeche);
        break;
    case 7:
    case 8:
        neu(NumEditReck_a, z_.viereck.Viereck_L);
        neu(NumEdit_Kreis_D, z_.viereck.Viereck_Wert2);
        neu(NumEdit_Kreis_Umfang, z_.viereck.Viereck_Wert3);
        neu(NumEdit_Kreis_Flaeche, z_.viereck.Viereck_Flaeche);
        neu(NumEditUmfang, z_.viereck.Viereck_Umfang);
        break;
    default:
        break;
    }
}
