// Pictures of the polygon and bolt-circle pages, every sub-page, for looking at:
//   seitenbilder <folder>   (offscreen, or under a display)
#include <QApplication>
#include <QDir>

#include "modules/boltcircle/modus.h"
#include "modules/polygon/modus.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

// Walks the real form through both modules and saves one picture per sub-page into the folder
// given as the first argument, or into the current directory without one. Typing goes to the
// focused field, so each module is selected first and its diameter confirmed with Enter.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestUmgebung env;
    TForm1& form = env.form();

    env.auswaehlen(ModusVieleck);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    BildSpeichern(form, ordner, QStringLiteral("vieleck_grafik"));
    // The graphic needed no click, as a newly selected module opens on it; the other sub-pages do.
    KnopfKlick(env, "Button_nText");
    BildSpeichern(form, ordner, QStringLiteral("vieleck_text"));
    KnopfKlick(env, "Button_nX_Y");
    BildSpeichern(form, ordner, QStringLiteral("vieleck_koordinaten"));

    env.auswaehlen(ModusLochkreis);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    BildSpeichern(form, ordner, QStringLiteral("lochkreis_grafik"));
    KnopfKlick(env, "Button_GL_Text");
    BildSpeichern(form, ordner, QStringLiteral("lochkreis_text"));
    KnopfKlick(env, "ButtonXY_GL_Lochkreis");
    BildSpeichern(form, ordner, QStringLiteral("lochkreis_koordinaten"));
    return 0;
}
