#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <functional>

#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/sprache.h"
#include "shell/symbole.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"

namespace {
// Runs a step once, right after the first frame of a window is painted.
class NachErstemBild : public QObject {
public:
    NachErstemBild(QWidget& fenster, std::function<void()> schritt)
        : QObject(&fenster), schritt_(std::move(schritt))
    {
        fenster.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            o->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { schritt_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> schritt_;
};
} // namespace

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
    // The program's icon on every window, for the task bars that show the window's own.
    // It follows the first frame: the window system takes every size of it (some 360 KB)
    // when it is set, and the window need not wait for that to show.
    new NachErstemBild(form1, [] { QApplication::setWindowIcon(ProgrammSymbol()); });
    form1.show();
    return app.exec();
}
