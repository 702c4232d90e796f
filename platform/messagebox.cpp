#include "platform/messagebox.h"

#include "platform/dialogs.h"

#include <QApplication>

int appMessageBox(const QString &text, const QString &caption)
{
    dialogs().message(QApplication::activeWindow(), text, caption, BoxIcon::Information);
    return 1;
}
