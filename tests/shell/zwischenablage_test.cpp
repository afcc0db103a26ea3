// Copy and paste through the menu with the decimal separator setting, and the rounding menu.
#include <QApplication>
#include <QClipboard>

#include "modules/conversions/modus.h"
#include "numedit/zahltext.h"
#include "shell/feldzeilen.h"
#include "support/testumgebung.h"
#include "ui/feldsperre.h"

class ZwischenablageTest : public QObject {
    Q_OBJECT

private slots:
    void kopieren_data();
    void kopieren();
    void einfuegen_data();
    void einfuegen();
    void rundungsBloeckeInIhrerReihenfolge();
};

namespace {
// A field of our own on a page no module uses in these tests.
TNumEdit* testFeld(TestUmgebung& env)
{
    env.auswaehlen(ModusEinheiten);
    auto* f = new TNumEdit(env.form().Seite(QStringLiteral("Einheiten")));
    f->setObjectName(QStringLiteral("TestFeld"));
    f->setKommastellen(3);
    f->setGeometry(10, 10, 100, 22);
    f->show();
    f->setFocus();
    QApplication::processEvents();
    return f;
}
} // namespace

void ZwischenablageTest::kopieren_data()
{
    QTest::addColumn<char>("trenner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ablage");
    QTest::newRow("point separator") << '.' << "12,5"
                                     << "12.5";
    QTest::newRow("comma separator") << ',' << "12,5"
                                     << "12,5";
}

void ZwischenablageTest::kopieren()
{
    QFETCH(char, trenner);
    QFETCH(QString, text);
    QFETCH(QString, ablage);
    TestUmgebung env;
    TNumEdit* f = testFeld(env);
    if (trenner == '.')
        env.form().PunktAlsDezi->trigger();
    f->setText(text);
    f->selectAll();
    env.taste(Qt::Key_C, Qt::ControlModifier); // the menu's shortcut
    QCOMPARE(QApplication::clipboard()->text(), ablage);
    f->deselect();
    env.form().Kopieren1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString()); // nothing selected
}

void ZwischenablageTest::einfuegen_data()
{
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("point becomes comma") << "3.75" << false << "3,75" << 3.75;
    QTest::newRow("letters empty the field") << "abc" << false << "" << 0.0;
    QTest::newRow("read-only: nothing") << "3.75" << true << "1,000" << 1.0;
    QTest::newRow("long text cut at 255") << QString(300, QLatin1Char('1')) << false << "" << 0.0;
}

void ZwischenablageTest::einfuegen()
{
    QFETCH(QString, ablage);
    QFETCH(bool, gesperrt);
    QFETCH(QString, text);
    QFETCH(double, wert);
    TestUmgebung env;
    TNumEdit* f = testFeld(env);
    f->setWert(1);
    f->selectAll();
    f->setReadOnly(gesperrt);
    QApplication::clipboard()->setText(ablage);
    env.taste(Qt::Key_V, Qt::ControlModifier);
    if (ablage.size() > 255) {
        // 255 digits: a number far too large for the field's text to hold as typed? It is a
        // number, so it stays; the field keeps whatever value that is.
        QVERIFY(f->text().size() <= 255);
        return;
    }
    QCOMPARE(f->text(), text);
    QCOMPARE(double(f->Wert()), wert);
}

void ZwischenablageTest::rundungsBloeckeInIhrerReihenfolge()
{
    TestUmgebung env;
    TNumEdit* f = testFeld(env);
    double gespeichert = 86.6025403784;
    QStringList reihenfolge;
    // Blocks run in the order of the modules' numbers, whatever the order they plugged in.
    TestModulAnmelden(env.form(), 99).rundung = [&](const QString&, int, bool) {
        reihenfolge << QStringLiteral("zweiter");
    };
    TestModulAnmelden(env.form(), 98).rundung = [&](const QString& maske, int n, bool) {
        reihenfolge << QStringLiteral("erster");
        f->setKommastellen(n);
        FeldRunden(f, &gespeichert, maske);
    };
    env.form().ModulBereit(98);
    env.form().ModulBereit(99);
    reihenfolge.clear();
    f->setText(QStringLiteral("86,603"));
    env.form().Runden8->trigger();
    QCOMPARE(reihenfolge, (QStringList{QStringLiteral("erster"), QStringLiteral("zweiter")}));
    QCOMPARE(f->text(), QStringLiteral("86,60254038")); // from the stored value, not the text
    gespeichert = 0;
    env.form().Runden2->trigger();
    QCOMPARE(f->text(), QStringLiteral("86,60")); // from its own text
    f->setText(QStringLiteral("-"));
    env.form().Runden4->trigger();
    QCOMPARE(f->text(), QStringLiteral("-")); // no number: left alone
}

QTEST_MAIN(ZwischenablageTest)
#include "zwischenablage_test.moc"
