#pragma once
// Starts a program by path, detached, without arguments; the caller never waits.
// Tests put a recording starter in the seam.
#include "platform/core/seam.h"

#include <QString>
#include <functional>

namespace processstarter {
// Returns whether the start succeeded; callers that must not look may ignore it.
bool start(const QString &program, const QString &workingFolder = QString());
using Starter = std::function<bool(const QString &program, const QString &workingFolder)>;
Seam<Starter> &seam();  // the real starter unless a test overrides it
}  // namespace processstarter
