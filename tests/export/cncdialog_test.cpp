// The dialog "CNC-Programm" as a user meets it: the item in "&Bearbeiten"
// and in the list's context menu of the polygon and the bolt circle only,
// enabled with the list; the controls and their names; every wrong value
// typed into its field gives its message and no program, and the buttons
// stay disabled until it is mended; saving, the clipboard, F1, and the
// values kept for the next opening.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "drawing/paintbox.h"
#include "export/cncdialog.h"
#include "modules/development/modus.h"
#include "shell/hilfe.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

namespace {

// One module page as the tests operate it: the number passed to auswaehlen and the object names by
// which its controls are looked up. A name may be nullptr when the page has no such control, so
// check it before passing it on.
struct Seite {
    int modus;
    const char* memo;
    const char* durchmesser;
    const char* textKnopf;
};
const Seite Vieleck{1, "Memo1", "Num_nDurchmesser", "Button_nText"};
const Seite Lochkreis{2, "Memo_GL", "Num_GL_D", "Button_GL_Text"};
// This page has no diameter entry here, which is why the tests bring up its list with the button
// alone and never through listeZeigen.
const Seite Abwicklung{3, "Memo_Abwik", nullptr, "Button_Text_Abwik"};

// Brings up the list of a page with the diameter D. The value is typed without clicking a field
// first, so it goes wherever the focus is after the module has been chosen. Return finishes the
// entry before the button asks for the list.
void listeZeigen(TestUmgebung& env, const Seite& s, const QString& D)
{
    env.auswaehlen(s.modus);
    env.tippe(D);
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QString::fromLatin1(s.textKnopf)));
}

// Emits aboutToShow instead of opening the menu, so the item states are refreshed without a popup
// that would have to be closed. The states are those of the last call: call it again after every
// change on the page. A failing QVERIFY leaves only this helper, and the calling test runs on.
void bearbeitenOeffnen(TForm1& f)
{
    QMenu* m = f.menuBar()->findChild<QMenu*>(QStringLiteral("Bearbeiten1"));
    QVERIFY(m);
    emit m->aboutToShow();
}

// The name as an accessibility client gets it, which can differ from the accessibleName property.
// Without an interface it is empty, so the comparison in the test fails instead of a null pointer
// being used.
QString name(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

// The label that names a control.
QWidget* beschriftung(QWidget* w)
{
    // The label need not be a sibling of the control, so the whole window is searched for the one
    // whose buddy is w.
    for (QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w)
            return l;
    return nullptr;
}

// The dialog of the page's list, shown and active.
std::unique_ptr<CncDialog> oeffnen(TestUmgebung& env)
{
    const auto v = env.form().AktivesModul()->CncDaten();
    // Without a list there is nothing to machine. The caller gets nullptr and must check it before
    // using the dialog.
    if (!v || v->punkte.empty())
        return nullptr;
    // The caller owns the dialog. Every test declares it after its TestUmgebung, so it is
    // destroyed before the form it was given.
    auto d = std::make_unique<CncDialog>(*v, &env.form());
    d->show();
    d->activateWindow();
    QApplication::setActiveWindow(d.get());
    // Key presses are sent to QApplication::focusWidget(), which is null while no window of the
    // application is active. Hence the wait, and nullptr if the activation does not come in time.
    if (!QTest::qWaitForWindowActive(d.get()))
        return nullptr;
    return d;
}

// A field's text replaced as a user does it: click, select all, delete, type.
void eintippen(TNumEdit* f, const QString& text)
{
    // The click gives the field the focus. The comparison after it catches a field that is
    // disabled or covered, whose typing would otherwise test nothing.
    QTest::mouseClick(f, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f);
    // Home first, because the click may have put the cursor anywhere in the text; Shift+End then
    // selects from the start to the end.
    QTest::keyClick(f, Qt::Key_Home);
    QTest::keyClick(f, Qt::Key_End, Qt::ShiftModifier);
    // Emptied first: the field takes a minus sign only into a text without one.
    QTest::keyClick(f, Qt::Key_Delete);
    // An empty text types nothing and so leaves the field empty, which the row "Q empty for G73"
    // uses.
    QTest::keyClicks(f, text);
}

} // namespace

