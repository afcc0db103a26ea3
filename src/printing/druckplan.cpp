/*
 * Turns a module's plan into the content of one print job. Labels and values are copied as text at
 * once, while the list stays a function that reads its memo only when called. The option adds the
 * extra rows and, for MitOption, the list.
 */
#include "printing/druckplan.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include "ui/tnumedit.h"

std::vector<std::string> MemoZeilen(const QPlainTextEdit* memo)
{
    std::vector<std::string> zeilen;
    if (!memo)
        return zeilen;
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return zeilen;
    QStringList teile = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into three parts and gives two lines; only one empty part is dropped, so
    // blank lines before it remain.
    if (teile.size() > 1 && teile.back().isEmpty())
        teile.removeLast();
    for (const QString& z : teile)
        zeilen.push_back(z.toStdString());
    return zeilen;
}

bool ListeGezeigt(const QPlainTextEdit* memo)
{
    return MemoZeilen(memo).size() > 1;
}

namespace {
DruckZeile kasten(const DruckFeld& f, const std::function<std::string(const TNumEdit*)>& text)
{
    DruckZeile z = f.zeile;
    if (z.label.empty() && f.labelQuelle)
        z.label = f.labelQuelle->text().toStdString();
    // A given text function replaces the field's own text and is called even when the row has no
    // field.
    if (text)
        z.wert = text(f.feld);
    else if (f.feld)
        z.wert = f.feld->text().toStdString();
    return z;
}
} // namespace

DruckInhalt DruckInhaltAus(const DruckPlan& plan, std::function<void(Canvas&, const Papier&)> figur,
                           bool option, std::function<std::string(const TNumEdit*)> text)
{
    DruckInhalt i;
    i.option = option;
    if (plan.figur)
        i.figur = std::move(figur);
    for (const auto& z : plan.zeilen)
        i.zeilen.push_back(kasten(z, text));
    if (option)
        for (const auto& z : plan.optionsZeilen)
            i.zusatzZeilen.push_back(kasten(z, text));
    const bool mitListe = plan.liste == DruckListe::Immer || (plan.liste == DruckListe::MitOption && option);
    // Only the pointer is captured, so the memo must outlive the returned content.
    if (mitListe && plan.memo)
        i.liste = [memo = plan.memo] { return MemoZeilen(memo); };
    return i;
}
