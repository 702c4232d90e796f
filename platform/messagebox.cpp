#include "platform/messagebox.h"

#include "platform/dialogs.h"

#include <QApplication>

int appMessageBox(const QString &text, const QString &caption, QWidget *owner)
{
    if (!owner)
        owner = QApplication::activeWindow();
    dialogs().message(owner, text, caption, BoxIcon::Information);
    return 1;
}
