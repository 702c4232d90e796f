#pragma once
// A clock on a window runs only while the window is shown: one nobody can see need not
// wake the program every second. When shown it is brought up to date at once.
#include <functional>

class QWidget;
class SecondTimer;

void runWhileShown(QWidget *widget, SecondTimer *timer, std::function<void()> refresh);
