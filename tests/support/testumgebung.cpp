/*
 * Starts the main window with its modules and dialogs inside a test and drives it with keys and
 * clicks. Each start first sets the state that outlives a window: decimal separators, field lock,
 * recorded messages and the answer to them. WieMainStarten makes the dialogs after FormCreate, the
 * TestUmgebung constructor before the modules.
 */
#include "support/testumgebung.h"
#include "support/tastatur.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "drawing/papier.h"
#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/tbtnbottomdlg.h"
#include "ui/feldsperre.h"

namespace {
// Read by the answering function at each box, so antworte() takes effect while the window is up;
// each new TestUmgebung sets it back to OK.
int antwortId = IDOK;
QTemporaryDir& ordner()
{
    // Made on first use and kept to the end of the process, so all TestUmgebung objects share its
    // files.
    static QTemporaryDir d;
    return d;
}
} // namespace

std::unique_ptr<TForm1> WieMainStarten(const QString& pfad, char trennerVorher)
{
    SetzeDezimalzeichen(',');
    Dezimaltrenner = trennerVorher;
    AlleFelderFreigeben(); // a window of an earlier test may have left the switch locked
    Meldungen::leeren();
    Meldungen::setAntwort([](const Meldung&) { return IDOK; });
    auto form = std::make_unique<TForm1>(pfad);
    ModuleAnlegen(*form);
    form->FormCreate();
    new TBtnBottomDlg(form.get());
    new TForm2(*form);
    form->show();
    QApplication::setActiveWindow(form.get());
    return form;
}

TestUmgebung::TestUmgebung(const QString& iniText, bool mitIni)
{
    SetzeDezimalzeichen(',');
    AlleFelderFreigeben(); // a window of an earlier test may have left the switch locked
    Dezimaltrenner = ',';
    antwortId = IDOK;
    Meldungen::leeren();
    // The low four bits hold the choice of buttons; masking off the icon and other bits lets an
    // OK/Cancel box take antwortId whatever its icon.
    Meldungen::setAntwort(
        [](const Meldung& m) { return (m.flags & 0x0F) == MB_OKCANCEL ? antwortId : IDOK; });
    // The settings of the user running the tests stay out of them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner().filePath(QStringLiteral("xdg"))));
    iniPfad_ = ordner().filePath(QStringLiteral("mensura.Ini"));
    // The folder is shared, so the settings of an earlier test would otherwise be read here.
    QFile::remove(iniPfad_);
    if (mitIni || !iniText.isEmpty()) {
        QFile f(iniPfad_);
        if (f.open(QIODevice::WriteOnly))
            f.write(iniText.toUtf8());
    }
    form_ = std::make_unique<TForm1>(iniPfad_);
    new TBtnBottomDlg(form_.get());
    new TForm2(*form_);
    ModuleAnlegen(*form_);
    form_->FormCreate();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    if (!QTest::qWaitForWindowActive(form_.get()))
        qWarning("main window not active");
}

TestUmgebung::~TestUmgebung()
{
    // Destroyed here and not with the members, so that events posted while the window goes are
    // handled before the next test.
    form_.reset();
    QApplication::processEvents();
}

QWidget* TestUmgebung::fokus() const
{
    return QApplication::focusWidget();
}

QString TestUmgebung::fokusName() const
{
    QWidget* w = fokus();
    return w ? w->objectName() : QString();
}

void TestUmgebung::tippe(const QString& text)
{
    TextAnFenster(form_.get(), text);
}

void TestUmgebung::taste(Qt::Key k, Qt::KeyboardModifiers m)
{
    TastenAnFenster(form_.get(), k, m);
}

void TestUmgebung::klick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

void TestUmgebung::auswaehlen(int modus)
{
    klick(form_->SpeedButton(modus));
}

void TestUmgebung::antworte(int id)
{
    antwortId = id;
}

void AllesAnlegen(TForm1& form)
{
    form.AlleSeitenAnlegen();
    if (TForm2* f2 = TForm2::instanz())
        f2->AlleExtraSeitenAnlegen();
}

ModulBeschreibung TestBeschreibung(int modus)
{
    const QString n = QString::number(modus);
    return {
        .modus = modus,
        .titel = QStringLiteral("Testmodul ") + n,
        .seite = QStringLiteral("Testseite") + n,
        .knopf = QStringLiteral("SpeedTest") + n,
        .hinweis = QStringLiteral("Testmodul ") + n,
        .menueName = QStringLiteral("Testmodul") + n,
        .menue = QStringLiteral("Test&modul ") + n,
        .bild = nullptr,
        .hilfe = QStringLiteral("drucken.html"),
    };
}

TestModul& TestModulAnmelden(TForm1& form, int modus, ModulBeschreibung beschreibung)
{
    auto m = std::make_unique<TestModul>();
    // Taken before the move: the object keeps its place on the heap, so the reference holds as
    // long as the form keeps the module.
    TestModul& r = *m;
    if (beschreibung.titel.isEmpty())
        beschreibung = TestBeschreibung(modus);
    beschreibung.modus = modus;
    if (!form.ModulAnmelden(std::move(beschreibung), std::move(m)))
        qFatal("test module %d not registered", modus);
    return r;
}

std::function<void(Canvas&, const Papier&)> PapierZeichnung(TForm1& form, int modus)
{
    Modul* m = form.ModulFuerModus(modus);
    if (!m)
        return {};
    // Captures the bare module pointer, so the function must not be called once the module is
    // gone.
    return [m](Canvas& c, const Papier& papier) { m->Zeichnen(c, &papier); };
}
