#pragma once
// The planner's day grid to assistive technology: a table whose first row holds the
// column titles and whose first column the hours, drawn as cells of the grid. It is
// told as a table of the activity cells, four by twelve, each with its column title and
// hour as its headers; the titles read as column and row headers.
#include <QAccessibleInterface>

class QTableWidget;

// The accessible table of a grid laid out so.
QAccessibleInterface *titledGridAccess(QTableWidget *grid);
