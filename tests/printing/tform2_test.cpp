// The print dialog on the whole program: its texts per module, the check box
// across modules, printing the pages of the polygon and the circle, the PDF
// file of a print job, a failing printer, and the frame of the extra views.
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>

#include "modules/conefrustum/modus.h"
#include "modules/development/modus.h"
#include "modules/pipebranch/modus.h"
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/testumgebung.h"

namespace {

// 300 dots per inch and 25.4 mm per inch: 139 mm is 1641.7 pixels, so 1640 to 1643 pass and 1639
// or 1644 do not. The two pixels of play, about 0.17 mm, absorb rounding in the printing code.
bool etwa300dpi(int pixel, double mm)
{
    return std::abs(pixel - mm * 300.0 / 25.4) <= 2.0;
}

// The PDF file as Qt writes it: one "/Type /Page" dictionary per page, the
// document information's title in UTF-16 with its byte order mark.
QByteArray pdfInhalt(const QString& datei)
{
    // A file that cannot be opened gives an empty array, which pdfSeiten counts as 0 pages, so a
    // missing file shows up as a failed comparison in the test.
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts by plain text search, without parsing the PDF.
int pdfSeiten(const QByteArray& pdf)
{
    int n = 0;
    // The searched text is 11 characters long, so i + 11 is the character after it. An 's' there
    // means "/Type /Pages", the node of the page tree, which is no page. The size check comes
    // first because at() must not be called past the end.
    for (qsizetype i = pdf.indexOf("/Type /Page"); i >= 0; i = pdf.indexOf("/Type /Page", i + 1))
        n += i + 11 < pdf.size() && pdf.at(i + 11) != 's';
    return n;
}

// The bytes as they stand between the parentheses of a PDF string. Nothing is escaped, so it suits
// texts whose bytes contain no parenthesis or backslash.
QByteArray pdfText(const QString& text)
{
    // The byte order mark FE FF announces big-endian, hence the high byte first below: "M"
    // (U+004D) becomes 00 4D. The zero bytes are why the characters are appended singly and not
    // through a C string.
    QByteArray r("\xFE\xFF");
    for (QChar c : text) {
        r.append(static_cast<char>(c.unicode() >> 8));
        r.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return r;
}

// A caption without the "&" of its access key.
QString OhneTaste(QString text)
{
    // The text is taken by value, so the caller's caption keeps its "&".
    return text.remove(QLatin1Char('&'));
}

// A test module with n further commands "Befehl &1" ...: command i draws "Seite i"
// on each of its i pages.
constexpr int DreiBefehle = 98;
// Has to run before the module DreiBefehle is chosen, because it registers the module under that
// number.
void ModulMitBefehlen(TestUmgebung& env, int n)
{
    DruckPlan p;
    p.labelDruck = "Testmodul";
    for (int i = 1; i <= n; ++i) {
        ZusatzDruck z;
        z.knopf = "Befehl &" + std::to_string(i);
        // i is captured by value here and in the page function: both are called long after the
        // loop has ended.
        z.stand = [i](double, double) { return ZusatzStand{"Hinweis " + std::to_string(i), true}; };
        z.seiten = [i](DruckSeiten& seiten, const Papier&) {
            for (int k = 0; k < i; ++k) {
                // The job begins with a page already open, so a new one is asked for only from the
                // second pass on: command 3 calls neueSeite() twice and gets three pages. A
                // refusal ends the command with false.
                if (k > 0 && !seiten.neueSeite())
                    return false;
                seiten.canvas().TextOut(100, 100, "Seite " + std::to_string(i));
            }
            return true;
        };
        p.zusaetze.push_back(std::move(z));
    }
    // The plan goes into the registered module through the returned reference; p is moved from and
    // not used again.
    TestModulAnmelden(env.form(), DreiBefehle).druck = std::move(p);
}

} // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup() on a
// program of its own, so no test sees the module, the fields or the check box state another one
// left behind.
class TForm2Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestUmgebung> env;
    // Not owned: the dialog is a child of the main form in env and is gone once env is reset.
    // init() looks it up anew each time.
    TForm2* form2 = nullptr;

    // A polygon with D = 100 and n corners, its list shown in the text view.
    void vieleckMitListe(int ecken)
    {
        // The order matters: Return closes the typed values before the button asks for the list.
        // The dialog offers its text option only when that list is there, so tests of the option
        // start here.
        env->auswaehlen(ModusVieleck);
        auto* anzahl = env->feld("Num_nAnzahl");
        anzahl->setFocus();
        // Selected so that the typed number replaces what the field already holds instead of being
        // added to it; the helper is also called twice within one test.
        anzahl->selectAll();
        env->tippe(QString::number(ecken));
        env->feld("Num_nDurchmesser")->setFocus();
        env->tippe(QStringLiteral("100"));
        env->taste(Qt::Key_Return);
        env->klick(env->form().Knopf(QStringLiteral("Button_nText")));
    }
    // Lines of the named text view, or -1 if there is no such view. An empty document already
    // counts as one block, so -1 cannot be mistaken for an empty view.
    int memoZeilen(const char* name)
    {
        auto* m = env->form().findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        return m ? m->document()->blockCount() : -1;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestUmgebung>();
        form2 = env->form().findChild<TForm2*>();
        QVERIFY(form2);
        // Code that reaches the dialog through instanz() must get the very object the tests look
        // at.
        QCOMPARE(TForm2::instanz(), form2);
    }
    void cleanup()
    {
        // Several tests end with the dialog still open; it is hidden while the program around it
        // is still alive. The pointer is null if init() found no dialog.
        if (form2)
            form2->hide();
        env.reset();
    }

    // The tool-bar button and the menu item show this form modally, as the print dialog.
    void druckenOeffnetDenDialog()
    {
        // Shown beforehand, so that the check below proves that the button hides it. isHidden()
        // reads the widget's own flag and so works although the dialog itself is not on the
        // screen.
        form2->Notebookform2->show();
        env->klick(env->form().SpeedDrucker);
        // The list gains one entry per dialog shown: one after the button, two after the menu
        // item.
        QCOMPARE(Meldungen::gezeigteDialoge().size(), std::size_t(1));
        QCOMPARE(Meldungen::gezeigteDialoge().back(), QStringLiteral("Form2"));
        QVERIFY(form2->Notebookform2->isHidden());
        env->form().Drucken1->trigger();
        QCOMPARE(Meldungen::gezeigteDialoge().size(), std::size_t(2));
    }

    // For the polygon the option and the explanation go together: without a list the text says how
    // to get one and the check box is hidden, with a list the check box appears and the text
    // explains it.
    void texteProModul_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("ecken"); // > 0: a polygon with its list
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("optionSichtbar");
        QTest::addColumn<QString>("erklaerung"); // empty: hidden
        QTest::addColumn<bool>("druckKnopfFokus");

        // 50 is the state before a module is chosen; the test selects nothing for this row and
        // checks that Modus already has this value.
        QTest::newRow("Startbild") << 50 << 0 << QStringLiteral("Es liegt kein Objekt zum Drucken vor.")
                                   << false << QString() << false;
        QTest::newRow("Vieleck ohne Liste")
            << 1 << 0 << QStringLiteral("Regelmäßiges N-Eck") << false
            << QStringLiteral(
                   "Wenn Sie auch den Text zum N-Eck ausdrucken wollen, müßen Sie nach einer berechnung "
                   "Werte im Textfeld stehen haben ( Button &Text anzeigen ).")
            << true;
        QTest::newRow("Vieleck mit Liste")
            << 1 << 6 << QStringLiteral("Regelmäßiges N-Eck") << true
            << QStringLiteral(
                   "Wenn Sie zur Grafik auch den Text zum N-Eck ausdrucken wollen, müßen Sie diese "
                   "Option einschalten.")
            << true;
        QTest::newRow("Kreis") << 5 << 0 << QStringLiteral("Kreis") << false << QString() << true;
        QTest::newRow("Parallelogramm")
            << 8 << 0 << QStringLiteral("Parallelogramm") << false << QString() << true;
    }
    void texteProModul()
    {
        QFETCH(int, modus);
        QFETCH(int, ecken);
        QFETCH(QString, label);
        QFETCH(bool, optionSichtbar);
        QFETCH(QString, erklaerung);
        QFETCH(bool, druckKnopfFokus);

        // vieleckMitListe chooses the module itself. Six corners give seven lines in the view, one
        // more than there are corners.
        if (ecken > 0) {
            vieleckMitListe(ecken);
            QCOMPARE(memoZeilen("Memo1"), ecken + 1);
        } else if (modus != 50) {
            env->auswaehlen(modus);
        }
        QCOMPARE(env->form().Modus, modus);
        form2->show();
        QVERIFY(form2->isVisible());
        QCOMPARE(form2->windowTitle(), QStringLiteral("Drucken"));
        QCOMPARE(form2->LabelDruck->text(), label);
        // isVisibleTo asks whether the control would be seen with the dialog open, so the answer
        // depends on the control and its parents up to the dialog only.
        QCOMPARE(form2->CheckBoxDrucker1->isVisibleTo(form2), optionSichtbar);
        if (optionSichtbar)
            QCOMPARE(form2->CheckBoxDrucker1->text(), QStringLiteral("Mit Text Ausdrucken"));
        QCOMPARE(form2->LabelDruck2->isVisibleTo(form2), !erklaerung.isEmpty());
        if (!erklaerung.isEmpty()) {
            // The "&" of the text marks the access key: shown underlined, not as a character.
            QTextDocument gezeigt;
            // The label holds markup. Passing it through a text document leaves the characters the
            // user reads, which are compared with the expected text without its "&".
            gezeigt.setHtml(form2->LabelDruck2->text());
            QCOMPARE(gezeigt.toPlainText(), QString(erklaerung).remove(QLatin1Char('&')));
            if (erklaerung.contains(QStringLiteral("&Text")))
                QVERIFY(form2->LabelDruck2->text().contains(QStringLiteral("<u>T</u>ext")));
        }
        // Compares two truth values, so a row with false also fails if the button does have the
        // focus. focusWidget() is the dialog's own memory of its focus and does not need an active
        // window.
        QCOMPARE(form2->focusWidget() == form2->ButtonbeginDrucken, druckKnopfFokus);
        for (QWidget* b : {static_cast<QWidget*>(form2->ButtonbeginDrucken),
                           static_cast<QWidget*>(form2->ButtonDruckerwahl),
                           static_cast<QWidget*>(form2->ButtonDruck_Help)})
            QVERIFY(b->isVisibleTo(form2));
        QVERIFY(form2->Notebookform2->isHidden());
    }

