#pragma once
// Start-up of the launcher: the single-instance guard, the application title, the
// control box shown, the other six windows made once it is on its way, then the event loop.
int runLauncher(int argc, char **argv);

// Creates the seven windows in order into windowSet(); an error in one window's
// creation is reported and the next is created all the same. The same as
// createControlBox, then createHiddenWindows.
void createWindowSet();
// The control box, the one window shown at start.
void createControlBox();
// The six windows hidden at start: the main screen, the gadget editor, the planner, the
// alarm, the screen blanker and the about box.
void createHiddenWindows();
// The end step before the windows go: the planner saves its shown day, telling a failure
// on the error output when a signal ended the launcher, else in the error box.
void endWindowSet(bool bySignal);
void destroyWindowSet();
