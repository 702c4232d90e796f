#pragma once
// Draws the whole menu table onto the main screen. A bad number or picture line stops
// the drawing there with AppError; what was drawn before stays.
#include <functional>

void ShowMenu();
// The main screen registers its drawing here; tests may register their own.
void setShowMenuHandler(std::function<void()> handler);
