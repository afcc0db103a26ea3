/*
 * Creates the controls of a page with fixed pixel positions and hands each back to the caller,
 * already named and placed. The functions share no state: each new widget belongs to the parent or
 * book passed in, and Qt deletes it with that. The last three work on what already exists: two
 * look up buttons of the form by name, one refills a list.
 */
#include "shell/seitenbau.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

#include "drawing/paintbox.h"
#include "drawing/schriften.h"
#include "shell/tform1.h"
#include "ui/tnumedit.h"
#include "ui/tspinbutton.h"

namespace Seitenbau {

QFont SeitenSchrift(const char* name, int hoehe, bool fett)
{
    QFont f = ProgrammSchrift(QString::fromLatin1(name), 10, fett);
    // Pixels at 96 per inch become points at 72 per inch, replacing the 10 passed above: a height
    // of 13 gives 9.75 points, hence the fractional setter.
    f.setPointSizeF(hoehe * 72.0 / 96.0);
    return f;
}

QFrame* Rahmen(QWidget* parent, const RahmenArt& art)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(art.name));
    f->setGeometry(art.x, art.y, art.w, art.h);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(art.erhaben ? QFrame::Raised : QFrame::Sunken);
    // Puts the frame beneath the siblings that exist so far; later ones are stacked above it
    // anyway, so a frame may be built before or after its group.
    f->lower();
    return f;
}

TNumEdit* Feld(QWidget* parent, const FeldArt& art, const QFont& schrift)
{
    auto* f = new TNumEdit(parent);
    f->setObjectName(QString::fromLatin1(art.feld));
    f->setGeometry(art.x, art.y, art.w, art.h);
    f->setMaxLength(art.maxLaenge);
    f->setKommastellen(art.stellen);
    f->setMinus(art.minus);
    f->setEntertaste(art.entertaste);
    f->setFont(schrift);
    return f;
}

QLabel* Beschriftung(QWidget* parent, const char* name, const char* text, int x, int y, QWidget* feld)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    // Measures once, with the font inherited at this moment; a later change of text or font does
    // not resize the label.
    l->adjustSize();
    l->setBuddy(feld);
    return l;
}

QLabel* Zweizeilig(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h,
                   const QFont& schrift, QWidget* feld)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    // One pixel more on each side: a line exactly as wide as the box (as
    // "Anzahl der Ecken") stays on one line, as it does on the designed form.
    l->setGeometry(x - 1, y, w + 2, h);
    l->setFont(schrift);
    l->setWordWrap(true);
    // The box grew equally on both sides, so the centre stays put: x 100 and w 60 become 99 and
    // 62, centre 130 either way.
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setBuddy(feld);
    return l;
}

TSpinButton* Drehknopf(QWidget* parent, const char* name, int x, int y, const QString& zugangsName)
{
    auto* k = new TSpinButton(parent);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(x, y, 20, 25);
    k->setAccessibleName(zugangsName);
    k->raise();
    return k;
}

QWidget* Unterseite(QStackedWidget* buch, const char* name)
{
    // Made without a parent because addWidget takes ownership; the first page added to an empty
    // book becomes its current one.
    auto* s = new QWidget;
    s->setObjectName(QString::fromLatin1(name));
    s->setAccessibleName(QString::fromLatin1(name));
    buch->addWidget(s);
    return s;
}

TPaintBox* Malflaeche(QWidget* parent, const char* name, const QString& zugangsName)
{
    auto* p = new TPaintBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(0, 8, 377, 329);
    p->setAccessibleName(zugangsName);
    return p;
}

QPlainTextEdit* Liste(QWidget* parent, const char* name, const QString& zugangsName)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setGeometry(8, 16, 369, 281);
    m->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself and would leave out selection by
    // keyboard.
    m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setFont(SeitenSchrift("MS Sans Serif", 13));
    m->setAccessibleName(zugangsName);
    return m;
}

QPushButton* Knopf(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    // Outside a dialog auto-default is off, and Enter would then not click the button.
    b->setAutoDefault(true);
    return b;
}

QRadioButton* Auswahlknopf(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h)
{
    auto* r = new QRadioButton(QString::fromUtf8(text), parent);
    r->setObjectName(QString::fromLatin1(name));
    // The style's indicator is wider than the designed one: the caption keeps its room.
    r->setGeometry(x, y, std::max(w, r->sizeHint().width()), h);
    return r;
}

void UnterseitenKnoepfe(TForm1& form, std::initializer_list<std::pair<const char*, bool>> knoepfe,
                        const char* fokusKnopf)
{
    // Enabling comes first because setFocus does nothing on a disabled button.
    for (const auto& [name, an] : knoepfe)
        if (QPushButton* k = form.Knopf(QString::fromLatin1(name)); k && an)
            k->setEnabled(true);
    if (fokusKnopf)
        FokusAuf(form, fokusKnopf);
    // A fokusKnopf listed with false would lose the focus again here.
    for (const auto& [name, an] : knoepfe)
        if (QPushButton* k = form.Knopf(QString::fromLatin1(name)); k && !an)
            k->setEnabled(false);
}

void FokusAuf(TForm1& form, const char* knopf)
{
    if (QPushButton* k = form.Knopf(QString::fromLatin1(knopf)))
        k->setFocus();
}

void ListeFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    QString text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The break goes between lines only: "a" and "b" give "a\nb" without an empty last line,
        // and an empty vector clears the list.
        if (i)
            text += QLatin1Char('\n');
        text += QString::fromStdString(zeilen[i]);
    }
    memo->setPlainText(text);
}

} // namespace Seitenbau