// Each test builds its own TestUmgebung, so the form is new every time. What outlives a test is
// the remembered CNC parameters, the file chooser and the folder; init() resets the first two.
class CncDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row. If the check
    // fails here, the test function itself is not run.
    void init()
    {
        QVERIFY(ordner_.isValid());
        // The values of another test stay behind: every test starts from the same.
        CncGemerkteWerte() = CncParameter{};
        // The choosers set by the tests capture local variables by reference. They must not stay
        // installed after the test that set them has returned.
        SetzeCncDateiwahl({});
    }

    void nurBeiVieleckUndLochkreis_data();
    void nurBeiVieleckUndLochkreis();
    void kontextmenueDerListe_data();
    void kontextmenueDerListe();
    void menueOeffnetDenDialog();
    void namenDerBedienelemente();
    void falscheWerte_data();
    void falscheWerte();
    void vorschauFolgtDenFeldern();
    void speichernUndZwischenablage();
    void nichtSchreibbar();
    void werteBleiben();
    void hilfeMitF1();
    void bild();

private:
    // Shared by all tests and removed with the test object. No test creates the subfolder "fehlt"
    // in it; nichtSchreibbar depends on that.
    QTemporaryDir ordner_;
};

void CncDialogTest::nurBeiVieleckUndLochkreis_data()
{
    QTest::addColumn<int>("modus");
    QTest::newRow("polygon") << 1;
    QTest::newRow("bolt circle") << 2;
}

// Shown where the CSV and DXF items are, and for these two modules only;
// enabled under the same condition as they are.
void CncDialogTest::nurBeiVieleckUndLochkreis()
{
    QFETCH(int, modus);
    const Seite& s = modus == 1 ? Vieleck : Lochkreis;
    TestUmgebung env;
    TForm1& f = env.form();
    QCOMPARE(f.CncProgramm1->text(), QStringLiteral("CNC-Programm\u2026"));
    env.auswaehlen(modus);
    bearbeitenOeffnen(f);
    // The module alone is not enough: before the button has been pressed, the item is hidden.
    QVERIFY(!f.CncProgramm1->isVisible());
    env.klick(f.Knopf(QString::fromLatin1(s.textKnopf)));
    bearbeitenOeffnen(f);
    QVERIFY(f.CncProgramm1->isVisible());
    // The list page is up but no diameter has been entered yet, so the item shows without being
    // usable.
    QVERIFY(!f.CncProgramm1->isEnabled());
    QCOMPARE(f.CncProgramm1->isEnabled(), f.ListeCsv1->isEnabled());

    // The button was clicked last, so the field is clicked to get the focus back before typing.
    env.klick(env.feld(s.durchmesser));
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.klick(f.Knopf(QString::fromLatin1(s.textKnopf)));
    bearbeitenOeffnen(f);
    QVERIFY(f.CncProgramm1->isVisible() && f.CncProgramm1->isEnabled());
    QCOMPARE(f.CncProgramm1->isEnabled(), f.ListeCsv1->isEnabled());

    // The cylinder development has a list too, but no CNC program.
    env.auswaehlen(ModusAbwicklung);
    env.klick(f.Knopf(QString::fromLatin1(Abwicklung.textKnopf)));
    bearbeitenOeffnen(f);
    // The visible CSV item proves that the list is showing; the missing CNC item is therefore due
    // to the module and not to a missing list.
    QVERIFY(f.ListeCsv1->isVisible());
    QVERIFY(!f.CncProgramm1->isVisible());
}

void CncDialogTest::kontextmenueDerListe_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("mitCnc");
    QTest::newRow("polygon") << 1 << true;
    QTest::newRow("bolt circle") << 2 << true;
    QTest::newRow("cylinder development") << 3 << false;
}

