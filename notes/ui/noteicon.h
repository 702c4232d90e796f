#pragma once
// The program's icon: a small yellow note page, drawn here in a few plain colours.
#include <QIcon>

QIcon noteIcon();
