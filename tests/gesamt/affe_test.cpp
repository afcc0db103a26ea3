// The monkey over the whole program (see affe.h), and the replays of the
// faults it found.
//
//   test_affe                              replays, and 1500 actions with seed 1
//   test_affe --saat=N --sekunden=S        S seconds with seed N ("neu": a new one, printed)
//   test_affe --saat=N --aktionen=K        exactly K actions: a failure's replay
//   test_affe --skript=datei               the action lines of a file (as a failure prints them)
//   --frist=MS                             the longest an action may take (2000)
//   AFFE_SPUR=1 in the environment prints each action, 2 also the fields after
//   it, 3 also the timer events (a run of a seed must not depend on them).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "affe.h"
#include "support/testumgebung.h"

namespace {

struct Lauf {
    bool gesetzt = false;
    std::uint64_t saat = 1;
    double sekunden = 0;
    long aktionen = 1500;
    QString skript;
    qint64 frist = 2000;
};
Lauf& lauf()
{
    static Lauf l;
    return l;
}

// Watches the main thread from outside: when an action has not ended a while
// after its time is up, the program hangs; the seed and the last actions are
// printed and the process ends, since the main thread can no longer report.
class Waechter {
public:
    Waechter(std::uint64_t saat, qint64 grenzeMs)
        : saat_(saat), grenzeMs_(grenzeMs), faden_([this] { wachen(); })
    {
    }
    ~Waechter()
    {
        ende_ = true;
        faden_.join();
    }
    void Aktion(const QString& zeile)
    {
        std::lock_guard<std::mutex> l(m_);
        zeilen_.push_back(zeile.toStdString());
        while (zeilen_.size() > 50)
            zeilen_.pop_front();
        ++nummer_;
        beginn_ = jetzt();
    }
    void Fertig() { beginn_ = 0; }

private:
    static qint64 jetzt()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void wachen()
    {
        while (!ende_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const qint64 b = beginn_;
            if (b == 0 || jetzt() - b < grenzeMs_)
                continue;
            std::lock_guard<std::mutex> l(m_);
            std::fprintf(stderr, "AFFE: das Programm antwortet seit %lld ms nicht (es hängt)\n",
                         static_cast<long long>(jetzt() - b));
            std::fprintf(stderr, "Saat %llu, Aktion %ld\nDie letzten Aktionen:\n",
                         static_cast<unsigned long long>(saat_), nummer_);
            for (const std::string& z : zeilen_)
                std::fprintf(stderr, "  %s\n", z.c_str());
            std::fprintf(stderr, "Wiederholen: test_affe --saat=%llu --aktionen=%ld\n",
                         static_cast<unsigned long long>(saat_), nummer_);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    std::uint64_t saat_;
    qint64 grenzeMs_;
    std::mutex m_;
    std::deque<std::string> zeilen_;
    long nummer_ = 0;
    std::atomic<qint64> beginn_{0};
    std::atomic<bool> ende_{false};
    std::thread faden_;
};

// The offscreen platform cannot raise a window and says so at every raise():
// that line is left out of the test's output, everything else goes on to it.
class OhneRaiseWarnung {
public:
    OhneRaiseWarnung() { vorher() = qInstallMessageHandler(&OhneRaiseWarnung::ausgabe); }
    ~OhneRaiseWarnung() { qInstallMessageHandler(vorher()); }

private:
    static QtMessageHandler& vorher()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void ausgabe(QtMsgType art, const QMessageLogContext& ort, const QString& text)
    {
        if (text == QLatin1String("This plugin does not support raise()"))
            return;
        if (vorher())
            vorher()(art, ort, text);
    }
};

} // namespace

class AffeTest : public QObject {
    Q_OBJECT

private slots:
    // The run the command line asks for; without one a short run with seed 1.
    void lauf()
    {
        const Lauf& l = ::lauf();
        OhneRaiseWarnung ohne;
        TestUmgebung env;
        Affe affe(env, l.saat);
        affe.fristMs = l.frist;
        // Hanging is told apart from being slow: the watchdog waits longer than the limit.
        Waechter waechter(l.saat, std::max<qint64>(2 * l.frist, l.frist + 3000));
        const bool spur = qEnvironmentVariableIsSet("AFFE_SPUR");
        affe.beiAktion = [&](const QString& z) {
            waechter.Aktion(z);
            if (spur)
                std::printf("%ld %s\n", affe.Aktionen(), qPrintable(z));
        };
        std::printf("Affe: Saat %llu\n", static_cast<unsigned long long>(l.saat));
        std::fflush(stdout);

        QElapsedTimer uhr;
        uhr.start();
        bool gut = true;
        if (!l.skript.isEmpty()) {
            QFile f(l.skript);
            QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(l.skript));
            gut = affe.Abspielen(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')));
        } else {
            while (gut) {
                if (l.sekunden > 0 ? uhr.elapsed() >= l.sekunden * 1000 : affe.Aktionen() >= l.aktionen)
                    break;
                gut = affe.Schritt();
                waechter.Fertig();
            }
        }
        waechter.Fertig();
        const double minuten = uhr.elapsed() / 60000.0;
        std::printf("Affe: %ld Aktionen in %.1f s, %.0f je Minute\nAffe: %s\n", affe.Aktionen(),
                    uhr.elapsed() / 1000.0, minuten > 0 ? affe.Aktionen() / minuten : 0.0,
                    qPrintable(affe.Statistik()));
        std::fflush(stdout);
        if (!gut) {
            std::fprintf(stderr, "%s", qPrintable(affe.Bericht()));
            std::fflush(stderr);
        }
        QVERIFY2(gut, qPrintable(affe.Fehler()));
    }

