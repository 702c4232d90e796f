#include "platform/processstarter.h"

#include <QProcess>

namespace {
processstarter::Starter &override()
{
    static processstarter::Starter s;
    return s;
}
}  // namespace

namespace processstarter {

bool start(const QString &program, const QString &workingFolder)
{
    if (override())
        return override()(program, workingFolder);
    // The path is the program itself, blanks included; no shell sees it.
    return QProcess::startDetached(program, {}, workingFolder);
}

void setForTests(Starter s)
{
    override() = std::move(s);
}

}  // namespace processstarter
