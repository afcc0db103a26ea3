// Saving the lists of the polygon and the bolt circle as a user does: the
// items of "&Bearbeiten" and of the list's context menu, the proposed file
// name, the files against the list on screen, a cancelled dialog, and a file
// that cannot be written.
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dxfleser.h"
#include "export/listenspeichern.h"
#include "modules/development/modus.h"
#include "support/testumgebung.h"

namespace {
// What differs between the two pages, mainly the object names of their controls, so that one test
// body can run for both.
struct Seite {
    // The number that TestUmgebung::auswaehlen takes: 1 for the polygon, 2 for the bolt circle.
    int modus;
    const char* memo;
    const char* durchmesser;
    const char* textKnopf;
    const char* grafikKnopf;
    // The proposed file name without its ending; "Vieleck" is expected as "Vieleck.csv" and
    // "Vieleck.dxf".
    const char* name;
};
const Seite Vieleck{1, "Memo1", "Num_nDurchmesser", "Button_nText", "Button_nGrafik", "Vieleck"};
const Seite Lochkreis{2, "Memo_GL", "Num_GL_D", "Button_GL_Text", "Button_GL_Grafik", "Lochkreis"};

// Every number but 1 gives the bolt circle, so a data row for a further module needs a case here
// first.
const Seite& seiteFuer(int modus)
{
    return modus == 1 ? Vieleck : Lochkreis;
}

// D typed and Enter, then the list shown.
QPlainTextEdit* listeZeigen(TestUmgebung& env, const Seite& s, const QString& D)
{
    // The order counts: no field is clicked, so D goes to the field that is ready after the module
    // is chosen, and Return finishes the entry before the button shows the list.
    env.auswaehlen(s.modus);
    env.tippe(D);
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QString::fromLatin1(s.textKnopf)));
    return env.feld<QPlainTextEdit>(s.memo);
}

QStringList zeilen(const QPlainTextEdit* memo)
{
    // An empty memo gives one empty line, not an empty list, so the size alone does not show that
    // a list is there.
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// "N3 X-5,000 Y0,000" -> "-5,000", "0,000"
QStringList xy(const QString& zeile)
{
    // For "N12 X7,5 Y-3" the marks are at 3 and 8: X takes 8 - 3 - 2 = 3 characters from 5, "7,5",
    // and Y the rest from 10, "-3".
    const int x = zeile.indexOf(QLatin1String(" X"));
    const int y = zeile.indexOf(QLatin1String(" Y"));
    return {zeile.mid(x + 2, y - x - 2), zeile.mid(y + 2)};
}

double zahl(QString t)
{
    return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The items of "&Bearbeiten" as the menu shows them when it opens.
void bearbeitenOeffnen(TForm1& f)
{
    // Emitting aboutToShow runs what is connected to it without a menu on the screen. Tests call
    // this before they ask whether the items are enabled.
    QMenu* m = f.menuBar()->findChild<QMenu*>(QStringLiteral("Bearbeiten1"));
    // Inside a helper QVERIFY leaves only the helper: the test is marked as failed, but its body
    // goes on.
    QVERIFY(m);
    emit m->aboutToShow();
}
} // namespace

// The file dialog is replaced by a function that notes each proposal in vorschlaege_ and answers
// with antwort_. A test sets antwort_ before it triggers an item and then reads both the proposals
// and the file.
class ListenSpeichernTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The folder is shared by all of them, so
    // files of earlier rows are still there; proposals and answer start empty.
    void init()
    {
        QVERIFY(ordner_.isValid());
        vorschlaege_.clear();
        antwort_.clear();
        // Notes one text for each question, name and format together: "Vieleck.csv csv". This way
        // a single comparison checks the proposed name, the format and the number of questions.
        SetzeDateiwahl([this](Listenformat f, const QString& vorschlag) {
            vorschlaege_ << vorschlag +
                                (f == Listenformat::Csv ? QStringLiteral(" csv") : QStringLiteral(" dxf"));
            return antwort_;
        });
    }
    // The function set in init() holds a pointer to this object, so it is taken out again after
    // each test.
    void cleanup() { SetzeDateiwahl({}); }

    void nurMitDerListe_data();
    void nurMitDerListe();
    void csvWieDieListe_data();
    void csvWieDieListe();
    void dxfWieDieListe_data();
    void dxfWieDieListe();
    void kontextmenueDerListe();
    void abgebrochen();
    void nichtSchreibbar();
    void abwicklungAlsCsvUndDxf();

private:
    QTemporaryDir ordner_;
    QStringList vorschlaege_;
    // The path the dialog answers with; empty means that the user cancelled.
    QString antwort_;
};

