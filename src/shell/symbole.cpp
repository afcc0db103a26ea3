#include "shell/symbole.h"

#include <QDir>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>
#include <QResource>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "shell/symbolhilfen.h"

namespace {
constexpr int Kante = Symbol::Kante; // a picture is square, in the pixels of a plain 96-dpi screen

// One picture, painted at scale times 22 device pixels: the drawing is done in the 22
// pixels of the picture and the painter lays it onto the finer grid, so at 200 % each line
// and letter is drawn with twice the pixels, not enlarged from a 22-pixel picture.
QPixmap gezeichnet(SymbolMaler maler, qreal skala = 1.0)
{
    const int seite = qRound(Kante * skala); // as QIcon measures a picture of that scale
    QPixmap bild(seite, seite);
    bild.setDevicePixelRatio(skala);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Symbol::Blau, 1.5));
    p.setBrush(Qt::NoBrush);
    if (maler)
        maler(p);
    p.end();
    return bild;
}

// Where a picture stands in the strip; -1: not there (painted when it is needed).
int stelle(SymbolMaler maler)
{
    const std::vector<SymbolMaler>& reihe = WerkzeugSymbolReihe();
    const auto it = std::find(reihe.begin(), reihe.end(), maler);
    return it == reihe.end() ? -1 : static_cast<int>(it - reihe.begin());
}

constexpr int Kopf = 5; // width, height, format, dots per metre x and y

QImage ausResource(const QString& pfad)
{
    return AusRohBild(QResource(pfad).uncompressedData());
}

// Whether a picture painted here now would come out as the build painted it: at the
// same resolution (the lettered pictures take their size in points) and without
// high-DPI scaling, under which Qt renders text without hinting. Otherwise the
// pictures are painted here.
bool wieBeimBau(const QImage& leiste)
{
    const QPixmap hier(1, 1);
    if (leiste.logicalDpiX() != hier.logicalDpiX() || leiste.logicalDpiY() != hier.logicalDpiY())
        return false;
    for (const QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() != 1.0)
            return false;
    return true;
}

// The strip the build painted, read once; null when the pictures are painted here.
const QImage& gebackeneLeiste()
{
    static const QImage leiste = [] {
        const QImage l = ausResource(QStringLiteral(":/resources/werkzeugsymbole.roh"));
        if (l.size() != QSize(Kante * int(WerkzeugSymbolReihe().size()), Kante) ||
            l.format() != QImage::Format_ARGB32_Premultiplied || !wieBeimBau(l))
            return QImage();
        return l;
    }();
    return leiste;
}

// A disabled button's picture: grey and faint.
QPixmap ausgegraut(const QPixmap& bild)
{
    QImage b = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            const int grau = 128 + qGray(zeile[x]) / 2;
            zeile[x] = qRgba(grau, grau, grau, qAlpha(zeile[x]) / 2);
        }
    }
    QPixmap r = QPixmap::fromImage(b);
    r.setDevicePixelRatio(bild.devicePixelRatio());
    return r;
}

// A tool-bar picture for every screen: asked for a scale (the device pixel ratio of the
// screen the button is on), it paints the picture at that scale, so at 200 % the picture
// has 44 device pixels of its own. At scale 1 it is the strip the build painted.
class Symbolmaler : public QIconEngine {
public:
    explicit Symbolmaler(SymbolMaler maler) : maler_(maler) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal skala = p->device() ? p->device()->devicePixelRatio() : 1.0;
        p->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, skala));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QSize(Kante, Kante).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks with the size in device pixels (before Qt 6.8) or in its own pixels.
    QPixmap scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal skala) override
    {
        if (!(skala > 0))
            skala = 1.0;
        for (const Fertig& f : fertig_)
            if (f.skala == skala && f.modus == mode)
                return f.bild;
        QPixmap bild = skala == 1.0 ? einfach() : gezeichnet(maler_, skala);
        if (mode == QIcon::Disabled)
            bild = ausgegraut(bild);
        fertig_.push_back({skala, mode, bild});
        return bild;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(Kante, Kante)}; }
    QString key() const override { return QStringLiteral("Symbolmaler"); }
    QIconEngine* clone() const override { return new Symbolmaler(*this); }

private:
    // 1x: copied from the build's strip when that is as painting now would be.
    QPixmap einfach() const
    {
        const QImage& leiste = gebackeneLeiste();
        const int i = stelle(maler_);
        if (leiste.isNull() || i < 0)
            return gezeichnet(maler_);
        return QPixmap::fromImage(leiste.copy(i * Kante, 0, Kante, Kante));
    }

    struct Fertig {
        qreal skala;
        QIcon::Mode modus;
        QPixmap bild;
    };
    SymbolMaler maler_;
    std::vector<Fertig> fertig_; // one per scale and mode asked for: the buttons repaint often
};
} // namespace

QIcon WerkzeugSymbol(SymbolMaler maler)
{
    return QIcon(new Symbolmaler(maler));
}

void ZeichneSymbolDrucken(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(2, 9, 18, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 10, 6));
    p.drawRect(QRectF(6, 14, 10, 6));
}

void ZeichneSymbolStop(QPainter& p)
{
    p.setPen(QPen(Symbol::Rot, 2.5));
    p.drawEllipse(Symbol::Mitte, 8, 8);
    p.drawLine(QPointF(6, 6), QPointF(16, 16));
}

const std::vector<SymbolMaler>& WerkzeugSymbolReihe()
{
    static const std::vector<SymbolMaler> reihe = [] {
        std::vector<SymbolMaler> r = ModulSymbolTabelle();
        r.push_back(&ZeichneSymbolDrucken);
        r.push_back(&ZeichneSymbolStop);
        return r;
    }();
    return reihe;
}

