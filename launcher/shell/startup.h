#pragma once
// Start-up of the launcher: the single-instance guard, the application title, the
// seven windows created once in order, then the event loop.
int runLauncher(int argc, char **argv);

// Creates the seven windows in order into windowSet(); an error in one window's
// creation is reported and the next is created all the same.
void createWindowSet();
// The end step before the windows go: the planner saves its shown day, telling a failure
// on the error output when a signal ended the launcher, else in the error box.
void endWindowSet(bool bySignal);
void destroyWindowSet();
