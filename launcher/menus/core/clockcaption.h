#pragma once
// The main screen's clock text, "dd,mmm,yyyy  h:mm: AM/PM" with the locale's short
// month name and time separator; 12 at noon and midnight.
#include <QDateTime>
#include <QLocale>
#include <QString>

QString clockCaption(const QDateTime &when, const QLocale &locale = QLocale::system());
// The locale's time separator, taken from its short time format.
QString timeSeparator(const QLocale &locale);