void ListenSpeichernTest::nurMitDerListe_data()
{
    // The column name must be the name QFETCH uses in the test, and the type must match as well.
    QTest::addColumn<int>("modus");
    QTest::newRow("polygon") << 1;
    QTest::newRow("bolt circle") << 2;
}

// The items stand where "Alles Makieren" stands, and can be chosen while a list is shown.
void ListenSpeichernTest::nurMitDerListe()
{
    QFETCH(int, modus);
    const Seite& s = seiteFuer(modus);
    TestUmgebung env;
    TForm1& f = env.form();
    QCOMPARE(f.ListeCsv1->text(), QStringLiteral("Liste als CSV speichern\u2026"));
    QCOMPARE(f.ListeDxf1->text(), QStringLiteral("Liste als DXF speichern\u2026"));
    QVERIFY(!f.ListeCsv1->isVisible() && !f.ListeDxf1->isVisible());

    env.auswaehlen(modus);
    QVERIFY(!f.ListeCsv1->isVisible());
    // The text page without a result: shown, but there is nothing to save.
    env.klick(f.Knopf(QString::fromLatin1(s.textKnopf)));
    QVERIFY(f.ListeCsv1->isVisible() && f.ListeDxf1->isVisible());
    bearbeitenOeffnen(f);
    QVERIFY(!f.ListeCsv1->isEnabled() && !f.ListeDxf1->isEnabled());
    // A path that could be written: if the disabled item did save, the file would be found by the
    // check below.
    antwort_ = ordner_.filePath(QStringLiteral("leer.csv"));
    f.ListeCsv1->trigger();
    QVERIFY(vorschlaege_.isEmpty());
    QVERIFY(!QFile::exists(antwort_));

    // The same module on its drawing page: the items depend on the page shown, not only on the
    // module.
    env.klick(f.Knopf(QString::fromLatin1(s.grafikKnopf)));
    QVERIFY(!f.ListeCsv1->isVisible());
    // Unlike in listeZeigen() the field is clicked first, because page buttons were used since the
    // module was chosen.
    env.klick(env.feld(s.durchmesser));
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.klick(f.Knopf(QString::fromLatin1(s.textKnopf)));
    QVERIFY(f.ListeCsv1->isVisible());
    // Opened a second time, since the list has come into being after the items were last checked.
    bearbeitenOeffnen(f);
    QVERIFY(f.ListeCsv1->isEnabled() && f.ListeDxf1->isEnabled());

    // Another module: gone with "Alles Makieren".
    env.auswaehlen(modus == 1 ? 5 : 1);
    QVERIFY(!f.ListeCsv1->isVisible() && !f.ListeDxf1->isVisible());
}

void ListenSpeichernTest::csvWieDieListe_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("punkt");
    QTest::newRow("polygon, separator ','") << 1 << false;
    QTest::newRow("polygon, separator '.'") << 1 << true;
    QTest::newRow("bolt circle, separator ','") << 2 << false;
}

