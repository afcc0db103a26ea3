// The forms' colour and the menus' font: the dialogs are silver like the main window, the
// pop-up menus use the menu bar's font.
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "support/testumgebung.h"

namespace {
// Looks a form up by its object name. findChild searches only below the object it is called on, so
// the main window has to be compared by itself before its dialogs are searched. A name that fits
// no QDialog gives null, which is why the tests check the pointer first.
QWidget* Form(TestUmgebung& env, const QString& name)
{
    if (env.form().objectName() == name)
        return &env.form();
    return env.form().findChild<QDialog*>(name);
}
} // namespace

class FormfarbenTest : public QObject {
    Q_OBJECT

private slots:
    void formenSilber_data();
    void formenSilber();
    void startbildOhneKastenImHinweis();
    void menuesInDerSchriftDerLeiste_data();
    void menuesInDerSchriftDerLeiste();
};

void FormfarbenTest::formenSilber_data()
{
    QTest::addColumn<QString>("name");
    // A point where the form's own background shows.
    QTest::addColumn<QPoint>("grund");
    QTest::newRow("Hauptfenster") << QStringLiteral("Form1") << QPoint(3, 60);
    QTest::newRow("Hinweis") << QStringLiteral("TBtnBottomDlg") << QPoint(3, 3);
    QTest::newRow("Drucken") << QStringLiteral("Form2") << QPoint(3, 3);
}

// Checks the palette and a painted pixel, because a palette entry alone does not prove what ends
// up on the screen. The point indexes the grabbed image, so it agrees with widget coordinates only
// at a device pixel ratio of 1.
void FormfarbenTest::formenSilber()
{
    QFETCH(QString, name);
    QFETCH(QPoint, grund);
    TestUmgebung env;
    QWidget* form = Form(env, name);
    QVERIFY(form);
    const QColor silber(192, 192, 192);
    QCOMPARE(form->palette().color(QPalette::Window), silber);
    QCOMPARE(form->palette().color(QPalette::Button), silber);
    QCOMPARE(QColor(form->grab().toImage().pixel(grund)), silber);
}

void FormfarbenTest::startbildOhneKastenImHinweis()
{
    // The start picture's own background is silver: on the disclaimer it must not stand out.
    TestUmgebung env;
    QWidget* hinweis = Form(env, QStringLiteral("TBtnBottomDlg"));
    QVERIFY(hinweis);
    auto* bild = hinweis->findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(bild);
    const QImage b = hinweis->grab().toImage();
    // geometry() is relative to the parent, so these points fit the dialog's picture only while
    // Image1 is its direct child. They lie three pixels inside and outside the same corner.
    const QPoint imBild = bild->geometry().topLeft() + QPoint(3, 3);
    const QPoint daneben = bild->geometry().topLeft() - QPoint(3, 3);
    QCOMPARE(QColor(b.pixel(imBild)), QColor(b.pixel(daneben)));
}

void FormfarbenTest::menuesInDerSchriftDerLeiste_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("Optionen") << QStringLiteral("Optionen1");
    QTest::newRow("Bearbeiten") << QStringLiteral("Bearbeiten1");
    QTest::newRow("Extras") << QStringLiteral("Extras1");
    QTest::newRow("Einstellungen") << QStringLiteral("Einstellungen1");
    QTest::newRow("Einstellungen, Untermenü") << QStringLiteral("InZwischenablagekopierenmit1");
    QTest::newRow("Hilfe") << QStringLiteral("Hilfe1");
}

void FormfarbenTest::menuesInDerSchriftDerLeiste()
{
    QFETCH(QString, menu);
    TestUmgebung env;
    QMenuBar* leiste = env.form().menuBar();
    auto* m = leiste->findChild<QMenu*>(menu);
    QVERIFY(m);
    // Equal QFont objects only mean equal requests; QFontInfo below compares the pixel size of the
    // font really chosen.
    QCOMPARE(m->font(), leiste->font());
    QCOMPARE(QFontInfo(m->font()).pixelSize(), QFontInfo(leiste->font()).pixelSize());
}

QTEST_MAIN(FormfarbenTest)
#include "formfarben_test.moc"
