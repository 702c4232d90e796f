#include "notes/core/spellwords.h"

namespace {
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

bool isJoiner(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

// Addresses are whole tokens between spaces: their parts are no words of the language.
bool isAddress(QStringView token)
{
    if (token.contains(u"://") || token.startsWith(u"www.", Qt::CaseInsensitive)
        || token.startsWith(u"mailto:", Qt::CaseInsensitive))
        return true;
    const qsizetype at = token.indexOf(u'@');
    return at > 0 && token.indexOf(u'.', at) > at + 1;
}

bool worthChecking(QStringView word)
{
    qsizetype letters = 0;
    bool lower = false;
    for (QChar c : word) {
        if (c.isDigit() || c == u'_')
            return false;
        if (c.isLetter()) {
            ++letters;
            lower = lower || !c.isUpper();
        }
    }
    return letters >= 2 && lower;
}

// The words of one token (no spaces inside), starting at offset in the line.
void tokenWords(QStringView token, qsizetype offset, QList<SpellWord> &out)
{
    if (isAddress(token))
        return;
    qsizetype i = 0;
    const qsizetype n = token.size();
    while (i < n) {
        if (!isWordChar(token[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n) {
            if (isWordChar(token[i]))
                ++i;
            else if (isJoiner(token[i]) && i + 1 < n && token[i + 1].isLetter() && i > start
                     && token[i - 1].isLetter())
                ++i;
            else
                break;
        }
        if (worthChecking(token.sliced(start, i - start)))
            out.append({offset + start, i - start});
    }
}
}  // namespace

QList<SpellWord> spellWords(QStringView text, qsizetype from, qsizetype to)
{
    QList<SpellWord> out;
    if (to < 0 || to > text.size())
        to = text.size();
    from = std::max<qsizetype>(from, 0);
    if (from >= to)
        return out;
    // Back to the start of the token that holds from, so a word is never cut in two.
    while (from > 0 && !text[from - 1].isSpace())
        --from;
    qsizetype i = from;
    while (i < to) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && !text[i].isSpace())
            ++i;
        tokenWords(text.sliced(start, i - start), start, out);
    }
    return out;
}

QString pickLanguage(const QStringList &installed, const QLocale &desktop)
{
    QString want = desktop.name();  // "de_DE"; "C" for a desktop without a language
    if (desktop.language() == QLocale::C)
        want = QStringLiteral("en_US");
    if (installed.contains(want))
        return want;
    const QString language = want.section(u'_', 0, 0) + u'_';
    for (const QString &name : installed)
        if (name.startsWith(language))
            return name;
    return {};
}
