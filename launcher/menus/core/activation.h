#pragma once
// What a plain click on a gadget does, by its start mode line k (8N-6 for gadget N):
// "Run" starts its program, "Menu" loads and draws its menu file, anything else nothing.
// A relative files path names a file in the working folder at the click; it is made
// whole before use, so a later change of working folder cannot make it name another.
#include "platform/core/seam.h"

#include <QString>
#include <functional>

void ActivateGadget(int k);

// Before "Run" starts its program the main screen makes way for the control box; the
// main screen registers how, so that this file needs no window.
Seam<std::function<void()>> &backToControlBoxSeam();

// The folder a program runs in: its path cut at the last separator ("/" here, "\" or
// ":" on Windows), without the trailing separator unless that would leave no folder
// (the root keeps it). A bare file name has an empty folder part.
QString folderPart(const QString &path);

// Makes the folder the process's working folder, or raises AppError with the
// system's input/output error text ("File not found", "I/O error %d", ...).
void changeWorkingFolder(const QString &folder);
