#pragma once
// The program speaks the desktop's language where it has a translation for it, else
// English: its own texts from the translation built into it, and Qt's own dialogs from
// the translations that come with Qt.
#include <QLocale>
#include <QString>

// program: the base name of the program's translations ("quorvelstart" finds
// ":/i18n/quorvelstart_de.qm"). Returns whether the program's own translation was found.
bool installTranslations(const QString &program, const QLocale &locale = QLocale::system());
// Takes back what installTranslations installed, so the program speaks English again.
void removeTranslations();
