#pragma once
// Module 19, decimal degrees to degrees, minutes and seconds and back: the page
// "GradMinute" with the decimal field on the left, the degree, minute and
// second fields on the right, "&Umwandeln" and "&NEU". The side the user fills
// disables the other; "&Umwandeln" fills both and locks the fields until "&NEU".
#include <QObject>

#include "modules/conversions/gradminute.h"
#include "shell/modul.h"

class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;

class GradMinuteSeite : public QObject, public Modul {
    Q_OBJECT
public:
    explicit GradMinuteSeite(TForm1& form);

    // --- the module's entry ---
    void Anlegen() override;
    void Auswahl() override { SpeedGradtoMClick(); }
    void Neu() override { GradMinute_Neu(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;

    // --- handlers and routines ---
    void SpeedGradtoMClick();
    void NumEditGtoM_DeziChange();
    void NumEditGtoM_GradChange(); // shared by the degree, minute and second fields
    void ButtonUmwandelnClick();
    void ButtonGtoM_NeuClick() { GradMinute_Neu(); }
    void GradMinute_Neu();
    void Dezimal_in_GMS(double x);
    void GradMinute_Anzeigen();

    const GradMinuteZustand& zustand() const { return z_; }

    TNumEdit* NumEditGtoM_Dezi = nullptr;
    TNumEdit* NumEditGtoM_Grad = nullptr;
    TNumEdit* NumEditGtoM_Minute = nullptr;
    TNumEdit* NumEditGtoM_Sekunde = nullptr;
    QPushButton* ButtonUmwandeln = nullptr;
    QPushButton* ButtonGtoM_Neu = nullptr;

private:
    // The degree, minute and second fields with g, m and s; a zero as "0", "00", "00".
    void GMSZeigen(short g, short m, short s);
    void AlleVierFreigeben();

    TForm1& form_;
    QWidget* seite_ = nullptr;
    GradMinuteZustand z_;
};
