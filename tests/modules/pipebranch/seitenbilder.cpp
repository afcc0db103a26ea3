// Pictures of the pipe branch's page, every view, its print dialog, and the
// printed page and templates as PDF, for looking at:   rohrabzweig_bilder <folder>
#include <QApplication>
#include <QDir>

#include "modules/pipebranch/modus.h"
#include "printing/tform2.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

// Drives the pipe branch page with typed input and button clicks and saves a picture after each
// stage: empty, angle entered, complete, text view, template view and print dialog. It then prints
// the page and two extra sheets to PDF. The steps build on each other, because the later pictures
// and prints show the values entered first. The folder comes from the first argument, or is the
// current directory.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestUmgebung env;
    TForm1& form = env.form();

    env.auswaehlen(ModusRohrabzweig);
    BildSpeichern(form, ordner, QStringLiteral("rohrabzweig_leer"));
    // D 200, d 88.9, t 3.2, Beta 60, e 20.
    for (const char* wert : {"200", "88,9", "3,2"}) {
        env.tippe(QString::fromUtf8(wert));
        env.taste(Qt::Key_Return);
    }
    // Selecting the text first makes the typed 60 replace what the field holds instead of being
    // added to it.
    env.feld("NumEdit_Abzw_Beta")->selectAll();
    env.tippe(QStringLiteral("60"));
    BildSpeichern(form, ordner, QStringLiteral("rohrabzweig_beta"));
    env.taste(Qt::Key_Return);
    env.feld("NumEdit_Abzw_e")->selectAll();
    env.tippe(QStringLiteral("20"));
    env.taste(Qt::Key_Return);
    BildSpeichern(form, ordner, QStringLiteral("rohrabzweig_eingabe"));
    KnopfKlick(env, "Button_Text_Abzw");
    BildSpeichern(form, ordner, QStringLiteral("rohrabzweig_text"));
    KnopfKlick(env, "Button_Schablone_Abzw");
    BildSpeichern(form, ordner, QStringLiteral("rohrabzweig_schablone"));

    TForm2* dialog = TForm2::instanz();
    dialog->show();
    BildSpeichern(*dialog, ordner, QStringLiteral("rohrabzweig_druckdialog"));
    dialog->hide();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("main window not active");

    KnopfKlick(env, "Button_Text_Abzw");
    // The variable is set anew before each print job, so that the three jobs get three file names;
    // it is removed after the last.
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("rohrabzweig_seite.pdf")).toLocal8Bit());
    dialog->Drucken();
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("rohrabzweig_abzweig.pdf")).toLocal8Bit());
    dialog->ZusatzDrucken(0);
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("rohrabzweig_loch.pdf")).toLocal8Bit());
    dialog->ZusatzDrucken(1);
    qunsetenv("MENSURA_PRINT_PDF");
    return 0;
}
