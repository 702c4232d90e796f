#pragma once
// Finding and replacing text in a note: the next or previous hit from a place, going
// round the end, replacing one hit or all of them as one undo step, and listing every
// hit with its line for the hit list across the open notes.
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

// The next hit after the cursor's selection (backward: before it), going round the end;
// a null cursor when the text occurs nowhere.
QTextCursor findText(const QTextDocument &doc, const QString &text, const QTextCursor &from,
                     const SearchOptions &options, bool backward = false);

// Whether the cursor's selection is a hit of the text, as Replace wants it.
bool isHit(const QTextCursor &cursor, const QString &text, const SearchOptions &options);

// Replaces every hit, as one step to undo; the number of hits replaced.
int replaceAll(QTextDocument &doc, const QString &text, const QString &replacement,
               const SearchOptions &options);

// Every hit in order, at most limit of them.
QList<SearchHit> findAll(const QTextDocument &doc, const QString &text,
                         const SearchOptions &options, int limit = 1000);
