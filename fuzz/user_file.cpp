// The user file reader on any bytes: looking names up, and setting a value then finding
// it, also after writing the file and reading it again.
#include "launcher/planner/core/userfile.h"
#include "launcher/planner/core/username.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line of the input is the name, the rest the file.
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = all.indexOf('\n');
    const QString name = QString::fromUtf8(nl < 0 ? all : all.left(nl)).trimmed();
    UserFile file = UserFile::fromBytes(nl < 0 ? QByteArray() : all.mid(nl + 1));
    (void)file.value(UserFile::kSection, name);
    (void)file.toBytes();
    if (!username::isAcceptable(name))
        return 0;
    const QString value = QStringLiteral("0123456789abcdef");
    file.setValue(UserFile::kSection, name, value);
    if (file.value(UserFile::kSection, name) != value
        || UserFile::fromBytes(file.toBytes()).value(UserFile::kSection, name) != value) {
        fprintf(stderr, "a value set is not found again\n");
        abort();
    }
    return 0;
}
