/*
 * Saves pages as PNG pictures, each played in a window of its own, into a folder that an
 * environment variable can name.
 */
#include "support/bilder.h"

#include <QApplication>
#include <QWidget>

#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

QString BilderOrdner()
{
    const QString ordner = qEnvironmentVariable("MENSURA_BILDER");
    if (!ordner.isEmpty())
        QDir().mkpath(ordner);
    return ordner;
}

bool BildSpeichern(QWidget& w, const QDir& ordner, const QString& name)
{
    QApplication::processEvents();
    return w.grab().save(ordner.filePath(name + u".png"_s));
}

bool Seitenbilder(const QString& ordner, std::span<const Seitenbild> bilder,
                  const std::function<void(TestUmgebung&, const QString&)>& spiele)
{
    for (const Seitenbild& b : bilder) {
        // A fresh environment in each round keeps the input of one picture from showing in the
        // next.
        TestUmgebung env;
        env.auswaehlen(b.modus);
        spiele(env, QString::fromLatin1(b.ablauf));
        if (!BildSpeichern(env.form(), ordner, QString::fromLatin1(b.name)))
            return false;
    }
    return true;
}
