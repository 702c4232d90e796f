#pragma once
// Finding and replacing text in a note: the next or previous hit from a place, going
// round the end, replacing one hit or all of them as one undo step, and listing every
// hit with its line for the hit list across the open notes. Every search runs over the
// note's plain text in one pass (a position in it is a position in the document), so a
// copy of that text can also be searched away from the document, on another thread.
#include <QList>
#include <QString>
#include <QTextCursor>

class QTextDocument;

struct SearchOptions {
    bool wholeWords = false;
    bool matchCase = false;
};

struct SearchHit {
    int position = 0;  // where the hit starts in the document
    int length = 0;
    int line = 0;  // the paragraph's number, from 1
    QString context;  // the paragraph's text around the hit, on one line
};

// Where the next hit starts in a note's plain text (QTextDocument::toPlainText): from
// the position onward, or (backward) before it; going round the end; -1 when the text
// occurs nowhere. A hit lies within one paragraph, as the document's own find has it.
int findInPlain(const QString &plain, const QString &text, int from,
                const SearchOptions &options, bool backward = false);

// The next hit after the cursor's selection (backward: before it), going round the end;
// a null cursor when the text occurs nowhere.
QTextCursor findText(const QTextDocument &doc, const QString &text, const QTextCursor &from,
                     const SearchOptions &options, bool backward = false);

// Whether the cursor's selection is a hit of the text, as Replace wants it.
bool isHit(const QTextCursor &cursor, const QString &text, const SearchOptions &options);

// Replaces every hit, as one step to undo, each with the formatting its text had; the
// number of hits replaced. A change spread over a long note is laid out again a screenful
// at a time afterwards, as an opened note is, instead of all at once.
int replaceAll(QTextDocument &doc, const QString &text, const QString &replacement,
               const SearchOptions &options);

// Every hit in order, at most limit of them.
QList<SearchHit> findAll(const QTextDocument &doc, const QString &text,
                         const SearchOptions &options, int limit = 1000);
