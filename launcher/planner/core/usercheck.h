#pragma once
// The planner's user check: a name the user file does not know yet is registered with
// the password typed; a known name passes with its password only.
#include <QString>

namespace usercheck {
// The marker that stands for "no entry" in the user file.
inline const char kNoEntry[] = "#007&*-";

// folder: where the user file lies (ending in a separator). Throws "Cannot open file %s"
// for a user file that cannot be read and "Unable to write to %s" when a new user cannot
// be registered; either way the check has not passed.
bool check(const QString &folder, const QString &user, const QString &pass, bool authentication);
}  // namespace usercheck
