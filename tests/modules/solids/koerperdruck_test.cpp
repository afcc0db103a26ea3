// The six printed pages of the solids on an A4 page at 300 dpi: the print
// dialog's texts, the labelled boxes with the fields' texts, the option's
// extra rows with the captions the page shows, and the figure without red.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QStringList>
#include <cmath>

#include "modules/solids/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "support/ablauf.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

// Printer pixels per millimetre, about 11.81, so the 144 mm of a label lies near pixel 1701.
constexpr double Px = 300 / 25.4;

bool Nahe(int pixel, double mm)
{
    return std::abs(pixel - mm * Px) <= 2.0;
}

// A text of page 1 at (x, y) mm.
bool TextBei(const DruckAufzeichnung& d, const QString& text, int x, int y)
{
    // The whole text must be equal, not just a part of it, and the first two coordinates of the
    // step are its position. A text that is printed twice passes if one of the two stands at the
    // place.
    for (const Zeichenschritt* t : d.texte(1))
        if (QString::fromStdString(t->text) == text && Nahe(t->p[0], x) && Nahe(t->p[1], y))
            return true;
    return false;
}

} // namespace

// Qt Test runs the private slots as tests. seite() runs once for each row of seite_data(), which
// it finds by the name with _data appended; pdf() has no table and runs once.
class KoerperdruckTest : public QObject {
    Q_OBJECT

private slots:
    void seite_data();
    void seite();
    void pdf();
};

