#pragma once
// The launcher's calendar commands, run without a display:
//   QuorvelStart --export-ics USER FILE
//   QuorvelStart --import-ics USER FILE
// in the program folder (or the user's own, as the launcher picks it). The password is
// asked on the terminal without echo, or read as one line from standard input when that
// is no terminal, and checked as the planner's login checks it. Only a user the planner
// knows is served: a mistyped name is refused rather than registered.
#include <QStringList>
#include <functional>

namespace icscommand {
// Whether the command line asks for one of these commands.
bool asked(int argc, char **argv);

struct Io {
    std::function<QString()> readPassword;  // the terminal's, unless a test gives one
    std::function<void(const QString &)> out;
    std::function<void(const QString &)> err;
};
Io terminal();

// Runs the command of these arguments (arguments()[0] is the program) in folder (ending
// in a separator); returns the exit code: 0 done, 1 refused or failed, 2 wrong usage.
int run(const QStringList &arguments, const QString &folder, const Io &io);
}  // namespace icscommand
