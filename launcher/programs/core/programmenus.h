#pragma once
// The program menus: the installed programs as Run gadgets naming their desktop
// entries, grouped by main category into columns over as many menu files as they need
// (ConFigs/Programs.ini, Programs2.ini, ...), each category reached from the start menu
// by a Menu gadget. A refill keeps every gadget and column title the user edited
// since: what was written last is kept in ConFigs/.made, and a gadget that differs
// from it is the user's. A menu file that was not made here is never written over;
// of the start menu only free gadgets (None, no path, no caption of the user's) and
// the category gadgets made earlier are used.
#include "platform/core/desktopentries.h"

#include <QList>
#include <QString>
#include <functional>

namespace programmenus {

// The picture of a program's gadget on its face colour: a BMP path, or empty.
using PictureMaker = std::function<QString(const DesktopProgram &, int backColour)>;

struct Outcome {
    int programs = 0;  // gadgets made for programs
    int pages = 0;     // program menu files
};

// Fills or refills the program menus of the program folder. Every file is written
// together at the end (saveFilesWhole): raises AppError when one cannot be written, and
// the menus are then as they were.
Outcome fill(const QString &programFolder, const QList<DesktopProgram> &programs,
             const PictureMaker &picture);
// The same with the icons from the desktop's theme.
Outcome fill(const QString &programFolder, const QList<DesktopProgram> &programs);

// Whether the program menus were filled before in this program folder.
bool filledBefore(const QString &programFolder);

// The longest caption a program gadget gets, as the gadget editor allows.
constexpr int kMaxCaption = 12;
// A desktop text as one menu line: control characters become blanks.
QString oneLine(const QString &text);
// The caption of a program: its name on one line, cut to kMaxCaption with "…".
QString caption(const QString &name);

}  // namespace programmenus
