#pragma once
// Start-up of the launcher: the single-instance guard, the application title, the
// seven windows created once in order, then the event loop.
int runLauncher(int argc, char **argv);

// Creates the seven windows in order into windowSet(); an error in one window's
// creation is reported and the next is created all the same.
void createWindowSet();
void destroyWindowSet();
