// The numeric field as a user types into it: key filter, text-change step, leave step, Wert.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include "numedit/zahltext.h"
#include "support/tastatur.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

// Qt Test calls init() before and cleanup() after every test row, so each one starts with two new,
// empty fields and the focus on the first. Decimal sign and message answer are set once for the
// whole run.
class TNumEditTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;
    // The field under test, focused by init(); naechstes is there to take the focus when feld is
    // left. Both belong to form and are deleted with it.
    TNumEdit* feld = nullptr;
    TNumEdit* naechstes = nullptr;

private slots:
    void initTestCase()
    {
        SetzeDezimalzeichen(',');
        // Boxes are answered at once, since a real one would block the run until somebody closed
        // it.
        Meldungen::setAntwort([](const Meldung&) { return IDOK; });
    }
    void init()
    {
        form = new QWidget;
        FokusVerfolger::instanz().FormRegistrieren(form);
        auto* lay = new QVBoxLayout(form);
        feld = new TNumEdit;
        naechstes = new TNumEdit;
        lay->addWidget(feld);
        lay->addWidget(naechstes);
        form->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        feld->setFocus();
        QApplication::processEvents();
        // Last step on purpose: beeps and messages from building the form must not count for the
        // test that follows.
        Meldungen::leeren();
    }
    void cleanup()
    {
        // The tracker has to let go of the form while the pointer is still valid. Deleting the
        // form then deletes the fields and the layout.
        FokusVerfolger::instanz().Vergessen(form);
        delete form;
    }

    void tippen_data();
    void tippen();
    void verlassenFormatiert_data();
    void verlassenFormatiert();
    void wertSetzen();
    void enterOhneEntertasteBleibt();
    void buchstabeKommtAlsNullAn();
    void ziffernblockKommaIstDasRegionaleTrennzeichen();
    void strgVPrueftDieZwischenablage();
    void doppelklickWaehltDieGanzeZahl_data();
    void doppelklickWaehltDieGanzeZahl();
    void hoechstlaengeNurFuerDenBenutzer_data();
    void hoechstlaengeNurFuerDenBenutzer();
};

// The program puts vorher into the field and the caret at the given position; then tasten is
// typed. text, wert and piepe are the field's text, its value and the number of beeps afterwards.
// Most refused keys are silent: a beep is expected just where a digit breaks the limit on places.
void TNumEditTest::tippen_data()
{
    QTest::addColumn<int>("kommastellen");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("piepe");

    QTest::newRow("digits") << 3 << false << "" << 0 << "12"
                            << "12" << 12.0 << 0;
    // The caret stands behind the third place, so the 6 would become a fourth one.
    QTest::newRow("too many places at the end beeps") << 3 << false << "12,345" << 6 << "6"
                                                      << "12,345" << 12.345 << 1;
    // The same text and the same key, but in front of the separator: the number of places stays
    // three, so the digit goes in.
    QTest::newRow("digit before the separator is taken") << 3 << false << "12,345" << 0 << "6"
                                                         << "612,345" << 612.345 << 0;
    // The text already has three places where two are allowed, so a digit is refused even at the
    // start. Text and value part company here: 12,345 stays on screen while Wert gives 12.35,
    // rounded to two places.
    QTest::newRow("places lowered: refused everywhere") << 2 << false << "12,345" << 0 << "6"
                                                        << "12,345" << 12.35 << 1;
    // The comma is dropped and typing goes on, so 2, comma, 5 ends as 25 and not as 2.
    QTest::newRow("no separator with 0 places") << 0 << false << "" << 0 << "2,5"
                                                << "25" << 25.0 << 0;
    QTest::newRow("second separator refused") << 3 << false << "1,5" << 3 << ","
                                              << "1,5" << 1.5 << 0;
    // With the comma as decimal sign a typed point is dropped as well, which turns 1.5 into 15.
    QTest::newRow("point is not the separator") << 3 << false << "" << 0 << "1.5"
                                                << "15" << 15.0 << 0;
    QTest::newRow("minus at the start") << 3 << true << "5" << 0 << "-"
                                        << "-5" << -5.0 << 0;
    QTest::newRow("minus not behind a digit") << 3 << true << "5" << 1 << "-"
                                              << "5" << 5.0 << 0;
    QTest::newRow("minus not allowed") << 3 << false << "5" << 0 << "-"
                                       << "5" << 5.0 << 0;
    // A text that is not a number yet may stand while the user is typing. The field was empty
    // before, so the value kept is 0.
    QTest::newRow("lone minus keeps the value") << 3 << true << "" << 0 << "-"
                                                << "-" << 0.0 << 0;
    QTest::newRow("separator alone") << 3 << false << "" << 0 << ","
                                     << "," << 0.0 << 0;
    QTest::newRow("value rounded to the places") << 2 << false << "" << 0 << "1,25"
                                                 << "1,25" << 1.25 << 0;
    QTest::newRow("letters refused") << 3 << false << "" << 0 << "abc"
                                     << "" << 0.0 << 0;
}

