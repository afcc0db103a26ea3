// Qt's own dialogs speak German under a German locale (LANG=de_DE.UTF-8): the
// standard buttons of the program's message boxes and the file dialog of
// "Liste als CSV speichern…", loaded as the start loads them; the program's
// own texts stay as they are; another language gets Qt's English.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "export/listenspeichern.h"
#include "modules/polygon/modus.h"
#include "modules/triangles/modus.h"
#include "shell/sprache.h"
#include "support/testumgebung.h"

namespace {
// Runs aktion; the modal dialog it opens is read by lesen and then closed.
void mitDialog(const std::function<void()>& aktion, const std::function<void(QDialog*)>& lesen)
{
    bool gelesen = false;
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || gelesen)
            return;
        gelesen = true;
        lesen(d);
        d->reject();
    });
    wache.start();
    aktion();
    QVERIFY2(gelesen, "no dialog was shown");
}

QStringList knoepfe(QDialog* d)
{
    QStringList l;
    if (auto* box = qobject_cast<QMessageBox*>(d))
        for (QAbstractButton* b : box->buttons())
            l << b->text();
    else if (auto* leiste = d->findChild<QDialogButtonBox*>())
        for (QAbstractButton* b : leiste->buttons())
            l << b->text();
    return l;
}
} // namespace

class SpracheTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt takes the language from LANG by name even where the C library
        // has no such locale; run by hand without it, the test says it itself.
        if (QLocale::system().language() != QLocale::German)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(QtUebersetzungSetzen(QLocale()));
    }
    void meldungsKnoepfe();
    void dateiDialog();
    void eigeneTexteBleiben();
    void andereSpracheEnglisch();
};

void SpracheTest::meldungsKnoepfe()
{
    TestUmgebung env;
    Meldungen::setAntwort({}); // the real box
    mitDialog([] { Frage(QStringLiteral("ACHTUNG!\n\rWeiter ?")); },
              [](QDialog* d) {
                  QCOMPARE(d->windowTitle(), QStringLiteral("Fehlermeldung"));
                  QCOMPARE(knoepfe(d), (QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")}));
              });
}

void SpracheTest::dateiDialog()
{
    TestUmgebung env;
    SetzeDateiwahl({}); // the real dialog
    env.auswaehlen(ModusVieleck);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QStringLiteral("Button_nText")));
    mitDialog([&env] { env.form().ListeCsv1->trigger(); },
              [](QDialog* d) {
                  QCOMPARE(d->windowTitle(), QStringLiteral("Liste als CSV speichern"));
                  const QStringList k = knoepfe(d);
                  QVERIFY2(k.contains(QStringLiteral("S&peichern")), qPrintable(k.join(QLatin1Char('|'))));
                  QVERIFY2(k.contains(QStringLiteral("Abbrechen")), qPrintable(k.join(QLatin1Char('|'))));
                  auto* name = d->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
                  QVERIFY(name);
                  QCOMPARE(name->text(), QStringLiteral("Datei&name:"));
                  auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  QVERIFY(feld);
                  QCOMPARE(feld->text(), QStringLiteral("Vieleck.csv"));
              });
    QVERIFY(env.meldungen().empty());
}

void SpracheTest::eigeneTexteBleiben()
{
    TestUmgebung env;
    TForm1& f = env.form();
    QCOMPARE(f.Kopieren1->text(), QStringLiteral("&Kopieren\tStrg+C"));
    QCOMPARE(f.Einfgen1->text(), QStringLiteral("&Einfügen\tStrg+V"));
    QCOMPARE(f.AllesMakieren1->text(), QStringLiteral("Alles Makieren"));
    QCOMPARE(f.Bedienung1->text(), QStringLiteral("Inhalt       F1"));
    QCOMPARE(f.MenuItem(ModusRechtwinkligesDreieck)->text(), QStringLiteral("&Rechtwinklieges Dreieck"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0"));
}

void SpracheTest::andereSpracheEnglisch()
{
    QVERIFY(!QtUebersetzungSetzen(QLocale(QLocale::English, QLocale::UnitedStates)));
    {
        TestUmgebung env;
        Meldungen::setAntwort({});
        // The question names its button "Abbrechen" in its own text, whatever the language.
        mitDialog([] { Frage(QStringLiteral("ACHTUNG!")); },
                  [](QDialog* d) {
                      QCOMPARE(knoepfe(d), (QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")}));
                  });
        // Qt's own buttons speak the other language.
        QDialogButtonBox qt(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(qt.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
    QVERIFY(QtUebersetzungSetzen(QLocale(QLocale::German, QLocale::Austria)));
}

QTEST_MAIN(SpracheTest)
#include "sprache_test.moc"
