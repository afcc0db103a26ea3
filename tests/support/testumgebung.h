#pragma once
// The whole program in a test: offscreen, settings file of the test's choosing,
// every message box answered (OK unless the test says otherwise) and recorded.
#include <QByteArray>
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
    bool zehnStellen = false;
    int angelegt = 0;
    int ausgewaehlt = 0;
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
    bool ZehnStellen() const override { return zehnStellen; }
};
// The figure of module m on the paper it is given, as a print job draws it;
// empty when there is no module m.
std::function<void(Canvas&, const Papier&)> PapierZeichnung(TForm1& form, int modus);
// Plugs a test module into the window as module m (its description: caption
// "Testmodul m", page "Testseite<m>", button "SpeedTest<m>", item "Test&modul m",
// help page drucken.html), after the modules there are; m must be free (98, 99 ...).
// beschreibung: another description, its number taken from m.
TestModul& TestModulAnmelden(TForm1& form, int modus, ModulBeschreibung beschreibung = {});
// Every page of the window and every extra view of the second form, as if each had been needed.
void AllesAnlegen(TForm1& form);
// The description TestModulAnmelden gives module m.
ModulBeschreibung TestBeschreibung(int modus);

// The start as main() does it (the window, the modules, FormCreate, then the two
// dialogs), with the settings file at pfad, every box answered OK. The clipboard separator is trennerVorher
// before: the start must set it.
std::unique_ptr<TForm1> WieMainStarten(const QString& pfad, char trennerVorher = '.');

// An environment variable set for the life of the object, unset after it.
class UmgebungsVariable {
public:
    UmgebungsVariable(const char* name, const QByteArray& wert) : name_(name) { qputenv(name_, wert); }
    ~UmgebungsVariable() { qunsetenv(name_); }

private:
    const char* name_;
};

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
            AllesAnlegen(*form_);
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
