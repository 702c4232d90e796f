#pragma once
// The planner user's calendar account: the calendar's address, the account name and
// its password (kept in the desktop's secret store), and whether to synchronise.
#include "launcher/calendar/sync/syncaccount.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

class SyncDialog : public QDialog {
    Q_OBJECT
public:
    SyncDialog(const QString &user, const SyncAccount &account, QWidget *parent = nullptr);
    SyncAccount account() const;
    QString password() const;
    // OK closes the dialog only on input that can be used: with synchronisation on, an
    // http(s) address naming a server, an account, and a password unless the account's
    // password is kept already. Otherwise a box says what is missing.
    void accept() override;

    QCheckBox *onBox = nullptr;
    QLineEdit *calendarEdit = nullptr;
    QLineEdit *accountEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;

private:
    // What is wrong with the input, and the box to correct it in; empty when nothing.
    QString problem(QWidget **where) const;

    QString user_;
    SyncAccount start_;
};

namespace syncdialog {
// Asks, then stores the account and the password; an unencrypted address to another
// machine is kept only when the user agrees to it. False when nothing was stored.
bool edit(const QString &folder, const QString &user, QWidget *parent);
}  // namespace syncdialog
