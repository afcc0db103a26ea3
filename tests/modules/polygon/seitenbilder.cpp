// Pictures of the polygon and bolt-circle pages, every sub-page, for looking at:
//   seitenbilder <folder>   (offscreen, or under a display)
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "support/testumgebung.h"

namespace {

void Bild(TForm1& form, const QDir& ordner, const QString& name)
{
    QApplication::processEvents();
    form.grab().save(ordner.filePath(name + QStringLiteral(".png")));
}

void Klick(TestUmgebung& env, const char* knopf)
{
    env.klick(env.form().Knopf(QString::fromLatin1(knopf)));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestUmgebung env;
    TForm1& form = env.form();

    env.auswaehlen(1);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    Bild(form, ordner, QStringLiteral("vieleck_grafik"));
    Klick(env, "Button_nText");
    Bild(form, ordner, QStringLiteral("vieleck_text"));
    Klick(env, "Button_nX_Y");
    Bild(form, ordner, QStringLiteral("vieleck_koordinaten"));

    env.auswaehlen(2);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    Bild(form, ordner, QStringLiteral("lochkreis_grafik"));
    Klick(env, "Button_GL_Text");
    Bild(form, ordner, QStringLiteral("lochkreis_text"));
    Klick(env, "ButtonXY_GL_Lochkreis");
    Bild(form, ordner, QStringLiteral("lochkreis_koordinaten"));
    return 0;
}
