// Pictures of every module's page, its sub-pages, the print dialog, the extra views and
// the printed page, for comparing two builds pixel by pixel:
//   vergleichsbilder <folder>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "printing/tform2.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

// One TestUmgebung serves the whole run, so each module starts with whatever state the ones before
// it left. Apart from the start picture, file names begin with the two-digit module number, such
// as "m03" for 3.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir ordner(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestUmgebung env;
    TForm1& form = env.form();
    BildSpeichern(form, ordner, QStringLiteral("start"));
    const char* eingaben[] = {"100", "50", "30", "20"};
    for (const int m : std::vector<int>(form.ModulReihe())) {
        const QString n = QStringLiteral("m%1").arg(m, 2, 10, QLatin1Char('0'));
        env.auswaehlen(m);
        BildSpeichern(form, ordner, n + QStringLiteral("_leer"));
        for (const char* e : eingaben) {
            env.tippe(QString::fromLatin1(e));
            env.taste(Qt::Key_Return);
        }
        BildSpeichern(form, ordner, n + QStringLiteral("_werte"));
        // Every run-time button once (not NEU).
        int k = 0;
        // The list is fetched once, but visibility is tested when a button's turn comes, so one
        // hidden by an earlier click is skipped. k counts only the buttons pressed, which keeps
        // the picture numbers without gaps.
        for (QPushButton* b : form.KnopfEbene()->findChildren<QPushButton*>()) {
            if (!b->isVisible() || b->text().contains(QStringLiteral("NEU")))
                continue;
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            BildSpeichern(form, ordner, n + QStringLiteral("_knopf%1").arg(++k));
        }
        if (TForm2* f2 = TForm2::instanz()) {
            // Set before Drucken(), so that each module's page goes into a PDF of its own.
            qputenv("MENSURA_PRINT_PDF", QFile::encodeName(ordner.filePath(n + QStringLiteral(".pdf"))));
            f2->FormShow();
            BildSpeichern(*f2, ordner, n + QStringLiteral("_dialog"));
            f2->Drucken();
            if (form.Umkreis1 && form.MenuExtras->menuAction()->isVisible()) {
                // The second FormShow() runs with the notebook visible; hiding it again afterwards
                // keeps it out of the next module's dialog picture.
                f2->Notebookform2->show();
                f2->FormShow();
                BildSpeichern(*f2, ordner, n + QStringLiteral("_extra"));
                f2->Notebookform2->hide();
            }
        }
    }
    return 0;
}
