/*
 * Recolours a widget's palette and turns on automatic filling, without which a child widget does
 * not paint its Window colour.
 */
#include "platform/ui/background.h"

#include <QWidget>

void fillBackground(QWidget *w, const QColor &back, const QColor &text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    if (text.isValid())
        pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
