#include "launcher/planner/core/username.h"

#include <QFile>

namespace username {
namespace {
// The longest file name of the common file systems: bytes here, UTF-16 units on Windows.
constexpr qsizetype kMaxFileName = 255;

bool isHidden(char32_t c)
{
    // Characters that show nothing, or turn the text around, so a name could look like
    // another; line separators and control characters cannot stand in a file's line.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

bool fitsAFileName(const QString &name)
{
    const QString file = name + QLatin1String(".tpl");
    return file.size() <= kMaxFileName && QFile::encodeName(file).size() <= kMaxFileName;
}
}  // namespace

bool isAcceptable(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|=[];");
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name[i];
        char32_t c = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(ch, name[++i]);
        if (isHidden(c) || forbidden.contains(ch))
            return false;
    }
    if (!fitsAFileName(name))
        return false;
    return name.isEmpty() || (!name.front().isSpace() && !name.back().isSpace());
}

}  // namespace username
