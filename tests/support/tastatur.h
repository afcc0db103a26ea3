#pragma once
// Keys typed as a user types them: through the window, to whatever has the focus.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void TastenAnFenster(QWidget* fenster, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(fenster->window()->windowHandle(), k, m);
    QApplication::processEvents();
}

inline void TextAnFenster(QWidget* fenster, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(fenster->window()->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}