void CncDialogTest::kontextmenueDerListe()
{
    QFETCH(int, modus);
    QFETCH(bool, mitCnc);
    TestUmgebung env;
    const char* memo = modus == 1 ? "Memo1" : modus == 2 ? "Memo_GL" : Abwicklung.memo;
    // Module 3 shows its list without any value typed. Its row checks only which entries exist,
    // not whether they are enabled.
    if (modus == 3) {
        env.auswaehlen(ModusAbwicklung);
        env.klick(env.form().Knopf(QString::fromLatin1(Abwicklung.textKnopf)));
    } else {
        listeZeigen(env, modus == 1 ? Vieleck : Lochkreis, QStringLiteral("100"));
    }
    auto* liste = env.feld<QPlainTextEdit>(memo);
    QVERIFY(liste);
    QStringList eintraege;
    bool frei = false;
    // The timer has to be set before the signal is emitted. The results are checked directly after
    // the emit with no event processing in between, so this lambda can only run while the menu is
    // open inside that call.
    QTimer::singleShot(0, this, [&] {
        // Without an open menu the list of entries stays empty, and the check for the CSV item
        // fails.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                eintraege << a->text();
        // Read while the menu is open, since that is the state the user sees.
        frei = env.form().CncProgramm1->isEnabled();
        // Ends the menu's event loop so that the emit below returns.
        menu->close();
    });
    emit liste->customContextMenuRequested(QPoint(10, 10));
    // Expected for all three modules, so it also shows that the right menu was read before the
    // absence of the CNC item is accepted.
    QVERIFY(eintraege.contains(QStringLiteral("Liste als CSV speichern\u2026")));
    QCOMPARE(eintraege.contains(QStringLiteral("CNC-Programm\u2026")), mitCnc);
    if (mitCnc)
        QVERIFY(frei);
}

// The item opens the dialog (the test's message service records it).
void CncDialogTest::menueOeffnetDenDialog()
{
    TestUmgebung env;
    listeZeigen(env, Lochkreis, QStringLiteral("100"));
    // Forgets what was recorded while the list was brought up; the comparison below expects
    // exactly one dialog.
    Meldungen::leeren();
    env.form().CncProgramm1->trigger();
    QCOMPARE(Meldungen::gezeigteDialoge(), std::vector<QString>{QStringLiteral("CncProgramm")});
}

