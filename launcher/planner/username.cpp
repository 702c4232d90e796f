/*
 * Rejects a name that holds a listed character or a control character, or that starts or ends with
 * whitespace; an empty name passes.
 */
#include "launcher/planner/username.h"

namespace username {

bool isAcceptable(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|=[];");
    for (QChar ch : name)
        if (ch.category() == QChar::Other_Control || forbidden.contains(ch))
            return false;
    return name.isEmpty() || (!name.front().isSpace() && !name.back().isSpace());
}

}  // namespace username
