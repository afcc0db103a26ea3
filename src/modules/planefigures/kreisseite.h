#pragma once
// The plane-figure page "Kreis": circle (Modus 5), annulus (6), rectangle (7)
// and parallelogram (8) share its five rows, its figure and its reset.
#include <QObject>
#include <QPointer>

#include "modules/planefigures/kreisseitezustand.h"

class Canvas;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;

class KreisSeite : public QObject {
    Q_OBJECT
public:
    explicit KreisSeite(TForm1& form);

    // Selection handlers of the four modules.
    void SpeedKreisClick();
    void SpeedKreisringClick();
    void SpeedRechteckClick();
    void SpeedRauteClick();

    // The page's reset; sender decides where the focus goes.
    void Kreisseite_Neu(QObject* sender);

private:
    void seiteAnlegen();
    QPushButton* neuKnopf(const char* name, int top);
    void zeilenZeigen(bool alleFuenf);
    void labelsSetzen(const QString& zeile2, int left2, const QString& zeile3, int left3);

    // Field events.
    void NumEditReck_aExit();
    void NumEdit_Kreis_DExit();
    void NumEdit_Kreis_UmfangExit();
    void NumEdit_Kreis_FlaecheExit();
    void NumEditUmfangExit();
    void NumEdit_Kreis_FlaecheKeyPress(char16_t& key);
    void NumEditUmfangKeyPress(char16_t& key);
    void NumEdit_Kreis_DEnter();
    void NumEdit_Kreis_UmfangEnter();
    void NumEdit_Kreis_FlaecheEnter();
    void NumEditReck_aEnter();
    void NumEditUmfangEnter();
    void Button_Kreis_NeuClick(QObject* sender);
    void Button_Kreis_NeuEnter();
    void PaintBoxKreisPaint(Canvas& c);

    // Steps 2 to 4 of the entry check: true when the module is to calculate.
    bool eingabeGeprueft(TNumEdit* feld, long double grenze, const char* zuKlein);
    void rechnen(TNumEdit* sender);
    void kreisRechnen(TNumEdit* sender);
    void ringRechnen(TNumEdit* sender);
    void viereckRechnen(TNumEdit* sender);
    void alleZeilenZeigen(int berechneteZeile);
    void Achtung_WertFalsch(QObject* sender);
    void Achtung_KeinParallelogramm(QObject* sender);
    QPushButton* neuKnopfDerSeite() const;
    void zeichnen();
    void rundungAnwenden(const QString& maske, int n);

    TForm1& form_;
    KreisseiteZustand z_;

    QWidget* seite_ = nullptr;
    TPaintBox* PaintBoxKreis = nullptr;
    QFrame* BevelReck_A = nullptr;
    QFrame* BevelKreis_D = nullptr;
    QFrame* BevelKreis_Umfang = nullptr;
    QFrame* BevelKreis_Flaeche = nullptr;
    QFrame* BevelUmfang = nullptr;
    QLabel* LabelReck_A = nullptr;
    QLabel* LabelKreis_D = nullptr;
    QLabel* LabelKreis_Umfang = nullptr;
    QLabel* LabelKreis_Flaeche = nullptr;
    QLabel* LabelUmfang = nullptr;
    TNumEdit* NumEditReck_a = nullptr;
    TNumEdit* NumEdit_Kreis_D = nullptr;
    TNumEdit* NumEdit_Kreis_Umfang = nullptr;
    TNumEdit* NumEdit_Kreis_Flaeche = nullptr;
    TNumEdit* NumEditUmfang = nullptr;
    QPointer<QPushButton> Button_Kreis_Neu;
    QPointer<QPushButton> Button_Rechteck_Neu;
};
