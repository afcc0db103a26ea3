// Faults from outside that must lose nothing: a print to a place that cannot
// take the file, a damaged or huge settings file, a clipboard of a megabyte.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <random>

#include "modules/module.h"
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"
#include "support/testumgebung.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"

namespace {

QByteArray Zufallsbytes(qsizetype n)
{
    std::mt19937 zufall(4711);
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b)
        c = static_cast<char>(zufall());
    return b;
}

} // namespace

class StoerfaelleTest : public QObject {
    Q_OBJECT

private slots:
    void druckZiel_data();
    void druckZiel();
    void einstellungen_data();
    void einstellungen();
    void grosseZwischenablage_data();
    void grosseZwischenablage();
};

void StoerfaelleTest::druckZiel_data()
{
    QTest::addColumn<QString>("ziel");  // relative: in the test's folder
    QTest::addColumn<QString>("grund"); // empty: printed

    QTest::newRow("a file") << "kreis.pdf" << QString();
    QTest::newRow("a folder") << "ordner" << QStringLiteral("Unter diesem Namen steht ein Ordner.");
    QTest::newRow("a missing folder")
        << "fehlt/kreis.pdf" << QStringLiteral("Der Ordner ist nicht vorhanden.");
    QTest::newRow("a write-protected file") << "alt.pdf" << QStringLiteral("Die Datei ist schreibgeschützt.");
    QTest::newRow("a device")
        << "/dev/full"
        << QStringLiteral(
               "Unter diesem Namen steht keine gewöhnliche Datei (ein Gerät oder eine Verbindung).");
}

// The circle D = 100 printed to the place: a clear message naming the file and
// the reason, the dialog stays open for another try, the page as it was, the
// protected file untouched, no folder made.
void StoerfaelleTest::druckZiel()
{
    QFETCH(QString, ziel);
    QFETCH(QString, grund);
    if (ziel.startsWith(QLatin1Char('/')) && !QFileInfo::exists(ziel))
        QSKIP("no such device here");
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    QFile alt(ordner.filePath(QStringLiteral("alt.pdf")));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("der alte Druck");
    alt.close();
    QVERIFY(alt.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QString pfad = ziel.startsWith(QLatin1Char('/')) ? ziel : ordner.filePath(ziel);
    UmgebungsVariable umleitung("MENSURA_PRINT_PDF", QFile::encodeName(pfad));

    TestUmgebung env;
    env.auswaehlen(ModusKreis);
    env.feld("NumEdit_Kreis_D")->setFocus();
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    TForm2* form2 = TForm2::instanz();
    form2->show();
    env.klick(form2->ButtonbeginDrucken);

    QCOMPARE(env.feld("NumEdit_Kreis_D")->text(), QStringLiteral("100,000"));
    QCOMPARE(env.feld("NumEdit_Kreis_Umfang")->text(), QStringLiteral("314,159"));
    QCOMPARE(env.feld("NumEdit_Kreis_Flaeche")->text(), QStringLiteral("7853,982"));
    QVERIFY(env.feld("NumEdit_Kreis_D")->isReadOnly());
    if (grund.isEmpty()) {
        QVERIFY(env.meldungen().empty());
        QVERIFY(!form2->isVisible());
        QFile pdf(pfad);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5).startsWith("%PDF"));
        return;
    }
    QCOMPARE(env.meldungen().size(), std::size_t(1));
    const Meldung& m = env.meldungen()[0];
    QCOMPARE(m.caption, QStringLiteral("Fehlermeldung"));
    QCOMPARE(m.text, QStringLiteral("ACHTUNG!\n\rDer Druck konnte nicht gespeichert werden.\n\rDatei: ") +
                         pfad + QStringLiteral("\n\r") + grund);
    QVERIFY(form2->isVisible());
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QCOMPARE(alt.readAll(), QByteArray("der alte Druck"));
    QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("fehlt"))));
    form2->hide();
}

