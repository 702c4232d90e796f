/*
 * Edits one user's calendar synchronisation account: the on flag, the calendar address, the
 * account name, and a password field that starts empty. accept checks the fields with problem()
 * and keeps the dialog open at the first faulty one. edit then asks for consent when the calendar
 * module says the address sends in the clear, stores any typed password in the secret store under
 * the account's key, and writes the account to the folder.
 */
#include "launcher/planner/ui/syncdialog.h"

#include "launcher/calendar/core/calendarmodule.h"
#include "launcher/calendar/sync/passwordstore.h"
#include "platform/core/apperror.h"
#include "platform/core/dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

SyncDialog::SyncDialog(const QString &user, const SyncAccount &account, QWidget *parent)
    : QDialog(parent), user_(user), start_(account)
{
    setWindowTitle(tr("Calendar of %1").arg(user));
    onBox = new QCheckBox(tr("&Synchronise this planner with the calendar"), this);
    onBox->setAccessibleName(tr("Synchronise with the calendar"));
    onBox->setChecked(account.on);
    calendarEdit = new QLineEdit(account.calendar.toString(), this);
    calendarEdit->setPlaceholderText(QStringLiteral("https://example.org/dav/ann/planner/"));
    calendarEdit->setAccessibleName(tr("Calendar address"));
    accountEdit = new QLineEdit(account.account, this);
    accountEdit->setAccessibleName(tr("Account"));
    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(tr("unchanged"));
    passwordEdit->setAccessibleName(tr("Password"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(onBox);
    form->addRow(tr("Calendar &address:"), calendarEdit);
    form->addRow(tr("A&ccount:"), accountEdit);
    form->addRow(tr("&Password:"), passwordEdit);
    form->addRow(buttons);
}

SyncAccount SyncDialog::account() const
{
    // Starting from start_ keeps the fields this dialog does not show.
    SyncAccount a = start_;
    a.on = onBox->isChecked();
    a.calendar = QUrl(calendarEdit->text().trimmed());
    a.account = accountEdit->text().trimmed();
    // A new address drops an earlier agreement to send in the clear, so edit asks again for the
    // new address.
    if (a.calendar != start_.calendar)
        a.clearAgreed = false;
    return a;
}

QString SyncDialog::password() const
{
    return passwordEdit->text();
}

QString SyncDialog::problem(QWidget **where) const
{
    // With synchronisation off, no field is checked.
    if (!onBox->isChecked())
        return {};
    const QString address = calendarEdit->text().trimmed();
    const QUrl url(address, QUrl::StrictMode);
    *where = calendarEdit;
    // Before each check, where is set to the field that gets focus if that check fails.
    if (address.isEmpty())
        return tr("Enter the address of the calendar, such as "
                  "https://example.org/dav/ann/planner/.");
    // Both http and https pass here. An unencrypted address is questioned later, in edit.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return tr("The calendar's address must begin with https:// and name its server: %1")
            .arg(address);
    *where = accountEdit;
    if (accountEdit->text().trimmed().isEmpty())
        return tr("Enter the account name the calendar server knows you by.");
    // A password is kept for the account the dialog started with, if it had one.
    const bool kept = start_.on && !start_.account.isEmpty()
        && start_.passwordKey(user_) == account().passwordKey(user_);
    *where = passwordEdit;
    // An empty field is accepted only when the edited account's password key equals the starting
    // one, so the stored password still applies.
    if (passwordEdit->text().isEmpty() && !kept)
        return tr("Enter the password of this account. It is kept in the desktop's secret "
                  "store, never in a file.");
    return {};
}

void SyncDialog::accept()
{
    QWidget *where = nullptr;
    const QString wrong = problem(&where);
    if (wrong.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The warning is shown first, then focus moves to the faulty field.
    dialogs().message(this, wrong, windowTitle(), BoxIcon::Warning);
    where->setFocus();
}

namespace syncdialog {
bool edit(const QString &folder, const QString &user, QWidget *parent)
{
    SyncDialog dialog(user, syncaccount::read(folder, user), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SyncAccount account = dialog.account();
    // The question is asked only when synchronisation is on, the module reports clear sending, and
    // no earlier agreement stands.
    if (account.on && requiredCalendarModule().sendsInTheClear(account.calendar)
        && !account.clearAgreed) {
        const BoxButton answer = dialogs().question(
            parent,
            SyncDialog::tr("%1 is not encrypted: your password and plans would cross the "
                           "network readable by anyone on the way. Use it anyway?")
                .arg(account.calendar.toDisplayString()),
            SyncDialog::tr("Calendar of %1").arg(user));
        // Any answer but Yes returns false before anything, password included, is stored.
        if (answer != BoxButton::Yes)
            return false;
        account.clearAgreed = true;
    }
    // An empty field leaves the stored password as it is. The password is stored before the
    // account is written, so a failure throws and leaves the account file unchanged.
    if (!dialog.password().isEmpty()) {
        QString problem;
        if (!passwordstore::store(account.passwordKey(user), dialog.password(), &problem))
            throw AppError(SyncDialog::tr("The password could not be kept in the secret store: %1")
                               .arg(problem));
    }
    syncaccount::write(folder, user, account);
    return true;
}
}  // namespace syncdialog
