// Prepares the pictures of the first frame once, at build time, in the form the
// program copies them from its resources (shell/symbole.h):
//   bilder <tool-bar strip> <start picture.png> <start picture> [<icon.png> <icon>]...
#include <QGuiApplication>
#include <QPixmap>
#include <QSaveFile>
#include <cstdio>

#include "shell/symbole.h"

namespace {
bool schreiben(const char* name, const QImage& bild)
{
    QSaveFile datei(QString::fromLocal8Bit(name));
    const QByteArray daten = RohBild(bild);
    if (daten.isEmpty() || !datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() ||
        !datei.commit()) {
        std::fprintf(stderr, "bilder: cannot write %s\n", name);
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    // The build has no screen; the pictures need only the fonts, rendered as on a plain
    // screen of 96 dots per inch, whatever the shell that builds asks for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(v);
    QGuiApplication app(argc, argv);
    if (app.devicePixelRatio() != 1.0) {
        std::fprintf(stderr, "bilder: the offscreen screen is scaled\n");
        return 1;
    }
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: bilder <tool-bar strip> <start picture.png> <start picture> "
                             "[<icon.png> <icon>]...\n");
        return 2;
    }
    // The start picture as a pixmap holds it once read from its file.
    const QPixmap start(QString::fromLocal8Bit(argv[2]));
    if (start.isNull()) {
        std::fprintf(stderr, "bilder: cannot read %s\n", argv[2]);
        return 1;
    }
    if (!schreiben(argv[1], WerkzeugSymbolLeiste()) || !schreiben(argv[3], start.toImage()))
        return 1;
    // The sizes of the program's icon, ready to be copied into a pixmap.
    for (int i = 4; i + 1 < argc; i += 2) {
        const QImage symbol(QString::fromLocal8Bit(argv[i]));
        if (symbol.isNull()) {
            std::fprintf(stderr, "bilder: cannot read %s\n", argv[i]);
            return 1;
        }
        if (!schreiben(argv[i + 1], symbol.convertToFormat(QImage::Format_ARGB32_Premultiplied)))
            return 1;
    }
    return 0;
}
