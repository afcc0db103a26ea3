#include "export/listenspeichern.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <memory>

#include "export/cncdialog.h"
#include "export/listenexport.h"
#include "shell/modul.h"
#include "shell/tform1.h"
#include "ui/meldungen.h"

namespace {
std::function<QString(Listenformat, const QString&)>& dateiwahl()
{
    static std::function<QString(Listenformat, const QString&)> w;
    return w;
}

// The folder of the last file saved, for the next dialog.
QString& letzterOrdner()
{
    static QString o;
    return o;
}

std::optional<Koordinatenliste> aktiveListe(const TForm1& form)
{
    const Modul* m = form.AktivesModul();
    if (!m)
        return std::nullopt;
    auto liste = m->Liste();
    if (!liste || liste->punkte.empty())
        return std::nullopt;
    return liste;
}

QString dateiWaehlen(TForm1& form, Listenformat format, const QString& vorschlag)
{
    if (dateiwahl())
        return dateiwahl()(format, vorschlag);
    const bool csv = format == Listenformat::Csv;
    QFileDialog dialog(&form, csv ? QStringLiteral("Liste als CSV speichern")
                                  : QStringLiteral("Liste als DXF speichern"));
    dialog.setObjectName(QStringLiteral("ListeSpeichernDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(csv ? QStringLiteral("CSV-Dateien (*.csv)") : QStringLiteral("DXF-Dateien (*.dxf)"));
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("dxf"));
    if (letzterOrdner().isEmpty())
        letzterOrdner() = QDir::homePath();
    dialog.setDirectory(letzterOrdner());
    dialog.selectFile(vorschlag);
    QPointer<QWidget> vorher = QApplication::activeWindow();
    const int r = dialog.exec();
    // The window gets its activation back (some platforms never give it back by themselves).
    if (vorher) {
        vorher->activateWindow();
        QApplication::setActiveWindow(vorher);
    }
    if (r != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

bool ListeVorhanden(const TForm1& form)
{
    return aktiveListe(form).has_value();
}

void ListeSpeichern(TForm1& form, Listenformat format)
{
    const auto liste = aktiveListe(form);
    if (!liste)
        return;
    const QString endung = format == Listenformat::Csv ? QStringLiteral(".csv") : QStringLiteral(".dxf");
    const QString name = QString::fromStdString(liste->name.empty() ? std::string("Liste") : liste->name);
    const QString pfad = dateiWaehlen(form, format, name + endung);
    if (pfad.isEmpty())
        return;
    try {
        const std::string ziel = QFile::encodeName(pfad).toStdString();
        if (format == Listenformat::Csv)
            CsvSchreiben(*liste, ziel);
        else
            DxfSchreiben(*liste, ziel);
        letzterOrdner() = QFileInfo(pfad).absolutePath();
    } catch (const Exportfehler& f) {
        Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDie Liste konnte nicht gespeichert werden.\n\r") + pfad +
                      QStringLiteral("\n\r") + QString::fromStdString(f.what()));
    }
}

void ListenMenueAnbringen(TForm1& form, QWidget* memo)
{
    auto* text = qobject_cast<QPlainTextEdit*>(memo);
    if (!text)
        return;
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(text, &QWidget::customContextMenuRequested, text, [&form, text](const QPoint& wo) {
        std::unique_ptr<QMenu> menu(text->createStandardContextMenu(wo));
        menu->setObjectName(QStringLiteral("ListenMenue"));
        menu->addSeparator();
        const bool vorhanden = ListeVorhanden(form);
        for (QAction* a : {form.ListeCsv1, form.ListeDxf1}) {
            a->setEnabled(vorhanden);
            menu->addAction(a);
        }
        if (CncAngeboten(form)) {
            form.CncProgramm1->setVisible(true);
            form.CncProgramm1->setEnabled(vorhanden && CncMoeglich(form));
            menu->addAction(form.CncProgramm1);
        }
        menu->exec(text->viewport()->mapToGlobal(wo));
    });
}

void SetzeDateiwahl(std::function<QString(Listenformat, const QString&)> wahl)
{
    dateiwahl() = std::move(wahl);
}
