#pragma once
// Module 11, the circular segment: the page "Kreisabschnitt" with its five
// fields, its NEU button and its figure, and the areas view "Flächen im
// Kreis" on the page "kreisabschnit" of the second form.
#include <QObject>
#include <QString>

#include "modules/segment/kreisabschnitt.h"
#include "modules/segment/modus.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class Canvas;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;

class KreisabschnittSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusKreisabschnitt;
    explicit KreisabschnittSeite(TForm1& form);
    ~KreisabschnittSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Auswahl() override { SpeedK_abschnittClick(); }
    void Neu() override { KAbschnitt_Neu(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    // The extra view "kreisabschnit" of the second form: its page's controls.
    static inline const QString FlaechenSeiteName = QStringLiteral("kreisabschnit");
    void flaechenseiteAnlegen(QWidget& seite);

    // --- module frame, reading, solving, reset ---
    void SpeedK_abschnittClick();
    void KAbschnitt_Lesen();
    void KAbschnitt_Berechnen();
    void KAbschnitt_Neu();

    // --- field and button events ---
    void NumEditKA_RadiusChange();
    // The enter handlers of the five fields: n is the quantity, 1 r to 5 h.
    void FeldBetreten(int n);
    void ButtonKrNeuEnter();
    void ButtonKrNeuClick();
    void NumEditKR_BogenKeyPress(char16_t& key);
    void NumEditKR_HoeheKeyPress(char16_t& key);
    void PaintBox_KreisabschnittPaint(Canvas& c);

    // --- the areas view ---
    // Run when the view opens, after the second form's own steps.
    void FlaechenFuellen();

    const KAbschnittZustand& zustand() const { return z_; }

    // The page.
    TPaintBox* PaintBox_Kreisabschnitt = nullptr;
    TNumEdit* NumEditKA_Radius = nullptr;
    TNumEdit* NumEditKR_Alpha = nullptr;
    TNumEdit* NumEditKR_Sehne = nullptr;
    TNumEdit* NumEditKR_Bogen = nullptr;
    TNumEdit* NumEditKR_Hoehe = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label16 = nullptr;
    QFrame* Bevel31 = nullptr;
    QFrame* Bevel32 = nullptr;
    QFrame* Bevel33 = nullptr;
    QFrame* Bevel34 = nullptr;
    QFrame* Bevel35 = nullptr;
    QPushButton* ButtonKrNeu = nullptr;

    // The areas page of the second form (its names repeat names of this page).
    struct Flaechenseite {
        TPaintBox* PaintBoxDoppel = nullptr;
        QLabel* Label20 = nullptr;
        TNumEdit* NumEditKabschnitt = nullptr;
        QLabel* Label1 = nullptr;
        TNumEdit* NumEditKreisausschnitt = nullptr;
        QFrame* Bevel31 = nullptr;
        QFrame* Bevel1 = nullptr;
    } flaechen;

private:
    void seiteAnlegen();
    KAbschnittFelder felderWerte() const;

    TForm1& form_;
    QWidget* seite_ = nullptr;
    KAbschnittZustand z_;
    FeldZeilen zeilen_;
};
