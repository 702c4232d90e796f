// The hot key dialog over a stand-in for the window system's hot key: a key taken at
// once and kept in the position file through the box's own saves, keys refused with
// the old one still held, and what it says where the desktop decides the key or gives
// the launcher none, and as the answers come in while it is open.
#include "launcher/shell/hotkey.h"
#include "launcher/shell/hotkeydialog.h"
#include "platform/core/globalhotkey.h"
#include "platform/ui/position.h"
#include "tests/support/envsetting.h"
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
    bool desktopDecides() const override { return decides; }
    QString boundKey() const override { return boundAs; }
    QList<QKeySequence> heldElsewhere;
    QKeySequence held;
    bool decides = false;
    QString boundAs;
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

// What the dialog says before a key is pressed, by the session and the key the window
// system gives: nothing where the launcher simply holds its key.
TEST_F(HotKeySetting, TheDialogSaysWhereTheKeyIsNotTheLaunchersToTake)
{
    enum Key { None, Grab, Portal };
    const struct {
        const char *name;
        bool wayland;
        Key key;
        const char *says;  // empty: nothing
        bool takesKeys;
    } cases[] = {
        {"X11 with its grab", false, Grab, "", true},
        {"no window system's key", false, None, "gives the launcher no key", false},
        {"Wayland without a portal", true, None, "cannot take a key of its own", false},
        {"Wayland without a portal, under XWayland", true, Grab, "only while an X11 window", true},
        {"the portal, the key not yet bound", true, Portal, "last word", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const EnvSetting display("WAYLAND_DISPLAY", c.wayland ? std::optional<QByteArray>("wayland-9") : std::nullopt);
        const EnvSetting session("XDG_SESSION_TYPE", c.wayland ? "wayland" : "x11");
        std::unique_ptr<LauncherHotKey> hotKey;
        if (c.key == None) {
            hotKey = std::make_unique<LauncherHotKey>(prefs(), nullptr);
        } else {
            hotKey = start();
            standIn->decides = c.key == Portal;
        }
        HotKeyDialog dialog(*hotKey);
        const QString said = dialog.message()->text();
        if (*c.says) {
            EXPECT_TRUE(said.contains(QLatin1String(c.says))) << qPrintable(said);
        } else {
            EXPECT_TRUE(said.isEmpty()) << qPrintable(said);
        }
        if (c.wayland && c.key != Portal) {
            EXPECT_TRUE(said.contains(QLatin1String("starts QuorvelStart"))) << "what to do instead";
        }
        EXPECT_EQ(dialog.editor()->isEnabled(), c.takesKeys);
        EXPECT_EQ(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled(), c.takesKeys);
        if (c.key == None) {
            EXPECT_FALSE(hotKey->change(QKeySequence(QStringLiteral("Ctrl+Alt+L"))));
            EXPECT_EQ(dir.read(QStringLiteral("quorvel-prefs.ini")), kExitWrote);
        }
    }

    // Once the desktop has bound the key it says which.
    const EnvSetting session("XDG_SESSION_TYPE", "wayland");
    auto hotKey = start();
    standIn->decides = true;
    standIn->boundAs = QStringLiteral("Meta+Space");
    HotKeyDialog dialog(*hotKey);
    EXPECT_TRUE(dialog.message()->text().contains(QLatin1String("has bound the key Meta+Space")))
        << qPrintable(dialog.message()->text());
}

// The hot key comes once the launcher has learnt which the window system gives, and
// what the desktop answers later is said in the dialog, open or opened again.
TEST_F(HotKeySetting, TheDialogFollowsTheAnswersThatComeLater)
{
    const EnvSetting session("XDG_SESSION_TYPE", "wayland");
    LauncherHotKey hotKey(prefs());
    HotKeyDialog dialog(hotKey);
    auto says = [&dialog](const char *text) {
        return dialog.message()->text().contains(QLatin1String(text));
    };
    EXPECT_TRUE(says("Asking your desktop")) << qPrintable(dialog.message()->text());
    EXPECT_FALSE(dialog.editor()->isEnabled());

    auto key = std::make_unique<StandInHotKey>();
    StandInHotKey *desktop = key.get();
    desktop->decides = true;
    hotKey.take(std::move(key));
    EXPECT_EQ(desktop->held, QKeySequence(QStringLiteral("Meta+Space")));
    EXPECT_TRUE(dialog.editor()->isEnabled());
    EXPECT_TRUE(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(says("last word"));
    EXPECT_FALSE(says("did not bind"));

    Q_EMIT desktop->answered(false, QStringLiteral("the key was not confirmed"));
    EXPECT_TRUE(says("did not bind the key: the key was not confirmed.")) << qPrintable(dialog.message()->text());
    HotKeyDialog reopened(hotKey);
    EXPECT_EQ(reopened.message()->text(), dialog.message()->text());

    desktop->boundAs = QStringLiteral("Meta+Space");
    Q_EMIT desktop->answered(true, desktop->boundAs);
    EXPECT_TRUE(says("has bound the key Meta+Space")) << qPrintable(dialog.message()->text());
    EXPECT_FALSE(says("did not bind"));
}
