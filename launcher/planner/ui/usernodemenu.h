#pragma once
// The context menu of the user node in the planner's tree: the logged-in user's plans
// written to an iCalendar file, a calendar file read into them, and the user's reminders.
#include <QPoint>

class QTreeView;
class TPlanning;

namespace usernodemenu {
// Lets the tree open the menu at a right click on its user node while a user is logged in.
void install(QTreeView *tree, TPlanning *grid);
// The menu's two commands, also for tests.
void exportCalendar(TPlanning *grid, QWidget *parent);
void importCalendar(TPlanning *grid, QWidget *parent);
}  // namespace usernodemenu
