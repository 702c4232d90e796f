#pragma once
// Underlines a note's misspelt words with a red wave. Only the text on screen and a
// margin round it is checked, and again only where an edit changed it or when the screen
// leaves the checked stretch, so typing and scrolling cost about the same on a large note
// as on a small one. The waves are marks of the view (viewmarks.h): the document, and
// what is saved, never has them, and setting them lays nothing out again.
#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

class QTextDocument;
class SpellChecker;

class SpellHighlighter : public QObject {
    Q_OBJECT
public:
    SpellHighlighter(QTextEdit *editor, SpellChecker &checker);

    // Checks the text on screen where it was not checked with the present answers.
    void checkVisible();
    // Takes the waves off the note, before checking is turned off.
    void takeWavesOff();

    // The misspelt word at a position (a cursor selecting it), else a null cursor.
    static QTextCursor misspeltWordAt(const QTextCursor &at, SpellChecker &checker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // One look at the screen once the events waiting now are handled.
    void lookSoon();
    void follow();
    void edited(int from, int removed, int added);
    // The waves of the misspelt words between two positions.
    QList<QTextEdit::ExtraSelection> check(int from, int to) const;

    QTextEdit *editor_;
    SpellChecker &checker_;
    QPointer<QTextDocument> doc_;  // the document the waves belong to
    QMetaObject::Connection edits_;
    QList<QTextEdit::ExtraSelection> waves_;
    int first_ = 0;  // the positions checked: those on screen and a margin round them
    int last_ = -1;
    int looked_ = -1;  // the answers the range was last checked with
    int changedFrom_ = -1, changedTo_ = -1;  // edited since the last look; -1 when nothing
    QBasicTimer pending_;  // the look asked for
};
