// The spin button: its halves, the repeat while held, disabled and hidden
// states, what a screen reader sees, and the arrow keys of its field.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "numedit/zahltext.h"
#include "support/tastatur.h"
#include "ui/fokus.h"
#include "ui/tnumedit.h"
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
    void pfeiltastenImFeld_data();
    void pfeiltastenImFeld();
    void gehaltenePfeiltasteWiederholt();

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

namespace {
// Counts the keys that get past the field to the form.
class TastenZaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++anzahl;
        return false;
    }
};

// A form with the field tied to the button, another field that is not, and the button.
struct Formular {
    QWidget form;
    TNumEdit* feld = new TNumEdit;
    TNumEdit* anderes = new TNumEdit;
    TSpinButton* knopf = new TSpinButton;
    TastenZaehler durchgelassen;

    Formular()
    {
        FokusVerfolger::instanz().FormRegistrieren(&form);
        auto* lay = new QVBoxLayout(&form);
        lay->addWidget(feld);
        lay->addWidget(anderes);
        lay->addWidget(knopf);
        knopf->TastenVon(feld);
        form.installEventFilter(&durchgelassen);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    ~Formular() { FokusVerfolger::instanz().Vergessen(&form); }
};

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
};
} // namespace
Q_DECLARE_METATYPE(QList<Taste>)

void TSpinButtonTest::pfeiltastenImFeld_data()
{
    QTest::addColumn<bool>("verbunden"); // typed into the field given to TastenVon
    QTest::addColumn<bool>("gesperrt");  // the button disabled
    QTest::addColumn<QList<Taste>>("tasten");
    QTest::addColumn<int>("hoch");
    QTest::addColumn<int>("runter");
    QTest::addColumn<int>("durchgelassen"); // keys that reached the form; -1: the edit's own affair

    const QList<Taste> hochHochRunter{{Qt::Key_Up, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}}};
    QTest::newRow("up twice, down once") << true << false << hochHochRunter << 2 << 1 << 0;
    QTest::newRow("keypad arrows") << true << false
                                   << QList<Taste>{{Qt::Key_Up, Qt::KeypadModifier},
                                                   {Qt::Key_Down, Qt::KeypadModifier}}
                                   << 1 << 1 << 0;
    QTest::newRow("other keys untouched")
        << true << false << QList<Taste>{{Qt::Key_PageUp, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_F5, {}}} << 0
        << 0 << 3;
    QTest::newRow("arrows with Ctrl or Shift untouched")
        << true << false << QList<Taste>{{Qt::Key_Up, Qt::ControlModifier}, {Qt::Key_Down, Qt::ShiftModifier}}
        << 0 << 0 << -1;
    QTest::newRow("field not connected") << false << false << hochHochRunter << 0 << 0 << 3;
    QTest::newRow("button disabled") << true << true << hochHochRunter << 0 << 0 << 3;
}

void TSpinButtonTest::pfeiltastenImFeld()
{
    QFETCH(bool, verbunden);
    QFETCH(bool, gesperrt);
    QFETCH(QList<Taste>, tasten);
    QFETCH(int, hoch);
    QFETCH(int, runter);
    QFETCH(int, durchgelassen);

    SetzeDezimalzeichen(',');
    Formular f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    zaehlen(*f.knopf);
    f.knopf->setEnabled(!gesperrt);
    TNumEdit* ziel = verbunden ? f.feld : f.anderes;
    ziel->setFocus();
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), ziel);
    ziel->setText(QStringLiteral("12"));
    ziel->setCursorPosition(1);

    for (const Taste& t : tasten)
        TastenAnFenster(&f.form, t.taste, t.zusatz);
    QCOMPARE(hoch_, hoch);
    QCOMPARE(runter_, runter);
    if (durchgelassen >= 0)
        QCOMPARE(f.durchgelassen.anzahl, durchgelassen);
    // The field itself is as it was: the keys step, they do not edit.
    QCOMPARE(QApplication::focusWidget(), ziel);
    QCOMPARE(ziel->text(), QStringLiteral("12"));

    // Typing and the caret keys still work in the field.
    ziel->setCursorPosition(1);
    TastenAnFenster(&f.form, Qt::Key_Left);
    TextAnFenster(&f.form, QStringLiteral("3"));
    QCOMPARE(ziel->text(), QStringLiteral("312"));
    QCOMPARE(hoch_, hoch);
    QCOMPARE(runter_, runter);
}

void TSpinButtonTest::gehaltenePfeiltasteWiederholt()
{
    Formular f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    zaehlen(*f.knopf);
    f.feld->setFocus();
    QApplication::processEvents();
    // A held key: one press, then the repeats the keyboard sends, then the release.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(f.feld, &druck);
        QVERIFY(druck.isAccepted());
    }
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), false);
    QApplication::sendEvent(f.feld, &los);
    QCOMPARE(runter_, 4);
    QCOMPARE(hoch_, 0);
}

QTEST_MAIN(TSpinButtonTest)
#include "tspinbutton_test.moc"
