/*
 * Plays a line of words into the test window in order: the page's own handler sees a word first,
 * then keys, rounding, pasting and clicks are tried, and whatever is left is typed as text. The
 * line is split at blanks, so a text to type or paste can hold none.
 */
#include "support/ablauf.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

void Abspielen(TestUmgebung& env, const QString& ablauf, const EigeneWoerter& eigene)
{
    for (const QString& wort : ablauf.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (eigene) {
            const Wort w = eigene(wort);
            if (w == Wort::Halt)
                return;
            if (w == Wort::Getan)
                continue;
        }
        if (wort == u"<Tab>"_s)
            env.taste(Qt::Key_Tab);
        else if (wort == u"<S-Tab>"_s)
            env.taste(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (wort == u"<Enter>"_s)
            env.taste(Qt::Key_Return);
        else if (wort == u"<End>"_s)
            env.taste(Qt::Key_End);
        else if (wort == u"<BS>"_s)
            env.taste(Qt::Key_Backspace);
        else if (wort.startsWith(u"<Runden"_s))
            env.form().RundenClick(wort.mid(7, wort.size() - 8).toInt());
        else if (wort.startsWith(u"<Ablage:"_s)) {
            // The opening mark is 8 characters long and the closing bracket one: to paste 3.75 the
            // word has 13, and 13 - 9 = 4 are taken from place 8.
            QApplication::clipboard()->setText(wort.mid(8, wort.size() - 9));
            env.form().Einfgen1Click();
        } else if (wort.startsWith(QLatin1Char('@'))) {
            if (Klicke(env, env.feld<QWidget>(wort.mid(1).toLatin1().constData()), wort) == Wort::Halt)
                return;
        } else
            env.tippe(wort);
    }
}

Wort Klicke(TestUmgebung& env, QWidget* w, const QString& wort)
{
    // qVerify is called directly because QVERIFY returns without a value, and this function has to
    // return Halt.
    if (!QTest::qVerify(w != nullptr, "w", qPrintable(wort), __FILE__, __LINE__))
        return Wort::Halt;
    env.klick(w);
    return Wort::Getan;
}

void KnopfKlick(TestUmgebung& env, const char* knopf)
{
    env.klick(env.form().Knopf(QString::fromLatin1(knopf)));
}
