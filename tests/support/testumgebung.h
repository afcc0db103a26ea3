#pragma once
// The whole program in a test: offscreen, settings file of the test's choosing,
// every message box answered (OK unless the test says otherwise) and recorded.
#include <QString>
#include <QTest>
#include <functional>
#include <memory>

#include "shell/modul.h"
#include "shell/tform1.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

// A module of the test's making: each step runs what the test hangs on it.
struct TestModul : Modul {
    std::function<void()> auswahl;
    std::function<void(const QString& maske, int n, bool aktiv)> rundung;
    std::function<void(Canvas&, const Papier*)> zeichnen;
    std::optional<DruckPlan> druck;
    QString extraTitel;
    bool zehnStellen = false;
    int angelegt = 0;
    int ausgewaehlt = 0;
    int extraGezeigt = 0;
    void Anlegen() override { ++angelegt; }
    void Auswahl() override
    {
        ++ausgewaehlt;
        if (auswahl)
            auswahl();
    }
    void Neu() override {}
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override
    {
        if (rundung)
            rundung(maske, n, aktiv);
    }
    void Zeichnen(Canvas& c, const Papier* papier) override
    {
        if (zeichnen)
            zeichnen(c, papier);
    }
    std::optional<DruckPlan> Druck() const override { return druck; }
    QString ExtraTitel() const override { return extraTitel; }
    bool ZehnStellen() const override { return zehnStellen; }
    void ExtraZeigen() override { ++extraGezeigt; }
};
// The figure of module m on the paper it is given, as a print job draws it;
// empty when there is no module m.
std::function<void(Canvas&, const Papier&)> PapierZeichnung(TForm1& form, int modus);
// Plugs a test module into the window as module m.
TestModul& TestModulAnmelden(TForm1& form, int modus);

// The start as main() does it, with the settings file at pfad, every box
// answered OK. The clipboard separator is trennerVorher before: the start must set it.
std::unique_ptr<TForm1> WieMainStarten(const QString& pfad, char trennerVorher = '.');

class TestUmgebung {
public:
    // ini: text of the settings file to write beside the test, or empty for none.
    explicit TestUmgebung(const QString& iniText = QString(), bool mitIni = false);
    ~TestUmgebung();

    TForm1& form() { return *form_; }

    // A control by name; a page not made yet is made for it (and every other one).
    template <class T = TNumEdit> T* feld(const char* name) const
    {
        T* w = form_->findChild<T*>(QString::fromLatin1(name));
        if (!w) {
            form_->AlleSeitenAnlegen();
            w = form_->findChild<T*>(QString::fromLatin1(name));
        }
        return w;
    }
    QWidget* fokus() const;    // QApplication::focusWidget()
    QString fokusName() const; // its objectName

    // Keys go to the window, as a user types them.
    void tippe(const QString& text);
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    void klick(QWidget* w);     // a mouse click through the focus handling
    void auswaehlen(int modus); // the module's speed button clicked

    // Message boxes of this test so far.
    const std::vector<Meldung>& meldungen() const { return Meldungen::protokoll(); }
    void antworte(int id); // answer questions with this from now on

private:
    std::unique_ptr<TForm1> form_;
    QString iniPfad_;
};
