#pragma once
// Draws the whole menu table onto the main screen. A bad number or picture line stops
// the drawing there with AppError; what was drawn before stays.
void ShowMenu();
