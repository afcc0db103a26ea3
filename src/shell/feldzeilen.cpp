/*
 * Builds a page's rows of numeric fields from a table and later re-rounds them together. Anlegen
 * makes the widgets through Seitenbau and hands them back through the rows' target pointers. It
 * also remembers each field with the address of its stored value. Stellen and NeuSchreiben then
 * run over what Anlegen collected, and on an instance without rows they do nothing.
 */
#include "shell/feldzeilen.h"

#include <QLabel>

#include "numedit/zahltext.h"
#include "shell/seitenbau.h"
#include "ui/feldsperre.h"
#include "ui/tnumedit.h"

void FeldZeilen::Anlegen(QWidget* seite, std::initializer_list<FeldZeile> zeilen, const QFont& schrift)
{
    // A pass of its own: later siblings stack above earlier ones, so a frame made within the row
    // loop could cover the fields of rows before it.
    for (const FeldZeile& z : zeilen)
        if (z.rahmen.name) {
            QFrame* rahmen = Seitenbau::Rahmen(seite, z.rahmen);
            if (z.rahmenZiel)
                *z.rahmenZiel = rahmen;
        }
    for (const FeldZeile& z : zeilen) {
        TNumEdit* f = Seitenbau::Feld(seite,
                                      {.feld = z.feld,
                                       .x = z.x,
                                       .y = z.y,
                                       .w = z.w,
                                       .h = z.h,
                                       .maxLaenge = z.maxLaenge,
                                       .stellen = z.stellen,
                                       .minus = z.minus,
                                       .entertaste = z.entertaste},
                                      schrift);
        if (z.ergebnis) {
            f->setFocusPolicy(Qt::ClickFocus);
            f->setEnabled(false);
        }
        auto* l = new QLabel(QString::fromUtf8(z.label), seite);
        l->setObjectName(QString::fromLatin1(z.labelName));
        l->setTextFormat(Qt::PlainText);
        l->move(z.labelX, z.labelY);
        l->adjustSize();
        l->setBuddy(f);
        if (z.sperre)
            FeldSperreRegistrieren(f);
        if (z.ziel)
            *z.ziel = f;
        if (z.labelZiel)
            *z.labelZiel = l;
        // Both lists grow together, so index i means the same row in each. Only the address is
        // kept: the double must outlive this object, and its value at the time of rounding counts.
        felder_.push_back(f);
        gespeichert_.push_back(z.gespeichert);
    }
}

void FeldZeilen::Stellen(int n) const
{
    for (TNumEdit* f : felder_)
        f->setKommastellen(n);
}

void FeldZeilen::NeuSchreiben(const QString& maske) const
{
    for (std::size_t i = 0; i < felder_.size(); ++i)
        FeldRunden(felder_[i], gespeichert_[i], maske);
}

void FeldRunden(TNumEdit* feld, const double* gespeichert, const QString& maske)
{
    if (!feld)
        return;
    const std::string m = maske.toStdString();
    // A stored 12.3456 shown as "12.346" gets its fourth place back under a finer mask; the text
    // alone could not give it. Zero or less falls through to the text.
    if (gespeichert && *gespeichert > 0) {
        feld->setText(QString::fromStdString(ZahlAlsText(*gespeichert, m)));
        return;
    }
    if (feld->text().isEmpty())
        return;
    // A lone "-" being typed is no number: the field keeps its text.
    if (const auto v = TextAlsZahlOpt(feld->text().toStdString()))
        feld->setText(QString::fromStdString(ZahlAlsText(*v, m)));
}
