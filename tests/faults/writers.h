#pragma once
// Every writer of the program's files, each as one call that saves new content over a
// file, with the error message it raises when the save fails.
#include <QString>
#include <functional>
#include <vector>

struct Writer {
    const char *name;     // also the file's name in the test folder
    QString errorFormat;  // the message it raises, %1 the path
    std::function<void(const QString &path)> save;
    bool makesFolder = false;  // makes a missing folder before it saves
};

const std::vector<Writer> &allWriters();

#include <ostream>
inline void PrintTo(const Writer &w, std::ostream *os)
{
    *os << w.name;
}
