// The window on screens of 100 %, 125 % and 200 %: Qt scales the window, the program lays
// it out in Qt's logical pixels and never multiplies its positions once more, and the
// pictures (tool bar, figures) are painted with the screen's own pixels.
//
// Qt takes its scaling only when QApplication is made, so every row runs this program once
// more with the row's screen and scaling; that run measures the window, writes what it found
// into a folder and ends, and the row compares it with the 100 % run.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>
#include <optional>

#include "drawing/farben.h"
#include "drawing/paintbox.h"
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "modules/triangles/modus.h"
#include "printing/tform2.h"
#include "shell/symbole.h"
#include "support/testumgebung.h"

namespace {
const char* const MessOrdner = "MENSURA_MESSUNG";

// The tool-bar pictures by the number the program gives them.

QJsonArray alsJson(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}
QJsonArray alsJson(const QSize& s)
{
    return {s.width(), s.height()};
}
QRect rechteck(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}
QSize groesse(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return QSize(a.at(0).toInt(), a.at(1).toInt());
}

// The figures whose pictures the rows compare, each saved as "<name>.png".
void bildSichern(QJsonObject& m, const QString& ordner, const QString& name, TPaintBox* box)
{
    box->Zeichnen();
    box->bild().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    QJsonObject b;
    b[QStringLiteral("box")] = alsJson(box->size());
    b[QStringLiteral("bild")] = alsJson(box->bild().size());
    b[QStringLiteral("verhaeltnis")] = box->bild().devicePixelRatio();
    QJsonObject bilder = m[QStringLiteral("bilder")].toObject();
    bilder[name] = b;
    m[QStringLiteral("bilder")] = bilder;
}

// The run of one row: the window as Qt made it for the screen of that run.
int messen(int argc, char** argv, const QString& ordner)
{
    QApplication app(argc, argv);
    QJsonObject m;
    {
        TestUmgebung env;
        TForm1& f = env.form();
        m[QStringLiteral("verhaeltnis")] = f.devicePixelRatioF();
        m[QStringLiteral("dpi")] = f.screen()->logicalDotsPerInch();
        m[QStringLiteral("skalierung")] = f.Skalierung;
        m[QStringLiteral("maximiert")] = f.isMaximized();
        m[QStringLiteral("fenster")] = alsJson(f.size());
        m[QStringLiteral("client")] = alsJson(f.centralWidget()->geometry());
        m[QStringLiteral("werkzeugknopf")] = alsJson(f.SpeedButton(ModusVieleck)->geometry());
        m[QStringLiteral("module")] = int(f.ModulReihe().size());
        if (TForm2* f2 = TForm2::instanz())
            m[QStringLiteral("form2")] = alsJson(f2->size());

        // The tool-bar pictures as the buttons ask for them, each named by its place in
        // the build's strip: every module's button, then print and stop.
        QJsonObject symbole;
        std::vector<std::pair<QToolButton*, SymbolMaler>> leiste;
        for (int modus : f.ModulReihe())
            leiste.emplace_back(f.SpeedButton(modus), f.Beschreibung(modus)->bild);
        leiste.emplace_back(f.SpeedDrucker, &ZeichneSymbolDrucken);
        leiste.emplace_back(f.SpeedStop, &ZeichneSymbolStop);
        const std::vector<SymbolMaler>& reihe = WerkzeugSymbolReihe();
        for (const auto& [b, maler] : leiste) {
            const auto stelle = std::find(reihe.begin(), reihe.end(), maler) - reihe.begin();
            const QPixmap bild = b->icon().pixmap(b->iconSize(), f.devicePixelRatioF());
            bild.save(ordner + QStringLiteral("/symbol%1.png").arg(stelle));
            symbole[QString::number(stelle)] = bild.devicePixelRatio();
        }
        m[QStringLiteral("symbole")] = symbole;

        // The polygon: its run-time buttons and its figure.
        env.auswaehlen(ModusVieleck);
        QJsonObject knoepfe;
        for (const char* name : {"Button_nNeu", "Button_nGrafik", "Button_nText", "Button_nX_Y"})
            if (QPushButton* k = f.Knopf(QString::fromLatin1(name)))
                knoepfe[QString::fromLatin1(name)] = alsJson(k->geometry());
        m[QStringLiteral("knoepfe")] = knoepfe;
        m[QStringLiteral("seitenbuch")] = alsJson(f.NotebookHaupt->geometry());
        bildSichern(m, ordner, QStringLiteral("vieleck"), env.feld<TPaintBox>("PaintBox_nGrafik"));

        // The annulus with its area field entered: the ring is flood-filled.
        env.auswaehlen(ModusKreisring);
        env.klick(env.feld("NumEdit_Kreis_Flaeche"));
        bildSichern(m, ordner, QStringLiteral("kreisring"), env.feld<TPaintBox>("PaintBoxKreis"));

        // The triangle, and the solids with each of their fields entered (hatched faces).
        env.auswaehlen(ModusBeliebigesDreieck);
        bildSichern(m, ordner, QStringLiteral("dreieck"), env.feld<TPaintBox>("PaintBoxDreick"));
        for (int modus : {12, 13, 15, 16}) {
            env.auswaehlen(modus);
            for (int i = 1; i <= 6; ++i) {
                const QByteArray name = "NumEdit_Koerper" + QByteArray::number(i);
                TNumEdit* feld = env.feld(name.constData());
                if (!feld || !feld->isVisible() || !feld->isEnabled())
                    continue;
                env.klick(feld);
                bildSichern(m, ordner, QStringLiteral("koerper%1_%2").arg(modus).arg(i),
                            env.feld<TPaintBox>("PaintBoxkoerper"));
            }
        }
    }
    QFile datei(ordner + QStringLiteral("/messung.json"));
    if (!datei.open(QIODevice::WriteOnly))
        return 1;
    datei.write(QJsonDocument(m).toJson());
    return 0;
}

// One screen for Qt's offscreen platform.
struct Bildschirm {
    int breite = 2048, hoehe = 1536, dpi = 96;
};

struct Messung {
    QJsonObject werte;
    QString ordner;
    QImage bild(const QString& name) const
    {
        return QImage(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

// Runs this program on the screen with the scaling variables given.
std::optional<Messung> messung(const Bildschirm& s, const QStringList& variablen,
                               std::vector<std::unique_ptr<QTemporaryDir>>& ordner)
{
    ordner.push_back(std::make_unique<QTemporaryDir>());
    const QString pfad = ordner.back()->path();
    QFile konfig(pfad + QStringLiteral("/bildschirm.json"));
    if (!konfig.open(QIODevice::WriteOnly))
        return std::nullopt;
    const QJsonObject schirm{{QStringLiteral("name"), QStringLiteral("Test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), s.breite},
                             {QStringLiteral("height"), s.hoehe},
                             {QStringLiteral("logicalDpi"), s.dpi},
                             {QStringLiteral("logicalBaseDpi"), 96}};
    konfig.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{schirm}}}).toJson());
    konfig.close();

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        umgebung.remove(QString::fromLatin1(v));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen:configfile=") + konfig.fileName());
    umgebung.insert(QString::fromLatin1(MessOrdner), pfad);
    for (const QString& v : variablen)
        umgebung.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lauf.start(QCoreApplication::applicationFilePath(), {});
    if (!lauf.waitForFinished(120000) || lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0)
        return std::nullopt;
    QFile ergebnis(pfad + QStringLiteral("/messung.json"));
    if (!ergebnis.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Messung{QJsonDocument::fromJson(ergebnis.readAll()).object(), pfad};
}

// The colours of the figures: the edges of letters, drawn smooth, are of others.
bool figurFarbe(QRgb p)
{
    for (const Farbe& f :
         {clBlack, clRed, clGreen, clBlue, clOlive, clTeal, clGray, clSilver, clWhite, clPurple})
        if (p == qRgb(f.r, f.g, f.b))
            return true;
    return false;
}

// How far the picture at 200 % is the 100 % picture with each pixel made 2 x 2: the share
// of the 100 % pixels whose colour is missing from their block (and the device pixels next
// to it: Qt draws lines up to half a pixel off the block), and of the 200 % pixels whose
// colour is missing around their 100 % pixel. Only the figures' own colours count.
double abweichungVomDoppelten(const QImage& einfach, const QImage& doppelt)
{
    const QImage a = einfach.convertToFormat(QImage::Format_RGB32);
    const QImage b = doppelt.convertToFormat(QImage::Format_RGB32);
    auto inB = [&](int x, int y, QRgb farbe) {
        for (int v = std::max(0, 2 * y - 1); v <= std::min(b.height() - 1, 2 * y + 2); ++v)
            for (int u = std::max(0, 2 * x - 1); u <= std::min(b.width() - 1, 2 * x + 2); ++u)
                if (b.pixel(u, v) == farbe)
                    return true;
        return false;
    };
    auto inA = [&](int u, int v, QRgb farbe) {
        for (int y = std::max(0, v / 2 - 1); y <= std::min(a.height() - 1, v / 2 + 1); ++y)
            for (int x = std::max(0, u / 2 - 1); x <= std::min(a.width() - 1, u / 2 + 1); ++x)
                if (a.pixel(x, y) == farbe)
                    return true;
        return false;
    };
    long fehlt = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            fehlt += figurFarbe(a.pixel(x, y)) && !inB(x, y, a.pixel(x, y));
    long neu = 0;
    for (int v = 0; v < b.height(); ++v)
        for (int u = 0; u < b.width(); ++u)
            neu += figurFarbe(b.pixel(u, v)) && !inA(u, v, b.pixel(u, v));
    return std::max(double(fehlt) / (a.width() * a.height()), double(neu) / (b.width() * b.height()));
}

// The hatching (red on white) of a face at 200 %: its lines stand 8 pixels of the figure
// apart and are one of them wide, so the top-left pixel of each 2 x 2 block is the 100 %
// pixel. The share of the hatched pixels where it is not: a few where dotted lines cross
// the face, a fifth and more for lines at the wrong distance.
double abweichungDerSchraffur(const QImage& einfach, const QImage& doppelt)
{
    const QImage a = einfach.convertToFormat(QImage::Format_RGB32);
    const QImage b = doppelt.convertToFormat(QImage::Format_RGB32);
    const QRgb weiss = qRgb(255, 255, 255);
    long schraffiert = 0, anders = 0;
    for (int y = 0; y < a.height() && 2 * y < b.height(); ++y)
        for (int x = 0; x < a.width() && 2 * x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(2 * x, 2 * y);
            if (p != weiss && q != weiss)
                continue;
            ++schraffiert;
            anders += p != q;
        }
    return schraffiert ? double(anders) / schraffiert : 0;
}

// The share of the 2 x 2 blocks of a picture that are not of one colour: 0 for a picture
// enlarged from one of half the size, pixel by pixel.
double feineBloecke(const QImage& bild)
{
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    long fein = 0, alle = 0;
    for (int y = 0; y + 1 < b.height(); y += 2)
        for (int x = 0; x + 1 < b.width(); x += 2) {
            const QRgb p = b.pixel(x, y);
            fein += b.pixel(x + 1, y) != p || b.pixel(x, y + 1) != p || b.pixel(x + 1, y + 1) != p;
            ++alle;
        }
    return alle ? double(fein) / alle : 0;
}
} // namespace

class HochaufloesungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fensterUndKnoepfe_data();
    void fensterUndKnoepfe();
    void zeichnungenMitDemVerhaeltnis_data();
    void zeichnungenMitDemVerhaeltnis();
    void werkzeugbilderMitDemVerhaeltnis_data();
    void werkzeugbilderMitDemVerhaeltnis();

private:
    const Messung& lauf(const QString& zeile);

