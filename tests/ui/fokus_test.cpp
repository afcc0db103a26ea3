// The order of enter and exit events when the focus moves, with and without a
// message box or a redirect of the focus inside a handler.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "numedit/zahltext.h"
#include "support/tastatur.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
// How the focus is made to leave the field. The values travel through the data table as int and
// are cast back in the test.
enum class Weg { Klick, Tab, Enter, Code, ShiftTab };
// What a handler does while the focus is moving: open a box, send the focus elsewhere, or both.
enum class Eingriff { Nichts, BoxImExit, BoxImEnter, ZurueckImExit, NachCImExit, BoxUndZurueckImExit };

// Closes the real modal box shortly after it opens, as a user would.
void boxSchliessenLassen()
{
    // Must be called before the box is opened, because the opening call blocks until the box
    // closes. The timer then fires inside the box's own event loop. If no message box is active at
    // that moment, nothing is closed.
    QTimer::singleShot(50, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->accept();
    });
}
} // namespace

// Each test builds its own small form and registers it with FokusVerfolger before showing it, then
// records what the OnEnter and OnExit handlers report. Focus can only be checked in an active
// window, so the tests wait for activation before they touch a field.
class FokusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected texts, such as 5,000, are written with a comma.
        SetzeDezimalzeichen(',');
        // Real boxes: the point is what they do to the focus.
        Meldungen::setAntwort(nullptr);
    }

    void reihenfolge_data();
    void reihenfolge();
    void schliessenFeuertKeinExit();
    void klickWirdVerworfenWennBoxImExit();
    void schreibgeschuetztesFeldNimmtFokusUndVerlaesst();
};

// A row names the way out of the field, the interference, the complete log expected in order, and
// the object name of the field that ends up with the focus. Since the whole log is compared, a
// doubled or additional event fails the row as surely as a missing one.
void FokusTest::reihenfolge_data()
{
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("eingriff");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("fokusDanach");

    // The user types 5 and the field has three places, so the exit handler must already read
    // 5,000: formatting comes before OnExit.
    const QStringList normal{QStringLiteral("exit A 5,000"), QStringLiteral("enter B")};
    QTest::newRow("click") << int(Weg::Klick) << int(Eingriff::Nichts) << normal << "B";
    QTest::newRow("tab") << int(Weg::Tab) << int(Eingriff::Nichts) << normal << "B";
    QTest::newRow("enter") << int(Weg::Enter) << int(Eingriff::Nichts) << normal << "B";
    QTest::newRow("code") << int(Weg::Code) << int(Eingriff::Nichts) << normal << "B";

    // Opening and closing the box takes the focus away and gives it back. Neither may show up as a
    // second exit or as an enter of A; B is entered once, after the box is gone.
    const QStringList boxExit{QStringLiteral("exit A 5,000"), QStringLiteral("box"),
                              QStringLiteral("enter B")};
    QTest::newRow("click, box in exit") << int(Weg::Klick) << int(Eingriff::BoxImExit) << boxExit << "B";
    QTest::newRow("tab, box in exit") << int(Weg::Tab) << int(Eingriff::BoxImExit) << boxExit << "B";
    QTest::newRow("enter, box in exit") << int(Weg::Enter) << int(Eingriff::BoxImExit) << boxExit << "B";
    QTest::newRow("code, box in exit") << int(Weg::Code) << int(Eingriff::BoxImExit) << boxExit << "B";

    // Here A is already left when the box opens, so its closing must not enter B a second time.
    const QStringList boxEnter{QStringLiteral("exit A 5,000"), QStringLiteral("enter B"),
                               QStringLiteral("box")};
    QTest::newRow("click, box in enter") << int(Weg::Klick) << int(Eingriff::BoxImEnter) << boxEnter << "B";
    QTest::newRow("tab, box in enter") << int(Weg::Tab) << int(Eingriff::BoxImEnter) << boxEnter << "B";
    QTest::newRow("code, box in enter") << int(Weg::Code) << int(Eingriff::BoxImEnter) << boxEnter << "B";

    // A handler that sends the focus back wins over the user's target: B gets no enter at all,
    // while A gets a new one although the focus was just leaving it.
    const QStringList zurueck{QStringLiteral("exit A 5,000"), QStringLiteral("enter A")};
    QTest::newRow("click, back to A in exit")
        << int(Weg::Klick) << int(Eingriff::ZurueckImExit) << zurueck << "A";
    QTest::newRow("tab, back to A in exit")
        << int(Weg::Tab) << int(Eingriff::ZurueckImExit) << zurueck << "A";
    QTest::newRow("enter, back to A in exit")
        << int(Weg::Enter) << int(Eingriff::ZurueckImExit) << zurueck << "A";

    // The same with a third field: B is passed over without an enter or an exit.
    const QStringList nachC{QStringLiteral("exit A 5,000"), QStringLiteral("enter C")};
    QTest::newRow("click, on to C in exit") << int(Weg::Klick) << int(Eingriff::NachCImExit) << nachC << "C";
    QTest::newRow("tab, on to C in exit") << int(Weg::Tab) << int(Eingriff::NachCImExit) << nachC << "C";
    QTest::newRow("code, on to C in exit") << int(Weg::Code) << int(Eingriff::NachCImExit) << nachC << "C";

    // Both together: the redirect comes after the box has closed, and the result is the same as
    // without the box, apart from the box entry.
    const QStringList boxZurueck{QStringLiteral("exit A 5,000"), QStringLiteral("box"),
                                 QStringLiteral("enter A")};
    QTest::newRow("click, box and back in exit")
        << int(Weg::Klick) << int(Eingriff::BoxUndZurueckImExit) << boxZurueck << "A";
    QTest::newRow("tab, box and back in exit")
        << int(Weg::Tab) << int(Eingriff::BoxUndZurueckImExit) << boxZurueck << "A";

    // From B back to A with Shift+Tab: the same rule the other way round.
    QTest::newRow("shift+tab") << int(Weg::ShiftTab) << int(Eingriff::Nichts)
                               << QStringList{QStringLiteral("exit B "), QStringLiteral("enter A")} << "A";
}

