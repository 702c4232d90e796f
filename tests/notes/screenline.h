#pragma once
// A long note's screen in a test: the note laid out whole and scrolled to its middle, and
// the paragraph at the top of the screen.
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

inline void showMiddle(QTextEdit *editor)
{
    editor->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    QScrollBar *bar = editor->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
}

inline QString topLine(const QTextEdit *editor)
{
    return editor->cursorForPosition(QPoint(0, 0)).block().text();
}
