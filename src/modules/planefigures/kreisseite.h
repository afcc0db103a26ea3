#pragma once
// The plane-figure page "Kreis": its five rows, its paint box, its field
// events and its reset. Circle, annulus, rectangle and parallelogram are each
// their own module on it; the page asks the module on it what to do.
#include <QObject>
#include <QPointer>
#include <QString>

#include "modules/planefigures/kreisseitezustand.h"
#include "shell/feldzeilen.h"

class Canvas;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;
class KreisseitenModul;

class KreisSeite : public QObject {
    Q_OBJECT
public:
    explicit KreisSeite(TForm1& form);

    TForm1& form() const { return form_; }

    // Builds the controls once, for the first module that needs the page.
    void Anlegen();

    // The module that is on the page now (set by its selection).
    void Aktivieren(KreisseitenModul* modul) { modul_ = modul; }
    // That module while it is the active module of the window; else nullptr.
    KreisseitenModul* Aktiv() const;

    // The page's reset; sender decides where the focus goes.
    void Kreisseite_Neu(QObject* sender);

    // --- what the modules use ---
    KreisseiteZustand z;
    // The "&NEU" button of the module on the page (one at a time).
    QPushButton* neuKnopf(const char* name, int top);
    QPushButton* NeuKnopf() const { return neu_.data(); }
    void zeilenZeigen(bool alleFuenf);
    void labelsSetzen(const QString& zeile2, int left2, const QString& zeile3, int left3);
    void Achtung_WertFalsch(QObject* sender);
    void Achtung_KeinParallelogramm(QObject* sender);
    // A computed result: a 0 is shown as zero, also in a field that was empty.
    static void ErgebnisZeigen(TNumEdit* f, double wert);
    // The five rows from the stored values; berechneteZeile shows a 0 as zero.
    void alleZeilenZeigen(int berechneteZeile);
    void zeichnen();
    int figurBreite() const;
    int figurHoehe() const;
    // The places of the five rows; then a field from its stored value when that
    // is above 0, else from its own text.
    void KommastellenSetzen(int n);
    static void NeuSchreiben(TNumEdit* f, double gespeichert, const QString& maske);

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

private:
    // Field events.
    void NumEditReck_aExit();
    void NumEdit_Kreis_DExit();
    void NumEdit_Kreis_UmfangExit();
    void NumEdit_Kreis_FlaecheExit();
    void NumEditUmfangExit();
    void NumEdit_Kreis_FlaecheKeyPress(char16_t& key);
    void NumEditUmfangKeyPress(char16_t& key);
    void zeileBetreten(int zeile);
    void Button_Kreis_NeuEnter();
    void PaintBoxKreisPaint(Canvas& c);
    // Steps 2 to 4 of the entry check: true when the module is to calculate.
    bool eingabeGeprueft(TNumEdit* feld, long double grenze, const char* zuKlein);

    TForm1& form_;
    QWidget* seite_ = nullptr;
    KreisseitenModul* modul_ = nullptr;
    FeldZeilen zeilen_;
    QPointer<QPushButton> neu_;
};
