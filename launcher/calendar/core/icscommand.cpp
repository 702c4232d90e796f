/*
 * Runs the export and import commands without a display. asked looks only at the first argument;
 * run then checks the argument count and the user name, and checks that the user file lists the
 * user. It then reads the password from the Io, or from the terminal, and checks it before it
 * calls the calendar module. An AppError thrown anywhere after the usage check becomes one line on
 * the error stream and exit code 1. terminal gives an Io that writes each message as a line and
 * flushes it at once.
 */
#include "launcher/calendar/core/icscommand.h"

#include "launcher/calendar/core/calendarmodule.h"
#include "launcher/planner/core/usercheck.h"
#include "launcher/planner/core/userfile.h"
#include "launcher/planner/core/username.h"
#include "platform/core/apperror.h"
#include "platform/core/clocksource.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace icscommand {
namespace {
const char kExport[] = "--export-ics";
const char kImport[] = "--import-ics";

std::string readLine()
{
    std::string line;
    // Reads up to a newline or the end of input; the newline itself is not kept.
    for (int c; (c = std::getchar()) != EOF && c != '\n';)
        line += char(c);
    // A trailing carriage return is dropped, so a password piped with CRLF line ends still
    // matches.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

QString readPasswordFromTerminal(const QString &user)
{
    // When input is not a terminal there is no prompt and no echo change; one line is taken as it
    // stands.
    if (!isatty(STDIN_FILENO))
        return QString::fromLocal8Bit(readLine());
    // The prompt goes to the error stream, so standard output carries only the command's result.
    std::fputs(qPrintable(QCoreApplication::translate("icscommand", "Password for %1: ").arg(user)),
               stderr);
    std::fflush(stderr);
    termios old{};
    // Echo is turned off only when the terminal settings could be read, and the same saved
    // settings are put back after the line; TCSAFLUSH drops input still waiting.
    const bool quiet = tcgetattr(STDIN_FILENO, &old) == 0;
    if (quiet) {
        termios silent = old;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line = readLine();
    if (quiet)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    // Ends the prompt line, because the Enter key was not echoed.
    std::fputs("\n", stderr);
    const QString pass = QString::fromLocal8Bit(line);
    // The byte copy of the password is overwritten before it goes out of scope.
    std::fill(line.begin(), line.end(), '\0');
    return pass;
}

bool knownUser(const QString &folder, const QString &user)
{
    const UserFile file = UserFile::load(UserFile::fileName(folder));
    const std::optional<QString> v = file.value(UserFile::kSection, user);
    // A user counts as known only when the user file has a value for the name and that value is
    // not usercheck::kNoEntry.
    return v && *v != QLatin1String(usercheck::kNoEntry);
}
}  // namespace

bool asked(int argc, char **argv)
{
    return argc > 1 && (qstrcmp(argv[1], kExport) == 0 || qstrcmp(argv[1], kImport) == 0);
}

Io terminal()
{
    Io io;
    io.out = [](const QString &s) {
        std::fputs(qPrintable(s + QLatin1Char('\n')), stdout);
        std::fflush(stdout);
    };
    io.err = [](const QString &s) {
        std::fputs(qPrintable(s + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
    };
    return io;
}

int run(const QStringList &arguments, const QString &folder, const Io &io)
{
    // Exactly four entries: program, command, user and file.
    if (arguments.size() != 4) {
        io.err(QCoreApplication::translate(
            "icscommand", "Usage: QuorvelStart --export-ics USER FILE | --import-ics USER FILE"));
        return 2;
    }
    // Anything other than export is taken as import, since asked admits only these two commands.
    const bool exporting = arguments[1] == QLatin1String(kExport);
    const QString &user = arguments[2];
    const QString file = QFileInfo(arguments[3]).absoluteFilePath();
    try {
        // The name is checked before the password is asked, so an unknown user is refused without
        // a prompt.
        if (!username::isAcceptable(user) || !knownUser(folder, user)) {
            io.err(QCoreApplication::translate("icscommand", "The planner has no user %1 in %2.")
                       .arg(user, folder));
            return 1;
        }
        const QString pass = io.readPassword ? io.readPassword() : readPasswordFromTerminal(user);
        if (!usercheck::check(folder, user, pass, true)) {
            io.err(
                QCoreApplication::translate("icscommand", "Bad Password ! Nothing was changed."));
            return 1;
        }
        if (exporting) {
            const icsfiles::ExportReport r =
                requiredCalendarModule().exportUser(folder, user, file, clocksource::now());
            io.out(QCoreApplication::translate("icscommand", "Entries written to %1: %2.")
                       .arg(file)
                       .arg(r.written));
        } else {
            const icsfiles::ImportReport r = requiredCalendarModule().importUser(
                folder, user, file, clocksource::now().date());
            io.out(r.summary());
        }
        return 0;
    } catch (const AppError &e) {
        io.err(e.message() + QLatin1Char('.'));
        return 1;
    }
}
}  // namespace icscommand