void TNumEditTest::tippen()
{
    QFETCH(int, kommastellen);
    QFETCH(bool, minus);
    QFETCH(QString, vorher);
    QFETCH(int, caret);
    QFETCH(QString, tasten);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QFETCH(int, piepe);

    // The limits come before the text and the caret after it, because setting a text moves the
    // caret.
    feld->setKommastellen(kommastellen);
    feld->setMinus(minus);
    feld->setText(vorher);
    feld->setCursorPosition(caret);
    // Filling the field above may beep by itself; the count is to cover the typed keys alone.
    Meldungen::leeren();
    TextAnFenster(form, tasten);
    QCOMPARE(feld->text(), text);
    // Qt compares doubles with a small relative tolerance, so the decimal fractions in the table
    // need no exact binary match. An expected 0.0 has no such margin.
    QCOMPARE(double(feld->Wert()), wert);
    QCOMPARE(Meldungen::piepAnzahl(), piepe);
}

// The text on the left is in the field when Tab leaves it; danach is what the leave step must make
// of it. A lone separator counts as zero and is written out as 0,000, whereas a lone minus is
// removed and leaves the field empty.
void TNumEditTest::verlassenFormatiert_data()
{
    QTest::addColumn<int>("kommastellen");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<double>("wert");

    QTest::newRow("three places") << 3 << "5"
                                  << "5,000" << 5.0;
    QTest::newRow("separator alone") << 3 << ","
                                     << "0,000" << 0.0;
    QTest::newRow("lone minus empties") << 3 << "-"
                                        << "" << 0.0;
    QTest::newRow("empty stays empty") << 3 << ""
                                       << "" << 0.0;
    // The third place is 5, so 2,345 goes up to 2,35, and Wert follows the formatted text.
    QTest::newRow("rounded half away") << 2 << "2,345"
                                       << "2,35" << 2.35;
    QTest::newRow("no places") << 0 << "3"
                               << "3" << 3.0;
}

void TNumEditTest::verlassenFormatiert()
{
    QFETCH(int, kommastellen);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    QFETCH(double, wert);

    feld->setKommastellen(kommastellen);
    feld->setMinus(true);
    // Set by the program, not typed: with two places the key filter would refuse the last digit of
    // 2,345, and the rounding on leaving could not be seen.
    feld->setText(getippt);
    int exits = 0;
    QString textImExit;
    // Keeps the text as the handler finds it. Checking after the Tab alone would not tell whether
    // formatting came before or after OnExit.
    feld->OnExit = [&] {
        ++exits;
        textImExit = feld->text();
    };
    TastenAnFenster(form, Qt::Key_Tab);
    QCOMPARE(exits, 1);
    QCOMPARE(textImExit, danach); // the leave step runs before the handler
    QCOMPARE(feld->text(), danach);
    QCOMPARE(double(feld->Wert()), wert);
}