// Every control reaches the accessibility interface with the name the user reads.
void CncDialogTest::namenDerBedienelemente()
{
    TestUmgebung env;
    listeZeigen(env, Vieleck, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("CNC-Programm"));
    const std::pair<QWidget*, const char*> namen[] = {
        {d->Steuerung, "Steuerung"},
        {d->Bearbeitung, "Bearbeitung"},
        {d->Werkzeug, "Werkzeug T"},
        {d->Durchmesser, "Werkzeugdurchmesser"},
        {d->Drehzahl, "Drehzahl S"},
        {d->Vorschub, "Vorschub F"},
        {d->Eintauchvorschub, "Eintauchvorschub"},
        {d->Sicherheit, "Sicherheitshöhe"},
        {d->Rueckzug, "Rückzugsebene R"},
        {d->Tiefe, "Tiefe Z"},
        {d->Zustellung, "Zustellung Q"},
        {d->Verweilzeit, "Verweilzeit in s"},
        {d->Steigung, "Gewindesteigung"},
        {d->Nullpunkt, "Nullpunkt"},
        {d->Radiuskorrektur, "Radiuskorrektur der Steuerung (G41/G42)"},
        {d->Vorschau, "Vorschau"},
        {d->Text, "Programm"},
        {d->Speichern, "Speichern\u2026"},
        {d->Zwischenablage, "In die Zwischenablage"},
        {d->Schliessen, "Schließen"},
    };
    // Three kinds of control are told apart. Buttons are checked only by the name they report,
    // combo boxes by accessibleName and the text of their label, and everything else by both
    // accessibleName and reported name. The label's & only marks the shortcut key and is removed
    // before comparing.
    for (const auto& [w, n] : namen) {
        if (!qobject_cast<QPushButton*>(w))
            QCOMPARE(w->accessibleName(), QString::fromUtf8(n));
        // A screen reader on this platform names a combo box by its text and its label.
        if (!qobject_cast<QComboBox*>(w))
            QCOMPARE(name(w), QString::fromUtf8(n));
        else
            QCOMPARE(qobject_cast<QLabel*>(beschriftung(w))->text().remove(QLatin1Char('&')),
                     QString::fromUtf8(n));
    }
    QStringList steuerungen, arten, nullpunkte;
    for (int i = 0; i < d->Steuerung->count(); ++i)
        steuerungen << d->Steuerung->itemText(i);
    for (int i = 0; i < d->Bearbeitung->count(); ++i)
        arten << d->Bearbeitung->itemText(i);
    for (int i = 0; i < d->Nullpunkt->count(); ++i)
        nullpunkte << d->Nullpunkt->itemText(i);
    // The order matters as well as the texts: other tests choose by index, 1 for Fanuc / Haas and
    // 2 for GRBL.
    QCOMPARE(steuerungen, (QStringList{QStringLiteral("LinuxCNC / ISO"), QStringLiteral("Fanuc / Haas"),
                                       QStringLiteral("GRBL")}));
    // The same holds here: the constants in falscheWerte_data are positions in this list, for
    // example 2 for G83 and 5 for the outer contour.
    QCOMPARE(arten,
             (QStringList{QStringLiteral("Bohren (G81)"), QStringLiteral("Bohren mit Verweilzeit (G82)"),
                          QStringLiteral("Tieflochbohren (G83)"), QStringLiteral("Spanbruchbohren (G73)"),
                          QStringLiteral("Gewindebohren (G84)"), QStringLiteral("Kontur außen fräsen"),
                          QStringLiteral("Kontur innen fräsen")}));
    // Six entries from G54 to G59, so index i stands for G(54 + i); werteBleiben selects index 3
    // and expects G57.
    QCOMPARE(nullpunkte.size(), 6);
    QCOMPARE(nullpunkte.front(), QStringLiteral("G54"));
    QCOMPARE(nullpunkte.back(), QStringLiteral("G59"));
    QVERIFY(!d->Radiuskorrektur->isChecked());
    QVERIFY(d->Text->isReadOnly());
    // The first program is there at once: the list's six corners drilled.
    QVERIFY(d->Meldung->text().isEmpty());
    QVERIFY(d->Text->toPlainText().startsWith(QStringLiteral("G17 G21 G40 G49 G80 G90 G54\n")));
    // Counts the lines that begin with X, which are one fewer than the six corners.
    QCOMPARE(d->Text->toPlainText().count(QStringLiteral("\nX")), 5);

    // The bolt circle's holes are no contour: five machinings.
    d.reset();
    listeZeigen(env, Lochkreis, QStringLiteral("100"));
    d = oeffnen(env);
    QVERIFY(d);
    // The two contour entries are the last ones, so indices 0 to 4 mean the same drilling cycles
    // for both modules.
    QCOMPARE(d->Bearbeitung->count(), 5);
}

