#pragma once
// The planner's pictures, drawn here: button faces and the two image lists.
#include <QIcon>
#include <QList>
#include <QPixmap>

namespace plannerpictures {
QPixmap previousMonth();  // 16 x 16
QPixmap nextMonth();      // 16 x 16
QPixmap clearDay();       // a blue arrow to the left over a red bar
QPixmap refresh();        // a red circular arrow
// 0 closed folder, 1 open folder, 2 calendar page, 3 computer.
QList<QIcon> treeImages();
// 0 empty box, 1 crossed box, 2 windows with an arrow, 3 page, 4 pages, 5 red telephone.
QList<QIcon> activityImages();
}  // namespace plannerpictures
