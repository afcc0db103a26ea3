#include "shell/hilfesuche.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

#include "shell/hilfe.h"

QString HilfeNormalisiert(const QString& text)
{
    const QString zerlegt = text.normalized(QString::NormalizationForm_D);
    QString n;
    n.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x00DF) || c == QChar(0x1E9E)) {
            n += QLatin1String("ss");
            continue;
        }
        n += c.toCaseFolded();
    }
    return n;
}

const HilfeIndex& HilfeIndex::eingebaut()
{
    static const HilfeIndex index = [] {
        HilfeIndex i;
        const QDir ordner(QStringLiteral(":/help"));
        for (const QString& name : ordner.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
            QFile f(ordner.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                i.Hinzufuegen(name, HilfeSeitenText(name, f.readAll()));
        }
        return i;
    }();
    return index;
}

void HilfeIndex::Hinzufuegen(const QString& datei, const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    Seite s;
    s.datei = datei;
    s.titel = d.metaInformation(QTextDocument::DocumentTitle);
    if (s.titel.isEmpty())
        s.titel = datei;
    s.titelNormal = HilfeNormalisiert(s.titel);
    s.textNormal = HilfeNormalisiert(d.toPlainText());
    seiten_.push_back(s);
}

QList<HilfeTreffer> HilfeIndex::Suchen(const QString& anfrage) const
{
    static const QRegularExpression trenner(QStringLiteral("[\\s,;]+"));
    const QStringList woerter = HilfeNormalisiert(anfrage).split(trenner, Qt::SkipEmptyParts);
    QList<HilfeTreffer> treffer;
    if (woerter.isEmpty())
        return treffer;
    for (const Seite& s : seiten_) {
        int gewicht = 0;
        bool alle = true;
        for (const QString& w : woerter) {
            const int imText = int(s.textNormal.count(w));
            if (imText == 0) {
                alle = false;
                break;
            }
            gewicht += imText + 10 * int(s.titelNormal.count(w));
        }
        if (alle)
            treffer.push_back({s.datei, s.titel, gewicht});
    }
    std::stable_sort(treffer.begin(), treffer.end(),
                     [](const HilfeTreffer& a, const HilfeTreffer& b) { return a.gewicht > b.gewicht; });
    return treffer;
}
