#pragma once
// The search over the help pages: a simple index of their plain text. A
// search finds the pages that hold every word of the query, whatever the case
// and the umlauts ("flache" finds "Fläche", "strasse" finds "Straße"), and
// umlauts written out: "groesse" finds "Größe" and "Träger" finds "Traeger".
// A word that really holds "ae", "oe" or "ue" ("Feuer", "Quelle") is found as
// written and nowhere else; the pages with the words as typed come first.
#include <QList>
#include <QString>

struct HilfeTreffer {
    QString datei; // "modul2.html"
    QString titel;
    int gewicht = 0;    // hits, those in the title counting more
    bool genau = false; // every word found as typed (whatever the case, ß or ss)
};

class HilfeIndex {
public:
    // The pages built into the program (qrc:/help/*.html), read on first use.
    static const HilfeIndex& eingebaut();

    void Hinzufuegen(const QString& datei, const QString& html);
    // The pages with every word of anfrage, those with the words as typed first, then
    // the most hits first; empty for an empty query.
    QList<HilfeTreffer> Suchen(const QString& anfrage) const;
    int Seiten() const { return int(seiten_.size()); }

private:
    struct Seite {
        QString datei, titel, titelNormal, textNormal, titelUmlaut, textUmlaut;
    };
    QList<Seite> seiten_;
};

// Lower case, umlauts and accents to their base letter, ß to ss.
QString HilfeNormalisiert(const QString& text);
// Lower case, ß to ss, accents to their base letter, but ä, ö and ü kept.
QString HilfeMitUmlauten(const QString& text);
// The spellings of a word (HilfeMitUmlauten) that write its umlauts the other way:
// "groesse" gives "grösse", "träger" gives "traeger", "feuer" gives "feür". Every
// "ae", "oe", "ue" and umlaut may be either; the word itself is not among them. None
// for a word of more than 64 letters or with more than six such places.
QStringList HilfeSchreibweisen(const QString& wort);
