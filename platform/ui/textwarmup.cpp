/*
 * Walks every child widget of the window, and for each button and label draws its text once, in
 * its own font, into a small off-screen image. Buttons are also asked for their size hint, and a
 * set of keys keeps each font-and-text pair from being drawn twice.
 */
#include "platform/ui/textwarmup.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>

void warmText(QWidget *window)
{
    QImage scratch(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    QSet<QString> done;
    auto draw = [&](const QFont &font, const QString &text) {
        if (text.isEmpty())
            return;
        // The zero character separates the font key from the text, so two different pairs cannot
        // yield the same key.
        const QString key = font.key() + QChar(0) + text;
        if (done.contains(key))
            return;
        done.insert(key);
        p.setFont(font);
        p.drawText(scratch.rect(), Qt::AlignCenter, text);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            draw(button->font(), button->text());
            button->sizeHint();  // a button that lays its caption out keeps the result
        }
        else if (auto *label = qobject_cast<QLabel *>(w))
            draw(label->font(), label->text());
    }
}
