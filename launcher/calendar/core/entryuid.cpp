/*
 * Maps the grid columns 1 to 4 to fixed category names and back, and builds and parses the UIDs of
 * entries. make joins the day key text, the column, a two-digit row and a tag for the user. parse
 * accepts only that exact shape with this user's tag, so the UID of another user or another
 * program gives nothing.
 */
#include "launcher/calendar/core/entryuid.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace entryuid {
namespace {
constexpr const char *kCategories[] = {"Meetings", "Tasks", "Projects", "Phone"};

QByteArray userPart(const QString &user)
{
    const QByteArray digest = QCryptographicHash::hash(user.toCaseFolded().toUtf8(),
                                                       QCryptographicHash::Sha256);
    // The first 8 bytes of the SHA-256 digest give 16 hex digits, the length parse's pattern
    // requires; names that differ only in letter case get the same tag.
    return digest.first(8).toHex();
}
}  // namespace

QByteArray category(int column)
{
    // Any other column, 0 included, gives an empty name.
    return (column >= 1 && column <= 4) ? QByteArray(kCategories[column - 1]) : QByteArray();
}

int columnOf(QByteArrayView name)
{
    const QByteArray trimmed = name.trimmed().toByteArray();
    for (int c = 1; c <= 4; ++c)
        if (trimmed.compare(kCategories[c - 1], Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

QByteArray make(const QString &user, const QByteArray &dayKeyText, int column, int row)
{
    // Rows below 10 get a leading zero (row 3 becomes "03"), so every row has the two digits parse
    // expects.
    return "quorvel-" + dayKeyText + '-' + QByteArray::number(column) + '-' + (row < 10 ? "0" : "")
        + QByteArray::number(row) + '-' + userPart(user);
}

std::optional<Slot> parse(const QString &user, QByteArrayView uid)
{
    static const QRegularExpression pattern(
        QStringLiteral("^quorvel-(-?[0-9]{10})-([1-4])-(0[1-9]|1[0-2])-([0-9a-f]{16})$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(uid));
    // A UID of the right shape is still refused when its tag is not this user's.
    if (!m.hasMatch() || m.captured(4).toLatin1() != userPart(user))
        return std::nullopt;
    return Slot{m.captured(1).toLatin1(), m.captured(2).toInt(), m.captured(3).toInt()};
}
}  // namespace entryuid
