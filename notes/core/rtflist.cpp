#include "notes/core/rtfformat.h"
#include "notes/core/rtfparser.h"

#include <QTextBlock>

#include <algorithm>

namespace rtfread {

namespace {

// A list's style from the marker text a paragraph gave (\listtext), where the list
// table says nothing.
QTextListFormat::Style markerStyle(const QString &marker, bool symbol)
{
    for (QChar c : marker) {
        if (c == QChar(0x25AA) || c == QChar(0xA7))
            return QTextListFormat::ListSquare;
        if (c.isDigit())
            return QTextListFormat::ListDecimal;
        if (c >= u'a' && c <= u'z' && !symbol)
            return c == u'o' && marker.trimmed().size() == 1 ? QTextListFormat::ListCircle
                                                             : QTextListFormat::ListLowerAlpha;
        if (c >= u'A' && c <= u'Z' && !symbol)
            return QTextListFormat::ListUpperAlpha;
    }
    return QTextListFormat::ListDisc;
}

// The bullet a level's mark draws; symbol fonts give their bullets in the private area.
QTextListFormat::Style bulletStyle(QChar c)
{
    switch (c.unicode()) {
    case 0x25E6:
    case 0x25CB:
    case u'o':
    case 0xF06F: return QTextListFormat::ListCircle;
    case 0x25AA:
    case 0x25A0:
    case 0xA7:
    case 0xF0A7: return QTextListFormat::ListSquare;
    default: return QTextListFormat::ListDisc;
    }
}

// The list format of one level of the list table: number format, the text around the
// level's own number, its bullet and first number.
QTextListFormat levelFormat(const ListLevelDef &d, int level)
{
    QTextListFormat f;
    // \leveltext: its length, then the mark, numbers' places as the characters 0 to 8.
    const QString text = d.text.isEmpty() ? QString()
                                          : d.text.mid(1, std::min<int>(d.text[0].unicode(), 32));
    const qsizetype own = text.indexOf(QChar(level));
    switch (d.nfc) {
    case 1: f.setStyle(QTextListFormat::ListUpperRoman); break;
    case 2: f.setStyle(QTextListFormat::ListLowerRoman); break;
    case 3: f.setStyle(QTextListFormat::ListUpperAlpha); break;
    case 4: f.setStyle(QTextListFormat::ListLowerAlpha); break;
    case 23: {
        const QString bullet = text.trimmed();
        QChar c = bullet.isEmpty() ? QChar(0x2022) : bullet[0];
        f.setStyle(bulletStyle(c));
        if (c.unicode() >= 0xF000 || c == QChar(0xB7) || c == u'o') {
            // A symbol font's bullet: the character that shows the same.
            c = QChar(f.style() == QTextListFormat::ListCircle       ? 0x25E6
                          : f.style() == QTextListFormat::ListSquare ? 0x25AA
                                                                     : 0x2022);
        }
        f.setProperty(rtfformat::ListMarker, QString(c));
        break;
    }
    default: f.setStyle(QTextListFormat::ListDecimal); break;
    }
    if (d.nfc != 23 && own >= 0) {
        // The text between the numbers of higher levels and this one's, and after it.
        qsizetype from = own;
        while (from > 0 && text[from - 1].unicode() >= 9)
            --from;
        f.setNumberPrefix(text.mid(from, own - from));
        QString suffix = text.mid(own + 1);
        suffix.removeIf([](QChar c) { return c.unicode() < 9; });
        f.setNumberSuffix(suffix);
    }
    if (d.start != 1)
        f.setProperty(rtfformat::ListStart, d.start);
    f.setIndent(level + 1);
    return f;
}

}  // namespace

// The list table: each list's levels, then the overrides that give lists their \ls.
void RtfParser::listTableWord(const WordInfo &info, const RtfToken &t)
{
    Dest &dest = st().dest;
    const int p = t.param;
    switch (info.op) {
    case Op::List:
        if (dest == Dest::ListTable)
            listDef_ = {};
        break;
    case Op::LevelDef:
        if (dest == Dest::ListTable) {
            dest = Dest::ListLevel;
            levelDef_ = {};
        }
        break;
    case Op::LevelText:
        if (dest == Dest::ListLevel) {
            dest = Dest::LevelText;
            levelDef_.text.clear();
        }
        break;
    case Op::LevelNfc:
        if (dest == Dest::ListLevel)
            levelDef_.nfc = p;
        break;
    case Op::LevelStart:
        if (dest == Dest::ListLevel)
            levelDef_.start = std::clamp(p, 0, 32767);
        break;
    case Op::ListId:
        if (dest == Dest::ListTable && (listDefs_.size() < kMaxLists || listDefs_.contains(p)))
            listDefs_.insert(p, listDef_);
        else if (dest == Dest::ListOverrides)
            overrideId_ = p;
        break;
    case Op::ListOverride:
        if (dest == Dest::ListOverrides
            && (listOverrides_.size() < kMaxLists || listOverrides_.contains(p)))
            listOverrides_.insert(p, overrideId_);
        break;
    case Op::Unicode:
    case Op::Char:
        if (dest == Dest::LevelText && levelDef_.text.size() < kMaxListText) {
            const int unit = p < 0 ? p + 65536 : p;
            levelDef_.text.append(info.op == Op::Char ? QChar(info.ch) : QChar(char16_t(unit)));
        }
        break;
    default: break;
    }
}

// The list table's level for a paragraph's \ls and \ilvl, or null where it has none.
const ListLevelDef *RtfParser::listLevel(int key, int level) const
{
    const auto id = listOverrides_.constFind(key);
    if (id == listOverrides_.cend())
        return nullptr;
    const auto def = listDefs_.constFind(*id);
    if (def == listDefs_.cend() || level >= def->count)
        return nullptr;
    return &def->levels[level];
}

QTextList *RtfParser::listFor(int key, int level)
{
    const int id = key * 16 + level;
    if (QTextList *l = lists_.value(id))
        return l;
    if (lists_.size() >= kMaxLists && !lists_.contains(id))
        return nullptr;
    QTextListFormat f;
    if (const ListLevelDef *def = listLevel(key, level)) {
        f = levelFormat(*def, level);
    } else {
        f.setStyle(markerStyle(listText_, listSymbol_));
        f.setIndent(level + 1);
        if (f.style() == QTextListFormat::ListDecimal
            || f.style() == QTextListFormat::ListLowerAlpha
            || f.style() == QTextListFormat::ListUpperAlpha) {
            const QString t = listText_.trimmed();
            f.setNumberSuffix(t.endsWith(u')') ? QStringLiteral(")") : QStringLiteral("."));
        }
    }
    QTextList *made = cursor_.createList(f);
    lists_.insert(id, made);
    return made;
}

}  // namespace rtfread