// What setWert(0) shows depends on the field's earlier content: an empty field stays empty, one
// that holds a number gets 0,000.
void TNumEditTest::wertSetzen()
{
    feld->setKommastellen(3);
    feld->setWert(0);
    QCOMPARE(feld->text(), QString()); // an empty field given 0 stays empty
    feld->setWert(1.23456L);
    QCOMPARE(feld->text(), QStringLiteral("1,235"));
    // Wert gives back the rounded 1.235, not the 1.23456 handed in, so further calculations use
    // the number the user sees.
    QCOMPARE(double(feld->Wert()), 1.235);
    feld->setWert(5);
    QCOMPARE(feld->text(), QStringLiteral("5,000"));
    feld->setWert(0);
    QCOMPARE(feld->text(), QStringLiteral("0,000"));
    // Text that is no number never stays.
    feld->setText(QStringLiteral("abc"));
    QCOMPARE(feld->text(), QString());
    QCOMPARE(double(feld->Wert()), 0.0);
    // Absurd values never end the program.
    feld->setWert(1e300L);
    // The exact text for such a value is left open; the field has to show something and the
    // program has to go on.
    QVERIFY(!feld->text().isEmpty());
}

// Entertaste decides whether Enter moves on to the next field. In both settings the key handler is
// called and gets 0. The first half uses the main Return key, the second the Enter key of the
// number pad, which Qt reports as a different key.
void TNumEditTest::enterOhneEntertasteBleibt()
{
    feld->setEntertaste(false);
    char16_t gesehen = 0xffff;
    feld->OnKeyPress = [&](char16_t& k) { gesehen = k; };
    TastenAnFenster(form, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(int(gesehen), 0);

    feld->setEntertaste(true);
    // Put back to the start value, or the 0 from the first half would satisfy the last check
    // without the handler running.
    gesehen = 0xffff;
    TastenAnFenster(form, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), naechstes);
    QCOMPARE(int(gesehen), 0);
}

// A key the filter rejects still reaches OnKeyPress, but as 0; an accepted digit arrives as its
// own character. A handler can therefore tell the two apart without repeating the filter.
void TNumEditTest::buchstabeKommtAlsNullAn()
{
    char16_t gesehen = 0xffff;
    feld->OnKeyPress = [&](char16_t& k) { gesehen = k; };
    TextAnFenster(form, QStringLiteral("x"));
    QCOMPARE(int(gesehen), 0);
    TextAnFenster(form, QStringLiteral("7"));
    QCOMPARE(int(gesehen), int(u'7'));
}

void TNumEditTest::ziffernblockKommaIstDasRegionaleTrennzeichen()
{
    feld->setKommastellen(3);
    TextAnFenster(form, QStringLiteral("1"));
    // The keypad modifier makes the difference: this point is turned into a comma, while a point
    // from the main keyboard is dropped, as tippen() checks with 1.5.
    TastenAnFenster(form, Qt::Key_Period, Qt::KeypadModifier);
    TextAnFenster(form, QStringLiteral("5"));
    QCOMPARE(feld->text(), QStringLiteral("1,5"));
    QCOMPARE(double(feld->Wert()), 1.5);
}

