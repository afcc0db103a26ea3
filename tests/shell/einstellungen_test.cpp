// The start with a settings file that is not a plain file: a named pipe or a
// folder under its name, and a position that lies off every screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"
#include "support/testumgebung.h"
#include "ui/meldungen.h"

namespace {
enum class Art { Pipe, Ordner, Datei };

// Should the start wait on a pipe after all, this opens its other end after a
// generous while, so that the test fails instead of hanging.
class PipenWaechter {
public:
    explicit PipenWaechter(const QByteArray& pfad)
        : faden_([this, pfad] {
              std::unique_lock<std::mutex> l(m_);
              if (cv_.wait_for(l, std::chrono::seconds(30), [this] { return fertig_; }))
                  return;
              while (!fertig_) {
                  const int fd = ::open(pfad.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      gerettet_ = true;
                  }
                  cv_.wait_for(l, std::chrono::milliseconds(50), [this] { return fertig_; });
              }
          })
    {
    }
    // True when the start had to be freed from the pipe.
    bool beenden()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            fertig_ = true;
        }
        cv_.notify_all();
        faden_.join();
        return gerettet_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::atomic<bool> gerettet_ = false;
    std::thread faden_;
};

} // namespace

class EinstellungenTest : public QObject {
    Q_OBJECT

private slots:
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void lageAbseitsKommtAufDenBildschirm();
    void lageAmRand_data();
    void lageAmRand();
};

void EinstellungenTest::keineGewoehnlicheDatei_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("name"); // as it stands on disk; the program asks for mensura.Ini

    QTest::newRow("named pipe") << int(Art::Pipe) << "mensura.Ini";
    QTest::newRow("named pipe, name in other case") << int(Art::Pipe) << "MENSURA.INI";
    QTest::newRow("folder") << int(Art::Ordner) << "mensura.Ini";
}

void EinstellungenTest::keineGewoehnlicheDatei()
{
    QFETCH(int, art);
    QFETCH(QString, name);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QByteArray angelegt = QFile::encodeName(ordner.filePath(name));
    if (static_cast<Art>(art) == Art::Pipe)
        QCOMPARE(::mkfifo(angelegt.constData(), 0644), 0);
    else
        QVERIFY(QDir(ordner.path()).mkdir(name));

    PipenWaechter waechter(angelegt);
    const auto form = WieMainStarten(ordner.filePath(QStringLiteral("mensura.Ini")));
    QVERIFY2(!waechter.beenden(), "the start waited on the pipe");

    // As a file without the keys: the designed position, three places as a click, ",".
    QCOMPARE(form->pos(), QPoint(64, 87));
    QCOMPARE(form->Rundung(), 3);
    QVERIFY(form->Runden3->isChecked());
    QVERIFY(!form->Runden2->isChecked() && !form->Runden4->isChecked() && !form->Runden8->isChecked());
    QVERIFY(form->KommaAlsDezi->isChecked());
    QVERIFY(!form->PunktAlsDezi->isChecked());
    QCOMPARE(Dezimaltrenner, ',');
}

void EinstellungenTest::lageAbseitsKommtAufDenBildschirm()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("mensura.Ini"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("[Mensura Pro]\nLINKS=5000\nOBEN=-3000\nRUNDEN=4\n");
    datei.close();

    const auto form = WieMainStarten(pfad);
    const QRect bildschirm = QApplication::primaryScreen()->availableGeometry();
    QVERIFY2(bildschirm.contains(form->frameGeometry()), "the window is not wholly on the screen");
    QCOMPARE(form->frameGeometry().top(), bildschirm.top()); // moved down just onto the screen
    QCOMPARE(form->Rundung(), 4);                            // the rest of the file still read
}

// The window's own size, as the program starts it (wider with more module buttons).
QSize Fenstergroesse()
{
    QTemporaryDir ordner;
    const auto form = WieMainStarten(ordner.filePath(QStringLiteral("mensura.Ini")));
    return form->frameGeometry().size();
}

void EinstellungenTest::lageAmRand_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::addColumn<QPoint>("erwartet");

    // Off the screen's left or top edge by the window's real width or height: one
    // pixel still on stays, none or one beyond is moved just onto the screen.
    const QSize g = Fenstergroesse();
    const QPoint ecke = QApplication::primaryScreen()->availableGeometry().topLeft();
    const int x = ecke.x(), y = ecke.y();
    QTest::newRow("one pixel of the width on") << x - g.width() + 1 << 87 << QPoint(x - g.width() + 1, 87);
    QTest::newRow("the width off") << x - g.width() << 87 << QPoint(x, 87);
    QTest::newRow("one pixel beyond the width") << x - g.width() - 1 << 87 << QPoint(x, 87);
    QTest::newRow("one pixel of the height on") << 64 << y - g.height() + 1 << QPoint(64, y - g.height() + 1);
    QTest::newRow("the height off") << 64 << y - g.height() << QPoint(64, y);
    QTest::newRow("one pixel beyond the height") << 64 << y - g.height() - 1 << QPoint(64, y);
}

void EinstellungenTest::lageAmRand()
{
    QFETCH(int, links);
    QFETCH(int, oben);
    QFETCH(QPoint, erwartet);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("mensura.Ini"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("[Mensura Pro]\nLINKS=%1\nOBEN=%2\n").arg(links).arg(oben).toLatin1());
    datei.close();

    const auto form = WieMainStarten(pfad);
    QCOMPARE(form->pos(), erwartet);
    QVERIFY2(QApplication::primaryScreen()->availableGeometry().intersects(form->frameGeometry()),
             "the window is wholly off the screen");
}

QTEST_MAIN(EinstellungenTest)
#include "einstellungen_test.moc"
