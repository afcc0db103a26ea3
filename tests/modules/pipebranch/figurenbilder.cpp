// Pictures of the pipe branch's figures, for looking at (not a test):
//   rohrabzweig_figuren <folder>
// The help sketch with each quantity in red, the drawing view for a few sets of values, and the
// tool-bar picture.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "drawing/qtcanvas.h"
#include "modules/pipebranch/rohrabzweigzeichnung.h"
#include "modules/pipebranch/symbole.h"

namespace {

template <typename F> void Bild(const QDir& ordner, const QString& name, int breite, int hoehe, F malen)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        QtCanvas c(p, breite, hoehe, &bild);
        malen(c);
    }
    bild.save(ordner.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    Bild(ordner, QStringLiteral("skizze"), 361, 345,
         [](Canvas& c) { ZeichneHilfeRohrabzweig(c, 361, 345, std::nullopt, nullptr); });
    const struct {
        AbzwFeld f;
        const char* name;
    } felder[] = {{AbzwFeld::D, "D"},
                  {AbzwFeld::d, "d"},
                  {AbzwFeld::t, "t"},
                  {AbzwFeld::Beta, "Beta"},
                  {AbzwFeld::e, "e"}};
    for (const auto& f : felder)
        Bild(ordner, QStringLiteral("skizze_") + QString::fromLatin1(f.name), 361, 345,
             [&f](Canvas& c) { ZeichneHilfeRohrabzweig(c, 361, 345, f.f, nullptr); });
    const struct {
        AbzwMasse m;
        const char* name;
    } faelle[] = {{{100, 50, 0, 90, 0}, "t_halber"},     {{100, 100, 0, 90, 0}, "t_gleich"},
                  {{100, 50, 3, 45, 10}, "beta45"},      {{100, 50, 0, 30, 0}, "beta30"},
                  {{200, 88.9, 3.2, 60, 20}, "versatz"}, {{100, 50, 0, 10, 0}, "beta10"}};
    for (const auto& f : faelle)
        Bild(ordner, QStringLiteral("ansicht_") + QString::fromLatin1(f.name), 617, 340,
             [&f](Canvas& c) { ZeichneRohrabzweig(c, f.m, 617, 340); });
    // The tool-bar picture, eight times its size, as the window paints it.
    QImage symbol(22 * 8, 22 * 8, QImage::Format_ARGB32);
    symbol.fill(Qt::white);
    {
        QPainter p(&symbol);
        p.scale(8, 8);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 0, 128), 1.5));
        p.setBrush(Qt::NoBrush);
        ZeichneSymbolRohrabzweig(p);
    }
    symbol.save(ordner.filePath(QStringLiteral("symbol.png")));
    return 0;
}
