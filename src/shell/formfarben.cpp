/*
 * Sets the Window and Button colours in a copy of the form's palette, leaving its other roles
 * alone.
 */
#include "shell/formfarben.h"

#include <QPalette>
#include <QWidget>

#include "drawing/farben.h"

void SilberPalette(QWidget* form)
{
    const QColor silber(clSilver.r, clSilver.g, clSilver.b);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, silber);
    pal.setColor(QPalette::Button, silber);
    form->setPalette(pal);
}