void FokusTest::reihenfolge()
{
    QFETCH(int, weg);
    QFETCH(int, eingriff);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, fokusDanach);

    QWidget form;
    FokusVerfolger::instanz().FormRegistrieren(&form);
    auto* lay = new QVBoxLayout(&form);
    auto* a = new TNumEdit;
    auto* b = new TNumEdit;
    auto* c = new TNumEdit;
    a->setObjectName(QStringLiteral("A"));
    b->setObjectName(QStringLiteral("B"));
    c->setObjectName(QStringLiteral("C"));
    // Only A gets a number of places. B stays empty, so its exit entry in the shift+tab row ends
    // with a bare space.
    a->setKommastellen(3);
    for (auto* f : {a, b, c})
        lay->addWidget(f);
    QStringList log;
    // A start value that no key in this test produces, so a 0 at the end proves that the handler
    // was called.
    char16_t letzteTaste = 0xffff;
    bool erstesExit = true;
    a->OnKeyPress = [&](char16_t& k) { letzteTaste = k; };
    a->OnExit = [&] {
        log << QStringLiteral("exit A ") + a->text();
        // The exit is logged before this check, so a repeated one is still seen. The interference
        // happens once; otherwise each further exit of A would open another box or move the focus
        // again.
        if (!erstesExit)
            return;
        erstesExit = false;
        const auto e = static_cast<Eingriff>(eingriff);
        if (e == Eingriff::BoxImExit || e == Eingriff::BoxUndZurueckImExit) {
            log << QStringLiteral("box");
            boxSchliessenLassen();
            Fehlermeldung(QStringLiteral("ACHTUNG!"));
        }
        if (e == Eingriff::ZurueckImExit || e == Eingriff::BoxUndZurueckImExit)
            a->setFocus();
        if (e == Eingriff::NachCImExit)
            c->setFocus();
    };
    a->OnEnter = [&] { log << QStringLiteral("enter A"); };
    b->OnEnter = [&] {
        log << QStringLiteral("enter B");
        if (static_cast<Eingriff>(eingriff) == Eingriff::BoxImEnter) {
            log << QStringLiteral("box");
            boxSchliessenLassen();
            Hinweis(QStringLiteral("Hinweis"));
        }
    };
    b->OnExit = [&] { log << QStringLiteral("exit B ") + b->text(); };
    c->OnEnter = [&] { log << QStringLiteral("enter C"); };

    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const Weg w = static_cast<Weg>(weg);
    if (w == Weg::ShiftTab) {
        b->setFocus();
        QApplication::processEvents();
        // Giving the start field the focus produces events of its own, which do not belong to the
        // expected order.
        log.clear();
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        TastenAnFenster(&form, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        a->setFocus();
        QApplication::processEvents();
        log.clear();
        TextAnFenster(&form, QStringLiteral("5"));
        switch (w) {
        case Weg::Klick:
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        case Weg::Tab:
            TastenAnFenster(&form, Qt::Key_Tab);
            break;
        case Weg::Enter:
            TastenAnFenster(&form, Qt::Key_Return);
            break;
        case Weg::Code:
            b->setFocus();
            break;
        default:
            break;
        }
    }
    // Gives queued focus steps about 100 ms to arrive, so an event that comes late still lands in
    // the log before it is compared.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
    QCOMPARE(log, erwartet);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), fokusDanach);
    // The typed 5 has left its own code in letzteTaste, so the 0 can only come from the Enter key,
    // which reaches OnKeyPress as 0.
    if (w == Weg::Enter)
        QCOMPARE(int(letzteTaste), 0);
}

