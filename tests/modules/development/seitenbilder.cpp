// Pictures of the development page, every view, and of its print dialog, for
// looking at:   seitenbilder <folder>   (offscreen, or under a display)
#include <QApplication>
#include <QDir>

#include "modules/development/modus.h"
#include "printing/tform2.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

// Drives one main window through a fixed run of typed values and button clicks and saves a picture
// after the steps of interest, then prints a list page and three templates to PDF. The steps share
// the window and the print dialog, so each picture depends on the entries and the view left by the
// steps before it, and moving a step changes the later ones. Nothing is compared, and the exit
// code is 0 even if the window did not become active.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current directory.
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestUmgebung env;
    TForm1& form = env.form();

    env.auswaehlen(ModusAbwicklung);
    BildSpeichern(form, ordner, QStringLiteral("abwicklung_leer"));
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.tippe(QStringLiteral("45"));
    env.taste(Qt::Key_Return);
    BildSpeichern(form, ordner, QStringLiteral("abwicklung_eingabe"));
    KnopfKlick(env, "Button_Text_Abwik");
    BildSpeichern(form, ordner, QStringLiteral("abwicklung_text"));
    KnopfKlick(env, "Button_AbwicklungZeigen");
    BildSpeichern(form, ordner, QStringLiteral("abwicklung_grafik"));

    // The same dialog object serves to the end of the run, so it is hidden after its picture, not
    // deleted.
    TForm2* dialog = TForm2::instanz();
    dialog->show();
    BildSpeichern(*dialog, ordner, QStringLiteral("abwicklung_druckdialog"));
    dialog->hide();
    QApplication::setActiveWindow(&form);
    // Activation is asynchronous: the wait processes events until the window is active or the time
    // runs out. A timeout only warns, and the run goes on.
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("main window not active");

    KnopfKlick(env, "Button_Grafik_Abwik");
    KnopfKlick(env, "Button_Neu_Abwik");
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.tippe(QStringLiteral("80"));
    env.taste(Qt::Key_Return);
    KnopfKlick(env, "Button_AbwicklungZeigen");
    BildSpeichern(form, ordner, QStringLiteral("abwicklung_grafik80"));

    // The entries are reset first, so this second dialog picture differs from the one taken with
    // 100 and 45 entered.
    KnopfKlick(env, "Button_Grafik_Abwik");
    KnopfKlick(env, "Button_Neu_Abwik");
    dialog->show();
    BildSpeichern(*dialog, ordner, QStringLiteral("abwicklung_druckdialog_leer"));
    dialog->hide();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("main window not active");

    // The printed page with the 400-point list and the template of D = 200 at 45 degrees.
    env.tippe(QStringLiteral("200"));
    env.taste(Qt::Key_Return);
    env.tippe(QStringLiteral("45"));
    env.taste(Qt::Key_Return);
    env.feld("NumEdit_Abwik_Teilung")->setWert(400);
    KnopfKlick(env, "Button_Text_Abwik");
    // The target is set anew before each print, so that every PDF gets its own file name.
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("abwicklung_seite.pdf")).toLocal8Bit());
    dialog->Drucken();
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("abwicklung_schablone.pdf")).toLocal8Bit());
    dialog->ZusatzDrucken();

    // Templates across (D = 300 at 20 degrees) and in two rows (D = 100 at 70 degrees).
    const struct {
        // D and alpha are text because they are typed in like a user's input.
        const char *D, *alpha, *datei;
    } weitere[] = {{"300", "20", "abwicklung_schablone_quer.pdf"},
                   {"100", "70", "abwicklung_schablone_reihen.pdf"}};
    for (const auto& w : weitere) {
        KnopfKlick(env, "Button_Neu_Abwik");
        env.tippe(QString::fromLatin1(w.D));
        env.taste(Qt::Key_Return);
        env.tippe(QString::fromLatin1(w.alpha));
        env.taste(Qt::Key_Return);
        qputenv("MENSURA_PRINT_PDF", ordner.filePath(QString::fromLatin1(w.datei)).toLocal8Bit());
        dialog->ZusatzDrucken();
    }
    // The variable goes once the last template is printed, so nothing later in this process finds
    // the old path.
    qunsetenv("MENSURA_PRINT_PDF");
    return 0;
}
