/*
 * Builds a dialog from one user's stored reminder setting: a check box for ringing and a spin box
 * of lead minutes, which is enabled only while the box is checked. edit reads the setting, runs
 * the dialog modally, and writes what setting() returns only if OK closed it.
 */
#include "launcher/planner/ui/reminderdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

ReminderDialog::ReminderDialog(const QString &user, const ReminderSetting &setting, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Reminders of %1").arg(user));
    ringBox = new QCheckBox(tr("&Ring today's entries at their hour"), this);
    ringBox->setAccessibleName(tr("Ring today's entries"));
    ringBox->setChecked(setting.on);
    leadBox = new QSpinBox(this);
    // QSpinBox clamps a stored value that falls outside this range when it is set.
    leadBox->setRange(0, remindersettings::kMaxLead);
    leadBox->setValue(setting.leadMinutes);
    leadBox->setSuffix(tr(" min"));
    leadBox->setAccessibleName(tr("Minutes before the hour"));
    leadBox->setEnabled(setting.on);
    // The lead value is kept while the spin box is disabled, and setting() still returns it.
    connect(ringBox, &QCheckBox::toggled, leadBox, &QWidget::setEnabled);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(ringBox);
    form->addRow(tr("&Minutes before the hour:"), leadBox);
    form->addRow(buttons);
}

ReminderSetting ReminderDialog::setting() const
{
    return {ringBox->isChecked(), leadBox->value()};
}

namespace reminderdialog {
bool edit(const QString &folder, const QString &user, QWidget *parent)
{
    ReminderDialog dialog(user, remindersettings::read(folder, user), parent);
    // Cancel, or closing the window, writes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    remindersettings::write(folder, user, dialog.setting());
    return true;
}
}  // namespace reminderdialog