    // The further print commands per module: one button each with its line, the
    // first above "Drucken" where it always stood, each next one below the one
    // before and the controls under them moved down, nothing overlapping; each
    // reachable by Tab after "Drucken" and by its own access key, with its name.
    void zusatzKnoepfeProModul_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("werte"); // typed, each closed with Return
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<int>("hoehe"); // of the dialog

        // The dialog stays 400 high for no command or one, and each further one adds a row of 40:
        // two give 440, three give 480.
        QTest::newRow("Kreis") << ModusKreis << QStringList{} << QStringList{} << 400;
        QTest::newRow("Abwicklung") << ModusAbwicklung
                                    << QStringList{QStringLiteral("200"), QStringLiteral("45")}
                                    << QStringList{QStringLiteral("Abwicklung 1:1 (&Schablone)")} << 400;
        QTest::newRow("Rohrabzweig") << ModusRohrabzweig
                                     << QStringList{QStringLiteral("100"), QStringLiteral("50")}
                                     << QStringList{QStringLiteral("Abzweig 1:1 (&Schablone)"),
                                                    QStringLiteral("&Loch 1:1 (Schablone)")}
                                     << 440;
        QTest::newRow("Kegelstumpf") << ModusKegelstumpf
                                     << QStringList{QStringLiteral("400"), QStringLiteral("200"),
                                                    QStringLiteral("300")}
                                     << QStringList{QStringLiteral("Abwicklung 1:1 (&Schablone)")} << 400;
        QTest::newRow("drei Befehle") << DreiBefehle << QStringList{}
                                      << QStringList{QStringLiteral("Befehl &1"), QStringLiteral("Befehl &2"),
                                                     QStringLiteral("Befehl &3")}
                                      << 480;
    }
    void zusatzKnoepfeProModul()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, werte);
        QFETCH(QStringList, knoepfe);
        QFETCH(int, hoehe);
        // Only this row needs a made-up module; it must be registered before it can be chosen
        // below.
        if (modus == DreiBefehle)
            ModulMitBefehlen(*env, 3);
        env->auswaehlen(modus);
        // No focus is set here: the values go in one after the other, so the row must list them in
        // the order in which choosing the module and pressing Return lead through the fields.
        for (const QString& w : werte) {
            env->tippe(w);
            env->taste(Qt::Key_Return);
        }
        form2->show();
        // The sizes and places in this test are the design values in pixels, so they hold for a
        // scaling of 1; festeGroesse multiplies by the scaling instead.
        QCOMPARE(form2->size(), QSize(500, hoehe));
        // The first entry of each list is the control from the design, present even when the
        // module has no command.
        QCOMPARE(form2->ZusatzKnoepfe.front(), form2->ButtonZusatzDrucken);
        QCOMPARE(form2->ZusatzLabels.front(), form2->LabelZusatz);
        QStringList gezeigt;
        // The list can hold buttons the current module does not use, so only the visible ones are
        // compared with the row.
        for (QPushButton* k : form2->ZusatzKnoepfe)
            if (k->isVisibleTo(form2))
                gezeigt << k->text();
        QCOMPARE(gezeigt, knoepfe);

        const int n = static_cast<int>(knoepfe.size());
        QList<QWidget*> sichtbar;
        // Direct children only: geometry() is relative to the parent, so rectangles of nested
        // widgets could not be compared with these.
        for (QWidget* w : form2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(form2))
                sichtbar << w;
        for (int i = 0; i < n; ++i) {
            QPushButton* k = form2->ZusatzKnoepfe[i];
            QLabel* l = form2->ZusatzLabels[i];
            // Rows are 40 apart and buttons 33 high, which leaves 7 pixels between them: the third
            // button starts at 146 + 80 = 226 and its last pixel row is 258.
            QCOMPARE(k->geometry(), QRect(272, 146 + 40 * i, 185, 33));
            QVERIFY(k->isEnabled());
            QCOMPARE(l->buddy(), k);
            QVERIFY(l->isVisibleTo(form2));
            QVERIFY(!l->text().isEmpty());
            // What a screen reader is told: a button, named by its caption without the access key
            // mark.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), OhneTaste(knoepfe[i]));
            // Its row overlaps no other control and stays inside the dialog.
            for (QWidget* eigen : {static_cast<QWidget*>(k), static_cast<QWidget*>(l)}) {
                QVERIFY(form2->rect().contains(eigen->geometry()));
                for (QWidget* w : sichtbar)
                    if (w != eigen)
                        QVERIFY2(!w->geometry().intersects(eigen->geometry()),
                                 qPrintable(eigen->objectName() + QStringLiteral(" / ") + w->objectName()));
            }
        }
        QVERIFY(form2->rect().contains(form2->ButtonABBRUCH->geometry()));
        // bottom() is the last row inside the rectangle, 178 for the first button, so "Drucken"
        // has to start below that. Without commands any place below the top edge will do.
        QVERIFY(form2->ButtonbeginDrucken->geometry().top() >
                (n > 0 ? form2->ZusatzKnoepfe[n - 1]->geometry().bottom() : 0));

        // Access keys: one per visible button, none twice.
        QSet<QString> tasten;
        for (QWidget* w : sichtbar)
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->text().contains(QLatin1Char('&'))) {
                // "Befehl &2" gives Alt+2. An empty result means that the "&" marks no key; one
                // already in the set would make the key ambiguous between two buttons.
                const QString taste = QKeySequence::mnemonic(b->text()).toString();
                QVERIFY2(!taste.isEmpty() && !tasten.contains(taste), qPrintable(b->text()));
                tasten.insert(taste);
            }
        // Tab: "Drucken", the commands in their order, "Drucker einrichten".
        QList<QWidget*> kette;
        QWidget* w = form2->ButtonbeginDrucken;
        // The focus chain is a ring, so the walk ends when it is back at "Drucken". It also passes
        // widgets Tab does not stop at; the condition keeps those that are visible, enabled and
        // accept Tab.
        do {
            if (w->isVisibleTo(form2) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                kette << w;
            w = w->nextInFocusChain();
        } while (w != form2->ButtonbeginDrucken && kette.size() < 50);
        QList<QWidget*> erwartet{form2->ButtonbeginDrucken};
        for (int i = 0; i < n; ++i)
            erwartet << form2->ZusatzKnoepfe[i];
        erwartet << form2->ButtonDruckerwahl;
        // Only the start of the chain is fixed; the controls after "Drucker einrichten" may follow
        // in any order.
        QCOMPARE(kette.mid(0, erwartet.size()), erwartet);

        // Back to the design size and places for a module without commands.
        form2->hide();
        // The circle has no commands. The dialog is closed and shown again around the change,
        // since it is on showing that it must match the module.
        env->auswaehlen(ModusKreis);
        form2->show();
        QCOMPARE(form2->size(), QSize(500, 400));
        QCOMPARE(form2->ButtonbeginDrucken->geometry(), QRect(312, 186, 145, 33));
        QCOMPARE(form2->ButtonABBRUCH->geometry(), QRect(200, 337, 89, 33));
        QCOMPARE(form2->LabelDruck2->geometry(), QRect(32, 192, 241, 121));
        // The buttons made for the previous module may stay in the list, but hidden.
        for (QPushButton* k : form2->ZusatzKnoepfe)
            QVERIFY(!k->isVisibleTo(form2));
    }

    // Each command prints its own pages and only those: on the recording, and
    // into the PDF file by its button and by its access key, closing the dialog.
    void zusatzBefehlDrucktSeine()
    {
        ModulMitBefehlen(*env, 3);
        env->auswaehlen(DreiBefehle);
        // The index counts from 0, the captions from 1: index 2 is "Befehl &3" and prints three
        // pages, each with the single text "Seite 3".
        for (int i = 0; i < 3; ++i) {
            DruckAufzeichnung seiten;
            QVERIFY(form2->ZusatzDruckenAuf(seiten, i));
            QCOMPARE(seiten.seitenAnzahl(), i + 1);
            for (int s = 1; s <= i + 1; ++s) {
                QCOMPARE(seiten.texte(s).size(), std::size_t(1));
                QCOMPARE(seiten.texte(s).front()->text, "Seite " + std::to_string(i + 1));
            }
        }
        // Index 3 is one past the last command and -1 lies before the first; both are refused with
        // false.
        DruckAufzeichnung keine;
        QVERIFY(!form2->ZusatzDruckenAuf(keine, 3));
        QVERIFY(!form2->ZusatzDrucken(-1));

        QTemporaryDir ordner;
        for (int i = 0; i < 3; ++i) {
            // A file for each command, so the page count below cannot come from the pass before.
            const QString datei = ordner.filePath(QStringLiteral("befehl%1.pdf").arg(i + 1));
            UmgebungsVariable umleitung("MENSURA_PRINT_PDF", QFile::encodeName(datei));
            form2->show();
            // Access keys reach only the active window, so the dialog is made active and the test
            // waits until it is.
            QApplication::setActiveWindow(form2);
            QVERIFY(QTest::qWaitForWindowActive(form2));
            QCOMPARE(form2->ZusatzLabels[i]->text(), QStringLiteral("Hinweis %1").arg(i + 1));
            if (i == 1)
                QTest::keyClick(form2, Qt::Key_2, Qt::AltModifier); // pressed as a click that is seen
            else
                env->klick(form2->ZusatzKnoepfe[i]);
            // The access key presses the button visibly and the click follows a moment later, so
            // the closing is waited for here and not checked at once.
            QTRY_VERIFY(!form2->isVisible());
            QCOMPARE(pdfSeiten(pdfInhalt(datei)), i + 1);
        }
        QVERIFY(env->meldungen().empty());
    }

    // One check box for all modules: its state survives closing the dialog and
    // changing the module, even where it is hidden.
    void optionBleibtUeberModulwechsel()
    {
        // The check box is offered only while a list exists, so the polygon is calculated first,
        // and once more after the change of module.
        vieleckMitListe(6);
        form2->show();
        QVERIFY(form2->CheckBoxDrucker1->isVisible());
        env->klick(form2->CheckBoxDrucker1);
        QVERIFY(form2->CheckBoxDrucker1->isChecked());
        env->klick(form2->ButtonABBRUCH);
        QVERIFY(!form2->isVisible());

        env->auswaehlen(ModusKreis);
        form2->show();
        QVERIFY(!form2->CheckBoxDrucker1->isVisible());
        // Hidden for the circle, yet still checked: hiding must not reset the choice.
        QVERIFY(form2->CheckBoxDrucker1->isChecked());
        form2->hide();

        vieleckMitListe(6);
        form2->show();
        QVERIFY(form2->CheckBoxDrucker1->isVisible());
        QVERIFY(form2->CheckBoxDrucker1->isChecked());
    }

    // A circle with D = 100 on three places: the values exactly as the fields show them.
    void kreisSeite()
    {
        env->auswaehlen(ModusKreis);
        DruckAufzeichnung leer;
        // Printing an empty circle succeeds; the page then has the labels without numbers.
        QVERIFY(form2->DruckenAuf(leer));
        // Nothing typed yet: the labels and boxes, no values.
        QVERIFY(leer.aufzeichnung.text("Duchmesser D"));
        // Values are told from labels by their font, Arial bold in 12 points. The condition fails
        // only for a text with all three marks.
        for (const auto& s : leer.aufzeichnung.von(Zeichenschritt::Art::TextOut))
            QVERIFY2(s.font.name != "Arial" || !s.font.fett || s.font.punkte != 12, s.text.c_str());

        env->feld("NumEdit_Kreis_D")->setFocus();
        env->tippe(QStringLiteral("100"));
        env->taste(Qt::Key_Return);
        // Read from the screen and then looked for on the page, so paper and screen are compared
        // character by character. The circumference is 100 times pi, 314.159 on three places.
        const QString umfang = env->feld("NumEdit_Kreis_Umfang")->text();
        const QString flaeche = env->feld("NumEdit_Kreis_Flaeche")->text();
        QCOMPARE(env->feld("NumEdit_Kreis_D")->text(), QStringLiteral("100,000"));
        QCOMPARE(umfang, QStringLiteral("314,159"));

        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 1);
        const auto* label = seiten.aufzeichnung.text("Duchmesser D");
        const auto* d = seiten.aufzeichnung.text("100,000");
        const auto* u = seiten.aufzeichnung.text(umfang.toStdString());
        const auto* a = seiten.aufzeichnung.text(flaeche.toStdString());
        QVERIFY(label && d && u && a);
        // In pixels the label stands near (1642, 354) and the value for D near (1358, 437), each
        // within two.
        QVERIFY(etwa300dpi(label->p[0], 139) && etwa300dpi(label->p[1], 30));
        QVERIFY(etwa300dpi(d->p[0], 115) && etwa300dpi(d->p[1], 37));
        QVERIFY(etwa300dpi(u->p[1], 52));
        QVERIFY(etwa300dpi(a->p[1], 67));
        QCOMPARE(d->font.name, std::string("Arial"));
        QVERIFY(d->font.fett);
    }

    // 600 corners: 601 lines over page 1's two columns and on, "Seite 2", "Seite 3", ...
    void vieleckListeUeberSeiten()
    {
        vieleckMitListe(600);
        QCOMPARE(memoZeilen("Memo1"), 601);
        form2->show();
        form2->CheckBoxDrucker1->setChecked(true);

        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 5);
        const auto* kopf = seiten.text(1, "Ein Regelmäßiges Vieleck mit 600 Ecken");
        QVERIFY(kopf);
        QVERIFY(etwa300dpi(kopf->p[0], 10) && etwa300dpi(kopf->p[1], 105));
        // The lines are sorted by where they start: 10 mm is pixel 118 and 105 mm is pixel 1240,
        // so none can count for both columns. Bold Arial is left out, as the figure's values use
        // it.
        int links = 0, rechts = 0;
        for (const auto* t : seiten.texte(1)) {
            if (t->font.name != "Arial" || t->font.fett)
                continue;
            links += etwa300dpi(t->p[0], 10);
            rechts += etwa300dpi(t->p[0], 105);
        }
        // A lower limit, not the exact number of lines, so small changes of the line height do not
        // break the test.
        QVERIFY(links > 35 && rechts > 35);
        for (int n = 2; n <= 5; ++n) {
            const auto* s = seiten.text(n, "Seite " + std::to_string(n));
            QVERIFY(s);
            // The page number stands at the very top of each following page.
            QCOMPARE(s->p[1], 0);
        }
        // The figure: the polygon in red, 3 pixels wide, 40 mm around (55 mm, 55 mm).
        int rot = 0;
        // A closed polygon needs one LineTo per edge, so 600 corners give 600. Colour and width
        // keep other lines of the page out of the count.
        for (const auto& s : seiten.seite(1))
            rot += s.art == Zeichenschritt::Art::LineTo && s.pen.farbe == clRed && s.pen.breite == 3;
        QCOMPARE(rot, 600);

        // Without the option: one page, no list.
        form2->CheckBoxDrucker1->setChecked(false);
        // A new recording, since the first one already holds five pages.
        DruckAufzeichnung ohne;
        QVERIFY(form2->DruckenAuf(ohne));
        QCOMPARE(ohne.seitenAnzahl(), 1);
        QVERIFY(!ohne.aufzeichnung.text("Ein Regelmäßiges Vieleck mit 600 Ecken"));
    }

    // "Drucken" with MENSURA_PRINT_PDF: the pages go into that file, the dialog closes.
    void druckInPdfDatei()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("vieleck.pdf"));
        // Set before the dialog prints: DruckZiel() must report this path, and the pages go there
        // instead of to a printer.
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        vieleckMitListe(600);
        form2->show();
        form2->CheckBoxDrucker1->setChecked(true);
        QCOMPARE(form2->DruckZiel(), datei);
        env->klick(form2->ButtonbeginDrucken);
        QVERIFY(!form2->isVisible());
        QVERIFY(env->meldungen().empty());
        QVERIFY(QFile::exists(datei));
        const QByteArray pdf = pdfInhalt(datei);
        QCOMPARE(pdfSeiten(pdf), 5);
        // One box per page. A4 is 210 by 297 mm, or 595.3 by 841.9 points at 72 to the inch, which
        // is written as 595 by 842.
        QCOMPARE(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), 5); // A4
        // The title is compared in its encoded form, because the file does not contain it as plain
        // text.
        QVERIFY(pdf.contains("/Title (" + pdfText(QStringLiteral("Mensura Pro4.0")) + ")"));
    }

    // A printer that cannot be opened: a message, the dialog stays, nothing lost on screen.
    void druckerFehlt()
    {
        // The folder does not exist, so the file cannot be created and opening the print job
        // fails.
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", "/kein/solcher/ordner/mensura.pdf");
        env->auswaehlen(ModusKreis);
        env->feld("NumEdit_Kreis_D")->setFocus();
        env->tippe(QStringLiteral("100"));
        env->taste(Qt::Key_Return);
        form2->show();
        env->klick(form2->ButtonbeginDrucken);
        QCOMPARE(env->meldungen().size(), std::size_t(1));
        QCOMPARE(env->meldungen()[0].caption, QStringLiteral("Fehlermeldung"));
        QVERIFY(env->meldungen()[0].text.startsWith(QStringLiteral("ACHTUNG!")));
        // The message names the target, so the user can see which file or printer failed.
        QVERIFY(env->meldungen()[0].text.contains(QStringLiteral("/kein/solcher/ordner/mensura.pdf")));
        QVERIFY(form2->isVisible());
        QCOMPARE(env->feld("NumEdit_Kreis_D")->text(), QStringLiteral("100,000"));
        QCOMPARE(env->feld("NumEdit_Kreis_Umfang")->text(), QStringLiteral("314,159"));
    }

    // Nothing to print: no job, no file, the dialog stays open.
    void nichtsZuDrucken()
    {
        // No module is chosen in this test. The redirection is set all the same, so that a job
        // started by mistake would leave a file behind as evidence.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("nichts.pdf"));
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        form2->show();
        QCOMPARE(form2->LabelDruck->text(), QStringLiteral("Es liegt kein Objekt zum Drucken vor."));
        env->klick(form2->ButtonbeginDrucken);
        QVERIFY(form2->isVisible());
        QVERIFY(!QFile::exists(datei));
        QVERIFY(env->meldungen().empty());
    }

    void hilfeZumDrucken()
    {
        form2->show();
        env->klick(form2->ButtonDruck_Help);
        // Checked before the next line uses it: the pointer is null if no help window was opened.
        QVERIFY(HilfeFenster());
        QVERIFY(HilfeFenster()->source().toString().contains(QStringLiteral("drucken.html")));
        QCOMPARE(HilfeKontext(form2), HilfeKontextDrucken);
    }

    // The form's other role: the page book visible, the print controls hidden,
    // the fields of the page with the rounding's places and empty.
    void extraAnsicht_data()
    {
        // The number given to RundenClick is the number of decimal places, as the three rows show:
        // 2, 8 and 10.
        QTest::addColumn<int>("runden");
        QTest::addColumn<int>("stellen");
        QTest::newRow("Runden 2") << 2 << 2;
        QTest::newRow("Runden 8") << 8 << 8;
        QTest::newRow("Runden 10") << 10 << 10;
    }
    void extraAnsicht()
    {
        QFETCH(int, runden);
        QFETCH(int, stellen);
        // The rounding is set before the field exists, so the places checked below must come from
        // the form and not from the field's own default.
        env->form().RundenClick(runden);
        QWidget* seite = form2->ExtraSeite(QStringLiteral("umkreis"));
        QVERIFY(seite);
        QVERIFY(form2->ExtraSeite(QStringLiteral("kreisabschnit")));
        // The page is the parent and deletes the field; the test must not.
        auto* feld = new TNumEdit(seite);
        feld->setObjectName(QStringLiteral("NumEditForm2_Umkreis"));
        form2->ExtraFeldAnmelden(feld);
        // A text is put in first so that the empty field further down proves it was cleared.
        feld->setText(QStringLiteral("12,5"));
        int gefuellt = 0;
        // The function refers to the local counter, so it may run only while this test does.
        form2->ExtraFuellen(QStringLiteral("umkreis"), [&] {
            ++gefuellt;
            form2->setWindowTitle(QStringLiteral("Umkreis"));
        });
        form2->ExtraSeiteSetzen(QStringLiteral("umkreis"));

        // Records the modal showing, as for the print dialog; the plain show() after it puts the
        // form on the screen so that isVisible() can be checked.
        form2->ExtraAnsichtZeigen();
        QCOMPARE(Meldungen::gezeigteDialoge().back(), QStringLiteral("Form2"));
        form2->show();
        QVERIFY(form2->Notebookform2->isVisible());
        QCOMPARE(form2->Notebookform2->pos(), QPoint(0, 0));
        QVERIFY(!form2->ButtonbeginDrucken->isVisible());
        QVERIFY(!form2->ButtonDruckerwahl->isVisible());
        QVERIFY(!form2->ButtonDruck_Help->isVisible());
        QVERIFY(form2->ButtonABBRUCH->isVisible());
        QVERIFY(!form2->CheckBoxDrucker1->isVisible());
        QCOMPARE(feld->Kommastellen(), stellen);
        QCOMPARE(feld->text(), QString());
        // Counted over both the modal showing and the plain one: the page is filled once, not
        // twice.
        QCOMPARE(gefuellt, 1);
        QCOMPARE(form2->windowTitle(), QStringLiteral("Umkreis"));
        form2->hide();

        // As the print dialog again: the page book is hidden first.
        form2->SpeedDruckerClick();
        // SpeedDruckerClick() has to come first, because it switches the form back to its printing
        // role; the title set by the filling function must then be gone as well.
        form2->show();
        QVERIFY(!form2->Notebookform2->isVisible());
        QVERIFY(form2->ButtonbeginDrucken->isVisible());
        QCOMPARE(form2->windowTitle(), QStringLiteral("Drucken"));
    }

    void festeGroesse()
    {
        form2->show();
        // The attempt to resize must have no effect. The size is the design size times the
        // scaling, cut to whole pixels: 625 by 500 at a scaling of 1.25.
        form2->resize(800, 600);
        QCOMPARE(form2->size(), QSize(static_cast<int>(500 * env->form().Skalierung),
                                      static_cast<int>(400 * env->form().Skalierung)));
        QCOMPARE(form2->ButtonABBRUCH->text(), QStringLiteral("&Abbruch"));
        QCOMPARE(form2->ButtonDruckerwahl->text(), QStringLiteral("Drucker &einrichten"));
    }
};

// The test slots are found through the meta-object. As the class is declared in this source file,
// its generated code has to be included after it, or the program does not link.
QTEST_MAIN(TForm2Test)
#include "tform2_test.moc"
