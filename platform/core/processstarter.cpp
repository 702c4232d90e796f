#include "platform/core/processstarter.h"

#include <QProcess>

namespace {
bool startDetached(const QString &program, const QString &workingFolder)
{
    // The path is the program itself, blanks included; no shell sees it.
    return QProcess::startDetached(program, {}, workingFolder);
}
}  // namespace

namespace processstarter {

bool start(const QString &program, const QString &workingFolder)
{
    return seam().get()(program, workingFolder);
}

Seam<Starter> &seam()
{
    static Seam<Starter> starter(startDetached);
    return starter;
}

}  // namespace processstarter
