// The pipe branch on paper: the print dialog's texts and its two commands for
// the templates, the page with the values, the sketch and the list, each
// template as its command records it, and the templates' PDF measured on a picture of 600
// dpi: every check bar 100 mm, the branch's template taped together pi d long.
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
#include <numbers>

#include "modules/pipebranch/abzweigschablonen.h"
#include "modules/pipebranch/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "support/pdfseiten.h"
#include "support/testumgebung.h"
#include "ui/tnumedit.h"

namespace {

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// The PDF printer's printable area (A4 at 300 dpi less 10 points a side) and its margin.
constexpr double Breite = 2395 * 25.4 / 300, Hoehe = 3424 * 25.4 / 300;
constexpr double Rand = 10 * 25.4 / 72;

} // namespace

class RohrabzweigDruckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestUmgebung> env;
    TForm2* form2 = nullptr;

    // The module with the values typed (D, d, t, Beta, e), its list in the text view.
    void rohrabzweig(const QStringList& werte, int n = 16, bool text = true)
    {
        env->auswaehlen(ModusRohrabzweig);
        env->feld("NumEdit_Abzw_Teilung")->setWert(n);
        const char* felder[] = {"NumEdit_Abzw_D", "NumEdit_Abzw_d", "NumEdit_Abzw_t", "NumEdit_Abzw_Beta",
                                "NumEdit_Abzw_e"};
        for (int i = 0; i < werte.size(); ++i) {
            TNumEdit* f = env->feld(felder[i]);
            env->klick(f);
            f->selectAll();
            env->tippe(werte[i]);
            env->taste(Qt::Key_Return);
        }
        if (text)
            env->klick(env->form().Knopf(QStringLiteral("Button_Text_Abzw")));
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

    // Two commands beside "Drucken", each with its own line: how many sheets, upright or across.
    void dialogTexte_data()
    {
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QString>("abzweig");
        QTest::addColumn<QString>("loch");
        QTest::addColumn<bool>("bereit");
        const QString fehlt =
            T("Für die Schablone zuerst Hauptrohr Außen-Ø D und Abzweig Außen-Ø d eingeben.");
        QTest::newRow("ohne Werte") << QStringList{} << fehlt << fehlt << false;
        QTest::newRow("T-Stück") << QStringList{T("100"), T("50")}
                                 << T("Abzweig auf 1 Blatt hochkant, 5 mm überlappend")
                                 << T("Loch auf 1 Blatt hochkant, 5 mm überlappend") << true;
        QTest::newRow("Rohr 88,9") << QStringList{T("200"), T("88,9"), T("3,2"), T("60"), T("20")}
                                   << T("Abzweig auf 2 Blättern hochkant, 5 mm überlappend")
                                   << T("Loch auf 1 Blatt hochkant, 5 mm überlappend") << true;
        // 628 mm round: three sheets across instead of four upright; the hole, 259 mm round
        // and 200 mm long, fits on two sheets either way and stays upright.
        QTest::newRow("groß") << QStringList{T("300"), T("200")}
                              << T("Abzweig auf 3 Blättern quer, 5 mm überlappend")
                              << T("Loch auf 2 Blättern hochkant, 5 mm überlappend") << true;
    }
    void dialogTexte()
    {
        QFETCH(QStringList, werte);
        QFETCH(QString, abzweig);
        QFETCH(QString, loch);
        QFETCH(bool, bereit);
        if (werte.isEmpty())
            env->auswaehlen(ModusRohrabzweig);
        else
            rohrabzweig(werte);
        form2->show();
        QCOMPARE(form2->LabelDruck->text(), QStringLiteral("Rohrabzweig"));
        QCOMPARE(form2->ZusatzKnoepfe.size(), 2);
        const QString knopf[] = {T("Abzweig 1:1 (&Schablone)"), T("&Loch 1:1 (Schablone)")};
        const QString hinweis[] = {abzweig, loch};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(form2->ZusatzKnoepfe[i]->isVisibleTo(form2));
            QCOMPARE(form2->ZusatzKnoepfe[i]->text(), knopf[i]);
            QCOMPARE(form2->ZusatzKnoepfe[i]->isEnabled(), bereit);
            QCOMPARE(form2->ZusatzLabels[i]->text(), hinweis[i]);
        }
    }

    // The page: the values in their boxes, the sketch, the list below.
    void seite()
    {
        rohrabzweig({T("100"), T("50")}, 9);
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        const Aufzeichnung& a = seiten.aufzeichnung;
        for (const char* t :
             {"Hauptrohr Außen-Ø D", "Abzweig Außen-Ø d", "Wandstärke t", "Winkel Beta", "Versatz e",
              "Anzahl Schnittpunkte", "Umfang Abzweig", "Schnitthöhe", "Lochlänge", "Lochbreite", "157,080",
              "6,699", "52,360", "Beta", "Eine Abzweigschablone mit einer 9 Teilung",
              "N9 W360,000 X157,080 Y6,699 S0,000 U-25,000"})
            QVERIFY2(a.text(t), t);
    }

    // Each command prints its own template and only that: its sheets named and
    // headed with the values.
    void schablonenAufgezeichnet_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<int>("blaetter");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("fremd"); // the other template's title, on no sheet
        QTest::newRow("Abzweig") << 0 << 2 << T("Rohrabzweig, Abzweig 1:1") << T("Loch 1:1");
        QTest::newRow("Loch") << 1 << 1 << T("Rohrabzweig, Loch 1:1") << T("Abzweig 1:1");
    }
    void schablonenAufgezeichnet()
    {
        QFETCH(int, befehl);
        QFETCH(int, blaetter);
        QFETCH(QString, titel);
        QFETCH(QString, fremd);
        rohrabzweig({T("200"), T("88,9"), T("3,2"), T("60"), T("20")});
        DruckAufzeichnung seiten;
        QVERIFY(form2->ZusatzDruckenAuf(seiten, befehl));
        QCOMPARE(seiten.seitenAnzahl(), blaetter);
        const std::string werte = "D 200,000   d 88,900   t 3,200   Beta 60,000°   e 20,000   (mm)";
        for (int n = 1; n <= blaetter; ++n) {
            QVERIFY(seiten.text(n, "Blatt 1/" + std::to_string(n)) != nullptr);
            QVERIFY(seiten.text(n, titel.toStdString() + "   " + werte) != nullptr);
            for (const Zeichenschritt* z : seiten.texte(n))
                QVERIFY2(!QString::fromStdString(z->text).contains(fremd), z->text.c_str());
        }
    }

    // The templates in a PDF file, measured.
    void schablonenGemessen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to measure the PDF");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("abzweig.pdf"));
        const QString lochDatei = ordner.filePath(QStringLiteral("loch.pdf"));
        rohrabzweig({T("200"), T("88,9"), T("3,2"), T("60"), T("20")});
        for (const QString& d : {datei, lochDatei}) {
            UmgebungsVariable umleitung("MENSURA_PRINT_PDF", d.toLocal8Bit());
            form2->show();
            env->klick(form2->ZusatzKnoepfe[d == datei ? 0 : 1]);
            QVERIFY(!form2->isVisible());
        }
        QVERIFY(env->meldungen().empty());
        QCOMPARE(Inhalt(datei).count("/MediaBox [0 0 595.000000 842.000000]"), 2);
        QCOMPARE(Inhalt(lochDatei).count("/MediaBox [0 0 595.000000 842.000000]"), 1);

        const AbzwMasse m{200, 88.9, 3.2, 60, 20};
        const SchablonenPlan p = SchablonePlanen(AbzweigSchablone(m), Breite, Hoehe);
        QCOMPARE(p.spalten, 2);
        const double U = std::numbers::pi * 88.9;
        // Rows of the strip below the cut (Y -15 to -5 mm): only the end edges there.
        const double oben = Rand + SchabloneKopf + (p.oben(0) + 15 - 20),
                     unten = Rand + SchabloneKopf + (p.oben(0) + 5);
        const double schnitt = Rand + SchabloneSeitenrand;
        const double anlegen = schnitt + p.fensterBreite - SchabloneUeberlappung;
        const double fensterOben = Rand + SchabloneKopf + 20, fensterUnten = Rand + SchabloneKopf + 180;
        double laenge = 0;
        for (int n = 1; n <= 3; ++n) {
            const QImage b = n == 3 ? Seitenbild(lochDatei, 1) : Seitenbild(datei, n);
            QVERIFY2(!b.isNull(), "pdftoppm");
            QVERIFY2(std::abs(Pruefbalken(b) - 100) <= 0.2, qPrintable(QString::number(Pruefbalken(b))));
            if (n == 3)
                break; // the hole's sheet
            const double links = n == 1 ? Senkrechte(b, schnitt + (0 - p.links(0)), oben, unten)
                                        : Senkrechte(b, schnitt, fensterOben, fensterUnten);
            const double rechts = n == 2 ? Senkrechte(b, schnitt + (U - p.links(1)), oben, unten)
                                         : Senkrechte(b, anlegen, fensterOben, fensterUnten);
            QVERIFY(links > 0 && rechts > 0);
            laenge += rechts - links;
        }
        QVERIFY2(std::abs(laenge - U) <= 0.3, qPrintable(QString::number(laenge, 'f', 3)));
    }
};

QTEST_MAIN(RohrabzweigDruckTest)
#include "rohrabzweigdruck_test.moc"
