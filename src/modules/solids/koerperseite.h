#pragma once
// The solids page "Koerper": six rows of input fields, two rows of extra
// results, the "&NEU" button and the figure. Prism, cylinder, hollow
// cylinder, pyramid, cone and sphere are each their own module on it; the page
// lays itself out from the active module's row of the layout table and asks
// it for its checker and its figure.
#include <QObject>
#include <QString>

#include "modules/solids/koerperzustand.h"
#include "shell/feldzeilen.h"

class Canvas;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;
class KoerperModul;
struct KoerperArt;

class KoerperSeite : public QObject {
    Q_OBJECT
public:
    explicit KoerperSeite(TForm1& form);

    TForm1& form() const { return form_; }

    // Builds the controls once, for the first module that needs the page.
    void Anlegen();

    // The module that is on the page now (set by its selection).
    void Aktivieren(KoerperModul* modul) { modul_ = modul; }
    // That module while it is the active module of the window; else nullptr.
    KoerperModul* Aktiv() const;

    // The layout of a module: captions, lefts and shown rows, the top of "&NEU".
    void LayoutSetzen(const KoerperArt& art);

    // The stored values of the page.
    KoerperZustand z;

    // Every change of one of the six fields: the values are stored and tried again.
    void Koerper_Lesen();
    // The solve of the active module, run on entering a field or "&NEU" and after a repaint.
    void Koerper_Berechnen(QObject* sender);
    // The results in the fields, every field locked, the focus to "&NEU".
    void Koerper_Anzeigen();
    // The reset; sender decides where the focus goes.
    void Koerper_Neu(QObject* sender);

    // The places of the eight fields; their texts from the stored values (the active module).
    void Stellen(int n);
    void NeuSchreiben(const QString& maske);

    TNumEdit* Feld(int k) const { return felder_[k - 1]; }  // field 1 to 6
    TNumEdit* Extra(int k) const { return extras_[k - 1]; } // extra field 1 or 2
    QLabel* ExtraLabel(int k) const { return extraLabels_[k - 1]; }
    int figurBreite() const;
    int figurHoehe() const;

    TPaintBox* PaintBoxkoerper = nullptr;
    QPushButton* ButtonKoerperNeu = nullptr;

private:
    void feldBetreten(int feld);
    void ButtonKoerperNeuEnter();
    void gemeinsamerSchritt(QObject* sender);
    void zeichnen();
    void PaintBoxkoerperPaint(Canvas& c);
    void tasteImFeld(int feld, char16_t key);

    TForm1& form_;
    QWidget* seite_ = nullptr;
    KoerperModul* modul_ = nullptr;
    FeldZeilen zeilen_;
    TNumEdit* felder_[6] = {};
    QLabel* labels_[6] = {};
    QFrame* rahmen_[6] = {};
    TNumEdit* extras_[2] = {};
    QLabel* extraLabels_[2] = {};
    QFrame* extraRahmen_[2] = {};
    bool imRechnen_ = false;        // a try is under way (its box is open)
    bool nachMalenGeplant_ = false; // the try after a repaint is queued
};
