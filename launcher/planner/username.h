#pragma once
// A user name is part of a file name and a key of the user file, so it may hold none of
// \ / : * ? " < > | = [ ] ; nor a control character, nor begin or end with a blank.
#include <QString>

namespace username {
bool isAcceptable(const QString &name);
}  // namespace username
