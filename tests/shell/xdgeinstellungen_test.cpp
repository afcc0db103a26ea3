// The settings file of an installed program: read from beside the executable
// as before, and when there is none there from the user's configuration
// folder ($XDG_CONFIG_HOME/mensura/mensura.Ini, else ~/.config/...). Either is
// only read: nothing is ever created.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"
#include "support/testumgebung.h"
#include "ui/meldungen.h"

namespace {

// A QVERIFY that fails in here leaves only this helper, though the test still counts as failed.
// The file is flushed and closed when f goes out of scope, so the program can read it afterwards.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Every file under a folder, relative to it.
QStringList dateien(const QString& ordner)
{
    QStringList l;
    // Hidden is needed to get into heim/.config, where some rows put the user's file; without it
    // the listing would pass over that folder.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(ordner).relativeFilePath(it.next());
    l.sort();
    return l;
}

// Sets or unsets an environment variable for the life of the object and puts the former state back
// at the end. It keeps just the pointer to the name, so the name must outlive the object, as a
// string literal does.
class Umgebung {
public:
    // The initialisers take the old state before the body changes it; war_ tells a variable that
    // was set but empty from one that was not set.
    Umgebung(const char* name, const QByteArray& wert)
        : name_(name), alt_(qgetenv(name)), war_(qEnvironmentVariableIsSet(name))
    {
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, wert);
    }
    ~Umgebung()
    {
        if (war_)
            qputenv(name_, alt_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray alt_;
    bool war_;
};
} // namespace

class XdgEinstellungenTest : public QObject {
    Q_OBJECT

private slots:
    void gelesenVon_data();
    void gelesenVon();
};

// The expected rounding tells the source: 4 comes from the file beside the executable, 8 from the
// user's file, 3 when neither is read. The user's file also brings the point as separator, so
// punkt is true just in the rows with 8.
void XdgEinstellungenTest::gelesenVon_data()
{
    QTest::addColumn<QString>("xdg");      // XDG_CONFIG_HOME: "<null>" unset, "<tmp>/..." in the test folder
    QTest::addColumn<QString>("neben");    // the file beside the executable, "" none
    QTest::addColumn<QString>("benutzer"); // the user's file, relative to the test folder, "" none
    QTest::addColumn<int>("runden");       // the start rounding: which file was read
    QTest::addColumn<bool>("punkt");

    const QString xdgDatei = QStringLiteral("konfig/mensura/mensura.Ini");
    QTest::newRow("beside the executable wins") << "<tmp>/konfig"
                                                << "RUNDEN=4" << xdgDatei << 4 << false;
    QTest::newRow("none beside: XDG_CONFIG_HOME") << "<tmp>/konfig"
                                                  << "" << xdgDatei << 8 << true;
    QTest::newRow("none beside: the name in other case")
        << "<tmp>/konfig"
        << "" << QStringLiteral("konfig/mensura/MENSURA.INI") << 8 << true;
    QTest::newRow("XDG_CONFIG_HOME unset: ~/.config")
        << "<null>"
        << "" << QStringLiteral("heim/.config/mensura/mensura.Ini") << 8 << true;
    QTest::newRow("XDG_CONFIG_HOME empty: ~/.config")
        << ""
        << "" << QStringLiteral("heim/.config/mensura/mensura.Ini") << 8 << true;
    QTest::newRow("XDG_CONFIG_HOME relative, so ignored: ~/.config")
        << "konfig"
        << "" << QStringLiteral("heim/.config/mensura/mensura.Ini") << 8 << true;
    QTest::newRow("XDG_CONFIG_HOME set: ~/.config is not looked at")
        << "<tmp>/leer"
        << "" << QStringLiteral("heim/.config/mensura/mensura.Ini") << 3 << false;
    QTest::newRow("no file anywhere") << "<tmp>/konfig"
                                      << ""
                                      << "" << 3 << false;
}

void XdgEinstellungenTest::gelesenVon()
{
    QFETCH(QString, xdg);
    QFETCH(QString, neben);
    QFETCH(QString, benutzer);
    QFETCH(int, runden);
    QFETCH(bool, punkt);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString programm = tmp.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(programm));
    const QString nebenPfad = programm + QStringLiteral("/mensura.Ini");
    if (!neben.isEmpty())
        schreiben(nebenPfad, "[Mensura Pro]\n" + neben.toUtf8() + "\n");
    if (!benutzer.isEmpty())
        schreiben(tmp.filePath(benutzer), "[Mensura Pro]\nRUNDEN=8\nWUNSCH=0\nLINKS=10\nOBEN=20\n");
    // Taken once the row's own files are written, so that a later difference comes from the
    // program.
    const QStringList vorher = dateien(tmp.path());

    QByteArray wert;
    if (xdg != QLatin1String("<null>"))
        wert = QFile::encodeName(QString(xdg).replace(QLatin1String("<tmp>"), tmp.path()));
    // Umgebung takes a null array as "unset", and the row with the empty variable would then
    // merely repeat the unset one.
    if (wert.isNull() && xdg != QLatin1String("<null>"))
        wert = QByteArray(""); // set, but empty
    // Both must stand before the start below, or the folders of whoever runs the test would be
    // searched. Declared after tmp, they are put back before the folder is deleted.
    const Umgebung konfig("XDG_CONFIG_HOME", wert);
    const Umgebung heim("HOME", QFile::encodeName(tmp.filePath(QStringLiteral("heim"))));

    const auto form = WieMainStarten(nebenPfad, ',');
    QCOMPARE(form->Rundung(), runden);
    QCOMPARE(form->PunktAlsDezi->isChecked(), punkt);
    QCOMPARE(Dezimaltrenner, punkt ? '.' : ',');
    // Only the user's file carries LINKS=10 and OBEN=20, so the window's place shows a second time
    // which file was read.
    if (runden == 8)
        QCOMPARE(form->pos(), QPoint(10, 20));
    else
        QVERIFY(form->pos() != QPoint(10, 20));
    QCOMPARE(dateien(tmp.path()), vorher); // nothing written, nothing created
}

QTEST_MAIN(XdgEinstellungenTest)
#include "xdgeinstellungen_test.moc"
