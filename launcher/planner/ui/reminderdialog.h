#pragma once
// A small dialog for one planner user's reminders: whether today's entries ring, and
// how many minutes before their hour.
#include "launcher/calendar/core/remindersettings.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

class ReminderDialog : public QDialog {
    Q_OBJECT
public:
    ReminderDialog(const QString &user, const ReminderSetting &setting, QWidget *parent = nullptr);
    ReminderSetting setting() const;

    QCheckBox *ringBox = nullptr;
    QSpinBox *leadBox = nullptr;
};

namespace reminderdialog {
// Asks and stores the setting of the grid's user in its folder; false on Cancel.
bool edit(const QString &folder, const QString &user, QWidget *parent);
}  // namespace reminderdialog
