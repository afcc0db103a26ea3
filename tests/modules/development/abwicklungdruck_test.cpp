// The development on paper: the print dialog's texts and its second command,
// the page of AbwicklungDrucken with its boxes, schematic curve and the
// list printed always, a 400-point list over four pages, and the full-size
// template; the PDF files of the page and of the template measured on a
// picture of 600 dpi: the check bar is 100 mm, the curve across the taped
// sheets pi D long.
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <numbers>

#include "modules/development/abwicklungsschablone.h"
#include "modules/development/modus.h"
#include "modules/polygon/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "support/pdfseiten.h"
#include "support/testumgebung.h"

namespace {

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

bool etwa300dpi(int pixel, double mm)
{
    return std::abs(pixel - mm * 300.0 / 25.4) <= 2.0;
}

} // namespace

class AbwicklungDruckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestUmgebung> env;
    TForm2* form2 = nullptr;

    // The module with D and alpha typed, n points, its list in the text view.
    void abwicklung(const char* D, const char* alpha, int n = 16, bool text = true)
    {
        env->auswaehlen(ModusAbwicklung);
        TNumEdit* teilung = env->feld("NumEdit_Abwik_Teilung");
        teilung->setWert(n);
        env->feld("NumEdit_Abwik_D")->setFocus();
        env->tippe(T(D));
        env->taste(Qt::Key_Return);
        env->tippe(T(alpha));
        env->taste(Qt::Key_Return);
        if (text)
            env->klick(env->form().Knopf(QStringLiteral("Button_Text_Abwik")));
    }
    // The dialog shown as the print dialog.
    void dialog()
    {
        form2->show();
        QVERIFY(form2->isVisible());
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
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("erklaerung"); // LabelDruck2; empty: hidden
        QTest::addColumn<QString>("hinweis");    // the template's line
        QTest::addColumn<bool>("bereit");

        const QString nurText = T("Sie können nur den Text der Abwicklung ausdrucken.");
        QTest::newRow("ohne Werte") << QString() << QString() << false << QString()
                                    << T("Für die Schablone zuerst Durchmesser und Winkel Alpha eingeben.")
                                    << false;
        QTest::newRow("ohne Liste")
            << T("200") << T("45") << false << QString()
            << T("Schablone in Originalgröße auf 4 Blättern hochkant, 5 mm überlappend") << true;
        QTest::newRow("mit Liste")
            << T("200") << T("45") << true << nurText
            << T("Schablone in Originalgröße auf 4 Blättern hochkant, 5 mm überlappend") << true;
        QTest::newRow("quer") << T("300") << T("20") << true << nurText
                              << T("Schablone in Originalgröße auf 4 Blättern quer, 5 mm überlappend")
                              << true;
        QTest::newRow("klein") << T("50") << T("30") << true << nurText
                               << T("Schablone in Originalgröße auf 1 Blatt hochkant, 5 mm überlappend")
                               << true;
        QTest::newRow("zu groß") << T("1000") << T("89") << true << nurText
                                 << T("Die Schablone wäre zu groß: mehr als 100 Blätter.") << false;
    }
    void dialogTexte()
    {
        QFETCH(QString, D);
        QFETCH(QString, alpha);
        QFETCH(bool, text);
        QFETCH(QString, erklaerung);
        QFETCH(QString, hinweis);
        QFETCH(bool, bereit);
        QTemporaryDir ordner;
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF",
                                    ordner.filePath(QStringLiteral("x.pdf")).toLocal8Bit());
        if (D.isEmpty())
            env->auswaehlen(ModusAbwicklung);
        else
            abwicklung(D.toUtf8().constData(), alpha.toUtf8().constData(), 16, text);
        // A check mark left from another module changes nothing here.
        form2->CheckBoxDrucker1->setChecked(true);
        dialog();
        QCOMPARE(form2->LabelDruck->text(), QStringLiteral("Abwicklung"));
        QVERIFY(!form2->CheckBoxDrucker1->isVisibleTo(form2));
        QCOMPARE(form2->LabelDruck2->isVisibleTo(form2), !erklaerung.isEmpty());
        if (!erklaerung.isEmpty())
            QCOMPARE(form2->LabelDruck2->text(), erklaerung);
        QVERIFY(form2->ButtonZusatzDrucken->isVisibleTo(form2));
        QCOMPARE(form2->ButtonZusatzDrucken->text(), QStringLiteral("Abwicklung 1:1 (&Schablone)"));
        QCOMPARE(form2->ButtonZusatzDrucken->isEnabled(), bereit);
        QCOMPARE(form2->LabelZusatz->text(), hinweis);
        QCOMPARE(form2->focusWidget(), form2->ButtonbeginDrucken);
    }

    // The other modules have no second command.
    void zusatzNurHier()
    {
        env->auswaehlen(ModusVieleck);
        dialog();
        QVERIFY(!form2->ButtonZusatzDrucken->isVisibleTo(form2));
        QVERIFY(!form2->LabelZusatz->isVisibleTo(form2));
        QVERIFY(!form2->ZusatzDrucken());
    }

    void seite_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("labelBei");
        QTest::addColumn<QRect>("kasten"); // from (x1, y1) to (x2, y2), in mm
        QTest::addColumn<QString>("wert");

        QTest::newRow("D") << T("Duchmesser D") << QPoint(139, 25) << QRect(QPoint(110, 25), QPoint(190, 37))
                           << T("100,000");
        QTest::newRow("Alpha") << T("Winkel Alpha") << QPoint(140, 40)
                               << QRect(QPoint(110, 40), QPoint(190, 52)) << T("45,000");
        QTest::newRow("Umfang") << T("Umfang der Abwicklung") << QPoint(133, 55)
                                << QRect(QPoint(110, 55), QPoint(190, 67)) << T("314,159");
        QTest::newRow("Höhe") << T("Höhe der Abwicklung") << QPoint(135, 70)
                              << QRect(QPoint(110, 70), QPoint(190, 82)) << T("100,000");
        QTest::newRow("Teilung") << T("Anzahl Schnittpunkte") << QPoint(136, 85)
                                 << QRect(QPoint(110, 85), QPoint(190, 97)) << T("16");
    }
    void seite()
    {
        QFETCH(QString, label);
        QFETCH(QPoint, labelBei);
        QFETCH(QRect, kasten);
        QFETCH(QString, wert);
        abwicklung("100", "45");
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        const Aufzeichnung& a = seiten.aufzeichnung;
        const Zeichenschritt* l = a.text(label.toStdString());
        QVERIFY(l);
        QVERIFY(etwa300dpi(l->p[0], labelBei.x()) && etwa300dpi(l->p[1], labelBei.y()));
        QCOMPARE(l->font.name, std::string("MS Serif"));
        // The value 5 mm right of the box's left edge and 7 mm below its top.
        const Zeichenschritt* w = nullptr;
        for (const auto& s : a.schritte)
            if (s.art == Zeichenschritt::Art::TextOut && s.text == wert.toStdString() &&
                etwa300dpi(s.p[1], kasten.top() + 7))
                w = &s;
        QVERIFY(w);
        QVERIFY(etwa300dpi(w->p[0], kasten.left() + 5));
        QCOMPARE(w->font.name, std::string("Arial"));
        // The box, pen width 5.
        bool gezeichnet = false;
        for (std::size_t i = 0; i + 2 < a.schritte.size(); ++i) {
            const auto& m = a.schritte[i];
            const auto& e = a.schritte[i + 1];
            gezeichnet =
                gezeichnet || (m.art == Zeichenschritt::Art::MoveTo && etwa300dpi(m.p[0], kasten.left()) &&
                               etwa300dpi(m.p[1], kasten.top()) && e.pen.breite == 5 &&
                               etwa300dpi(e.p[0], kasten.right()) && etwa300dpi(e.p[1], kasten.top()));
        }
        QVERIFY(gezeichnet);
    }

    // The schematic curve comes first, for 45 degrees whatever the fields hold,
    // then the boxes, then the list: always, with or without the check mark.
    void listeImmer()
    {
        abwicklung("100", "60", 9);
        for (bool option : {false, true}) {
            form2->CheckBoxDrucker1->setChecked(option);
            DruckAufzeichnung seiten;
            QVERIFY(form2->DruckenAuf(seiten));
            const Aufzeichnung& a = seiten.aufzeichnung;
            QVERIFY(!a.schritte.empty());
            QCOMPARE(a.schritte.front().art, Zeichenschritt::Art::MoveTo);
            QCOMPARE(a.schritte.front().pen.farbe, clRed);
            QCOMPARE(a.schritte[1].p[1], static_cast<int>(60 * 300 / 25.4)); // base line at 60 mm
            int tiefste = 10000;
            for (const auto& s : a.schritte)
                if (s.art == Zeichenschritt::Art::LineTo && s.pen.farbe == clRed)
                    tiefste = std::min(tiefste, s.p[1]);
            QVERIFY(etwa300dpi(tiefste, 60 - 25.46)); // 25.46 tan 45 high, not tan 60
            const Zeichenschritt* kopf = a.text("Eine Abwicklung mit einer 9 Teilung");
            QVERIFY(kopf);
            QVERIFY(etwa300dpi(kopf->p[0], 10) && etwa300dpi(kopf->p[1], 105));
            QVERIFY(a.text("N9 X314,159 Y86,603"));
        }
    }

    // The text view never opened: the boxes and the curve, no list.
    void ohneListe()
    {
        abwicklung("100", "45", 16, false);
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 1);
        QVERIFY(seiten.aufzeichnung.text("Duchmesser D"));
        for (const auto* t : seiten.texte(1))
            QVERIFY2(t->text.rfind("N1 ", 0) != 0 && t->text.rfind("Eine", 0) != 0, t->text.c_str());
    }

    // 400 points and the heading: page 1 below the boxes, then pages headed "Seite 2" and on.
    void vierhundertPunkte()
    {
        abwicklung("200", "45", 400);
        QCOMPARE(
            env->form().findChild<QPlainTextEdit*>(QStringLiteral("Memo_Abwik"))->document()->blockCount(),
            401);
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 4);
        for (int n = 2; n <= 4; ++n) {
            const Zeichenschritt* kopf = seiten.text(n, "Seite " + std::to_string(n));
            QVERIFY(kopf);
            QCOMPARE(kopf->p[0], 2395 / 3);
            QCOMPARE(kopf->p[1], 0);
        }
        QVERIFY(seiten.text(1, "Eine Abwicklung mit einer 400 Teilung"));
        QVERIFY(seiten.text(4, "N400 X628,319 Y100,000"));
    }

    // The template on the recording: one page a sheet, each named.
    void schabloneAufgezeichnet()
    {
        abwicklung("200", "45");
        DruckAufzeichnung seiten;
        QVERIFY(form2->ZusatzDruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 4);
        for (int n = 1; n <= 4; ++n)
            QVERIFY(seiten.text(n, "Blatt 1/" + std::to_string(n)));
        QVERIFY(seiten.text(1, "Zylinderabwicklung 1:1   D 200,000   Alpha 45,000°   Umfang 628,319   Höhe "
                               "200,000   (mm)"));
        // One job opened before the sheets and closed after them.
        QCOMPARE(seiten.begonnen, 1);
        QCOMPARE(seiten.beendet, 1);
    }

    // The template of D = 200 into a PDF file, measured: four A4 sheets upright,
    // on each a check bar of 100 mm; taped at their overlap marks, the left and
    // the right end edge lie pi D apart.
    void schabloneGemessen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to measure the PDF");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("schablone.pdf"));
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        abwicklung("200", "45");
        dialog();
        env->klick(form2->ButtonZusatzDrucken);
        QVERIFY(!form2->isVisible());
        QVERIFY(env->meldungen().empty());
        const QByteArray pdf = Inhalt(datei);
        QCOMPARE(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), 4);

        const Vollschablone s = AbwicklungsSchablone(200, 45);
        const SchablonenPlan p = SchablonePlanen(s, 2395 * 25.4 / 300, 3424 * 25.4 / 300);
        const double rand = 10 * 25.4 / 72; // the PDF printer's margin, 10 points
        // Rows of the window showing template heights 10 to 80 mm: only the end edges there.
        const double oben = rand + SchabloneKopf + (p.oben(0) - 80),
                     unten = rand + SchabloneKopf + (p.oben(0) - 10);
        const double anlegen = rand + SchabloneSeitenrand + p.fensterBreite - SchabloneUeberlappung;
        const double schnitt = rand + SchabloneSeitenrand;
        const double fensterOben = rand + SchabloneKopf + 20, fensterUnten = rand + SchabloneKopf + 180;
        double laenge = 0;
        for (int n = 1; n <= 4; ++n) {
            const QImage b = Seitenbild(datei, n);
            QVERIFY2(!b.isNull(), "pdftoppm");
            QVERIFY2(std::abs(Pruefbalken(b) - 100) <= 0.2, qPrintable(QString::number(Pruefbalken(b))));
            const double links = n == 1 ? Senkrechte(b, schnitt + (0 - p.links(0)), oben, unten)
                                        : Senkrechte(b, schnitt, fensterOben, fensterUnten);
            const double rechts = n == 4 ? Senkrechte(b, schnitt + (s.rechts - p.links(3)), oben, unten)
                                         : Senkrechte(b, anlegen, fensterOben, fensterUnten);
            QVERIFY(links > 0 && rechts > 0);
            laenge += rechts - links;
        }
        QVERIFY2(std::abs(laenge - 200 * std::numbers::pi) <= 0.2,
                 qPrintable(QString::number(laenge, 'f', 3)));
    }

    // Across when that needs fewer sheets; the next page prints upright again.
    void schabloneQuer()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("quer.pdf"));
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        abwicklung("300", "20");
        QVERIFY(form2->ZusatzDrucken());
        const QByteArray quer = Inhalt(datei);
        QCOMPARE(quer.count("/MediaBox [0 0 842.000000 595.000000]"), 4);
        QVERIFY(form2->Drucken());
        QCOMPARE(Inhalt(datei).count("/MediaBox [0 0 595.000000 842.000000]"), 1);
    }

    // The page in a PDF file, measured: the base line with its axis mark runs from
    // 10 mm (20 less the 10 mm mark) to 20 + 2 pi 12.73 = 99.98 mm, 60 mm from the top.
    void seiteGemessen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to measure the PDF");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("seite.pdf"));
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        abwicklung("100", "45");
        dialog();
        env->klick(form2->ButtonbeginDrucken);
        QVERIFY(!form2->isVisible());
        const QImage b = Seitenbild(datei, 1);
        QVERIFY(!b.isNull());
        const double rand = 10 * 25.4 / 72;
        const int zeile = AlsPixel(rand + 60) + 1; // the pen of 4 pixels at 300 dpi lies below the line's y
        const auto [l, r] = LaengsterLauf(b, zeile, AlsPixel(rand), AlsPixel(rand + 105));
        QVERIFY2(std::abs(AlsMm(l) - rand - 10) <= 0.2, qPrintable(QString::number(AlsMm(l) - rand)));
        QVERIFY2(std::abs(AlsMm(r + 1) - rand - 99.98) <= 0.2,
                 qPrintable(QString::number(AlsMm(r + 1) - rand)));
    }
};

QTEST_MAIN(AbwicklungDruckTest)
#include "abwicklungdruck_test.moc"
