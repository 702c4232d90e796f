#pragma once
// The end of a program whose windows are gone and whose files are all written: the
// process ends at once instead of tearing Qt down, which only frees memory the system
// frees anyway, and which first reads the whole font configuration where no text was
// ever shown. A program that holds the clipboard goes the long way, in which Qt hands
// the clipboard's text to the desktop's clipboard keeper: then code comes back.
int endWithoutTeardown(int code);