void KoerperdruckTest::seite_data()
{
    // The values of a row are streamed in the order of these columns and must have their types,
    // and seite() fetches them by these names. A new column therefore needs a value in each row.
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QStringList>("dialog"); // LabelDruck, the option's caption (empty: hidden), LabelDruck2
    // Rows "label|x|top|value": the label at (x, top), the value at the slot 5 mm into the box, 7 mm down.
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("fehlt"); // texts that are not on the page

    const QString prismaText =
        u"Wenn Sie das Prisma mit Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option einschalten."_s;
    // These five rows are shared by the two prism tests. Edges 3, 4 and 12 give the diagonal
    // root(9 + 16 + 144) = 13 and the volume 144.
    const QStringList prisma = {u"Länge a|144|25|3,000"_s, u"Länge b|144|40|4,000"_s,
                                u"Höhe h|145|55|12,000"_s, u"Diagonale D|141|70|13,000"_s,
                                u"Volumen|144|85|144,000"_s};
    // With the option on, the surface 2 * (12 + 36 + 48) = 192 joins the five rows at the lower
    // left.
    QTest::newRow("Prisma mit Oberfläche")
        << ModusPrisma << u"3 <Tab> 4 <Tab> 12 <Tab>"_s << true
        << QStringList{u"Prisma"_s, u"Mit Oberfläche ausdrucken"_s, prismaText}
        << (prisma + QStringList{u"Die Oberfläche beträgt :|43|95|192,000"_s}) << QStringList{};
    // Same input with the option off: neither the caption nor the value of the surface may be on
    // the page, while the dialog still offers the option.
    QTest::newRow("Prisma ohne Option")
        << ModusPrisma << u"3 <Tab> 4 <Tab> 12 <Tab>"_s << false
        << QStringList{u"Prisma"_s, u"Mit Oberfläche ausdrucken"_s, prismaText} << prisma
        << QStringList{u"Die Oberfläche beträgt :"_s, u"192,000"_s};
    // D = 2 and h = 5 give the mantle pi * 2 * 5 = 31.416, and the surface adds two bases of 3.142
    // to make 37.699.
    QTest::newRow("Zylinder")
        << ModusZylinder << u"2 <Tab> 5 <Tab>"_s << true
        << QStringList{u"Zylinder"_s, u"Oberfläche + Mantel"_s,
                       u"Wenn Sie den Zylinder mit Oberfläche und Mantel ausgedruckt haben "
                       u"möchten, so müssen Sie diese Option einschalten."_s}
        << QStringList{u"Durchmesser D|140|40|2,000"_s,        u"Höhe h|145|55|5,000"_s,
                       u"Grundfläche A|140|70|3,142"_s,        u"Volumen|144|85|15,708"_s,
                       u"Der Mantel beträgt :|43|95|31,416"_s, u"Die Oberfläche beträgt :|43|110|37,699"_s}
        << QStringList{};
    // The option is set although the dialog hides it for this solid (empty captions), and the page
    // must still have no extra rows.
    QTest::newRow("Hohlzylinder") << ModusHohlzylinder << u"10 <Tab> 6 <Tab> 10 <Tab>"_s << true
                                  << QStringList{u"Hohlzylinder"_s, QString(), QString()}
                                  << QStringList{u"Durchmesser D|139|40|10,000"_s,
                                                 u"Durchmesser d|139|55|6,000"_s, u"Höhe h|145|70|10,000"_s,
                                                 u"Volumen|144|85|502,655"_s}
                                  << QStringList{u"Der Mantel beträgt :"_s, u"Die Oberfläche beträgt :"_s};
    // The mantle is 6 * root(144 + 16) + 8 * root(144 + 9) = 174.849, two pairs of unequal
    // triangles.
    QTest::newRow("Pyramide")
        << ModusPyramide << u"6 <Tab> 8 <Tab> 12 <Tab>"_s << true
        << QStringList{u"Pyramide"_s, u"Mit Mantel ausdrucken"_s,
                       u"Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so "
                       u"müssen Sie diese Option einschalten."_s}
        << QStringList{u"Länge a|144|25|6,000"_s,
                       u"Länge b|144|40|8,000"_s,
                       u"Höhe h|145|55|12,000"_s,
                       u"Seitenkante s|141|70|13,000"_s,
                       u"Fläche A|143|85|48,000"_s,
                       u"Volumen|144|100|192,000"_s,
                       u"Der Mantel beträgt :|43|95|174,849"_s}
        << QStringList{};
    // The cone's second extra label stands 3 mm further left.
    QTest::newRow("Kegel")
        << ModusKegel << u"6 <Tab> 4 <Tab>"_s << true
        << QStringList{u"Kegel"_s, u"Oberfläche + Mantel"_s,
                       u"Wenn Sie den Kegel mit Oberfläche und Mantel ausgedruckt haben möchten, "
                       u"so müssen Sie diese Option einschalten."_s}
        << QStringList{u"Durchmesser D|140|25|6,000"_s,
                       u"Höhe h|145|40|4,000"_s,
                       u"Seitenkante s|141|55|5,000"_s,
                       u"Grundfläche A|140|70|28,274"_s,
                       u"Volumen|144|85|37,699"_s,
                       u"Der Mantel beträgt :|43|95|47,124"_s,
                       u"Die Oberfläche beträgt :|40|110|75,398"_s}
        << QStringList{};
    QTest::newRow("Kugel") << ModusKugel << u"2 <Tab>"_s << true
                           << QStringList{u"Kugel"_s, QString(), QString()}
                           << QStringList{u"Durchmesser D|140|40|2,000"_s, u"Oberfläche O|141|55|12,566"_s,
                                          u"Volumen|144|70|4,189"_s}
                           << QStringList{};
    // Empty fields print empty slots.
    QTest::newRow("Kugel leer") << ModusKugel << QString() << false
                                << QStringList{u"Kugel"_s, QString(), QString()}
                                << QStringList{u"Durchmesser D|140|40|"_s, u"Oberfläche O|141|55|"_s,
                                               u"Volumen|144|70|"_s}
                                << QStringList{};
}

