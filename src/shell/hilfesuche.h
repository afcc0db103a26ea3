#pragma once
// The search over the help pages: a simple index of their plain text. A
// search finds the pages that hold every word of the query, whatever the case
// and the umlauts ("flache" finds "Fläche", "strasse" finds "Straße").
#include <QList>
#include <QString>

struct HilfeTreffer {
    QString datei; // "modul2.html"
    QString titel;
    int gewicht = 0; // hits, those in the title counting more
};

class HilfeIndex {
public:
    // The pages built into the program (qrc:/help/*.html), read on first use.
    static const HilfeIndex& eingebaut();

    void Hinzufuegen(const QString& datei, const QString& html);
    // The pages with every word of anfrage, the best first; empty for an empty query.
    QList<HilfeTreffer> Suchen(const QString& anfrage) const;
    int Seiten() const { return int(seiten_.size()); }

private:
    struct Seite {
        QString datei, titel, titelNormal, textNormal;
    };
    QList<Seite> seiten_;
};

// Lower case, umlauts and accents to their base letter, ß to ss.
QString HilfeNormalisiert(const QString& text);