void ListenSpeichernTest::csvWieDieListe()
{
    QFETCH(int, modus);
    QFETCH(bool, punkt);
    const Seite& s = seiteFuer(modus);
    TestUmgebung env;
    // The separator is changed before the list is made, so memo and file are both expected with a
    // point.
    if (punkt)
        env.form().PunktAlsDeziClick();
    // The entry is typed with a comma in every row, also in the one where the point is chosen.
    QPlainTextEdit* memo = listeZeigen(env, s, QStringLiteral("123,4"));
    const QStringList liste = zeilen(memo);
    QCOMPARE(liste.size(), 7); // heading and six points

    antwort_ = ordner_.filePath(QStringLiteral("liste.csv"));
    env.form().ListeCsv1->trigger();
    // Compares the whole list, so a second question for a file name would fail too.
    QCOMPARE(vorschlaege_, QStringList{QString::fromLatin1(s.name) + QStringLiteral(".csv csv")});
    QFile datei(antwort_);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QVERIFY(inhalt.startsWith("\xEF\xBB\xBFN;X;Y\r\n"));
    QVERIFY(inhalt.endsWith("\r\n"));
    // Skips the three bytes of the byte order mark, which would otherwise stay in front of the
    // heading.
    const QStringList reihen = QString::fromUtf8(inhalt.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(reihen.size(), liste.size() + 1); // header, rows, and nothing after the last CR LF
    // Heading stands against heading at index 0, so row i of the file and line i of the memo are
    // the same point.
    for (int i = 1; i < liste.size(); ++i)
        QCOMPARE(reihen.at(i),
                 QString::number(i) + QLatin1Char(';') + xy(liste.at(i)).join(QLatin1Char(';')));
    QVERIFY(reihen.last().isEmpty());
    // Saving must not change the list on the screen; the copy was taken before.
    QCOMPARE(zeilen(memo), liste);
    QVERIFY(env.meldungen().empty());
}

void ListenSpeichernTest::dxfWieDieListe_data()
{
    QTest::addColumn<int>("modus");
    QTest::newRow("polygon: corners and a closed polyline") << 1;
    QTest::newRow("bolt circle: centres and the holes") << 2;
}

void ListenSpeichernTest::dxfWieDieListe()
{
    QFETCH(int, modus);
    const Seite& s = seiteFuer(modus);
    TestUmgebung env;
    QPlainTextEdit* memo = listeZeigen(env, s, QStringLiteral("80"));
    const QStringList liste = zeilen(memo);
    antwort_ = ordner_.filePath(QStringLiteral("liste.dxf"));
    env.form().ListeDxf1->trigger();
    QCOMPARE(vorschlaege_, QStringList{QString::fromLatin1(s.name) + QStringLiteral(".dxf dxf")});

    DxfGelesen d;
    // encodeName gives the path in the bytes the file system uses, as the reader takes a
    // std::string and not a QString.
    QVERIFY(d.lesen(QFile::encodeName(antwort_).toStdString()));
    QCOMPARE(int(d.punkte.size()), liste.size() - 1);
    for (int i = 1; i < liste.size(); ++i) {
        const QStringList w = xy(liste.at(i));
        // The memo's heading shifts the index by one: line i of the list is point i - 1 of the
        // drawing.
        QVERIFY(qAbs(d.punkte[i - 1].x - zahl(w.at(0))) < 1e-6);
        QVERIFY(qAbs(d.punkte[i - 1].y - zahl(w.at(1))) < 1e-6);
    }
    if (modus == 1) {
        QCOMPARE(int(d.zuege.size()), 1);
        // Bit 1 set: the polygon closes without its first corner being repeated, so six corners
        // are enough.
        QCOMPARE(d.zuege[0].flags & 1, 1);
        QCOMPARE(int(d.zuege[0].ecken.size()), 6);
        QVERIFY(d.kreise.empty());
    } else {
        QCOMPARE(int(d.kreise.size()), 6);
        QCOMPARE(d.kreise[0].r, 2.0); // D 80: holes of 4 as in the drawing (2 mm on 40 mm)
        QVERIFY(d.zuege.empty());
    }
}

// The development's points: the same rows in the table, an open polyline through them in the drawing.
void ListenSpeichernTest::abwicklungAlsCsvUndDxf()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    // Typed without a click in between: the Return after 100 has to lead on to the field for the
    // angle.
    env.tippe(QStringLiteral("45"));
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QStringLiteral("Button_Text_Abwik")));
    auto* memo = env.feld<QPlainTextEdit>("Memo_Abwik");
    const QStringList liste = zeilen(memo);
    QCOMPARE(liste.size(), 17); // heading and the 16 points of the division
    QCOMPARE(liste.first(), QStringLiteral("Eine Abwicklung mit einer 16 Teilung"));

    antwort_ = ordner_.filePath(QStringLiteral("abwicklung.csv"));
    env.form().ListeCsv1->trigger();
    QCOMPARE(vorschlaege_, QStringList{QStringLiteral("Abwicklung.csv csv")});
    QFile datei(antwort_);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList reihen = QString::fromUtf8(datei.readAll().mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(reihen.size(), liste.size() + 1);
    for (int i = 1; i < liste.size(); ++i)
        QCOMPARE(reihen.at(i),
                 QString::number(i) + QLatin1Char(';') + xy(liste.at(i)).join(QLatin1Char(';')));

    // Without this the proposal for the CSV file would still stand in front of the one for the
    // drawing.
    vorschlaege_.clear();
    antwort_ = ordner_.filePath(QStringLiteral("abwicklung.dxf"));
    env.form().ListeDxf1->trigger();
    QCOMPARE(vorschlaege_, QStringList{QStringLiteral("Abwicklung.dxf dxf")});
    DxfGelesen d;
    QVERIFY(d.lesen(QFile::encodeName(antwort_).toStdString()));
    QCOMPARE(int(d.punkte.size()), liste.size() - 1);
    for (int i = 1; i < liste.size(); ++i) {
        const QStringList w = xy(liste.at(i));
        QVERIFY(qAbs(d.punkte[i - 1].x - zahl(w.at(0))) < 1e-6);
        QVERIFY(qAbs(d.punkte[i - 1].y - zahl(w.at(1))) < 1e-6);
    }
    QCOMPARE(int(d.zuege.size()), 1);
    QCOMPARE(d.zuege[0].flags & 1, 0); // open: the cut line has two ends
    // One corner for each listed point; no further one is added to close the line.
    QCOMPARE(int(d.zuege[0].ecken.size()), 16);
    QVERIFY(d.kreise.empty());
    QVERIFY(env.meldungen().empty());
}

