#pragma once
// The frame's status bar figure: the words and characters of the active note, counted
// again a moment after its text stops changing, so typing in a long note stays quick.
#include <QLabel>
#include <QPointer>
#include <QTimer>

class QTextEdit;

class NoteStatus : public QLabel {
    Q_OBJECT
public:
    explicit NoteStatus(QWidget *parent = nullptr);
    // The note editor whose figures are shown; nullptr shows none.
    void follow(QTextEdit *editor);
    // Counts now instead of after the pause (what the timer does).
    void recount();

private:
    QPointer<QTextEdit> editor_;
    QMetaObject::Connection changed_;
    QTimer pause_;
};