QImage WerkzeugSymbolLeiste()
{
    const std::vector<SymbolMaler>& reihe = WerkzeugSymbolReihe();
    const int n = int(reihe.size());
    QImage leiste(Kante * n, Kante, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < n; ++i) {
        const QImage b = gezeichnet(reihe[std::size_t(i)]).toImage().convertToFormat(leiste.format());
        for (int y = 0; y < Kante; ++y)
            std::memcpy(leiste.scanLine(y) + i * Kante * 4, b.constScanLine(y), Kante * 4);
    }
    // The resolution the pictures are painted for goes with them.
    const QPixmap probe(1, 1);
    leiste.setDotsPerMeterX(qRound(probe.logicalDpiX() / 0.0254));
    leiste.setDotsPerMeterY(qRound(probe.logicalDpiY() / 0.0254));
    return leiste;
}

QPixmap StartBild()
{
    // Kept like a picture read from a file: the start screen and the disclaimer share it.
    const QString schluessel = QStringLiteral("mensura_startbild");
    QPixmap bild;
    if (!QPixmapCache::find(schluessel, &bild)) {
        bild = QPixmap::fromImage(ausResource(QStringLiteral(":/resources/bild.roh")));
        QPixmapCache::insert(schluessel, bild);
    }
    return bild;
}

namespace {
// The program's icon from the pictures the build decoded, each copied when it is asked
// for and not kept: the window system takes each size once per window. (A QIcon of PNG
// files would look for icon engine and image format plugins and decode the files; that
// costs the start-up more than the rest of the icon.)
class Programmsymbol : public QIconEngine {
public:
    struct Groesse {
        int kante;
        QString datei;
    };
    explicit Programmsymbol(QList<Groesse> groessen) : groessen_(std::move(groessen)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal skala = p->device() ? p->device()->devicePixelRatio() : 1.0;
        p->drawPixmap(rect, pixmap(rect.size() * skala, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const Groesse* g = passend(size);
        return g ? QSize(g->kante, g->kante).boundedTo(size) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const Groesse* g = passend(size);
        if (!g)
            return QPixmap();
        QPixmap bild = QPixmap::fromImage(ausResource(g->datei));
        if (bild.width() <= size.width() && bild.height() <= size.height())
            return bild;
        return bild.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> l;
        for (const Groesse& g : groessen_)
            l << QSize(g.kante, g.kante);
        return l;
    }
    bool isNull() override { return groessen_.isEmpty(); }
    QString key() const override { return QStringLiteral("Programmsymbol"); }
    QIconEngine* clone() const override { return new Programmsymbol(*this); }

private:
    // The smallest size that covers the one asked for, else the largest.
    const Groesse* passend(const QSize& size) const
    {
        for (const Groesse& g : groessen_)
            if (g.kante >= size.width() && g.kante >= size.height())
                return &g;
        return groessen_.isEmpty() ? nullptr : &groessen_.constLast();
    }

    QList<Groesse> groessen_; // by size, the smallest first
};
} // namespace

QIcon ProgrammSymbol()
{
    // :/symbole/48x48.roh and so on (cmake/programmsymbol.cmake).
    QList<Programmsymbol::Groesse> groessen;
    const QDir ordner(QStringLiteral(":/symbole"));
    for (const QString& datei : ordner.entryList({QStringLiteral("*.roh")}, QDir::Files)) {
        const int kante = datei.section(QLatin1Char('x'), 0, 0).toInt();
        if (kante > 0)
            groessen.push_back({kante, ordner.filePath(datei)});
    }
    std::sort(
        groessen.begin(), groessen.end(),
        [](const Programmsymbol::Groesse& a, const Programmsymbol::Groesse& b) { return a.kante < b.kante; });
    return QIcon(new Programmsymbol(std::move(groessen)));
}

QByteArray RohBild(const QImage& bild)
{
    if (bild.isNull() || bild.depth() != 32)
        return QByteArray();
    const std::int32_t kopf[Kopf] = {bild.width(), bild.height(), bild.format(), bild.dotsPerMeterX(),
                                     bild.dotsPerMeterY()};
    const std::size_t zeile = std::size_t(bild.width()) * 4;
    QByteArray daten(qsizetype(sizeof kopf + zeile * std::size_t(bild.height())), Qt::Uninitialized);
    std::memcpy(daten.data(), kopf, sizeof kopf);
    for (int y = 0; y < bild.height(); ++y)
        std::memcpy(daten.data() + sizeof kopf + zeile * std::size_t(y), bild.constScanLine(y), zeile);
    return daten;
}

QImage AusRohBild(const QByteArray& daten)
{
    std::int32_t kopf[Kopf] = {};
    if (daten.size() < qsizetype(sizeof kopf))
        return QImage();
    std::memcpy(kopf, daten.constData(), sizeof kopf);
    const auto [breite, hoehe, format, dpmX, dpmY] = kopf;
    const bool bekannt = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                         format == QImage::Format_ARGB32_Premultiplied;
    if (!bekannt || breite <= 0 || hoehe <= 0 || breite > 4096 || hoehe > 4096)
        return QImage();
    const std::size_t zeile = std::size_t(breite) * 4;
    if (daten.size() != qsizetype(sizeof kopf + zeile * std::size_t(hoehe)))
        return QImage();
    QImage bild(breite, hoehe, QImage::Format(format));
    for (int y = 0; y < hoehe; ++y)
        std::memcpy(bild.scanLine(y), daten.constData() + sizeof kopf + zeile * std::size_t(y), zeile);
    bild.setDotsPerMeterX(dpmX);
    bild.setDotsPerMeterY(dpmY);
    return bild;
}