void StoerfaelleTest::einstellungen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("ordner"); // a folder of that name instead of a file

    const QByteArray leer;
    QTest::newRow("10 MB of random bytes") << Zufallsbytes(10 * 1024 * 1024) << false;
    QTest::newRow("NUL bytes only") << QByteArray(256 * 1024, '\0') << false;
    QTest::newRow("NUL bytes in the keys")
        << QByteArray("[Mensura Pro]\nRUN\0DEN=8\nWUNSCH=0\0\n", 34) << false;
    QTest::newRow("one line of 100000 characters")
        << QByteArray("[Mensura Pro]\nRUNDEN=") + QByteArray(100000, '8') + QByteArray("\nWUNSCH=") +
               QByteArray(100000, '0')
        << false;
    QTest::newRow("a line of 100000 characters, the section behind it")
        << QByteArray(100000, 'x') + QByteArray("\n[Mensura Pro]\nRUNDEN=8\nWUNSCH=0\n") << false;
    // Settings files are small: what stands beyond their first 64 KB is not read.
    QTest::newRow("10 MB, the section at its end")
        << QByteArray(10 * 1024 * 1024, '\n') + QByteArray("[Mensura Pro]\nRUNDEN=8\nWUNSCH=0\n") << false;
    QTest::newRow("a folder of that name") << leer << true;
}

// Whatever stands under the settings file's name: the program starts with the
// defaults, three places and "," on the clipboard.
void StoerfaelleTest::einstellungen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, ordner);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString pfad = tmp.filePath(QStringLiteral("mensura.Ini"));
    if (ordner) {
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("mensura.Ini")));
    } else {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(inhalt), inhalt.size());
    }
    const auto form = WieMainStarten(pfad);
    QVERIFY(form->isVisible());
    QCOMPARE(form->Modus, ModusStartbild);
    QCOMPARE(form->Rundung(), 3);
    QVERIFY(form->Runden3->isChecked());
    QVERIFY(form->KommaAlsDezi->isChecked());
    QVERIFY(!form->PunktAlsDezi->isChecked());
    QCOMPARE(Dezimaltrenner, ',');
    QVERIFY(Meldungen::protokoll().empty());
}

void StoerfaelleTest::grosseZwischenablage_data()
{
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<bool>("perMenue");    // Ctrl+V (the menu's paste), else Shift+Insert (the field's own)
    QTest::addColumn<QString>("erwartet"); // the field's text afterwards

    const QString ziffern = QStringLiteral("1234567890").repeated(104858); // a megabyte and a bit
    const QString buchstaben(1024 * 1024, QLatin1Char('x'));
    // D takes 23 characters: the paste stops there; a text that is no number empties the field.
    QTest::newRow("digits, Ctrl+V") << ziffern << true << ziffern.left(23);
    QTest::newRow("digits, Shift+Insert") << ziffern << false << ziffern.left(23);
    QTest::newRow("letters, Ctrl+V") << buchstaben << true << QString();
    QTest::newRow("digits with separators") << QStringLiteral("1,5.").repeated(262144) << true << QString();
}

// A megabyte on the clipboard: the field takes at most what it holds.
void StoerfaelleTest::grosseZwischenablage()
{
    QFETCH(QString, ablage);
    QFETCH(bool, perMenue);
    QFETCH(QString, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    TNumEdit* d = env.feld("Num_nDurchmesser");
    QCOMPARE(env.fokus(), d);
    QApplication::clipboard()->setText(ablage);
    if (perMenue)
        env.taste(Qt::Key_V, Qt::ControlModifier);
    else
        env.taste(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(d->text(), erwartet);
    QVERIFY(d->text().size() <= d->maxLength());
    QVERIFY(env.meldungen().empty());

    // The page goes on: leaving D calculates the polygon from what was taken.
    env.taste(Qt::Key_Tab);
    QCOMPARE(env.feld("Num_nFlaeche")->text().isEmpty(), erwartet.isEmpty());
}

QTEST_MAIN(StoerfaelleTest)
#include "stoerfaelle_test.moc"
