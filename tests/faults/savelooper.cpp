// Saves over one file without end, alternating two contents, for the kill test:
// savelooper PATH. Writes one byte to stdout once the first save is done.
#include "platform/core/savefile.h"

#include <QByteArray>
#include <QString>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Recognisable wholes: a large one, so that a kill often lands in the middle of its
    // writing, and a small one.
    const QByteArray contents[2] = {QByteArray(256 * 1024, 'A') + "end\n", "B-end\n"};
    for (unsigned i = 0;; ++i) {
        saveFileWhole(path, contents[i % 2], QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (i == 0 && ::write(1, ".", 1) != 1)
            return 1;
    }
}
