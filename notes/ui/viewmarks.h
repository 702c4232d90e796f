#pragma once
// The marks a note's view draws over its text without touching the document: the
// editor's extra selections, kept apart for each kind of mark, so that one kind set
// again leaves the others standing. Setting them lays nothing out again.
#include <QList>
#include <QTextEdit>

enum class MarkKind { Highlight, Spelling };

void setViewMarks(QTextEdit *editor, MarkKind kind, const QList<QTextEdit::ExtraSelection> &marks);
