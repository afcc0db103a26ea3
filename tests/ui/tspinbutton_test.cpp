// The spin button: its halves, the repeat while held, disabled and hidden
// states, and what a screen reader sees.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "ui/tspinbutton.h"

namespace {
// One tick of the repeat timer, without waiting for it.
void Tick(QTimer* t)
{
    QVERIFY(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection));
}
} // namespace

class TSpinButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void haelften_data();
    void haelften();
    void wiederholungBeimHalten();
    void gesperrtTutNichts();
    void zugang();

private:
    void zaehlen(TSpinButton& k);
    int hoch_ = 0, runter_ = 0;
};

void TSpinButtonTest::init()
{
    hoch_ = runter_ = 0;
}

void TSpinButtonTest::zaehlen(TSpinButton& k)
{
    k.OnUpClick = [this] { ++hoch_; };
    k.OnDownClick = [this] { ++runter_; };
}

void TSpinButtonTest::haelften_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("hoch");
    QTest::addColumn<int>("runter");
    QTest::newRow("upper half") << 3 << 1 << 0;
    QTest::newRow("last row of the upper half") << 11 << 1 << 0;
    QTest::newRow("lower half") << 20 << 0 << 1;
}

void TSpinButtonTest::haelften()
{
    QFETCH(int, y);
    QFETCH(int, hoch);
    QFETCH(int, runter);
    TSpinButton k;
    k.resize(20, 25);
    zaehlen(k);
    k.show();
    QTest::mousePress(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    // Fired on the press, as a desktop spin control does; nothing more on release.
    QCOMPARE(hoch_, hoch);
    QCOMPARE(runter_, runter);
    QVERIFY(k.gedrueckt() != TSpinButton::Haelfte::Keine);
    QTest::mouseRelease(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    QCOMPARE(hoch_ + runter_, 1);
    QCOMPARE(k.gedrueckt(), TSpinButton::Haelfte::Keine);
    QCOMPARE(k.focusPolicy(), Qt::NoFocus);
}

void TSpinButtonTest::wiederholungBeimHalten()
{
    TSpinButton k;
    k.resize(20, 25);
    zaehlen(k);
    k.show();
    auto* takt = k.findChild<QTimer*>(QStringLiteral("SpinTakt"));
    QVERIFY(takt);
    QTest::mousePress(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
    QVERIFY(takt->isActive());
    QCOMPARE(takt->interval(), TSpinButton::ErstePause);

    // Each tick of the held button is one more step; after the first the pace quickens.
    Tick(takt);
    Tick(takt);
    QCOMPARE(hoch_, 3);
    QCOMPARE(takt->interval(), TSpinButton::Wiederholung);

    // Dragged off the half: paused; back on: it goes on.
    QTest::mouseMove(&k, QPoint(10, 20));
    Tick(takt);
    QCOMPARE(hoch_, 3);
    QTest::mouseMove(&k, QPoint(10, 4));
    Tick(takt);
    QCOMPARE(hoch_, 4);

    QTest::mouseRelease(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    QVERIFY(!takt->isActive());
    QCOMPARE(runter_, 0);
}

void TSpinButtonTest::gesperrtTutNichts()
{
    TSpinButton k;
    k.resize(20, 25);
    zaehlen(k);
    k.show();
    auto* takt = k.findChild<QTimer*>(QStringLiteral("SpinTakt"));

    // Disabled by its own handler while held: the repeat stops.
    k.OnUpClick = [&] {
        ++hoch_;
        k.setEnabled(false);
    };
    QTest::mousePress(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
    QVERIFY(!takt->isActive());
    QCOMPARE(hoch_, 1);
    QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MousePress\" not accepted by receiving widget");
    QTest::mousePress(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
    QCOMPARE(hoch_, 1);

    // Hidden while held: stops too.
    k.setEnabled(true);
    zaehlen(k);
    QTest::mousePress(&k, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QVERIFY(takt->isActive());
    k.hide();
    QVERIFY(!takt->isActive());
    QCOMPARE(runter_, 1);
}

void TSpinButtonTest::zugang()
{
    TSpinButton k;
    k.setAccessibleName(QStringLiteral("Anzahl der Ecken ändern"));
    zaehlen(k);
    k.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&k);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::SpinBox);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Anzahl der Ecken ändern"));
    QAccessibleActionInterface* aktionen = a->actionInterface();
    QVERIFY(aktionen);
    QVERIFY(aktionen->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    aktionen->doAction(QAccessibleActionInterface::increaseAction());
    aktionen->doAction(QAccessibleActionInterface::decreaseAction());
    aktionen->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(hoch_, 1);
    QCOMPARE(runter_, 2);
}

QTEST_MAIN(TSpinButtonTest)
#include "tspinbutton_test.moc"
