// Word processors' files come back as they wrote them: each file of tests/notes/lo
// (made by LibreOffice) is read and saved as a note window saves it, and LibreOffice
// itself, the program the files came from, opens the original and the saved copy. The
// two must show the same text and keep their pictures, merged cells, borders, shading,
// list marks, writing direction and page breaks. All files go through one LibreOffice run.
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "tests/notes/officepeer.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct OfficeCase {
    const char *file;   // in tests/notes/lo
    const char *shows;  // what LibreOffice must find in the original, as OfficeView::parts()
};

const OfficeCase kOfficeCases[] = {
    {"shape-picture", "pictures 2,"},
    {"super-sub", "pictures 0,"},  // the text after the raised and lowered runs is the point
    {"headings", "marks []"},      // headings without numbers are not a list
    {"nested-lists", "marks [1:•, 2:◦, 2:◦, 1:•, 1:1. from 3, 2:a), 2:a), 1:1. from 3]"},
    {"table-merge", "merged 1, bordered 5, shaded 2,"},
    {"right-to-left", "right-to-left 2,"},
    {"page-break", "page breaks 1,"},
};

QString fixtures()
{
    return qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/tests/notes/lo");
}

TEST(RtfOffice, SavedFilesShowInLibreOfficeWhatTheOriginalsShowed)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        if (qEnvironmentVariable("CI") == u"true")
            FAIL() << "soffice is missing (package libreoffice-writer-nogui)";
        GTEST_SKIP() << "soffice is not installed (package libreoffice-writer-nogui)";
    }
    ScratchFolder dir;
    QStringList files;
    for (const OfficeCase &c : kOfficeCases) {
        const QString name = QString::fromUtf8(c.file);
        const QByteArray original = readWholeFile(fixtures() + u'/' + name + QStringLiteral(".rtf"));
        ASSERT_FALSE(original.isEmpty()) << c.file;
        QTextDocument doc;
        ASSERT_TRUE(readRtf(original, &doc)) << c.file;
        files << dir.write(name + QStringLiteral(".rtf"), original)
              << dir.write(name + QStringLiteral(".saved.rtf"), writeRtf(doc));
    }
    const QString out = dir.file(QStringLiteral("out"));
    ASSERT_TRUE(convertWithOffice(soffice, files, out, dir.file(QStringLiteral("profile"))));
    for (const OfficeCase &c : kOfficeCases) {
        SCOPED_TRACE(c.file);
        const QString name = QString::fromUtf8(c.file);
        const QByteArray originalFodt = readWholeFile(out + u'/' + name + QStringLiteral(".fodt"));
        const QByteArray savedFodt = readWholeFile(out + u'/' + name + QStringLiteral(".saved.fodt"));
        ASSERT_FALSE(originalFodt.isEmpty());
        ASSERT_FALSE(savedFodt.isEmpty());
        const OfficeView original = readOfficeView(originalFodt);
        const OfficeView saved = readOfficeView(savedFodt);
        EXPECT_TRUE(original.parts().contains(QString::fromUtf8(c.shows)))
            << original.parts().toStdString();
        EXPECT_EQ(saved.text.toStdString(), original.text.toStdString());
        EXPECT_EQ(saved.parts().toStdString(), original.parts().toStdString());
    }
}

}  // namespace
