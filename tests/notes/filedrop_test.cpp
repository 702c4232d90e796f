// Files dropped on the frame or on a note open as notes, RTF and text alike, and nothing
// else does; text dropped on a note is inserted into it.
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "platform/ui/guard.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Drags data over the widget and drops it there; whether the widget took the drop.
bool drop(QWidget *target, QMimeData *data)
{
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

class FileDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setApplicationTitle(QStringLiteral("Jotterly"));
        frame.show();
    }
    void TearDown() override
    {
        for (TEditForm *n : frame.notes())
            n->Editor->document()->setModified(false);
    }
    QStringList openNames() const
    {
        QStringList out;
        for (TEditForm *n : frame.notes())
            out << n->windowTitle();
        out.sort();
        return out;
    }
    ScriptedDialogs dlg;
    TFrameForm frame;
    ScratchFolder dir;
};

TEST_F(FileDropTest, RtfAndTextFilesDroppedOnTheFrameOrANoteOpen)
{
    const QString rtf = dir.write(u"a.rtf"_qs, "{\\rtf1\\ansi from rtf}");
    const QString txt = dir.write(u"b.txt"_qs, "from text");
    const QString png = dir.write(u"c.png"_qs, QByteArray::fromHex("89504e470d0a1a0a"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(rtf), QUrl::fromLocalFile(png), QUrl::fromLocalFile(txt)});
    ASSERT_TRUE(drop(frame.clientArea()->viewport(), &files));
    EXPECT_EQ(openNames(), (QStringList{u"a.rtf"_qs, u"b.txt"_qs}));

    QMimeData onlyPicture;
    onlyPicture.setUrls({QUrl::fromLocalFile(png)});
    EXPECT_FALSE(drop(frame.clientArea()->viewport(), &onlyPicture));

    // On a note, a file opens beside it rather than its path going into the text.
    TEditForm *note = frame.New1Click();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(txt)});
    ASSERT_TRUE(drop(note->Editor->viewport(), &one));
    EXPECT_EQ(note->Editor->toPlainText(), u""_qs);
    EXPECT_EQ(frame.notes().size(), 4);
}

TEST_F(FileDropTest, TextDroppedOnANoteIsInserted)
{
    TEditForm *note = frame.New1Click();
    QMimeData text;
    text.setText(u"dropped words"_qs);
    ASSERT_TRUE(drop(note->Editor->viewport(), &text));
    EXPECT_EQ(note->Editor->toPlainText(), u"dropped words"_qs);
    EXPECT_EQ(frame.notes().size(), 1);
}
}  // namespace
