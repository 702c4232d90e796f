#pragma once
// A user name is part of a file name and a key of the user file, so it may hold none of
// \ / : * ? " < > | = [ ] ; nor a control character (invisible and bidirectional format
// marks and line separators included, and half of a UTF-16 pair), nor begin or end with
// a blank; and with ".tpl" it must fit in a file name (255 bytes, 255 UTF-16 units).
#include <QString>

namespace username {
bool isAcceptable(const QString &name);
}  // namespace username
