/*
 * Counts a note's words and characters in one pass, where each non-space following white space
 * starts a word.
 */
#include "notes/core/textcount.h"

namespace {
bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator
        || c == QChar::LineSeparator;
}
}  // namespace

TextCount countText(QStringView text)
{
    TextCount out;
    bool inWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            continue;  // the second half of one character
        if (!isBreak(c))
            ++out.characters;
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++out.words;
        // Line and paragraph breaks are white space too, so they end a word as a space does.
        inWord = !space;
    }
    return out;
}