// A paste that is not a number leaves the field unchanged and beeps once. The second paste goes
// into the same, still empty field, so its text is exactly the clipboard's 2,5.
void TNumEditTest::strgVPrueftDieZwischenablage()
{
    feld->setKommastellen(3);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    TastenAnFenster(form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(feld->text(), QString());
    QCOMPARE(Meldungen::piepAnzahl(), 1);
    QApplication::clipboard()->setText(QStringLiteral("2,5"));
    TastenAnFenster(form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(feld->text(), QStringLiteral("2,5"));
    QCOMPARE(double(feld->Wert()), 2.5);
}

// zeichen counts from 0, so in 27,713 index 2 is the comma and index 4 the 1 behind it. Wherever
// the double click lands, sign, whole part, separator and places must be selected together.
void TNumEditTest::doppelklickWaehltDieGanzeZahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zeichen"); // the character double-clicked

    QTest::newRow("on the places") << "27,713" << 4;
    QTest::newRow("on the whole number") << "27,713" << 0;
    QTest::newRow("on the separator") << "27,713" << 2;
    QTest::newRow("negative, on the places") << "-12,5" << 4;
    QTest::newRow("negative, on the minus") << "-12,5" << 0;
    QTest::newRow("separator at the end") << "3," << 0;
}

void TNumEditTest::doppelklickWaehltDieGanzeZahl()
{
    QFETCH(QString, text);
    QFETCH(int, zeichen);
    feld->setKommastellen(3);
    feld->setMinus(true);
    feld->setText(text);
    // The middle of the character: where the nearest caret position passes to the next one.
    const int y = feld->height() / 2;
    int x = 0;
    // In the left half of character n the nearest caret position is n, in the right half n + 1.
    // For index 4 the loop therefore stops at the first pixel that gives 5, still inside the
    // character itself. Measuring it this way keeps the test independent of font and margins.
    while (x < feld->width() && feld->cursorPositionAt(QPoint(x, y)) <= zeichen)
        ++x;
    // Had the loop run to the edge, the click below would miss the character.
    QVERIFY2(x < feld->width(), "character not found in the field");
    QTest::mouseDClick(feld, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QCOMPARE(feld->selectedText(), text);
    QCOMPARE(feld->text(), text);
}

namespace {
// The ways a text reaches the field.
enum class Weg { Tippen, StrgV, ShiftEinfg, Menue, Kontextmenue, Ablegen, SetText, SetWert };
} // namespace

// maxLaenge limits what the user brings in, by whichever route, and leaves texts set by the
// program alone. The room is the maximum less the characters that remain once the selection is
// taken out. A typed key without room is refused; a pasted or dropped text is cut to the room.
void TNumEditTest::hoechstlaengeNurFuerDenBenutzer_data()
{
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("maxLaenge");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("selStart"); // -1: caret at the end, nothing selected
    QTest::addColumn<int>("selLaenge");
    QTest::addColumn<QString>("eingabe"); // typed, pasted, dropped or set
    QTest::addColumn<QString>("text");

    const QString lang = QStringLiteral("1000000000000,0000000000"); // 1 km² in mm², 10 places: 24 characters
    QTest::newRow("typed into a full field: refused") << int(Weg::Tippen) << 5 << "12345" << -1 << 0 << "6"
                                                      << "12345";
    QTest::newRow("typed into a full field at the start: refused")
        << int(Weg::Tippen) << 5 << "12345" << 0 << 0 << "6"
        << "12345";
    // One selected character makes room for one new one, so the full field takes the 9 in place of
    // the 1.
    QTest::newRow("typed over a selection of a full field")
        << int(Weg::Tippen) << 5 << "12345" << 0 << 1 << "9"
        << "92345";
    // Three characters leave room for two: 4 and 5 go in, 6 and 7 are refused.
    QTest::newRow("typed up to the maximum, no further")
        << int(Weg::Tippen) << 5 << "123" << -1 << 0 << "4567"
        << "12345";
    QTest::newRow("Ctrl+V cut to fit") << int(Weg::StrgV) << 6 << "12" << -1 << 0 << "345678"
                                       << "123456";
    // Characters 2 and 3 are selected, which leaves 1, 4 and 5. Of 6789 two characters fit,
    // between the 1 and the 4, giving 16745.
    QTest::newRow("Ctrl+V over a selection cut to the room")
        << int(Weg::StrgV) << 5 << "12345" << 1 << 2 << "6789"
        << "16745";
    QTest::newRow("Ctrl+V into a full field: nothing") << int(Weg::StrgV) << 3 << "123" << -1 << 0 << "4"
                                                       << "123";
    QTest::newRow("Shift+Insert cut to fit") << int(Weg::ShiftEinfg) << 6 << "12" << -1 << 0 << "345678"
                                             << "123456";
    QTest::newRow("main menu's paste cut to fit") << int(Weg::Menue) << 6 << "12" << -1 << 0 << "345678"
                                                  << "123456";
    QTest::newRow("context menu's paste cut to fit")
        << int(Weg::Kontextmenue) << 6 << "12" << -1 << 0 << "345678"
        << "123456";
    QTest::newRow("dropped text cut to fit") << int(Weg::Ablegen) << 6 << "12" << -1 << 0 << "345678"
                                             << "123456";
    // 13 digits, the comma and 10 places make 24 characters, one more than the limit.
    QTest::newRow("setText of 24 characters in a field of 23 kept whole")
        << int(Weg::SetText) << 23 << "" << -1 << 0 << lang << lang;
    QTest::newRow("setWert of 24 characters in a field of 23 kept whole")
        << int(Weg::SetWert) << 23 << "" << -1 << 0 << lang << lang;
    QTest::newRow("program's over-long text: a typed digit refused")
        << int(Weg::Tippen) << 23 << lang << 0 << 0 << "5" << lang;
    // Taking out one of 24 characters leaves 23, which already fills the field. The key is refused
    // and the selected digit must survive.
    QTest::newRow("program's over-long text: typed over one digit refused")
        << int(Weg::Tippen) << 23 << lang << 0 << 1 << "5" << lang;
    // Taking out three of 24 characters leaves 21 and room for two, so 99 goes in and the third 9
    // is lost. The result is exactly 23 characters long.
    QTest::newRow("program's over-long text: pasted over three digits cut to fit")
        << int(Weg::StrgV) << 23 << lang << 0 << 3 << "999" << QStringLiteral("990000000000,0000000000");
}

void TNumEditTest::hoechstlaengeNurFuerDenBenutzer()
{
    QFETCH(int, weg);
    QFETCH(int, maxLaenge);
    QFETCH(QString, vorher);
    QFETCH(int, selStart);
    QFETCH(int, selLaenge);
    QFETCH(QString, eingabe);
    QFETCH(QString, text);

    // Ten places are needed for setWert to produce the 24 characters of lang.
    feld->setKommastellen(10);
    feld->setMaxLength(maxLaenge);
    QCOMPARE(feld->maxLength(), maxLaenge);
    feld->setText(vorher);
    // A selection of length 0 just puts the caret at selStart.
    if (selStart < 0)
        feld->end(false);
    else
        feld->setSelection(selStart, selLaenge);
    // Filled for all routes alike; those that do not paste ignore it.
    QApplication::clipboard()->setText(eingabe);

    switch (static_cast<Weg>(weg)) {
    case Weg::Tippen:
        TextAnFenster(form, eingabe);
        break;
    case Weg::StrgV:
        TastenAnFenster(form, Qt::Key_V, Qt::ControlModifier);
        break;
    case Weg::ShiftEinfg:
        TastenAnFenster(form, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Weg::Menue:
        // What the main menu's paste does with the field that has the focus.
        qobject_cast<TNumEdit*>(QApplication::focusWidget())->insert(eingabe);
        break;
    case Weg::Kontextmenue: {
        const QPoint p(2, feld->height() / 2);
        // Sent straight to the field, so no real mouse or window system is involved. The menu is
        // open but not blocking when sendEvent returns, which is why it can be fetched as the
        // active popup.
        QContextMenuEvent e(QContextMenuEvent::Keyboard, p, feld->mapToGlobal(p));
        QApplication::sendEvent(feld, &e);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        QAction* einfuegen = nullptr;
        // Compared by its beginning, because Qt may add the shortcut behind the label. The label
        // is the untranslated English one.
        for (QAction* a : menue->actions())
            if (a->text().startsWith(QLatin1String("&Paste")))
                einfuegen = a;
        QVERIFY(einfuegen);
        einfuegen->trigger();
        menue->close();
        break;
    }
    case Weg::Ablegen: {
        // Dragged in from another program and let go at the end of the text.
        QMimeData md;
        md.setText(eingabe);
        // Close to the right edge, well behind the two characters of the row, so the text is
        // dropped at the end.
        const QPoint p(feld->width() - 3, feld->height() / 2);
        // A drop follows an accepted enter event, so both are sent in that order and checked
        // separately.
        QDragEnterEvent hinein(p, Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(feld, &hinein);
        QVERIFY(hinein.isAccepted());
        QDropEvent los(p, Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(feld, &los);
        QVERIFY(los.isAccepted());
        break;
    }
    case Weg::SetText:
        feld->setText(eingabe);
        break;
    case Weg::SetWert:
        feld->setWert(eingabe.section(QLatin1Char(','), 0, 0).toDouble());
        break;
    }
    QApplication::processEvents();
    QCOMPARE(feld->text(), text);
    // The user's limit must come through unchanged, even after a longer text was set. The check
    // below goes to the base class, whose own maxLength() still has Qt's default because the field
    // keeps its limit separately.
    QCOMPARE(feld->maxLength(), maxLaenge);
    // The edit's own limit never cuts a text the program sets.
    QCOMPARE(static_cast<QLineEdit*>(feld)->maxLength(), 32767);
}

QTEST_MAIN(TNumEditTest)
#include "tnumedit_test.moc"
