/*
 * Decides a planner login. The name is checked first; then, with authentication on, the name's
 * entry in the Pass section of the user file is checked.
 */
#include "launcher/planner/core/usercheck.h"

#include "launcher/planner/core/passwordrecord.h"
#include "launcher/planner/core/userfile.h"
#include "launcher/planner/core/username.h"

namespace usercheck {

bool check(const QString &folder, const QString &user, const QString &pass, bool authentication)
{
    // A login without a name would open a grid whose edits are never saved.
    if (user.isEmpty() || !username::isAcceptable(user))
        return false;
    if (!authentication)
        return true;
    const QString path = UserFile::fileName(folder);
    UserFile file = UserFile::load(path);
    // A missing key and a key holding the marker both register the user: the typed password is
    // hashed and saved. A failed save throws before true is returned.
    const QString value =
        file.value(UserFile::kSection, user).value_or(QString::fromLatin1(kNoEntry));
    if (value == QLatin1String(kNoEntry)) {
        file.setValue(UserFile::kSection, user, passwordrecord::make(pass));
        file.save(path);
        return true;
    }
    if (passwordrecord::isRecord(value))
        return passwordrecord::matches(value, pass);
    return pass == value;
}

}  // namespace usercheck
