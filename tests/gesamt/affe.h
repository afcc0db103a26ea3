#pragma once
// The monkey: random actions on the whole program, in the process, and after
// each one the checks that must always hold. It finds the modules and their
// controls at run time (tool bar, menus, the controls of the page shown), so
// every module that is plugged in is covered without a list.
//
// Every action is one line of text; a random action is made as its line and
// then carried out by the same interpreter that replays a saved line, so the
// last actions printed on a failure replay the failure exactly.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

class QWidget;
class TestUmgebung;
class TNumEdit;

class Affe {
public:
    explicit Affe(TestUmgebung& env, std::uint64_t saat);
    ~Affe();

    // One random action and the checks. False: a check failed (Fehler()).
    bool Schritt();
    // Replays the lines of a script (as Protokoll() prints them), checking after
    // each action. False: a check failed.
    bool Abspielen(const QStringList& zeilen);

    long Aktionen() const { return aktionen_; }
    std::uint64_t Saat() const { return saat_; }
    const QString& Fehler() const { return fehler_; }
    // The failure, the seed and the last 50 actions, ready to be printed.
    QString Bericht() const;
    // The last 50 action lines.
    QStringList Protokoll() const;
    // The sorts of action carried out, with their counts.
    QString Statistik() const;

    // The longest an action may take, with all the events it causes.
    qint64 fristMs = 2000;
    // Called with each action line before it runs (the watchdog keeps them).
    std::function<void(const QString&)> beiAktion;

private:
    struct Druckerwartung;

    // --- making a random action ---
    QString zufallsAktion();
    QString zufallsTasten();
    QString zufallsAblage();
    QString dialogAktion();
    int zufall(int n);
    bool wurf(int prozent) { return zufall(100) < prozent; }

    // --- carrying out one line ---
    bool ausfuehren(const QString& zeile); // false: the line names nothing that is there
    void tasten(const QString& folge);
    void dialogeOeffnen();
    void aufraeumen();

    // --- checks ---
    bool pruefen(const QString& zeile);
    bool pruefeFelder();
    bool pruefeTexte();
    bool pruefeMeldungen();
    bool pruefeFenster();
    bool scheitern(const QString& was);

    // --- finding controls ---
    QWidget* finden(const QString& name) const;
    QString nameVon(const QWidget* w) const;
    template <class T> QList<T*> sichtbare(QWidget* wurzel, bool nurAktiv = true) const;

    TestUmgebung& env_;
    std::uint64_t saat_;
    std::mt19937_64 zufall_;
    long aktionen_ = 0;
    QString fehler_;
    bool spur_ = false; // AFFE_SPUR=2: the fields after each action are printed
    std::deque<QString> protokoll_;
    // Where the boxes of each key of a key sequence end.
    std::vector<std::size_t> abschnitte_;
    std::map<QString, long> statistik_;
    qint64 laengsteMs_ = 0;
    QString laengste_;
    QTemporaryDir ordner_;
    QString druckDatei_;

    // The dialog the program has shown and the monkey now works (the service records it).
    QPointer<QWidget> dialog_;
    int dialogSchritte_ = 0;
    // The field that was typed or pasted into since it was entered: it may hold
    // what is being typed or pasted until it is left.
    QPointer<TNumEdit> bearbeitet_;
    // Answers to questions waiting in a replayed script; random ones otherwise.
    std::deque<int> antworten_;
    QStringList neueAntworten_;
    std::unique_ptr<Druckerwartung> druck_;
};
