#pragma once
// Draws the whole menu table onto the main screen. A bad number or picture line stops
// the drawing there with AppError; what was drawn before stays.
#include "platform/core/seam.h"

#include <functional>

void ShowMenu();
// The main screen registers its drawing here; tests may put their own in.
Seam<std::function<void()>> &showMenuSeam();
