#include "shell/hilfe.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QVariant>
#include <QWidget>

namespace {
const char* const Eigenschaft = "hilfeKontext";

QString seiteFuer(int kontext)
{
    if (kontext == 0)
        return QStringLiteral("qrc:/help/hilfe-benutzen.html");
    if (kontext >= 2 && kontext <= 20)
        return QStringLiteral("qrc:/help/modul%1.html").arg(kontext);
    if (kontext == 21)
        return QStringLiteral("qrc:/help/drucken.html");
    return QStringLiteral("qrc:/help/index.html");
}
} // namespace

void SetzeHilfeKontext(QWidget* w, int kontext)
{
    w->setProperty(Eigenschaft, kontext);
}

int HilfeKontext(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(Eigenschaft);
        if (v.isValid() && v.toInt() > 0)
            return v.toInt();
    }
    return 1;
}

QTextBrowser* HilfeFenster()
{
    static QPointer<QTextBrowser> fenster;
    if (!fenster) {
        fenster = new QTextBrowser;
        fenster->setAttribute(Qt::WA_DeleteOnClose, false);
        fenster->setObjectName(QStringLiteral("Hilfe"));
        fenster->setWindowTitle(QStringLiteral("Mensura Pro 4.0 - Hilfe"));
        fenster->setOpenLinks(true);
        fenster->resize(560, 480);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, fenster, [] { delete fenster; });
    }
    return fenster;
}

void HilfeZeigen(int kontext)
{
    QTextBrowser* f = HilfeFenster();
    f->setSource(QUrl(seiteFuer(kontext)));
    f->show();
    f->raise();
}

void HilfeBenutzen()
{
    HilfeZeigen(0);
}
