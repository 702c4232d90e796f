// The hot key dialog over a stand-in for the window system's hot key: a key taken at
// once and kept in the position file through the box's own saves, keys refused with
// the old one still held, and a window system that gives no key.
#include "launcher/shell/hotkey.h"
#include "launcher/shell/hotkeydialog.h"
#include "platform/core/globalhotkey.h"
#include "platform/ui/position.h"
#include "tests/support/scratchfolder.h"

#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {
// Holds the key it was last given, unless another program holds that one.
class StandInHotKey : public GlobalHotKey {
public:
    bool setKey(const QKeySequence &key) override
    {
        const bool free = !heldElsewhere.contains(key);
        held = free ? key : QKeySequence();
        return free;
    }
    QList<QKeySequence> heldElsewhere;
    QKeySequence held;
};

const QByteArray kExitWrote = "[Values]\r\nWidth=132\r\nHeight=58\r\nLeft=10\r\nTop=20\r\n";

class HotKeySetting : public ::testing::Test {
protected:
    HotKeySetting() { dir.write(QStringLiteral("quorvel-prefs.ini"), kExitWrote); }
    QString prefs() const { return dir.file(QStringLiteral("quorvel-prefs.ini")); }
    std::unique_ptr<LauncherHotKey> start()
    {
        auto key = std::make_unique<StandInHotKey>();
        standIn = key.get();
        return std::make_unique<LauncherHotKey>(prefs(), std::move(key));
    }
    static void press(HotKeyDialog &dialog, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        dialog.editor()->clear();
        QTest::keyClick(dialog.editor(), key, modifiers);
    }
    static void ok(HotKeyDialog &dialog) { dialog.buttons()->button(QDialogButtonBox::Ok)->click(); }

    ScratchFolder dir;
    StandInHotKey *standIn = nullptr;
};
}  // namespace

TEST_F(HotKeySetting, AKeyIsTakenAtOnceAndStaysThroughTheBoxsSaves)
{
    auto hotKey = start();
    EXPECT_EQ(standIn->held, QKeySequence(QStringLiteral("Meta+Space"))) << "the default";
    HotKeyDialog dialog(*hotKey);
    dialog.show();
    press(dialog, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(standIn->held, QKeySequence(QStringLiteral("Ctrl+Alt+L")));
    EXPECT_EQ(dir.read(QStringLiteral("quorvel-prefs.ini")),
              kExitWrote + "[HotKey]\r\nKey=Ctrl+Alt+L\r\n");

    // Exit writes the box's place; the key stays, and the next start takes it.
    QWidget box;
    box.setGeometry(40, 50, 132, 58);
    TPosition(prefs()).save(&box);
    EXPECT_TRUE(dir.read(QStringLiteral("quorvel-prefs.ini")).endsWith("[HotKey]\r\nKey=Ctrl+Alt+L\r\n"));
    auto next = start();
    EXPECT_EQ(standIn->held, QKeySequence(QStringLiteral("Ctrl+Alt+L")));
    EXPECT_EQ(next->key(), QKeySequence(QStringLiteral("Ctrl+Alt+L")));
}

TEST_F(HotKeySetting, AKeyThatCannotBeHadIsRefusedAndTheOldOneHeld)
{
    auto hotKey = start();
    standIn->heldElsewhere << QKeySequence(QStringLiteral("Ctrl+Alt+T"));
    HotKeyDialog dialog(*hotKey);
    dialog.show();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *says;
    } cases[] = {
        {Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, "another program holds it"},
        {Qt::Key_A, Qt::NoModifier, "Ctrl, Alt or Super"},
        {Qt::Key_A, Qt::ShiftModifier, "Ctrl, Alt or Super"},
        {Qt::Key_unknown, Qt::NoModifier, "Press a key first"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        if (c.key == Qt::Key_unknown)
            dialog.editor()->clear();
        else
            press(dialog, c.key, c.modifiers);
        ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.message()->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.message()->text().contains(QLatin1String(c.says)))
            << qPrintable(dialog.message()->text());
        EXPECT_EQ(standIn->held, QKeySequence(QStringLiteral("Meta+Space")));
        EXPECT_EQ(hotKey->key(), QKeySequence(QStringLiteral("Meta+Space")));
        EXPECT_EQ(dir.read(QStringLiteral("quorvel-prefs.ini")), kExitWrote);
    }
    // A function key may stand alone; Enter right after the key is OK, not the key.
    press(dialog, Qt::Key_F12, Qt::NoModifier);
    QTest::keyClick(dialog.editor(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(standIn->held, QKeySequence(QStringLiteral("F12")));
}

TEST_F(HotKeySetting, WithoutAKeyOfItsOwnTheDialogSaysWhatToDo)
{
    LauncherHotKey none(prefs(), nullptr);
    EXPECT_FALSE(none.change(QKeySequence(QStringLiteral("Ctrl+Alt+L"))));
    HotKeyDialog dialog(none);
    EXPECT_FALSE(dialog.editor()->isEnabled());
    EXPECT_FALSE(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_FALSE(dialog.message()->text().isEmpty());
    EXPECT_EQ(dir.read(QStringLiteral("quorvel-prefs.ini")), kExitWrote);
}
