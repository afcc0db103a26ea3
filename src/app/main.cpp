#include <QApplication>
#include <QLocale>

#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/sprache.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mensura 4.0"));
    // The desktop entry the window belongs to (the dock's icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.mensura.MensuraPro"));
    // Qt's own dialogs in German when the regional settings are German.
    QtUebersetzungSetzen(QLocale());

    // The decimal separator of the regional settings, read once.
    const QString dez = QLocale::system().decimalPoint();
    SetzeDezimalzeichen(dez == QLatin1String(".") ? '.' : ',');

    // The forms, then the modules plug in (their extra views are built on the second
    // form when first opened, whatever the order).
    TForm1 form1;
    TBtnBottomDlg hinweis(&form1);
    TForm2 form2(form1);
    ModuleAnlegen(form1);
    // A module that could not be registered has been named in a box: the start stops.
    if (!form1.AnmeldeFehler().isEmpty())
        return 1;
    form1.FormCreate();
    form1.show();
    return app.exec();
}
