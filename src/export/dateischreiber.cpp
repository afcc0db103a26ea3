/*
 * Puts Qt strings and byte arrays in front of Zieldatei, which does the writing. A file goes
 * through Fehler, Schreiben and Abschliessen in that order, and meldung puts the path before any
 * reason while passing an empty one on as success.
 */
#include "export/dateischreiber.h"

#include <QFile>

#include "export/zieldatei.h"

namespace {
std::string lokal(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}
} // namespace

QString DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    SichereDatei datei(pfad);
    if (!datei.Fehler().isEmpty())
        return datei.Fehler();
    const QString grund = datei.Schreiben(inhalt);
    // A failed write skips Abschliessen, the step that replaces the target.
    return grund.isEmpty() ? datei.Abschliessen() : grund;
}

SichereDatei::SichereDatei(const QString& pfad)
    : pfad_(pfad), datei_(std::make_unique<Zieldatei>(lokal(pfad)))
{
}

SichereDatei::~SichereDatei() = default;

QString SichereDatei::meldung(const std::string& grund) const
{
    return grund.empty() ? QString() : pfad_ + QStringLiteral("\n\r") + QString::fromStdString(grund);
}

QString SichereDatei::Fehler() const
{
    return meldung(datei_->Fehler());
}

QString SichereDatei::Zwischendatei() const
{
    return QFile::decodeName(QByteArray::fromStdString(datei_->Zwischendatei()));
}

QString SichereDatei::Schreiben(const QByteArray& inhalt)
{
    return meldung(datei_->Schreiben(std::string_view(inhalt.constData(), std::size_t(inhalt.size()))));
}

QString SichereDatei::Abschliessen(const std::function<QString(const QString&)>& pruefen)
{
    // Stays empty without a pruefen, since calling an empty function would throw. The lambda holds
    // pruefen by reference, so it may only be called during this call.
    std::function<std::string(const std::string&)> pruefung;
    if (pruefen)
        pruefung = [&pruefen](const std::string& zwischen) {
            return pruefen(QFile::decodeName(QByteArray::fromStdString(zwischen))).toStdString();
        };
    return meldung(datei_->Abschliessen(pruefung));
}
