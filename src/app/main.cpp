#include <QApplication>
#include <QLocale>

#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/sprache.h"
#include "shell/symbole.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mensura 4.0"));
    // The desktop entry the window belongs to (the dock's icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.mensura.MensuraPro"));
    // Its icon on every window, for the task bars that show the window's own.
    QApplication::setWindowIcon(ProgrammSymbol());
    // Qt's own dialogs in German when the regional settings are German.
    QtUebersetzungSetzen(QLocale());

    // The decimal separator of the regional settings, read once.
    const QString dez = QLocale::system().decimalPoint();
    SetzeDezimalzeichen(dez == QLatin1String(".") ? '.' : ',');

    // The forms first, then the modules plug in: their extra views live on the second form.
    TForm1 form1;
    TBtnBottomDlg hinweis(&form1);
    TForm2 form2(form1);
    ModuleAnlegen(form1);
    form1.FormCreate();
    form1.show();
    return app.exec();
}
