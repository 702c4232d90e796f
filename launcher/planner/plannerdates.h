#pragma once
// The planner's date texts, in the user's locale. The short date always carries four
// year digits, so a date written to the tree or the list reads back as the same day.
#include <QDate>
#include <QString>

namespace plannerdates {
QString shortDate(QDate date);
// Throws "'%s' is not a valid date" when the text is no short date.
QDate parseShortDate(const QString &text);
QString yearText(QDate date);   // two digits: "24"
QString monthName(QDate date);  // "December"
// The day caption of the planner window: "Saturday 14 December 24".
QString dayCaption(QDate date);
}  // namespace plannerdates
