#pragma once
// Starts a program by path, detached, without arguments; the caller never waits.
// Tests install a recording starter.
#include <QString>
#include <functional>

namespace processstarter {
// Returns whether the start succeeded; callers that must not look may ignore it.
bool start(const QString &program, const QString &workingFolder = QString());
using Starter = std::function<bool(const QString &program, const QString &workingFolder)>;
void setForTests(Starter s);  // an empty function restores the real starter
}  // namespace processstarter