// Taking a form down while one of its fields has the focus must not count as leaving that field.
void FokusTest::schliessenFeuertKeinExit()
{
    // On the heap, so the test itself decides when the form dies and can check the counter
    // afterwards.
    auto* form = new QWidget;
    FokusVerfolger::instanz().FormRegistrieren(form);
    auto* lay = new QVBoxLayout(form);
    auto* a = new TNumEdit;
    auto* b = new TNumEdit;
    lay->addWidget(a);
    lay->addWidget(b);
    int exits = 0;
    a->OnExit = [&] { ++exits; };
    form->show();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    a->setFocus();
    QApplication::processEvents();
    // Has to come before close() and delete: both take the focus from A, and the tracker was given
    // this pointer when the form was registered.
    FokusVerfolger::instanz().Vergessen(form);
    form->close();
    delete form;
    QApplication::processEvents();
    QCOMPARE(exits, 0);
}

// Clicking the button first makes A lose the focus. If the exit handler opens a box, the click
// that caused it must not reach the button.
void FokusTest::klickWirdVerworfenWennBoxImExit()
{
    QWidget form;
    FokusVerfolger::instanz().FormRegistrieren(&form);
    auto* lay = new QVBoxLayout(&form);
    auto* a = new TNumEdit;
    auto* knopf = new QPushButton(QStringLiteral("&NEU"));
    lay->addWidget(a);
    lay->addWidget(knopf);
    int klicks = 0;
    connect(knopf, &QPushButton::clicked, this, [&] { ++klicks; });
    bool mitBox = true;
    a->OnExit = [&] {
        if (mitBox) {
            boxSchliessenLassen();
            Fehlermeldung(QStringLiteral("ACHTUNG!"));
        }
    };
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    a->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(knopf, Qt::LeftButton);
    // Long enough for the 50 ms timer to close the box and for a delayed click to show up.
    QTest::qWait(100);
    QCOMPARE(klicks, 0); // the box swallowed the click

    // The counter-check without a box: the same click now counts. A total of exactly 1 also shows
    // that the first click was dropped and not merely postponed.
    mitBox = false;
    // A must hold the focus again, or the second click would not run its exit handler.
    a->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(klicks, 1);
}

// A read-only field stays in the tab order and keeps its enter, exit and key events; only its text
// is closed to typing. A disabled field drops out of the order.
void FokusTest::schreibgeschuetztesFeldNimmtFokusUndVerlaesst()
{
    QWidget form;
    FokusVerfolger::instanz().FormRegistrieren(&form);
    auto* lay = new QVBoxLayout(&form);
    auto* a = new TNumEdit;
    auto* b = new TNumEdit;
    auto* c = new TNumEdit;
    lay->addWidget(a);
    lay->addWidget(b);
    lay->addWidget(c);
    b->setText(QStringLiteral("12,5"));
    b->setReadOnly(true);
    c->setEnabled(false);
    QStringList log;
    b->OnEnter = [&] { log << QStringLiteral("enter B"); };
    b->OnExit = [&] { log << QStringLiteral("exit B ") + b->text(); };
    char16_t taste = 0xffff;
    b->OnKeyPress = [&](char16_t& k) { taste = k; };
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    a->setFocus();
    QApplication::processEvents();
    TastenAnFenster(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
    TextAnFenster(&form, QStringLiteral("7"));
    QCOMPARE(b->text(), QStringLiteral("12,5")); // typing is refused
    QCOMPARE(int(taste), int(u'7'));             // but the handler still sees the key
    TastenAnFenster(&form, Qt::Key_Tab);         // the disabled C is skipped
    // From B the order passes over C and wraps round to the first field.
    QCOMPARE(QApplication::focusWidget(), a);
    // The leave step formats a read-only field too: 12,5 becomes 12,50 before OnExit reads it. No
    // places are set in this test, so this rests on the field's default of two.
    QCOMPARE(log, (QStringList{QStringLiteral("enter B"), QStringLiteral("exit B 12,50")}));
}

QTEST_MAIN(FokusTest)
#include "fokus_test.moc"
