#pragma once
// Underlines a note's misspelt words with a red wave. Only the text on screen and a
// margin round it is checked, and a block again only when it comes into view after the
// answers changed, so typing and scrolling cost about the same on a large note as on a
// small one. The wave is a format of the view; the document, and what is saved, never
// has it.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

class QTextEdit;
class SpellChecker;

class SpellHighlighter : public QSyntaxHighlighter {
public:
    SpellHighlighter(QTextEdit *editor, SpellChecker &checker);
    ~SpellHighlighter() override;

    // Checks the text on screen where it was not checked with the present answers.
    void checkVisible();

    // The misspelt word at a position (a cursor selecting it), else a null cursor.
    static QTextCursor misspeltWordAt(const QTextCursor &at, SpellChecker &checker);

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    // The waves of a block's text within the screen's range, and its mark.
    QList<QTextLayout::FormatRange> check(const QTextBlock &block, const QString &text);

    QTextEdit *editor_;
    SpellChecker &checker_;
    QTextCharFormat wave_;
    int first_ = 0;  // the positions checked: those on screen and a margin round them
    int last_ = -1;
    int looked_ = -1;  // the answers the range was last checked with
    QTimer pending_;
    QMetaObject::Connection edits_;
};