    // Each fault the monkey found, as the actions that showed it.
    void wiederholung_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        auto zeile = [](const char* name, std::initializer_list<const char*> z) {
            QStringList l;
            for (const char* t : z)
                l << QString::fromUtf8(t);
            QTest::newRow(name) << l;
        };
        // Seed 103: the list of holes showed "INF" for a diameter beyond the range of a double.
        zeile("Lochkreis: D 1e4000, dann die Liste", {"leiste 2", "klick Num_GL_D", "ablage text 1e4000",
                                                      "tasten Ctrl+V Tab", "klick Button_GL_Text"});
        // The same for a centre that carries a hole beyond that range.
        zeile("Lochkreis: Mittelpunkt 1,7e308 bei D 1e308",
              {"leiste 2", "klick ButtonXY_GL_Lochkreis", "klick NumEdit_GL_X", "ablage text 1%2C7e308",
               "tasten Ctrl+A Ctrl+V Tab", "klick Num_GL_D", "ablage text 1e308", "tasten Ctrl+V Tab",
               "klick Button_GL_Text"});
        zeile("Vieleck: Mittelpunkt 1e4000, dann die Liste",
              {"leiste 1", "klick Button_nX_Y", "klick NumEdit_nXmitte", "ablage text 1e4000",
               "tasten Ctrl+A Ctrl+V Tab", "klick Num_nDurchmesser", "tasten 1 0 0 Return",
               "klick Button_nText"});
        // Seed 1796355695921: coming back to a solid whose fields still held a hollow
        // cylinder with d above D, the page book gave its last field the focus
        // before the reset, and that field's solve showed three boxes.
        zeile("Hohlzylinder: zurück nach d > D", {"menue Hohlzylinder1", "tasten 2 Return 3 8 2 2",
                                                  "menue Kreis1", "menue Runden8", "menue Hohlzylinder1"});
        // Seed 1798291271321: leaving the development with too large an angle, its
        // box took the focus back onto the hidden page, and the right triangle's
        // field got it from there and tried its old result before the reset.
        zeile("Abwicklung mit Alpha zu groß, dann Dreieck",
              {"leiste 9", "tasten 3 Return 5 0", "klick NumEditSeiteC", "klick NumEditSeiteA", "leiste 14",
               "leiste 3", "tasten , 6 Return 9 2", "leiste 9"});
        // Seed 1796054312223: the same three boxes when the module was chosen while the help
        // window was active: the hollow cylinder's field was then the window's own
        // focus child, not the application's, and got the focus back on activation.
        zeile("Hohlzylinder: zurück bei offener Hilfe",
              {"leiste 14", "tasten Return . 0 9 F2 3 5 + 3 +", "klick NumEdit_Koerper5",
               "tasten 6 + + 7 0 Shift+End E 1 4 2 3 Backspace", "tasten Down Backspace Ctrl+V , 3 3",
               "menue GradMinuteGrad1", "menue Info1", "menue Runden2", "menue Hilfebenutzen1", "leiste 14"});
        // The first runs also found a print into a write-protected file or onto a
        // full disk counted as done: test_stoerfaelle replays those places.
    }
    void wiederholung()
    {
        QFETCH(QStringList, zeilen);
        OhneRaiseWarnung ohne;
        TestUmgebung env;
        Affe affe(env, 1);
        const bool gut = affe.Abspielen(zeilen);
        if (!gut)
            std::fprintf(stderr, "%s", qPrintable(affe.Bericht()));
        QVERIFY2(gut, qPrintable(affe.Fehler()));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Lauf& l = lauf();
    QStringList rest;
    for (const QString& a : app.arguments()) {
        auto wert = [&](const char* name) {
            const QString vorsatz = QStringLiteral("--") + QString::fromLatin1(name) + QLatin1Char('=');
            return a.startsWith(vorsatz) ? a.mid(vorsatz.size()) : QString();
        };
        if (const QString s = wert("saat"); !s.isEmpty()) {
            l.gesetzt = true;
            l.saat =
                s == QLatin1String("neu")
                    ? std::random_device{}() ^ static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())
                    : s.toULongLong();
        } else if (const QString s2 = wert("sekunden"); !s2.isEmpty()) {
            l.gesetzt = true;
            l.sekunden = s2.toDouble();
        } else if (const QString s3 = wert("aktionen"); !s3.isEmpty()) {
            l.gesetzt = true;
            l.aktionen = s3.toLong();
        } else if (const QString s4 = wert("skript"); !s4.isEmpty()) {
            l.gesetzt = true;
            l.skript = s4;
        } else if (const QString s5 = wert("frist"); !s5.isEmpty()) {
            l.frist = s5.toLongLong();
        } else {
            rest << a;
        }
    }
    if (l.gesetzt && rest.size() == 1)
        rest << QStringLiteral("lauf");
    // A run may last as long as asked: QtTest's own limit of five minutes per
    // test function is lifted; the monkey's watchdog tells a hang.
    if (l.gesetzt && qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(1000) * 3600 * 24 * 7));
    AffeTest t;
    return QTest::qExec(&t, rest);
}

#include "affe_test.moc"
