#pragma once
// Each planner user's reminder setting: whether today's entries ring, and how many
// minutes before their hour. Kept in "Reminders.ini" beside the day files, one section
// per user (names folded to one letter case, as the user file matches them).
#include <QString>

struct ReminderSetting {
    bool on = true;
    int leadMinutes = 0;  // 0 to 60

    bool operator==(const ReminderSetting &) const = default;
};

namespace remindersettings {
inline constexpr int kMaxLead = 60;
QString fileName(const QString &folder);
ReminderSetting read(const QString &folder, const QString &user);
// Throws AppError when the file cannot be written.
void write(const QString &folder, const QString &user, const ReminderSetting &setting);
}  // namespace remindersettings
