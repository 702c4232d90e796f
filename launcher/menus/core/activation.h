#pragma once
// What a plain click on a gadget does, by its start mode line k (8N-6 for gadget N):
// "Run" starts its program, "Menu" loads its menu file, anything else nothing. A
// missing file is reported. A relative files path names a file in the working folder
// at the click; it is made whole here, so a later change of working folder cannot
// make it name another.
#include <QString>

struct GadgetActivation {
    enum Kind {
        Nothing,     // another start mode, or its file is missing (and was reported)
        RunProgram,  // the program was found; the caller makes way for the control box,
                     // then starts it with runProgram()
        MenuLoaded,  // the menu file is in the menu table; the caller draws it
    };
    Kind kind = Nothing;
    QString program;  // RunProgram: the program's whole path
};

GadgetActivation ActivateGadget(int k);

// Makes the program's folder the working folder and starts it there without waiting
// (a desktop entry starts in the folder the entry names, as the desktop starts it);
// a program that fails to start says nothing. A folder that cannot be entered raises
// AppError and nothing is started.
void runProgram(const QString &program);

// The folder a program runs in: its path cut at the last separator ("/" here, "\" or
// ":" on Windows), without the trailing separator unless that would leave no folder
// (the root keeps it). A bare file name has an empty folder part.
QString folderPart(const QString &path);

// Makes the folder the process's working folder, or raises AppError with the
// system's input/output error text ("File not found", "I/O error %d", ...).
void changeWorkingFolder(const QString &folder);
