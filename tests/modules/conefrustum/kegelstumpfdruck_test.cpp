// The cone frustum on paper: the print dialog's texts and its template
// command, the page with its boxes, sketch and list, and the full-size
// template; the template's PDF measured on a picture of 600 dpi: the check bar
// 100 mm on every sheet, the outer arc's chord k across the taped sheets.
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "modules/conefrustum/kegelschablone.h"
#include "modules/conefrustum/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "support/pdfseiten.h"
#include "support/testumgebung.h"

namespace {

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// The first (or, with vonRechts, the last) dark column between x1Mm and x2Mm
// in the rows from y1Mm to y2Mm, in mm from the page's left edge; -1: none.
double ErsteDunkle(const QImage& b, double x1Mm, double x2Mm, double y1Mm, double y2Mm, bool vonRechts)
{
    const int a = AlsPixel(x1Mm), e = AlsPixel(x2Mm);
    for (int i = 0; i <= e - a; ++i) {
        const int x = vonRechts ? e - i : a + i;
        for (int y = AlsPixel(y1Mm); y <= AlsPixel(y2Mm); ++y)
            if (Dunkel(b, x, y))
                return AlsMm(x + 0.5);
    }
    return -1;
}

} // namespace

class KegelstumpfDruckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestUmgebung> env;
    TForm2* form2 = nullptr;

    void eingeben(const char* feld, const char* text)
    {
        TNumEdit* f = env->feld(feld);
        env->klick(f);
        f->selectAll();
        env->tippe(T(text));
        env->taste(Qt::Key_Return);
    }
    // The module with D, d, H and t typed, its list in the text view.
    void kegel(const char* D, const char* d, const char* H, const char* t, bool text = true)
    {
        env->auswaehlen(ModusKegelstumpf);
        eingeben("NumEdit_Kegel_D", D);
        eingeben("NumEdit_Kegel_dk", d);
        eingeben("NumEdit_Kegel_H", H);
        eingeben("NumEdit_Kegel_t", t);
        if (text)
            env->klick(env->form().Knopf(QStringLiteral("Button_Text_Kegel")));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestUmgebung>();
        form2 = env->form().findChild<TForm2*>();
        QVERIFY(form2);
    }
    void cleanup()
    {
        if (form2)
            form2->hide();
        env.reset();
    }

    void dialogTexte_data()
    {
        QTest::addColumn<QString>("D"); // empty: nothing typed
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<bool>("bereit");
        QTest::newRow("ohne Werte") << QString() << T("Für die Schablone zuerst D, d und H oder s eingeben.")
                                    << false;
        QTest::newRow("Beispiel")
            << T("400") << T("Schablone in Originalgröße auf 12 Blättern hochkant, 5 mm überlappend") << true;
        QTest::newRow("klein") << T("120")
                               << T("Schablone in Originalgröße auf 2 Blättern hochkant, 5 mm überlappend")
                               << true;
        // Beyond 100 sheets the page sends the user to the list.
        QTest::newRow("zu groß")
            << T("12000")
            << T("Die Schablone wäre zu groß: mehr als 100 Blätter. Bitte die Abwicklung "
                 "nach der Liste anreißen.")
            << false;
    }
    void dialogTexte()
    {
        QFETCH(QString, D);
        QFETCH(QString, hinweis);
        QFETCH(bool, bereit);
        if (D.isEmpty())
            env->auswaehlen(ModusKegelstumpf);
        else if (D == QLatin1String("400"))
            kegel("400", "200", "300", "2");
        else if (D == QLatin1String("120"))
            kegel("120", "60", "80", "1");
        else
            kegel("12000", "8000", "3000", "10");
        form2->show();
        QCOMPARE(form2->LabelDruck->text(), T("Kegelstumpf-Abwicklung"));
        QVERIFY(!form2->CheckBoxDrucker1->isVisibleTo(form2));
        QVERIFY(form2->ButtonZusatzDrucken->isVisibleTo(form2));
        QCOMPARE(form2->ButtonZusatzDrucken->text(), T("Abwicklung 1:1 (&Schablone)"));
        QCOMPARE(form2->ButtonZusatzDrucken->isEnabled(), bereit);
        QCOMPARE(form2->LabelZusatz->text(), hinweis);
    }

    // The page: the sketch with the kind of measure, every box with its label
    // and the value as the field shows it, the list after them.
    void seite()
    {
        kegel("400", "200", "300", "2");
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 1);
        const std::pair<const char*, const char*> zeilen[] = {
            {"Großer Ø D", "400,000"},     {"Kleiner Ø d", "200,000"},        {"Höhe H", "300,000"},
            {"Mantellinie s", "316,228"},  {"Blechdicke t", "2,000"},         {"Anzahl Teilungen", "12"},
            {"Radius außen R", "629,293"}, {"Radius innen", "313,065"},       {"Winkel Phi", "113,842"},
            {"Sehne k", "1054,593"},       {"Blechgröße Breite", "1054,593"}, {"Blechgröße Höhe", "458,424"},
            {"Blechfläche", "296050,730"},
        };
        for (const auto& [label, wert] : zeilen) {
            const Zeichenschritt* l = seiten.text(1, label);
            QVERIFY2(l, label);
            // The value in the same box, below its label.
            bool darunter = false;
            for (const Zeichenschritt* w : seiten.texte(1))
                darunter = darunter ||
                           (w->text == wert && w->p[1] > l->p[1] && w->p[1] < l->p[1] + 11 * 300 / 25.4 &&
                            std::abs(w->p[0] - l->p[0]) < 3 * 300 / 25.4);
            QVERIFY2(darunter, label);
        }
        QVERIFY(seiten.text(1, "D und d: Außenmaße"));
        QVERIFY(seiten.text(1, "Eine Kegelstumpfabwicklung mit einer 12 Teilung"));
        QVERIFY(seiten.text(1, "N12 L527,297 Q0,000"));
        // The list below the figure and the boxes: from 105 mm.
        QVERIFY(seiten.text(1, "Eine Kegelstumpfabwicklung mit einer 12 Teilung")->p[1] >=
                105 * 300 / 25.4 - 2);
    }

    // The template on the recording job: its sheets, named, with the values.
    void schabloneAufgezeichnet()
    {
        kegel("400", "200", "300", "2");
        DruckAufzeichnung seiten;
        QVERIFY(form2->ZusatzDruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 12);
        QVERIFY(seiten.text(1, "Blatt 1/1"));
        QVERIFY(seiten.text(12, "Blatt 2/6"));
        QVERIFY(seiten.text(1, "Kegelstumpf-Abwicklung 1:1   D 400,000   d 200,000   H 300,000   t 2,000   "
                               "Außenmaße   R 629,293   Phi 113,842°   (mm)"));
    }

    // The template of D 120, d 60, H 80, t 1 into a PDF, measured: two sheets
    // upright, on each a check bar of 100 mm; taped at their overlap marks, the
    // outer arc's ends (each marked by a cross of 2 mm arms) lie k apart.
    void schabloneGemessen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to measure the PDF");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("schablone.pdf"));
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        kegel("120", "60", "80", "1");
        form2->show();
        env->klick(form2->ButtonZusatzDrucken);
        QVERIFY(!form2->isVisible());
        QVERIFY(env->meldungen().empty());

        Kegelstumpf k;
        QVERIFY(KegelBerechnen(k, {120, 60, 80, {}, 1, Masse::Aussen}) == KegelZweig::AusH);
        const SchablonenPlan p = SchablonePlanen(KegelSchablone(k, 12), 2395 * 25.4 / 300, 3424 * 25.4 / 300);
        QCOMPARE(p.blaetter(), 2.0);
        QCOMPARE(p.reihen, 1.0);
        const double rand = 10 * 25.4 / 72; // the PDF printer's margin, 10 points
        const double halb = k.phi / 2 * M_PI / 180;
        const double endeY = k.R * std::cos(halb);
        // The rows of the arc's ends, a band of 1.6 mm: the arms of the end crosses.
        const double zeile = rand + SchabloneKopf + (p.oben(0) - endeY);
        const double fensterLinks = rand + SchabloneSeitenrand;
        const double anlegen = fensterLinks + p.fensterBreite - SchabloneUeberlappung;
        double ende[2] = {0, 0}; // template x of the left and the right end
        for (int n = 1; n <= 2; ++n) {
            const QImage b = Seitenbild(datei, n);
            QVERIFY2(!b.isNull(), "pdftoppm");
            QVERIFY2(std::abs(Pruefbalken(b) - 100) <= 0.2, qPrintable(QString::number(Pruefbalken(b))));
            const double x =
                n == 1 ? ErsteDunkle(b, fensterLinks + 0.5, anlegen - 1, zeile - 0.8, zeile + 0.8, false)
                       : ErsteDunkle(b, fensterLinks + 1, fensterLinks + p.fensterBreite - 0.5, zeile - 0.8,
                                     zeile + 0.8, true);
            QVERIFY(x > 0);
            // Back to the template: the window's left edge shows links(column).
            ende[n - 1] = p.links(n - 1) + (x - fensterLinks) + (n == 1 ? Marke() : -Marke());
        }
        const double sehne = std::hypot(ende[1] - ende[0], 0.0);
        QVERIFY2(std::abs(sehne - k.sehne) <= 0.3,
                 qPrintable(QString::number(sehne, 'f', 3) + QStringLiteral(" / ") +
                            QString::number(k.sehne, 'f', 3)));
    }

private:
    // Half a station's cross on the template, mm.
    static double Marke() { return 2; }
};

QTEST_MAIN(KegelstumpfDruckTest)
#include "kegelstumpfdruck_test.moc"
