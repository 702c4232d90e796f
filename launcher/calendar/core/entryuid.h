#pragma once
// What ties a planner entry to a calendar event: its kind (the grid column) as a
// category, and a UID made from the user and the entry key, so that the same cell gives
// the same event each time and an event read back finds its cell again.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace entryuid {
// The category of a column 1..4: "Meetings", "Tasks", "Projects", "Phone" (never
// translated: other programs keep them as they are).
QByteArray category(int column);
// The column of a category, letter case ignored; 0 when it names none of the four.
int columnOf(QByteArrayView category);

// "quorvel-1502478336-2-03-<16 hex digits of the user>": the hex part is a digest of the
// user name with its letters folded, as names are matched without regard to case.
QByteArray make(const QString &user, const QByteArray &dayKeyText, int column, int row);

struct Slot {
    QByteArray dayKeyText;
    int column = 0;
    int row = 0;
};
// The slot a UID of this user names; nothing for any other UID.
std::optional<Slot> parse(const QString &user, QByteArrayView uid);
}  // namespace entryuid
