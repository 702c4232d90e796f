#pragma once
// The command line of both programs: --help, --version and, where the program takes
// them, the names of files to open. Help and version need no display: they are answered
// before the window system is reached.
#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;

class ProgramOptions {
public:
    // A command the program runs instead of opening its windows, handled by the program
    // before these options are read; --help lists each on one line after the options.
    struct Command {
        QString usage;  // "--export-ics USER FILE"
        QString help;
    };

    // description: one line for --help; filesHelp: empty for a program that takes no files;
    // commandsTitle: the heading of the commands.
    ProgramOptions(QString description, QString filesHelp = {}, QString commandsTitle = {},
                   QList<Command> commands = {});

    // Before the application object exists: answers --help or --version on standard
    // output. True when it did, and the program then ends.
    bool answered(int argc, char **argv) const;

    // After the application object (Qt's own options already taken out): the files
    // named, made absolute. A wrong option or a file for a program that takes none ends
    // the program with a message (exit code 1), as usual for command-line tools.
    QStringList files(const QCoreApplication &app) const;

private:
    QString helpText(const QString &optionsHelp) const;

    QString description_;
    QString filesHelp_;
    QString commandsTitle_;
    QList<Command> commands_;
};
