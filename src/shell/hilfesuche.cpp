#include "shell/hilfesuche.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <algorithm>
#include <functional>

#include "shell/hilfe.h"

QString HilfeNormalisiert(const QString& text)
{
    // Decomposition splits ä into a and a combining mark, which the loop drops; ß has no
    // decomposition and is replaced by hand.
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

QString HilfeMitUmlauten(const QString& text)
{
    const QString ganz = text.normalized(QString::NormalizationForm_C);
    QString n;
    n.reserve(ganz.size());
    for (const QChar c : ganz) {
        const QChar klein = c.toCaseFolded();
        if (klein == QChar(0x00E4) || klein == QChar(0x00F6) || klein == QChar(0x00FC)) {
            n += klein;
            continue;
        }
        // Everything else as HilfeNormalisiert has it (ß to ss, accents dropped).
        n += HilfeNormalisiert(QString(c));
    }
    return n;
}

QStringList HilfeSchreibweisen(const QString& wort)
{
    // Each place where an umlaut is written out or written as one may be taken either
    // way; a word has few, so every choice is tried (at most 2^6 of them).
    struct Paar {
        QChar umlaut;
        const char* ausgeschrieben;
    };
    static const Paar paare[] = {{QChar(0x00E4), "ae"}, {QChar(0x00F6), "oe"}, {QChar(0x00FC), "ue"}};
    constexpr int hoechstens = 6;
    // A word longer than any word of the pages, or with more such places than are
    // tried, is searched as it is written: a pasted text of a million characters or of
    // a hundred "ue" would otherwise nest a call per letter or try every choice.
    constexpr qsizetype laengstesWort = 64;
    if (wort.size() > laengstesWort)
        return {};
    int stellen = 0;
    for (qsizetype i = 0; i < wort.size(); ++i)
        for (const Paar& p : paare)
            if (wort[i] == p.umlaut || QStringView(wort).mid(i, 2) == QLatin1String(p.ausgeschrieben))
                ++stellen;
    if (stellen > hoechstens)
        return {};
    QSet<QString> gefunden;
    QString weg;
    std::function<void(qsizetype, int)> weiter = [&](qsizetype i, int wahlen) {
        if (i >= wort.size()) {
            gefunden.insert(weg);
            return;
        }
        const qsizetype laenge = weg.size();
        weg += wort[i];
        weiter(i + 1, wahlen);
        weg.truncate(laenge);
        if (wahlen >= hoechstens)
            return;
        for (const Paar& p : paare) {
            const QLatin1String aus(p.ausgeschrieben);
            if (wort[i] == p.umlaut) {
                weg += aus;
                weiter(i + 1, wahlen + 1);
                weg.truncate(laenge);
            } else if (QStringView(wort).mid(i, 2) == aus) {
                weg += p.umlaut;
                weiter(i + 2, wahlen + 1);
                weg.truncate(laenge);
            }
        }
    };
    weiter(0, 0);
    gefunden.remove(wort);
    QStringList liste(gefunden.begin(), gefunden.end());
    liste.sort();
    return liste;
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
    const QString text = d.toPlainText();
    s.titelNormal = HilfeNormalisiert(s.titel);
    s.textNormal = HilfeNormalisiert(text);
    s.titelUmlaut = HilfeMitUmlauten(s.titel);
    s.textUmlaut = HilfeMitUmlauten(text);
    seiten_.push_back(s);
}

QList<HilfeTreffer> HilfeIndex::Suchen(const QString& anfrage) const
{
    static const QRegularExpression trenner(QStringLiteral("[\\s,;]+"));
    // Each word of the query three ways: as typed (up to case and ß), folded to its base
    // letters as before (the umlauts of the query and of the page count as their base
    // letter), and with its umlauts written the other way. The last is looked up in the
    // page's text with its umlauts kept: "groesse" as "grösse" finds "Größe", while
    // "feuer" as "feür" finds no page that does not hold "Feuer" itself.
    struct Wort {
        QString genau, normal;
        QStringList anders;
    };
    QList<Wort> woerter;
    for (const QString& w : HilfeMitUmlauten(anfrage).split(trenner, Qt::SkipEmptyParts))
        woerter.push_back({w, HilfeNormalisiert(w), HilfeSchreibweisen(w)});
    QList<HilfeTreffer> treffer;
    if (woerter.isEmpty())
        return treffer;
    for (const Seite& s : seiten_) {
        int gewicht = 0;
        bool alle = true;
        bool genau = true;
        for (const Wort& w : woerter) {
            const int wieGetippt = int(s.textUmlaut.count(w.genau));
            int imText = int(s.textNormal.count(w.normal));
            int imTitel = int(s.titelNormal.count(w.normal));
            for (const QString& a : w.anders) {
                imText += int(s.textUmlaut.count(a));
                imTitel += int(s.titelUmlaut.count(a));
            }
            if (imText == 0) {
                alle = false;
                break;
            }
            genau = genau && wieGetippt > 0;
            gewicht += imText + 10 * imTitel;
        }
        if (alle)
            treffer.push_back({s.datei, s.titel, gewicht, genau});
    }
    std::stable_sort(treffer.begin(), treffer.end(), [](const HilfeTreffer& a, const HilfeTreffer& b) {
        if (a.genau != b.genau)
            return a.genau;
        return a.gewicht > b.gewicht;
    });
    return treffer;
}
