#pragma once
// What assistive technology is told about the launcher's own kinds of widget: each of
// the seven windows is a frame or a dialog (not a plain panel), the box's clock is a
// clock that can be pressed, as a click on it widens or narrows the box, and the
// planner's day grid is a table with its titles as headers (gridaccess.h).
void installAccessibleRoles();