void KoerperdruckTest::seite()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(bool, option);
    QFETCH(QStringList, dialog);
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, fehlt);

    // Each row gets its own environment. The solid is chosen first, because the keys played next
    // go into its fields.
    TestUmgebung env;
    env.auswaehlen(modus);
    Abspielen(env, ablauf);
    TForm2* f2 = TForm2::instanz();
    // FormShow() is called directly, and the dialog's texts are compared right after it, before
    // anything is printed.
    f2->Notebookform2->hide();
    f2->FormShow();
    QCOMPARE(f2->LabelDruck->text(), dialog[0]);
    // isVisibleTo() asks whether the box would show if the form did, so the check holds even when
    // the form itself is not on the screen.
    QCOMPARE(f2->CheckBoxDrucker1->isVisibleTo(f2), !dialog[1].isEmpty());
    if (!dialog[1].isEmpty())
        QCOMPARE(f2->CheckBoxDrucker1->text(), dialog[1]);
    QCOMPARE(f2->LabelDruck2->isVisibleTo(f2), !dialog[2].isEmpty());
    // The label's text may carry & as a shortcut marker; it is dropped before comparing.
    if (!dialog[2].isEmpty())
        QCOMPARE(f2->LabelDruck2->text().remove(QLatin1Char('&')), dialog[2]);

    // Set after FormShow(), so that the state given in the row is the one the printing sees.
    f2->CheckBoxDrucker1->setChecked(option);
    DruckAufzeichnung d;
    QVERIFY(f2->DruckenAuf(d));
    QCOMPARE(d.seitenAnzahl(), 1);
    for (const QString& z : zeilen) {
        // split() keeps empty parts, so a row ending in a bar still has its fourth part, an empty
        // value.
        const QStringList t = z.split(QLatin1Char('|'));
        const int x = t[1].toInt(), oben = t[2].toInt();
        QVERIFY2(TextBei(d, t[0], x, oben), qPrintable(z));
        // The label's x tells the column. "Volumen|144|85|144,000" has its box at 110, so the
        // value stands at (115, 92); "|43|95|" has it at 15, so the value stands at (20, 102).
        const int box = x < 100 ? 15 : 110; // the extra rows stand at the lower left
        if (!t[3].isEmpty()) {
            QVERIFY2(TextBei(d, t[3], box + 5, oben + 7), qPrintable(z));
        } else {
            // An empty field may be recorded as an empty text or not at all; only a visible text
            // in the slot fails.
            for (const Zeichenschritt* w : d.texte(1))
                QVERIFY2(!(Nahe(w->p[0], box + 5) && Nahe(w->p[1], oben + 7) && !w->text.empty()),
                         qPrintable(z));
        }
    }
    // Searched on the whole page without a position, so a text that has merely moved is found too.
    for (const QString& t : fehlt)
        QVERIFY2(!d.text(1, t.toStdString()), qPrintable(t));
    // The figure first, on paper and without red; then labels, values and boxes.
    const auto schritte = d.seite(1);
    QVERIFY(!schritte.empty());
    QVERIFY(schritte.front().art != Zeichenschritt::Art::TextOut);
    // The pen is checked at each step, whatever it draws. The fills belong to the figure on the
    // screen, where the background is painted first.
    for (const auto& s : schritte) {
        QVERIFY(s.art != Zeichenschritt::Art::FillRect);
        QVERIFY(s.art != Zeichenschritt::Art::FloodFill);
        QVERIFY(!(s.pen.farbe == clRed));
    }
}

void KoerperdruckTest::pdf()
{
    // With MENSURA_PDF_ORDNER=<folder> each solid's page goes into a PDF file, to be looked at.
    const QString ordner = qEnvironmentVariable("MENSURA_PDF_ORDNER");
    // Without the variable the test counts as skipped, not as failed, so normal runs write no
    // files.
    if (ordner.isEmpty())
        QSKIP("MENSURA_PDF_ORDNER not set");
    QDir().mkpath(ordner);
    // The key sequences are the ones of the filled rows in seite_data(), so the files can be
    // compared with the values expected there.
    const struct {
        int modus;
        const char* ablauf;
    } seiten[] = {{12, "3 <Tab> 4 <Tab> 12 <Tab>"},  {13, "2 <Tab> 5 <Tab>"},
                  {14, "10 <Tab> 6 <Tab> 10 <Tab>"}, {15, "6 <Tab> 8 <Tab> 12 <Tab>"},
                  {16, "6 <Tab> 4 <Tab>"},           {17, "2 <Tab>"}};
    for (const auto& s : seiten) {
        TestUmgebung env;
        env.auswaehlen(s.modus);
        Abspielen(env, QString::fromLatin1(s.ablauf));
        // Set before Drucken() and anew for each solid, else the pages would share one file name;
        // the first is koerper-12.pdf. arg() binds before the +, so a %1 in the folder's name is
        // left alone.
        qputenv("MENSURA_PRINT_PDF", (ordner + u"/koerper-%1.pdf"_s.arg(s.modus)).toLocal8Bit());
        TForm2::instanz()->CheckBoxDrucker1->setChecked(true);
        QVERIFY(TForm2::instanz()->Drucken());
    }
    // The variable belongs to the whole process, so it is taken back once the last page is
    // written.
    qunsetenv("MENSURA_PRINT_PDF");
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(KoerperdruckTest)
#include "koerperdruck_test.moc"
