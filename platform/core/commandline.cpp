/*
 * Reads the command line in two steps: answered runs before the application exists and prints help
 * or version, and files runs after it to collect the named files. Both set up the parser through
 * setUp, so help shows the same options either way.
 */
#include "platform/core/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifndef QS_VERSION
// Without a version given at compile time, --version prints 0.
#define QS_VERSION "0"
#endif

namespace {
void setUp(QCommandLineParser &parser, const QString &description, const QString &filesHelp)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    if (!filesHelp.isEmpty())
        parser.addPositionalArgument(QStringLiteral("files"), filesHelp,
                                     QStringLiteral("[files...]"));
}

// Only a help or version option before "--" counts; after it every argument is a file name, so
// "prog -- -h" names a file called -h.
bool asksHelpOrVersion(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            return false;
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v"
            || a == "--version")
            return true;
    }
    return false;
}
}  // namespace

ProgramOptions::ProgramOptions(QString description, QString filesHelp, QString commandsTitle,
                               QList<Command> commands)
    : description_(std::move(description)),
      filesHelp_(std::move(filesHelp)),
      commandsTitle_(std::move(commandsTitle)),
      commands_(std::move(commands))
{
}

QString ProgramOptions::helpText(const QString &optionsHelp) const
{
    if (commands_.isEmpty())
        return optionsHelp;
    // Commands line up in one column: with usages of 22 and 6 characters, each is padded to 24, so
    // every help starts two spaces past the longest usage.
    qsizetype width = 0;
    for (const Command &c : commands_)
        width = std::max(width, c.usage.size());
    QString text = optionsHelp + QLatin1Char('\n') + commandsTitle_ + QLatin1Char('\n');
    for (const Command &c : commands_)
        text += QStringLiteral("  ") + c.usage.leftJustified(width + 2) + c.help
            + QLatin1Char('\n');
    return text;
}

bool ProgramOptions::answered(int argc, char **argv) const
{
    if (!asksHelpOrVersion(argc, argv))
        return false;
    // A core application is enough for the parser to read the arguments and the program's path,
    // and it opens no display.
    QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    setUp(parser, description_, filesHelp_);
    parser.parse(probe.arguments());
    const QString name = QFileInfo(probe.applicationFilePath()).fileName();
    const QString text = parser.isSet(QStringLiteral("version"))
        ? name + QStringLiteral(" " QS_VERSION "\n")
        : helpText(parser.helpText());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return true;
}

QStringList ProgramOptions::files(const QCoreApplication &app) const
{
    QCommandLineParser parser;
    setUp(parser, description_, filesHelp_);
    // process itself ends the program on an unknown option.
    parser.process(app);
    QStringList named = parser.positionalArguments();
    if (filesHelp_.isEmpty() && !named.isEmpty()) {
        std::fprintf(stderr, "%s: takes no file names\n",
                     qPrintable(QFileInfo(app.applicationFilePath()).fileName()));
        std::exit(1);
    }
    // Names are made absolute against the current folder, so each keeps naming the same file
    // whatever folder is current later.
    for (QString &f : named)
        f = QFileInfo(f).absoluteFilePath();
    return named;
}
