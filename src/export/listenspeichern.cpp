/*
 * Lets the user pick a target for a coordinate list, hands the list to the CSV or DXF writer and
 * turns an Exportfehler into a message box. ListeSpeichern leads the way: check the list, build
 * the proposed name, ask for the path, write. Two function-local statics last between calls: the
 * chooser that can replace the dialog, and the folder of the last successful save.
 * ListenMenueAnbringen is separate and puts the caller's save actions into a text field's context
 * menu.
 */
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

#include "export/listenexport.h"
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
    // Empty until the first dialog, which fills in the home folder; ListeSpeichern replaces it
    // after a successful save.
    static QString o;
    return o;
}

QString dateiWaehlen(QWidget* eltern, Listenformat format, const QString& vorschlag)
{
    // A chooser that is set answers before a dialog is built, so neither the last folder nor the
    // window activation is touched.
    if (dateiwahl())
        return dateiwahl()(format, vorschlag);
    const bool csv = format == Listenformat::Csv;
    QFileDialog dialog(eltern, csv ? QStringLiteral("Liste als CSV speichern")
                                   : QStringLiteral("Liste als DXF speichern"));
    dialog.setObjectName(QStringLiteral("ListeSpeichernDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(csv ? QStringLiteral("CSV-Dateien (*.csv)") : QStringLiteral("DXF-Dateien (*.dxf)"));
    // Completes a name typed without a suffix: "teil" becomes "teil.csv".
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("dxf"));
    if (letzterOrdner().isEmpty())
        letzterOrdner() = QDir::homePath();
    dialog.setDirectory(letzterOrdner());
    dialog.selectFile(vorschlag);
    // exec() runs its own event loop, in which this window may be destroyed; the QPointer is then
    // null.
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

bool ListeVorhanden(const std::optional<Koordinatenliste>& liste)
{
    return liste && !liste->punkte.empty();
}

void ListeSpeichern(QWidget* eltern, const std::optional<Koordinatenliste>& liste, Listenformat format)
{
    if (!ListeVorhanden(liste))
        return;
    const QString endung = format == Listenformat::Csv ? QStringLiteral(".csv") : QStringLiteral(".dxf");
    const QString name = QString::fromStdString(liste->name.empty() ? std::string("Liste") : liste->name);
    const QString pfad = dateiWaehlen(eltern, format, name + endung);
    if (pfad.isEmpty())
        return;
    try {
        const std::string ziel = QFile::encodeName(pfad).toStdString();
        if (format == Listenformat::Csv)
            CsvSchreiben(*liste, ziel);
        else
            DxfSchreiben(*liste, ziel);
        // Reached only when the writer has not thrown, so a failed save leaves the remembered
        // folder alone.
        letzterOrdner() = QFileInfo(pfad).absolutePath();
    } catch (const Exportfehler& f) {
        Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDie Liste konnte nicht gespeichert werden.\n\r") + pfad +
                      QStringLiteral("\n\r") + QString::fromStdString(f.what()));
    }
}

void ListenMenueAnbringen(QWidget* memo, const QList<QAction*>& speichern, std::function<bool()> vorhanden)
{
    auto* text = qobject_cast<QPlainTextEdit*>(memo);
    if (!text)
        return;
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    // With text as the context object the connection ends when the field is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(text, &QWidget::customContextMenuRequested, text,
                     [speichern, vorhanden = std::move(vorhanden), text](const QPoint& wo) {
                         // The caller owns the standard menu, hence the unique_ptr. The save
                         // actions outlive it, since addAction does not take them over.
                         std::unique_ptr<QMenu> menu(text->createStandardContextMenu(wo));
                         menu->setObjectName(QStringLiteral("ListenMenue"));
                         menu->addSeparator();
                         // Asked anew at each opening; without a callback the save items are
                         // disabled.
                         const bool da = vorhanden && vorhanden();
                         for (QAction* a : speichern) {
                             a->setEnabled(da);
                             menu->addAction(a);
                         }
                         menu->exec(text->viewport()->mapToGlobal(wo));
                     });
}

void SetzeDateiwahl(std::function<QString(Listenformat, const QString&)> wahl)
{
    dateiwahl() = std::move(wahl);
}
