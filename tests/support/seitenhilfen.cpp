/*
 * Plays a user's steps into the program's window and turns what it shows into strings, colours and
 * flags that a test can compare. Messages and controls looked up by name go through TestUmgebung;
 * the other helpers take the widget, picture or recording itself. Ausfuehren and Drehen act on the
 * window, the rest read from it.
 */
#include "support/seitenhilfen.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "support/testumgebung.h"
#include "ui/tspinbutton.h"

QStringList Meldetexte(TestUmgebung& env)
{
    QStringList r;
    for (const auto& m : env.meldungen())
        r << m.text;
    return r;
}

QStringList FeldTexte(TestUmgebung& env, std::span<const char* const> felder)
{
    QStringList r;
    for (const char* n : felder)
        r << env.feld(n)->text();
    return r;
}

QStringList FeldTexte(std::span<TNumEdit* const> felder)
{
    QStringList r;
    for (TNumEdit* f : felder)
        r << f->text();
    return r;
}

bool FelderGesperrt(TestUmgebung& env, std::span<const char* const> felder, bool gesperrt)
{
    // An empty list passes; the first field in the other state ends the search.
    for (const char* n : felder)
        if (env.feld(n)->isReadOnly() != gesperrt)
            return false;
    return true;
}

bool FelderGesperrt(std::span<TNumEdit* const> felder, bool gesperrt)
{
    for (TNumEdit* f : felder)
        if (f->isReadOnly() != gesperrt)
            return false;
    return true;
}

QColor Pixel(const TPaintBox* box, int x, int y)
{
    return box->bild().pixelColor(x, y);
}

bool RotNahe(const QImage& bild, int x, int y, int umkreis)
{
    // The search covers a square, 5 by 5 pixels for umkreis 2, and only pure red counts, not a
    // blended shade.
    for (int dx = -umkreis; dx <= umkreis; ++dx)
        for (int dy = -umkreis; dy <= umkreis; ++dy)
            if (bild.pixelColor(x + dx, y + dy) == QColor(255, 0, 0))
                return true;
    return false;
}

QStringList RoteSchritte(const Aufzeichnung& a, bool mitTexten)
{
    QStringList r;
    // A red pen is enough for a step of whatever kind; the brush counts only for a flood fill, the
    // font only for a text when mitTexten is set.
    for (const auto& e : a.schritte)
        if (e.pen.farbe == clRed || (e.art == Zeichenschritt::Art::FloodFill && e.brush.farbe == clRed) ||
            (mitTexten && e.art == Zeichenschritt::Art::TextOut && e.font.farbe == clRed))
            r << QStringLiteral("%1:%2,%3,%4,%5")
                     .arg(int(e.art))
                     .arg(e.p[0])
                     .arg(e.p[1])
                     .arg(e.p[2])
                     .arg(e.p[3]);
    return r;
}

QStringList ListenZeilen(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void Drehen(TSpinButton* k, bool hoch)
{
    QTest::mouseClick(k, Qt::LeftButton, Qt::NoModifier, QPoint(k->width() / 2, hoch ? 4 : k->height() - 4));
    QApplication::processEvents();
}

void Ausfuehren(TestUmgebung& env, const Schritte& schritte)
{
    for (const QString& s : schritte) {
        const qsizetype gleich = s.indexOf(QLatin1Char('='));
        const qsizetype kleiner = s.indexOf(QLatin1Char('<'));
        // The sign that comes first decides, so the other may stand in the text: "Feld<a=b" types
        // a=b, "Feld=a<b" enters a<b.
        if (kleiner > 0 && (gleich < 0 || kleiner < gleich)) {
            // A failed check leaves only this function: the remaining steps are not played, but
            // the calling test goes on unless it asks QTest::currentTestFailed().
            QCOMPARE(env.fokusName(), s.left(kleiner));
            env.tippe(s.mid(kleiner + 1));
            env.taste(Qt::Key_Return);
            continue;
        }
        if (gleich < 0) {
            if (s.startsWith(QLatin1String("RadioButton"))) {
                auto* r = env.form().findChild<QRadioButton*>(s);
                QVERIFY2(r, qPrintable(s));
                env.klick(r);
            } else {
                QVERIFY2(env.form().Knopf(s), qPrintable(s));
                env.klick(env.form().Knopf(s));
            }
            continue;
        }
        const QString name = s.left(gleich);
        const QString text = s.mid(gleich + 1);
        // Handled before the field lookup, as this name stands for a call and not for a control;
        // text that is no number passes 0.
        if (name == QLatin1String("Runden")) {
            env.form().RundenClick(text.toInt());
            continue;
        }
        TNumEdit* f = env.feld(name.toLatin1().constData());
        QVERIFY2(f, qPrintable(name));
        env.klick(f);
        f->selectAll();
        env.tippe(text);
        env.taste(Qt::Key_Return);
    }
}

QString Buchseite(TestUmgebung& env, const char* buch)
{
    auto* b = env.form().findChild<QStackedWidget*>(QString::fromLatin1(buch));
    // A missing book and a book without pages both give the empty string.
    return b && b->currentWidget() ? b->currentWidget()->objectName() : QString();
}
