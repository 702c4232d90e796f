#pragma once
// Fills a widget's background with one colour, and sets its text colour where one is
// given.
#include <QColor>

class QWidget;

void fillBackground(QWidget *w, const QColor &back, const QColor &text = QColor());