    struct Zeile {
        Bildschirm schirm;
        QStringList variablen;
    };
    std::map<QString, Zeile> zeilen_;
    std::map<QString, Messung> laeufe_;
    std::vector<std::unique_ptr<QTemporaryDir>> ordner_;
};

void HochaufloesungTest::initTestCase()
{
    // The screens of the rows: Qt scales by QT_SCALE_FACTOR or by a screen of more dots per
    // inch; or it is told to leave the scaling.
    zeilen_ = {
        {QStringLiteral("100 %"), {{}, {}}},
        {QStringLiteral("125 % (QT_SCALE_FACTOR)"), {{}, {QStringLiteral("QT_SCALE_FACTOR=1.25")}}},
        {QStringLiteral("200 % (QT_SCALE_FACTOR)"), {{}, {QStringLiteral("QT_SCALE_FACTOR=2")}}},
        {QStringLiteral("200 % (192 dpi)"), {{2048, 1536, 192}, {}}},
        {QStringLiteral("120 dpi, 800 Pixel breit"), {{800, 600, 120}, {}}},
        {QStringLiteral("192 dpi, Qt skaliert nicht"),
         {{2048, 1536, 192}, {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0")}}},
    };
}

const Messung& HochaufloesungTest::lauf(const QString& zeile)
{
    auto it = laeufe_.find(zeile);
    if (it == laeufe_.end()) {
        const Zeile& z = zeilen_.at(zeile);
        std::optional<Messung> m = messung(z.schirm, z.variablen, ordner_);
        it = laeufe_.emplace(zeile, m.value_or(Messung{})).first;
    }
    return it->second;
}

void HochaufloesungTest::fensterUndKnoepfe_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("verhaeltnis");
    QTest::addColumn<bool>("maximiert");
    QTest::addColumn<bool>("fensterWie100");
    QTest::newRow("100 %") << QStringLiteral("100 %") << 1.0 << false << true;
    QTest::newRow("125 % (QT_SCALE_FACTOR)")
        << QStringLiteral("125 % (QT_SCALE_FACTOR)") << 1.25 << false << true;
    QTest::newRow("200 % (QT_SCALE_FACTOR)")
        << QStringLiteral("200 % (QT_SCALE_FACTOR)") << 2.0 << false << true;
    QTest::newRow("200 % (192 dpi)") << QStringLiteral("200 % (192 dpi)") << 2.0 << false << true;
    // At 120 dpi on a screen 800 pixels wide the window is maximised.
    QTest::newRow("120 dpi, 800 Pixel breit")
        << QStringLiteral("120 dpi, 800 Pixel breit") << 1.25 << true << false;
    // Qt draws its fonts at 192 dpi, and the menu bar grows with them.
    QTest::newRow("192 dpi, Qt skaliert nicht")
        << QStringLiteral("192 dpi, Qt skaliert nicht") << 1.0 << false << false;
}

void HochaufloesungTest::fensterUndKnoepfe()
{
    QFETCH(QString, zeile);
    QFETCH(double, verhaeltnis);
    QFETCH(bool, maximiert);
    QFETCH(bool, fensterWie100);
    const QJsonObject m = lauf(zeile).werte;
    const QJsonObject normal = lauf(QStringLiteral("100 %")).werte;
    QVERIFY2(!m.isEmpty() && !normal.isEmpty(), "the measuring run failed");

    QCOMPARE(m[QStringLiteral("verhaeltnis")].toDouble(), verhaeltnis);
    // Qt scales the window: Skalierung does not scale it once more.
    QCOMPARE(m[QStringLiteral("skalierung")].toDouble(), 1.0);
    QCOMPARE(m[QStringLiteral("maximiert")].toBool(), maximiert);
    // The layout is the 100 % layout in logical pixels.
    // 632 wide for nineteen modules, a button wider for each beyond them.
    const int module = m[QStringLiteral("module")].toInt();
    QCOMPARE(rechteck(m[QStringLiteral("client")]).size(), QSize(632 + 28 * std::max(0, module - 19), 434));
    QCOMPARE(rechteck(m[QStringLiteral("werkzeugknopf")]), QRect(2, 3, 28, 28));
    QCOMPARE(groesse(m[QStringLiteral("form2")]), QSize(500, 400));
    if (fensterWie100)
        QCOMPARE(groesse(m[QStringLiteral("fenster")]), groesse(normal[QStringLiteral("fenster")]));
    QCOMPARE(rechteck(m[QStringLiteral("seitenbuch")]).topLeft(), QPoint(0, 40));
    // The run-time buttons stand at their base positions times Skalierung.
    const QJsonObject knoepfe = m[QStringLiteral("knoepfe")].toObject();
    QCOMPARE(rechteck(knoepfe[QStringLiteral("Button_nNeu")]), QRect(459, 352, 97, 25));
    QCOMPARE(rechteck(knoepfe[QStringLiteral("Button_nGrafik")]), QRect(264, 345, 113, 33));
    QCOMPARE(rechteck(knoepfe[QStringLiteral("Button_nText")]), QRect(136, 345, 113, 33));
    QCOMPARE(rechteck(knoepfe[QStringLiteral("Button_nX_Y")]), QRect(8, 345, 113, 33));
}

void HochaufloesungTest::zeichnungenMitDemVerhaeltnis_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("verhaeltnis");
    QTest::newRow("100 %") << QStringLiteral("100 %") << 1.0;
    QTest::newRow("125 % (QT_SCALE_FACTOR)") << QStringLiteral("125 % (QT_SCALE_FACTOR)") << 1.25;
    QTest::newRow("200 % (QT_SCALE_FACTOR)") << QStringLiteral("200 % (QT_SCALE_FACTOR)") << 2.0;
    QTest::newRow("200 % (192 dpi)") << QStringLiteral("200 % (192 dpi)") << 2.0;
}

void HochaufloesungTest::zeichnungenMitDemVerhaeltnis()
{
    QFETCH(QString, zeile);
    QFETCH(double, verhaeltnis);
    const Messung& m = lauf(zeile);
    const Messung& normal = lauf(QStringLiteral("100 %"));
    const QJsonObject bilder = m.werte[QStringLiteral("bilder")].toObject();
    const QJsonObject normaleBilder = normal.werte[QStringLiteral("bilder")].toObject();
    QVERIFY2(!bilder.isEmpty(), "the measuring run failed");
    // Every figure of the 100 % run, among them hatched faces of the solids.
    QCOMPARE(bilder.keys(), normaleBilder.keys());
    QVERIFY(bilder.contains(QStringLiteral("koerper12_1")));
    for (const QString& name : bilder.keys()) {
        const QJsonObject b = bilder[name].toObject();
        const QSize box = groesse(b[QStringLiteral("box")]);
        // The box is as large as at 100 %, its picture has the screen's pixels.
        QCOMPARE(box, groesse(normaleBilder[name].toObject()[QStringLiteral("box")]));
        QCOMPARE(b[QStringLiteral("verhaeltnis")].toDouble(), verhaeltnis);
        QCOMPARE(groesse(b[QStringLiteral("bild")]),
                 QSize(qCeil(box.width() * verhaeltnis), qCeil(box.height() * verhaeltnis)));
        if (verhaeltnis != 2.0)
            continue;
        // At 200 % the figure is the 100 % figure doubled, with lines and letters of the
        // finer pixels. The letters, drawn anew, differ from doubled ones in up to 0.2 % of
        // the picture; a face filled or hatched from the wrong pixel is well over 1 %.
        const QImage doppelt = m.bild(name);
        const QImage einfach = normal.bild(name);
        const double abweichung = abweichungVomDoppelten(einfach, doppelt);
        QVERIFY2(abweichung < 0.005, qPrintable(name + QStringLiteral(": ") + QString::number(abweichung)));
        QVERIFY2(feineBloecke(doppelt) > 0.002, qPrintable(name));
        const double schraffur = abweichungDerSchraffur(einfach, doppelt);
        QVERIFY2(schraffur < 0.1, qPrintable(name + QStringLiteral(": ") + QString::number(schraffur)));
    }
}

void HochaufloesungTest::werkzeugbilderMitDemVerhaeltnis_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("verhaeltnis");
    QTest::newRow("100 %") << QStringLiteral("100 %") << 1.0;
    QTest::newRow("125 % (QT_SCALE_FACTOR)") << QStringLiteral("125 % (QT_SCALE_FACTOR)") << 1.25;
    QTest::newRow("200 % (QT_SCALE_FACTOR)") << QStringLiteral("200 % (QT_SCALE_FACTOR)") << 2.0;
    QTest::newRow("200 % (192 dpi)") << QStringLiteral("200 % (192 dpi)") << 2.0;
    // Qt draws fonts at 192 dpi but does not scale: the lettered pictures keep their letters.
    QTest::newRow("192 dpi, Qt skaliert nicht") << QStringLiteral("192 dpi, Qt skaliert nicht") << 1.0;
}

void HochaufloesungTest::werkzeugbilderMitDemVerhaeltnis()
{
    QFETCH(QString, zeile);
    QFETCH(double, verhaeltnis);
    const Messung& m = lauf(zeile);
    const QJsonObject symbole = m.werte[QStringLiteral("symbole")].toObject();
    QVERIFY2(!symbole.isEmpty(), "the measuring run failed");
    // At scale 1 the pictures are those the build painted.
    QFile roh(QStringLiteral(":/resources/werkzeugsymbole.roh"));
    QVERIFY(roh.open(QIODevice::ReadOnly));
    const QImage leiste = AusRohBild(roh.readAll()).convertToFormat(QImage::Format_ARGB32);
    double fein = 0;
    // Every picture of the strip is on a button.
    QCOMPARE(symbole.size(), qsizetype(leiste.width() / 22));
    for (int i = 0; i < int(symbole.size()); ++i) {
        const int n = i;
        const QImage bild = m.bild(QStringLiteral("symbol%1").arg(n)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(symbole[QString::number(n)].toDouble(), verhaeltnis);
        QCOMPARE(bild.size(), QSize(qRound(22 * verhaeltnis), qRound(22 * verhaeltnis)));
        const QImage gebaut = leiste.copy(22 * i, 0, 22, 22);
        if (verhaeltnis == 1.0) {
            QCOMPARE(bild, gebaut);
            continue;
        }
        // Painted with the screen's pixels, not the 22-pixel picture enlarged.
        QVERIFY(bild != gebaut.scaled(bild.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        fein += feineBloecke(bild) / double(symbole.size());
    }
    // At 200 % the curves and slants have edges finer than 2 x 2 (the I-beam of the steel
    // sections, square to the pixels, has none).
    if (verhaeltnis == 2.0)
        QVERIFY2(fein > 0.05, qPrintable(QString::number(fein)));
}

int main(int argc, char** argv)
{
    const QString ordner = qEnvironmentVariable(MessOrdner);
    if (!ordner.isEmpty())
        return messen(argc, argv, ordner);
    QApplication app(argc, argv);
    HochaufloesungTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hochaufloesung_test.moc"