// Each row changes a single field. The other values, such as the R and the safe height that a
// depth is compared with, are the CncParameter defaults restored by init(), so changed defaults
// can break rows here.
void CncDialogTest::falscheWerte_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("bearbeitung");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("falsch");
    QTest::addColumn<QString>("richtig");
    QTest::addColumn<QString>("meldung");
    // Positions in the Bearbeitung box. The last two exist only for the polygon, so rows that use
    // them need module 1.
    const int G81 = 0, G83 = 2, G73 = 3, G84 = 4, aussen = 5, innen = 6;
    QTest::newRow("depth not below R") << 2 << G81 << "CncTiefe"
                                       << "2"
                                       << "-12"
                                       << "Die Tiefe Z muss unter der Rückzugsebene R liegen.";
    QTest::newRow("R not below the safe height")
        << 2 << G81 << "CncRueckzug"
        << "25"
        << "3"
        << "Die Rückzugsebene R muss unter der Sicherheitshöhe liegen.";
    QTest::newRow("Q 0 for G83") << 2 << G83 << "CncZustellung"
                                 << "0"
                                 << "2,5"
                                 << "Die Zustellung Q muss größer als 0 sein.";
    // An empty field is treated like 0 and gives the same message.
    QTest::newRow("Q empty for G73") << 1 << G73 << "CncZustellung"
                                     << ""
                                     << "1"
                                     << "Die Zustellung Q muss größer als 0 sein.";
    QTest::newRow("Q 0 for a contour") << 1 << aussen << "CncZustellung"
                                       << "0"
                                       << "5"
                                       << "Die Zustellung Q muss größer als 0 sein.";
    QTest::newRow("feed 0") << 2 << G81 << "CncVorschub"
                            << "0"
                            << "80"
                            << "Der Vorschub F muss größer als 0 sein.";
    QTest::newRow("speed 0") << 1 << G83 << "CncDrehzahl"
                             << "0"
                             << "800"
                             << "Die Drehzahl S muss größer als 0 sein.";
    QTest::newRow("plunge feed 0") << 1 << innen << "CncEintauchvorschub"
                                   << "0"
                                   << "40"
                                   << "Der Eintauchvorschub muss größer als 0 sein.";
    QTest::newRow("pitch 0 for tapping") << 2 << G84 << "CncSteigung"
                                         << "0"
                                         << "1,5"
                                         << "Die Gewindesteigung muss größer als 0 sein.";
    // The corners of the hexagon lie on a circle of diameter 100, so opposite sides are 100 *
    // sqrt(3) / 2 = 86.603 apart. The limit of 86,585 in the message is just below that: 87 is
    // refused and 20 fits.
    QTest::newRow("tool wider than the inside contour")
        << 1 << innen << "CncDurchmesser"
        << "87"
        << "20"
        << "Das Werkzeug ist zu breit für die Innenkontur: der Werkzeugdurchmesser muss kleiner als 86,585 "
           "mm "
           "sein.";
}