void ListenSpeichernTest::kontextmenueDerListe()
{
    TestUmgebung env;
    QPlainTextEdit* memo = listeZeigen(env, Vieleck, QStringLiteral("100"));
    QStringList eintraege;
    bool frei = false;
    // Set up before the menu opens, because the signal below does not return while the menu waits
    // for a choice. The timer then fires in the menu's own event loop, reads the items and closes
    // it. If no menu is found, the list stays empty and the checks fail.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                eintraege << a->text();
        // Read while the menu is open, which is the state the user would see.
        frei = env.form().ListeCsv1->isEnabled() && env.form().ListeDxf1->isEnabled();
        menu->close();
    });
    emit memo->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(eintraege.contains(QStringLiteral("Liste als CSV speichern\u2026")));
    QVERIFY(eintraege.contains(QStringLiteral("Liste als DXF speichern\u2026")));
    QVERIFY(eintraege.size() > 2); // the list's own items (copy, select all) stay
    QVERIFY(frei);
}

void ListenSpeichernTest::abgebrochen()
{
    TestUmgebung env;
    listeZeigen(env, Lochkreis, QStringLiteral("100"));
    antwort_.clear();
    env.form().ListeCsv1->trigger();
    env.form().ListeDxf1->trigger();
    // Each item asked once for a file name; with the empty answer nothing is written and
    // cancelling brings no message.
    QCOMPARE(vorschlaege_.size(), 2);
    QVERIFY(env.meldungen().empty());
}

void ListenSpeichernTest::nichtSchreibbar()
{
    TestUmgebung env;
    QPlainTextEdit* memo = listeZeigen(env, Vieleck, QStringLiteral("100"));
    const QStringList liste = zeilen(memo);
    const QString durchmesser = env.feld(Vieleck.durchmesser)->text();
    for (QAction* a : {env.form().ListeCsv1, env.form().ListeDxf1}) {
        // Clears the boxes of the previous pass, so that exactly one is counted for each item.
        Meldungen::leeren();
        antwort_ = ordner_.filePath(QStringLiteral("fehlt/liste.dat"));
        a->trigger();
        // Must hold before front() is used; a failing QCOMPARE leaves the test here.
        QCOMPARE(int(env.meldungen().size()), 1);
        const Meldung& m = env.meldungen().front();
        QCOMPARE(m.caption, QStringLiteral("Fehlermeldung"));
        // The message carries the chosen path and the same reason that the writers give when the
        // folder does not exist.
        QCOMPARE(m.text, QStringLiteral("ACHTUNG!\n\rDie Liste konnte nicht gespeichert werden.\n\r") +
                             antwort_ + QStringLiteral("\n\rDer Ordner ist nicht vorhanden."));
    }
    // Nothing on screen is lost.
    QCOMPARE(zeilen(memo), liste);
    QCOMPARE(env.feld(Vieleck.durchmesser)->text(), durchmesser);
    QVERIFY(env.form().ListeCsv1->isVisible());
}

// Provides the main function with the QApplication that widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ListenSpeichernTest)
#include "listenspeichern_test.moc"
