#pragma once
// Keeps the caret of a long note from laying the note out down to it. A change spread
// over the note (a Replace all) has the layout start again from the top, a screenful at a
// time, and the rest follows in slices between events; but the caret's blinking asks for
// the caret's place, which lays out everything above it at once: seconds on a large note
// when the caret lies far below the screen. Until the layout has reached the caret's
// paragraph, the blink waits; that paragraph is off the screen, so nothing shown changes.
#include <QObject>

class QTextEdit;

class LazyCaret : public QObject {
public:
    explicit LazyCaret(QTextEdit *editor);

    // Whether the caret's paragraph is laid out, so that its place costs nothing.
    bool caretLaidOut() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *editor_;
};
