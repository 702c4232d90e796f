#pragma once
// The desktop's main categories, by which the program menus group their columns.
#include <QString>
#include <QStringList>

namespace maincategory {
// The main category of an entry's Categories list: the first main category named
// (Audio and Video count as AudioVideo), "Other" where none is.
QString of(const QStringList &categories);
// Place in the menus: the order the columns follow, "Other" last.
int order(const QString &category);
// The column title, in the user's language, at most 15 characters.
QString title(const QString &category);
// The face colour of the category's gadgets, as a colour number.
int colour(const QString &category);
}  // namespace maincategory
