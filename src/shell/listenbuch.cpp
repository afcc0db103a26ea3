/*
 * Builds a book of sub-pages for a drawing, a numbered list and an optional sketch, and turns its
 * pages. The constructor gives the pages object names, and Zeigen and ZeigtText later recognise
 * them by these names alone, so both sides must use the same strings.
 */
#include "shell/listenbuch.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "drawing/paintbox.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"

using namespace Seitenbau;

ListenBuch::ListenBuch(TForm1& form, QWidget* seite, const Namen& namen, std::function<void()> textKnopf)
    : form_(form), namen_(namen)
{
    Buch = new QStackedWidget(seite);
    Buch->setObjectName(QString::fromLatin1(namen.buch));
    Buch->setGeometry(8, 0, 385, 361);

    QWidget* grafik = Unterseite(Buch, "Grafik");
    Grafik = Malflaeche(grafik, namen.grafik, QString::fromUtf8(namen.grafikZugang));

    QWidget* text = Unterseite(Buch, "Text");
    Memo = Liste(text, namen.memo, QString::fromUtf8(namen.memoZugang));
    Ein = Auswahlknopf(text, namen.radioEin, "Nummerieren &EIN  -  N...", 24, 304, 145, 17);
    Aus = Auswahlknopf(text, namen.radioAus, "Nummerieren &AUS", 24, 328, 129, 17);
    Ein->setChecked(true);
    // clicked fires for the user's action but not for setChecked, so setting a switch from code
    // does not run textKnopf.
    for (QRadioButton* r : {Ein, Aus})
        QObject::connect(r, &QRadioButton::clicked, Buch, [textKnopf] {
            if (textKnopf)
                textKnopf();
        });

    if (namen.skizze) {
        SkizzenSeite = Unterseite(Buch, namen.skizzenSeite);
        Skizze = Malflaeche(SkizzenSeite, namen.skizze, QString::fromUtf8(namen.skizzenZugang));
    }
}

bool ListenBuch::ZeigtText() const
{
    return Buch->currentWidget() && Buch->currentWidget()->objectName() == QLatin1String("Text");
}

void ListenBuch::Zeigen(const char* unterseite, const char* fokusKnopf)
{
    const QString name = QString::fromLatin1(unterseite);
    // If this book has no page of that name, the current page stays and only the controls below
    // change.
    if (QWidget* w = Buch->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        Buch->setCurrentWidget(w);
    form_.AllesMakieren1->setVisible(name == QLatin1String("Text"));
    // The flag is false for the page being shown, which disables its button; the other two are
    // enabled.
    UnterseitenKnoepfe(form_,
                       {{namen_.knopfSkizze, name != QLatin1String(namen_.skizzenSeite)},
                        {namen_.knopfText, name != QLatin1String("Text")},
                        {namen_.knopfGrafik, name != QLatin1String("Grafik")}},
                       form_.NotebookHaupt->isVisible() ? fokusKnopf : nullptr);
}
