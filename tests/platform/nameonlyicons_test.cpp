// The file choosers' icons and type names come from names alone: a file is never read.
#include "platform/ui/nameonlyicons.h"
#include "tests/support/scratchfolder.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <gtest/gtest.h>

TEST(NameOnlyIcons, TellsAFileByItsNameNeverByWhatItHolds)
{
    ScratchFolder dir;
    // A PDF without the name of one: only reading it would tell.
    const QFileInfo paper(dir.write(QStringLiteral("paper"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"));
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(paper).name(), QStringLiteral("application/pdf"))
        << "the fixture is no PDF to a reader";
    const NameOnlyIcons icons;
    const QString pdf =
        QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf")).comment();
    EXPECT_NE(icons.type(paper), pdf);

    // Named as one, it is told as one; a folder as a folder.
    const QFileInfo named(dir.write(QStringLiteral("paper.pdf"), "not read"));
    EXPECT_EQ(icons.type(named), pdf);
    EXPECT_EQ(icons.type(QFileInfo(dir.path())), QStringLiteral("Folder"));
}
