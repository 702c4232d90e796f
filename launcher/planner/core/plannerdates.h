#pragma once
// The planner's date texts, in the user's locale. The short date always carries four
// year digits, so a date written to the tree or the list reads back as the same day.
#include <QDate>
#include <QLocale>
#include <QString>

namespace plannerdates {

// Holds the locale and its short date format for a run of many dates.
class Formatter {
public:
    Formatter();
    QString shortDate(QDate date) const { return locale_.toString(date, shortFormat_); }
    // Throws "'%s' is not a valid date" when the text is no short date.
    QDate parseShortDate(const QString &text) const;
    QString yearText(QDate date) const;   // two digits: "24"
    QString monthName(QDate date) const;  // "December"

private:
    QLocale locale_;
    QString shortFormat_;
};

QString shortDate(QDate date);
QDate parseShortDate(const QString &text);
// The day caption of the planner window: "Saturday 14 December 24".
QString dayCaption(QDate date);
}  // namespace plannerdates
