// Pictures of the cone frustum's page, every view, its print dialog and its
// printed page and template, for looking at:   kegelstumpf_bilder <folder>
#include <QApplication>
#include <QDir>

#include "modules/conefrustum/modus.h"
#include "printing/tform2.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

namespace {

// Types a value as a user would. The click gives the field the focus, selectAll makes the new text
// replace what the field holds instead of being added to it, and Return ends the entry.
void Eingeben(TestUmgebung& env, const char* feld, const char* text)
{
    TNumEdit* f = env.feld(feld);
    env.klick(f);
    f->selectAll();
    env.tippe(QString::fromUtf8(text));
    env.taste(Qt::Key_Return);
}

// Makes the main window active again, since hiding the print dialog can leave no active window. A
// timeout gives only a warning, so the run goes on.
void Aktivieren(TForm1& form)
{
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("main window not active");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Without an argument the files go into the current directory. The argument is read in the
    // local 8-bit encoding, so a folder name with umlauts works.
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestUmgebung env;
    TForm1& form = env.form();

    env.auswaehlen(ModusKegelstumpf);
    BildSpeichern(form, ordner, QStringLiteral("kegelstumpf_leer"));
    Eingeben(env, "NumEdit_Kegel_D", "400");
    Eingeben(env, "NumEdit_Kegel_dk", "200");
    Eingeben(env, "NumEdit_Kegel_H", "300");
    Eingeben(env, "NumEdit_Kegel_t", "2");
    BildSpeichern(form, ordner, QStringLiteral("kegelstumpf_eingabe"));
    KnopfKlick(env, "Button_Text_Kegel");
    BildSpeichern(form, ordner, QStringLiteral("kegelstumpf_text"));
    KnopfKlick(env, "Button_MusterZeigen");
    BildSpeichern(form, ordner, QStringLiteral("kegelstumpf_grafik"));

    TForm2* dialog = TForm2::instanz();
    // The dialog is shown without a modal loop, so the program can take its picture and hide it
    // again.
    dialog->show();
    BildSpeichern(*dialog, ordner, QStringLiteral("kegelstumpf_druckdialog"));
    dialog->hide();
    // The next clicks and keys go to the main window, so it has to be active before them.
    Aktivieren(form);

    // The printed page with its list and the template of the worked example.
    KnopfKlick(env, "Button_Text_Kegel");
    // Names the output file and must be set before Drucken. The second qputenv replaces the value,
    // so that the template gets a file of its own.
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("kegelstumpf_seite.pdf")).toLocal8Bit());
    dialog->Drucken();
    qputenv("MENSURA_PRINT_PDF", ordner.filePath(QStringLiteral("kegelstumpf_schablone.pdf")).toLocal8Bit());
    dialog->ZusatzDrucken();

    // A full cone; and a pattern too large for the template.
    KnopfKlick(env, "Button_Grafik_Kegel");
    KnopfKlick(env, "Button_Neu_Kegel");
    Eingeben(env, "NumEdit_Kegel_D", "300");
    Eingeben(env, "NumEdit_Kegel_dk", "0");
    // The third size goes into NumEdit_Kegel_s this time, not NumEdit_Kegel_H, so this example
    // also runs the other way of entering a frustum.
    Eingeben(env, "NumEdit_Kegel_s", "250");
    KnopfKlick(env, "Button_MusterZeigen");
    BildSpeichern(form, ordner, QStringLiteral("kegelstumpf_vollkegel"));
    KnopfKlick(env, "Button_Grafik_Kegel");
    KnopfKlick(env, "Button_Neu_Kegel");
    // The slant is sqrt(2000² + 3000²), about 3606, and drawn out to the tip it is 3606 · 12000 /
    // 4000, about 10817. That is the outer radius of the unrolled pattern.
    Eingeben(env, "NumEdit_Kegel_D", "12000");
    Eingeben(env, "NumEdit_Kegel_dk", "8000");
    Eingeben(env, "NumEdit_Kegel_H", "3000");
    dialog->show();
    BildSpeichern(*dialog, ordner, QStringLiteral("kegelstumpf_druckdialog_zugross"));
    dialog->hide();
    qunsetenv("MENSURA_PRINT_PDF");
    return 0;
}