// Typed into the dialog: the message, no program, the buttons disabled; the
// value mended: the program again.
void CncDialogTest::falscheWerte()
{
    QFETCH(int, modus);
    QFETCH(int, bearbeitung);
    QFETCH(QString, feld);
    QFETCH(QString, falsch);
    QFETCH(QString, richtig);
    QFETCH(QString, meldung);
    TestUmgebung env;
    listeZeigen(env, modus == 1 ? Vieleck : Lochkreis, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    // The machining is chosen before the field is looked at, because the check below needs the
    // field enabled for this machining.
    d->Bearbeitung->setCurrentIndex(bearbeitung);
    // The starting point must be valid, so that the message and the empty program further down can
    // only come from the typed value.
    QVERIFY(d->Meldung->text().isEmpty());
    QVERIFY(!d->Text->toPlainText().isEmpty());
    auto* f = d->findChild<TNumEdit*>(feld);
    QVERIFY(f && f->isEnabled());

    eintippen(f, falsch);
    // Makes sure the field took the wrong text as typed; a filtered or reformatted entry would
    // test another value.
    QCOMPARE(f->text(), falsch);
    // Checked while the focus is still in the field: the message comes with the typing and does
    // not wait for the field to be left.
    QCOMPARE(d->Meldung->text(), meldung);
    QVERIFY(d->Text->toPlainText().isEmpty());
    QVERIFY(!d->Speichern->isEnabled());
    QVERIFY(!d->Zwischenablage->isEnabled());
    // Tab on to the next field: the message stays while the value is wrong.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(d->Meldung->text(), meldung);

    eintippen(f, richtig);
    QVERIFY2(d->Meldung->text().isEmpty(), qPrintable(d->Meldung->text()));
    QVERIFY(!d->Text->toPlainText().isEmpty());
    QVERIFY(d->Speichern->isEnabled() && d->Zwischenablage->isEnabled());
    // Wrong values are reported inside the dialog only, never through a message box.
    QVERIFY(env.meldungen().empty());
}

// The preview is repainted with every change: another machining, another picture.
void CncDialogTest::vorschauFolgtDenFeldern()
{
    TestUmgebung env;
    listeZeigen(env, Vieleck, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    // Lets pending layout and paint events finish, so that a later difference between pictures
    // comes from the changed value and not from a window still settling.
    QApplication::processEvents();
    const QImage bohren = d->Vorschau->bild();
    d->Bearbeitung->setCurrentIndex(5);
    const QImage aussen = d->Vorschau->bild();
    QVERIFY(aussen != bohren);
    eintippen(d->Durchmesser, QStringLiteral("20"));
    // A wider tool runs further away from the contour, so the picture has to change although the
    // machining is the same.
    QVERIFY(d->Vorschau->bild() != aussen);
    // The space belongs to the search text: without it, the G21 in the program's first line would
    // match.
    QVERIFY(d->Text->toPlainText().contains(QStringLiteral("G2 ")));
    d->Radiuskorrektur->setChecked(true);
    QVERIFY(d->Text->toPlainText().contains(QStringLiteral("G41 D1 G1")));
    // GRBL has no compensation: the box is disabled and the path computed.
    d->Steuerung->setCurrentIndex(2);
    // The box was checked just before, so the G41 missing from the text below shows that the
    // chosen control overrides it.
    QVERIFY(!d->Radiuskorrektur->isEnabled());
    QVERIFY(!d->Text->toPlainText().contains(QStringLiteral("G41")));
}

void CncDialogTest::speichernUndZwischenablage()
{
    TestUmgebung env;
    listeZeigen(env, Lochkreis, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    d->Steuerung->setCurrentIndex(1);
    QStringList vorschlaege;
    const QString pfad = ordner_.filePath(QStringLiteral("lochkreis.nc"));
    // Takes the place of the file dialog: it receives the suggested name and returns the chosen
    // path. Both captured variables must live until the click has been handled.
    SetzeCncDateiwahl([&](const QString& v) {
        vorschlaege << v;
        return pfad;
    });
    QTest::mouseClick(d->Speichern, Qt::LeftButton);
    // Comparing the whole list also proves that the user is asked only once.
    QCOMPARE(vorschlaege, QStringList{QStringLiteral("Lochkreis.nc")});
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The file is opened without text mode and compared as a whole, so a different line ending or
    // an added byte makes this fail.
    QCOMPARE(QString::fromLatin1(datei.readAll()), d->Text->toPlainText());
    // The frame of the Fanuc / Haas program; with the default control the text starts directly
    // with the G17 line.
    QVERIFY(d->Text->toPlainText().startsWith(QStringLiteral("%\nO1000\n")));

    // Emptied first, so that text left over from before cannot pass for the copied program.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(d->Zwischenablage, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), d->Text->toPlainText());
    QVERIFY(env.meldungen().empty());
}

// A file that cannot be written: the message names it and the reason; the program stays.
void CncDialogTest::nichtSchreibbar()
{
    TestUmgebung env;
    listeZeigen(env, Vieleck, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    const QString text = d->Text->toPlainText();
    // The folder "fehlt" does not exist, so the file cannot be created there. The check further
    // down also proves that saving does not create the folder.
    const QString pfad = ordner_.filePath(QStringLiteral("fehlt/vieleck.ngc"));
    SetzeCncDateiwahl([&](const QString&) { return pfad; });
    // Only the message from the failed save may be counted below.
    Meldungen::leeren();
    QTest::mouseClick(d->Speichern, Qt::LeftButton);
    QCOMPARE(int(env.meldungen().size()), 1);
    const Meldung& m = env.meldungen().front();
    QCOMPARE(m.caption, QStringLiteral("Fehlermeldung"));
    // Compared only up to the path, because the reason that follows comes from the system and its
    // wording can differ.
    QVERIFY2(m.text.startsWith(
                 QStringLiteral("ACHTUNG!\n\rDas CNC-Programm konnte nicht gespeichert werden.\n\r") + pfad),
             qPrintable(m.text));
    QVERIFY(!QFile::exists(pfad));
    QCOMPARE(d->Text->toPlainText(), text);
    QVERIFY(d->Speichern->isEnabled());
}

// Closed and opened again: the values stand as they were, and in the user's cnc.ini.
void CncDialogTest::werteBleiben()
{
    TestUmgebung env;
    listeZeigen(env, Vieleck, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    d->Steuerung->setCurrentIndex(2);
    d->Bearbeitung->setCurrentIndex(2);
    eintippen(d->Tiefe, QStringLiteral("-7,5"));
    QCOMPARE(d->Tiefe->text(), QStringLiteral("-7,5"));
    eintippen(d->Zustellung, QStringLiteral("1,25"));
    // The comma typed by the user is a decimal separator, so "-7,5" must arrive as the number
    // -7.5.
    QCOMPARE(d->Parameter().tiefe, -7.5);
    QVERIFY(d->Meldung->text().isEmpty());
    d->Nullpunkt->setCurrentIndex(3);
    QTest::mouseClick(d->Schliessen, Qt::LeftButton);
    // Closing only hides the dialog here, since d still owns it; the reset afterwards destroys it,
    // so the next one has to take its values from what was remembered.
    QVERIFY(!d->isVisible());
    d.reset();

    d = oeffnen(env);
    QVERIFY(d);
    QCOMPARE(d->Steuerung->currentText(), QStringLiteral("GRBL"));
    QCOMPARE(d->Bearbeitung->currentText(), QStringLiteral("Tieflochbohren (G83)"));
    // The value comes back as a number and is shown with three decimals, so the typed -7,5 reads
    // -7,500 and 1,25 reads 1,250.
    QCOMPARE(d->Tiefe->text(), QStringLiteral("-7,500"));
    QCOMPARE(d->Zustellung->text(), QStringLiteral("1,250"));
    QCOMPARE(d->Nullpunkt->currentText(), QStringLiteral("G57"));
    d.reset();

    // Needs XDG_CONFIG_HOME to be set in the test's environment; otherwise the path would start at
    // the root folder and the file would not be found.
    const QString ini = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mensura/cnc.ini");
    QVERIFY2(QFile::exists(ini), qPrintable(ini));
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("CNC-Programm/Tiefe")).toDouble(), -7.5);
    QCOMPARE(s.value(QStringLiteral("CNC-Programm/Steuerung")).toInt(), 2);
    // Stored as the number of the G word, not as the index 3 selected above, whereas the control
    // is stored by its index.
    QCOMPARE(s.value(QStringLiteral("CNC-Programm/Nullpunkt")).toInt(), 57);
}

void CncDialogTest::hilfeMitF1()
{
    TestUmgebung env;
    listeZeigen(env, Lochkreis, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    // F1 is pressed in a field, not on the dialog itself, to show that the key leads from a
    // control to the dialog's help page.
    QTest::mouseClick(d->Tiefe, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(HilfeFenster()->source().toString(), QStringLiteral("qrc:/help/cnc-programm.html"));
    QCOMPARE(HilfeFenster()->documentTitle(), QStringLiteral("CNC-Programm"));
    // The help window does not belong to d, so it is closed here and does not stay open for the
    // tests that follow.
    HilfeFenster()->window()->close();
}

// A picture to look at (MENSURA_BILDER=<folder>): the inside contour of a hexagon.
void CncDialogTest::bild()
{
    const QString ordner = BilderOrdner();
    // Without the folder the test counts as skipped, so an ordinary run writes no pictures.
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    TestUmgebung env;
    listeZeigen(env, Vieleck, QStringLiteral("100"));
    auto d = oeffnen(env);
    QVERIFY(d);
    // Index 5 is the outer contour; the tool of 12 mm and the infeed of 4 mm are set for this
    // picture.
    d->Bearbeitung->setCurrentIndex(5);
    eintippen(d->Durchmesser, QStringLiteral("12"));
    eintippen(d->Zustellung, QStringLiteral("4"));
    QVERIFY(BildSpeichern(*d, QDir(ordner), QStringLiteral("cnc-programm")));
    d->Bearbeitung->setCurrentIndex(2);
    QVERIFY(BildSpeichern(*d, QDir(ordner), QStringLiteral("cnc-programm-bohren")));
    // Depth 5 is not below R, as falscheWerte_data already shows with 2, so the third picture has
    // the error message and no program.
    eintippen(d->Tiefe, QStringLiteral("5"));
    QVERIFY(BildSpeichern(*d, QDir(ordner), QStringLiteral("cnc-programm-fehler")));
}

// Creates the QApplication that the widgets need and runs the private slots in the order of their
// declaration. The moc file is included below because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(CncDialogTest)
#include "cncdialog_test.moc"
