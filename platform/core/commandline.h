#pragma once
// The command line of both programs: --help, --version and, where the program takes
// them, the names of files to open. Help and version need no display: they are answered
// before the window system is reached.
#include <QString>
#include <QStringList>

class QCoreApplication;

class ProgramOptions {
public:
    // description: one line for --help; filesHelp: empty for a program that takes no files.
    ProgramOptions(QString description, QString filesHelp = {});

    // Before the application object exists: answers --help or --version on standard
    // output. True when it did, and the program then ends.
    bool answered(int argc, char **argv) const;

    // After the application object (Qt's own options already taken out): the files
    // named, made absolute. A wrong option or a file for a program that takes none ends
    // the program with a message (exit code 1), as usual for command-line tools.
    QStringList files(const QCoreApplication &app) const;

private:
    QString description_;
    QString filesHelp_;
};
