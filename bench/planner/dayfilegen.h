#pragma once
// Makes a day file of full days: every one of the 48 cells of every day from `first`
// for `days` days, with every fifth entry marked done.
#include <QDate>
#include <QString>

void writeFullDayFile(const QString &path, QDate first, int days);
