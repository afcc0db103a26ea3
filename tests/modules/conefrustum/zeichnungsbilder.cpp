// Pictures of the cone frustum's figures for looking at (not a test):
//   kegelstumpf_zeichnungen <folder>
// the sketch, the pattern of several frustums, the tool-bar picture at 8 times
// its size and the first sheet of the worked example's template at 150 dpi.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "drawing/qtcanvas.h"
#include "modules/conefrustum/kegelschablone.h"
#include "modules/conefrustum/kegelstumpfzeichnung.h"
#include "modules/conefrustum/symbole.h"

namespace {

// The suffix .png is added here and also decides the image format, so callers pass the bare name.
void Speichern(const QImage& b, const QDir& ordner, const char* name)
{
    b.save(ordner.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// KegelBerechnen fills k through its first argument. Its result is not looked at, so the sizes
// passed in must describe a frustum that can be calculated.
Kegelstumpf Muster(KegelEingabe e)
{
    Kegelstumpf k;
    KegelBerechnen(k, e);
    return k;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    {
        QImage b(361, 329, QImage::Format_RGB32);
        QPainter p(&b);
        QtCanvas c(p, b.width(), b.height(), &b);
        ZeichneHilfeKegelstumpf(c, 0, 0, b.width(), b.height(), KegelEingegeben::Hoehe, Masse::Aussen,
                                nullptr);
        // The painter has to let go of the image before the image is saved. Each block below keeps
        // to the same order.
        p.end();
        Speichern(b, ordner, "kegel_skizze");
    }
    // Four shapes with very different patterns: the worked example, a full cone with upper
    // diameter 0, a flat one and a steep one. The steep one has diameters 1001 and 1000 at height
    // 200, so its outer pattern radius is about 200 · 1001 / 1 = 200200 and the pattern is nearly
    // a straight strip. The empty braces leave the fourth size unset, because the height is given.
    const struct {
        const char* name;
        KegelEingabe e;
        int n;
    } muster[] = {
        {"kegel_muster", {400, 200, 300, {}, 2, Masse::Aussen}, 12},
        {"kegel_muster_voll", {300, 0, 400, {}, 3, Masse::Aussen}, 12},
        {"kegel_muster_flach", {400, 200, 30, {}, 1, Masse::Aussen}, 24},
        {"kegel_muster_steil", {1001, 1000, 200, {}, 0.5, Masse::Aussen}, 12},
    };
    for (const auto& m : muster) {
        QImage b(617, 340, QImage::Format_RGB32);
        QPainter p(&b);
        QtCanvas c(p, b.width(), b.height(), &b);
        ZeichneKegelMuster(c, Muster(m.e), m.n, b.width(), b.height());
        p.end();
        Speichern(b, ordner, m.name);
    }
    {
        QImage b(22 * 8, 22 * 8, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the background is filled before painting.
        b.fill(Qt::white);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        // The symbol is drawn in its own 22 by 22 units. The scale turns them into 176 by 176
        // pixels and widens the pen of 1.5 to 12 pixels.
        p.scale(8, 8);
        p.setPen(QPen(QColor(0, 0, 128), 1.5));
        p.setBrush(Qt::NoBrush);
        ZeichneSymbolKegelstumpf(p);
        p.end();
        Speichern(b, ordner, "kegel_symbol");
    }
    {
        // Pixels per millimetre: 150 / 25.4 is about 5.906.
        const double px = 150 / 25.4;
        const Kegelstumpf k = Muster({400, 200, 300, {}, 2, Masse::Aussen});
        Vollschablone schablone = KegelSchablone(k, 12);
        // The layers are made from the finished template and stored in it before the plan and the
        // sheets use it.
        schablone.ebenen = schablone.ebenenMachen();
        const SchablonenPlan plan = SchablonePlanen(schablone, 200, 287);
        for (int s = 0; s < 2; ++s) {
            // A sheet of 200 by 287 mm becomes 1181 by 1694 pixels; the cast cuts the fractions
            // off. The same two sizes are given to SchablonePlanen above, so plan and picture must
            // be changed together.
            QImage b(static_cast<int>(200 * px), static_cast<int>(287 * px), QImage::Format_RGB32);
            b.fill(Qt::white);
            QPainter p(&b);
            QtCanvas c(p, b.width(), b.height(), &b);
            // The sheet argument is s + 2, so the two pictures are drawn with 2 and 3.
            SchablonenBlatt(c, Papier{px, px, false}, schablone, plan, 1, s + 2, "D 400,000   d 200,000");
            p.end();
            Speichern(b, ordner, s == 0 ? "kegel_schablone_blatt" : "kegel_schablone_blatt2");
        }
    }
    return 0;
}
