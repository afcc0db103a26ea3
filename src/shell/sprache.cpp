/*
 * Switches Qt's own German texts on or off through one translator, which the application object
 * owns.
 */
#include "shell/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtUebersetzungSetzen(const QLocale& ort)
{
    static QTranslator* qt = nullptr;
    if (!qt)
        qt = new QTranslator(QCoreApplication::instance());
    // Removing it first keeps repeated calls from installing the same translator twice.
    QCoreApplication::removeTranslator(qt);
    if (ort.language() != QLocale::German)
        return false;
    if (qt->isEmpty() && !qt->load(ort, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(qt);
}
