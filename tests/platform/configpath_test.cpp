// Configuration paths under the program folder, matched without regard to case.
#include "platform/core/configpath.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ConfigPath, EitherSpellingFindsTheOneFolder)
{
    ScratchFolder dir;
    // The file exists with mixed-case folder and file names.
    const QString wav = dir.write(QStringLiteral("ConFigs/Alarm.wav"), "RIFF");
    // Both backslash paths, in any case, resolve to the file on disk, given in native separators.
    EXPECT_EQ(joinConfigPath(dir.path(), QStringLiteral("\\Configs\\Alarm.wav")),
              QDir::toNativeSeparators(wav));
    EXPECT_EQ(joinConfigPath(dir.path(), QStringLiteral("\\CONFIGS\\alarm.WAV")),
              QDir::toNativeSeparators(wav));
}

TEST(ConfigPath, MissingPartsStayAsWrittenAndRootsJoinOnce)
{
    ScratchFolder dir;
    // Where nothing exists on disk, the path is joined exactly as written.
    EXPECT_EQ(joinConfigPath(dir.path(), QStringLiteral("\\ConFigs\\Main.ini")),
              QDir::toNativeSeparators(dir.path() + QStringLiteral("/ConFigs/Main.ini")));
#ifndef Q_OS_WIN
    // Joining to the root "/" gives one slash, not two.
    EXPECT_EQ(joinConfigPath(QStringLiteral("/"), QStringLiteral("\\nothing-here")),
              QStringLiteral("/nothing-here"));
#endif
#ifdef Q_OS_WIN
    const QString jotterly = QStringLiteral("Jotterly.exe");
#else
    const QString jotterly = QStringLiteral("Jotterly");
#endif
    // Off Windows, ".exe" is dropped from the program's file name.
    EXPECT_EQ(programFileName(QStringLiteral("Jotterly.exe")), jotterly);
}
