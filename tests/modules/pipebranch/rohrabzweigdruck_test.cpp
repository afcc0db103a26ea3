// The pipe branch on paper: the print dialog's texts and its command for the
// templates, the page with the values, the sketch and the list, both
// templates as recorded, and the templates' PDF measured on a picture of 600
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
#include "support/testumgebung.h"
#include "ui/tnumedit.h"

namespace {

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

class UmgebungsVariable {
public:
    UmgebungsVariable(const char* name, const QByteArray& wert) : name_(name) { qputenv(name_, wert); }
    ~UmgebungsVariable() { qunsetenv(name_); }

private:
    const char* name_;
};

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int Dpi = 600;

double AlsMm(double pixel)
{
    return pixel * 25.4 / Dpi;
}

int AlsPixel(double mm)
{
    return static_cast<int>(std::lround(mm * Dpi / 25.4));
}

QImage Seitenbild(const QString& pdf, int n)
{
    QTemporaryDir ordner;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
             QString::number(n), QStringLiteral("-l"), QString::number(n), QStringLiteral("-singlefile"), pdf,
             ordner.filePath(QStringLiteral("seite"))});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    QImageReader::setAllocationLimit(512);
    return QImage(ordner.filePath(QStringLiteral("seite.pgm")));
}

bool Dunkel(const QImage& b, int x, int y)
{
    return qGray(b.pixel(x, y)) < 160;
}

// The check bar: the longest dark run of any row in the lowest 30 mm, in mm.
double Pruefbalken(const QImage& b)
{
    int laengste = 0;
    for (int y = b.height() - AlsPixel(30); y < b.height(); ++y) {
        int lauf = 0;
        for (int x = 0; x < b.width(); ++x) {
            lauf = Dunkel(b, x, y) ? lauf + 1 : 0;
            laengste = std::max(laengste, lauf);
        }
    }
    return AlsMm(laengste);
}

// The centre (mm from the page's left edge) of a vertical line near xMm, seen
// between the heights y1Mm and y2Mm: the mean of the columns dark on at least
// half as many rows as the darkest one.
double Senkrechte(const QImage& b, double xMm, double y1Mm, double y2Mm)
{
    const int x1 = AlsPixel(xMm - 1.5), x2 = AlsPixel(xMm + 1.5);
    std::vector<int> dunkel(static_cast<std::size_t>(x2 - x1 + 1), 0);
    for (int y = AlsPixel(y1Mm); y <= AlsPixel(y2Mm); ++y)
        for (int x = x1; x <= x2; ++x)
            dunkel[static_cast<std::size_t>(x - x1)] += Dunkel(b, x, y);
    const int meiste = *std::max_element(dunkel.begin(), dunkel.end());
    if (meiste == 0)
        return -1;
    double summe = 0;
    int anzahl = 0;
    for (int i = 0; i < static_cast<int>(dunkel.size()); ++i)
        if (2 * dunkel[static_cast<std::size_t>(i)] >= meiste) {
            summe += x1 + i + 0.5;
            ++anzahl;
        }
    return AlsMm(summe / anzahl);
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

    void dialogTexte_data()
    {
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<bool>("bereit");
        QTest::newRow("ohne Werte")
            << QStringList{}
            << T("Für die Schablonen zuerst Hauptrohr Außen-Ø D und Abzweig Außen-Ø d eingeben.") << false;
        QTest::newRow("T-Stück") << QStringList{T("100"), T("50")}
                                 << T("Abzweig auf 1 Blatt, Loch auf 1 Blatt hochkant, 5 mm überlappend")
                                 << true;
        QTest::newRow("Rohr 88,9") << QStringList{T("200"), T("88,9"), T("3,2"), T("60"), T("20")}
                                   << T("Abzweig auf 2 Blättern, Loch auf 1 Blatt hochkant, 5 mm überlappend")
                                   << true;
        // 628 mm round, the hole 259 mm round: across, three sheets and two instead of four and four.
        QTest::newRow("groß") << QStringList{T("300"), T("200")}
                              << T("Abzweig auf 3 Blättern, Loch auf 2 Blättern quer, 5 mm überlappend")
                              << true;
    }
    void dialogTexte()
    {
        QFETCH(QStringList, werte);
        QFETCH(QString, hinweis);
        QFETCH(bool, bereit);
        if (werte.isEmpty())
            env->auswaehlen(ModusRohrabzweig);
        else
            rohrabzweig(werte);
        form2->show();
        QCOMPARE(form2->LabelDruck->text(), QStringLiteral("Rohrabzweig"));
        QVERIFY(form2->ButtonZusatzDrucken->isVisibleTo(form2));
        QCOMPARE(form2->ButtonZusatzDrucken->text(), QStringLiteral("&Schablonen 1:1"));
        QCOMPARE(form2->ButtonZusatzDrucken->isEnabled(), bereit);
        QCOMPARE(form2->LabelZusatz->text(), hinweis);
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

    // Both templates in one job: the branch's sheets, then the hole's, each named
    // and headed with the values.
    void schablonenAufgezeichnet()
    {
        rohrabzweig({T("200"), T("88,9"), T("3,2"), T("60"), T("20")});
        DruckAufzeichnung seiten;
        QVERIFY(form2->ZusatzDruckenAuf(seiten));
        QCOMPARE(seiten.seitenAnzahl(), 3);
        const std::string werte = "D 200,000   d 88,900   t 3,200   Beta 60,000°   e 20,000   (mm)";
        QVERIFY(seiten.text(1, "Blatt 1/1"));
        QVERIFY(seiten.text(1, "Rohrabzweig, Abzweig 1:1   " + werte));
        QVERIFY(seiten.text(2, "Blatt 1/2"));
        QVERIFY(seiten.text(3, "Blatt 1/1"));
        QVERIFY(seiten.text(3, "Rohrabzweig, Loch 1:1   " + werte));
    }

    // The templates in a PDF file, measured.
    void schablonenGemessen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to measure the PDF");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("schablonen.pdf"));
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        rohrabzweig({T("200"), T("88,9"), T("3,2"), T("60"), T("20")});
        form2->show();
        env->klick(form2->ButtonZusatzDrucken);
        QVERIFY(!form2->isVisible());
        QVERIFY(env->meldungen().empty());
        QCOMPARE(Inhalt(datei).count("/MediaBox [0 0 595.000000 842.000000]"), 3);

        const AbzwMasse m{200, 88.9, 3.2, 60, 20};
        const BlattPlan p = BlaetterPlanen(AbzweigSchablone(m), Breite, Hoehe);
        QCOMPARE(p.spalten, 2);
        const double U = std::numbers::pi * 88.9;
        // Rows of the strip below the cut (Y -15 to -5 mm): only the end edges there.
        const double oben = Rand + BlattKopf + (p.oben(0) + 15 - 20),
                     unten = Rand + BlattKopf + (p.oben(0) + 5);
        const double schnitt = Rand + BlattSeitenrand;
        const double anlegen = schnitt + p.fensterBreite - BlattUeberlappung;
        const double fensterOben = Rand + BlattKopf + 20, fensterUnten = Rand + BlattKopf + 180;
        double laenge = 0;
        for (int n = 1; n <= 3; ++n) {
            const QImage b = Seitenbild(datei, n);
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
