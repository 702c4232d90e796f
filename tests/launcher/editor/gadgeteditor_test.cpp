// The gadget editor over a real menu file, with scripted dialogs.
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/editor/ui/gadgeteditor.h"
#include "launcher/menus/core/menufile.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/ui/statusbar.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include "tests/support/qtest.h"
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Gadget N: start mode "None", no files path, name "GN", red face, "Arial", black
// caption, no picture, position 2. Titles T1 to T4.
QList<QByteArray> plainMenu()
{
    // Index 0 is a header line that no gadget owns, so gadget records start at index 1.
    QList<QByteArray> lines{"caf\xe9 first line"};
    // Fifty-six records of eight lines each fill indices 1 to 448; the face colour 255 has only
    // its low byte set, which the editor shows as red.
    for (int n = 1; n <= 56; ++n)
        lines << "None"
              << ""
              << "G" + QByteArray::number(n) << "255"
              << "Arial"
              << "0"
              << ""
              << "2";
    // The four titles follow the last record at indices 449 to 452, making 453 lines in all.
    lines << "T1"
          << "T2"
          << "T3"
          << "T4";
    return lines;
}

// Every line, the last included, ends with CR LF, the form that savedLines undoes.
QByteArray fileBytes(const QList<QByteArray> &lines)
{
    return lines.join("\r\n") + "\r\n";
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is the scratch folder, so file choosers start there and change the
        // working directory to it; TearDown puts the saved directory back.
        programfolder::store(scratch.path());
        windowSet().MainForm.setStandIn(&mainScreen);
        writeMenu(plainMenu());
        // Controls are built here, so part() finds them even in tests that never show the editor.
        editor.ensureControls();
    }
    void TearDown() override { QDir::setCurrent(savedCwd); }
    void writeMenu(const QList<QByteArray> &lines)
    {
        // Loading fills the menu table that the editor reads from when it opens and writes back on
        // Save/Close.
        LoadMenuFile(scratch.write(QStringLiteral("Main.ini"), fileBytes(lines)));
    }
    // The menu with gadget N's field (1 = start mode ... 8 = graphic position) set.
    static QList<QByteArray> with(QList<QByteArray> lines, int n, int field, const QByteArray &v)
    {
        // Record n starts at index 8n-7, so field f sits at index 8n-8+f; gadget 3's position
        // (field 8) is index 24, and gadget 56's is 448.
        lines[8 * n - 8 + field] = v;
        return lines;
    }
    QList<QByteArray> savedLines() const
    {
        // Splitting on LF leaves an empty piece after the final CR LF, which removeLast drops;
        // chop then strips the CR from each line, so the result compares directly with
        // plainMenu().
        QList<QByteArray> lines = scratch.read(QStringLiteral("Main.ini")).split('\n');
        lines.removeLast();
        for (QByteArray &l : lines)
            l.chop(1);
        return lines;
    }
    void open(int n)
    {
        // The gadget number is set before show, since the controls are filled from that gadget as
        // the editor opens.
        editstate::editedGadgetNumber() = n;
        editor.show();
    }
    template <typename W = QWidget>
    W *part(const char *name)
    {
        // Controls are found by object name; a missing one fails the test with its name in the
        // message.
        W *w = editor.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TColorSpeedButton *preview() { return part<TColorSpeedButton>("ColorSpeedButton3"); }
    QRadioButton *radio(int i)
    {
        return part<QRadioButton>(("RadioButton" + std::to_string(i)).c_str());
    }
    QLineEdit *edit(int i) { return part<QLineEdit>(("Edit" + std::to_string(i)).c_str()); }
    // Clicks the centre of the named child with the left button.
    void click(const char *button) { QTest::mouseClick(part(button), Qt::LeftButton); }
    void menu(const char *action)
    {
        // Menu entries are QActions found by object name and triggered directly, without opening
        // any menu.
        editor.findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }
    QString help() { return part<TpsiStatusBar>("StatusBar")->helpText(); }
    void moveOver(QWidget *w)
    {
        // A buttonless move at (2, 2) inside the widget, the event that changes the status-bar
        // help text.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QString bitmap(const QString &name)
    {
        // An 8 by 8 green BMP written into the scratch folder; its full path goes into a record's
        // picture field and loads as a real glyph.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString path = scratch.file(name);
        image.save(path, "BMP");
        return path;
    }

    // Members are built in declaration order and destroyed in reverse, so the editor, declared
    // last, is destroyed first and the state scope, declared first, outlives everything else.
    ProgramStateScope state;
    ScriptedDialogs boxes;
    ScratchFolder scratch;
    // Taken when the fixture is built, before SetUp runs, so TearDown can restore the directory a
    // chooser changed.
    QString savedCwd = QDir::currentPath();
    QWidget mainScreen;
    // Counts calls of the redraw callback handed to the editor: one per successful Save/Close,
    // none for Save As, Exit or a failed save.
    int drawn = 0;
    TForm2 editor{[this] { ++drawn; }};
};

// Nothing is shown here: ensureControls alone puts the controls in place, and equal minimum and
// maximum sizes keep the window from being resized.
TEST_F(Editor, IsAFixedToolWindowWithTheControlsInPlace)
{
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Quorvel Start Editor."));
    EXPECT_TRUE(editor.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(editor.windowType(), Qt::Tool);
    EXPECT_EQ(part("client")->size(), QSize(602, 259));
    EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
    const std::pair<const char *, QRect> places[] = {
        {"ColorSpeedButton5", {3, 6, 25, 25}},
        {"ColorSpeedButton1", {408, 6, 96, 25}},
        {"ColorSpeedButton2", {505, 6, 96, 25}},
        {"GroupBox1", {9, 40, 584, 57}},
        {"Edit4", {33, 25, 121, 21}},
        {"Edit7", {435, 25, 121, 21}},
        {"ColorSpeedButton3", {248, 112, 161, 33}},
        {"RadioGroup1", {9, 128, 104, 97}},
        {"Edit1", {217, 153, 232, 21}},
        {"Edit3", {217, 201, 232, 21}},
        {"ColorSpeedButton6", {456, 153, 21, 21}},
        {"ColorSpeedButton7", {456, 201, 21, 21}},
        {"GroupBox2", {489, 128, 104, 97}},
        {"StatusBar", {0, 240, 602, 19}},
    };
    // Each rectangle is relative to the control's parent, so Edit4 and Edit7 are placed inside
    // GroupBox1 rather than on the client.
    for (const auto &[name, place] : places)
        EXPECT_EQ(part(name)->geometry(), place) << name;
    EXPECT_EQ(radio(3)->pos(), QPoint(37, 196));
    EXPECT_EQ(radio(6)->pos(), QPoint(28, 68));
}

TEST_F(Editor, ButtonsTakeTheKeyboardAndEscapeCloses)
{
    open(1);
    for (const char *name : {"ColorSpeedButton5", "ColorSpeedButton1", "ColorSpeedButton2",
                             "ColorSpeedButton6", "ColorSpeedButton4", "ColorSpeedButton7"})
        EXPECT_EQ(part(name)->focusPolicy(), Qt::TabFocus) << name;
    EXPECT_EQ(preview()->focusPolicy(), Qt::NoFocus) << "the preview is for show only";

    // The queued red answers the face-colour dialog that Space opens on the focused button.
    boxes.answer(QColor(Qt::red));
    part("ColorSpeedButton1")->setFocus();
    QTest::keyClick(part("ColorSpeedButton1"), Qt::Key_Space);
    EXPECT_EQ(preview()->faceColor(), QColor(Qt::red));

    // The main screen is disabled by hand so that Escape closing the editor is seen to enable it
    // again.
    mainScreen.setEnabled(false);
    QTest::keyClick(edit(1), Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(mainScreen.isEnabled());
}

TEST_F(Editor, BelongsToTheMainScreenAndOpensWithAFlatSaveButton)
{
    open(1);
    ASSERT_NE(editor.windowHandle(), nullptr);
    EXPECT_EQ(editor.windowHandle()->transientParent(), mainScreen.windowHandle());
    EXPECT_EQ(editor.windowModality(), Qt::WindowModal);

    // The floppy closes the editor under the mouse: no leave comes, yet it is flat
    // when the editor opens again.
    auto *floppy = part<TColorSpeedButton>("ColorSpeedButton5");
    // The enter event raises the floppy's edge, the state that must not still show when the editor
    // opens again.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), floppy->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(floppy, &enter);
    EXPECT_TRUE(floppy->raisedEdge());
    click("ColorSpeedButton5");
    EXPECT_FALSE(editor.isVisible());
    open(1);
    EXPECT_FALSE(floppy->raisedEdge());
}

TEST_F(Editor, OpeningFillsTheControlsFromTheGadgetAndDisablesTheMainScreen)
{
    // Every field of gadget 56, the last record, is set away from the plain values so that each
    // control is seen to read its own line.
    QList<QByteArray> lines = with(plainMenu(), 56, 1, "Run");
    lines = with(lines, 56, 2, "/usr/bin/tool");
    // 16711680 is 255 shifted left by 16, the blue byte, so the face shows blue; 65280 on field 6
    // is 255 shifted by 8, a green caption.
    lines = with(lines, 56, 4, "16711680");
    lines = with(lines, 56, 5, "Courier New");
    lines = with(lines, 56, 6, "65280");
    lines = with(lines, 56, 7, bitmap(QStringLiteral("pic.bmp")).toUtf8());
    // Position 1 checks RadioButton2 and puts the picture to the right of the caption.
    lines = with(lines, 56, 8, "1");
    writeMenu(lines);
    open(56);

    EXPECT_FALSE(mainScreen.isEnabled());
    EXPECT_EQ(edit(1)->text(), QStringLiteral("G56"));
    EXPECT_EQ(edit(2)->text(), QStringLiteral("/usr/bin/tool"));
    EXPECT_EQ(edit(3)->text(), scratch.file(QStringLiteral("pic.bmp")));
    // Edit4 to Edit7 show the four titles, T1 to T4.
    EXPECT_EQ(edit(4)->text(), QStringLiteral("T1"));
    EXPECT_EQ(edit(7)->text(), QStringLiteral("T4"));
    EXPECT_EQ(preview()->text(), QStringLiteral("G56"));
    EXPECT_EQ(preview()->faceColor(), QColor(0, 0, 255));
    EXPECT_EQ(preview()->fontColor(), QColor(0, 255, 0));
    EXPECT_EQ(preview()->font().family(), QStringLiteral("Courier New"));
    // Size 10 and bold come from the editor, not from the record, which holds only the family.
    EXPECT_EQ(preview()->font().pointSize(), 10);
    EXPECT_TRUE(preview()->font().bold());
    EXPECT_FALSE(preview()->glyph().isNull());
    EXPECT_EQ(preview()->layout(), TColorSpeedButton::Layout::GlyphRight);
    EXPECT_TRUE(radio(2)->isChecked());
    // The position buttons are enabled because the record names a picture.
    EXPECT_TRUE(radio(2)->isEnabled());
    // RadioButton4 is the start mode Run.
    EXPECT_TRUE(radio(4)->isChecked());

    editor.close();
    EXPECT_TRUE(mainScreen.isEnabled());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(Editor, SaveCloseWritesTheRecordAndTitlesThenReloadsAndRedraws)
{
    // Gadgets 1 and 56 test the first and last record, with the file rewritten before each round.
    for (const int n : {1, 56}) {
        SCOPED_TRACE(n);
        writeMenu(plainMenu());
        drawn = 0;
        open(n);
        edit(1)->selectAll();
        QTest::keyClicks(edit(1), QStringLiteral("Games"));
        edit(5)->setText(QStringLiteral("Second"));
        boxes.answer(QColor(0, 0, 255));
        // ColorSpeedButton1 opens the face-colour dialog, which takes the queued blue; it is
        // written as 16711680.
        click("ColorSpeedButton1");
        // Checking RadioButton4 writes Run into field 1, the start mode.
        radio(4)->setChecked(true);
        click("ColorSpeedButton5");

        QList<QByteArray> expected = with(plainMenu(), n, 1, "Run");
        expected = with(expected, n, 3, "Games");
        expected = with(expected, n, 4, "16711680");
        // Index 450 is the second title, the one Edit5 holds.
        expected[450] = "Second";
        EXPECT_EQ(savedLines(), expected);
        EXPECT_EQ(drawn, 1);
        // After saving, the table is reloaded from the same Main.ini path.
        EXPECT_EQ(menuTable().path(), scratch.file(QStringLiteral("Main.ini")));
        EXPECT_TRUE(mainScreen.isEnabled());
        EXPECT_FALSE(editor.isVisible());
    }
    // Neither round raised a message box.
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(Editor, UnmatchedGroupsKeepTheirButtonAndDisabledOnesAreStillWritten)
{
    // Lowercase run matches none of the start-mode buttons; gadget 2 has position 0 and a picture,
    // gadget 3 position 7, which matches no button, and no picture.
    QList<QByteArray> lines = with(plainMenu(), 1, 1, "run");
    lines = with(lines, 2, 8, "0");
    lines = with(lines, 2, 7, "gone.bmp");
    lines = with(lines, 3, 8, "7");
    writeMenu(lines);

    // First showing: "run" checks no start-mode button, so its line stays.
    open(1);
    EXPECT_FALSE(radio(4)->isChecked() || radio(5)->isChecked() || radio(6)->isChecked());
    menu("Save1");
    // Index 1 is gadget 1's start mode; with no button checked, the field is written back as
    // loaded.
    EXPECT_EQ(savedLines()[1], "run");

    // "Left" from gadget 2 stays checked for gadget 3, whose picture line is empty.
    open(2);
    EXPECT_TRUE(radio(1)->isChecked());
    menu("Exit1");
    open(3);
    // Gadget 3 matches no position, so RadioButton1 stays checked from gadget 2 but is disabled
    // because there is no picture, and saving still writes it as 0.
    EXPECT_TRUE(radio(1)->isChecked());
    EXPECT_FALSE(radio(1)->isEnabled());
    menu("Save1");
    EXPECT_EQ(savedLines()[8 * 3], "0");  // line 25, gadget 3's position
}

TEST_F(Editor, SaveAsAppendsIniKeepsTheMenuPathAndStaysOpen)
{
    // Gadget 5's name is at index 35, that is 8*5-8+3.
    open(5);
    edit(1)->setText(QStringLiteral("Renamed"));
    edit(4)->setText(QStringLiteral("Ignored"));
    // The first answer has no extension, so .ini is appended and Games.ini is written; the second
    // already ends in .ini and still gets one, which gives Games.ini.ini with the same bytes.
    boxes.answer(scratch.file(QStringLiteral("Games")));
    menu("SaveAs1");
    boxes.answer(scratch.file(QStringLiteral("Games.ini")));
    menu("SaveAs1");

    const auto &asked = boxes.asked();
    ASSERT_EQ(asked.size(), 2);  // neither file was there: no question
    EXPECT_EQ(asked[0].file.filter, QStringLiteral("Quorvel Start Config Files(*.ini)|*.ini"));
    EXPECT_FALSE(asked[0].file.confirmOverwrite);  // the dialog would ask about another name
    EXPECT_EQ(asked[1].file.fileName, scratch.file(QStringLiteral("Games")));  // remembered
    const QList<QByteArray> games = scratch.read(QStringLiteral("Games.ini")).split('\n');
    EXPECT_EQ(games[8 * 5 - 5], "Renamed\r");
    EXPECT_EQ(games[449], "T1\r");  // titles come only with Save/Close
    EXPECT_EQ(scratch.read(QStringLiteral("Games.ini.ini")),
              scratch.read(QStringLiteral("Games.ini")));
    // Save As writes only the new file: the menu path and Main.ini are unchanged, the editor stays
    // open and nothing is redrawn.
    EXPECT_EQ(menuTable().path(), scratch.file(QStringLiteral("Main.ini")));
    EXPECT_EQ(savedLines(), plainMenu());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(mainScreen.isEnabled());
    EXPECT_EQ(drawn, 0);
    // Exit writes nothing, but the name Save As put into the table stays there and
    // the next Save/Close of another gadget writes it to the menu on show.
    menu("Exit1");
    EXPECT_TRUE(mainScreen.isEnabled());
    EXPECT_EQ(savedLines(), plainMenu());
    EXPECT_EQ(menuTable().line(8 * 5 - 4), QStringLiteral("Renamed"));
    open(6);
    click("ColorSpeedButton5");
    EXPECT_EQ(savedLines()[8 * 5 - 5], "Renamed");
}

TEST_F(Editor, SaveAsAsksAboutTheFileItWritesBeforeReplacingIt)
{
    open(5);
    const QByteArray before = "old\r\n";
    scratch.write(QStringLiteral("Games.ini"), before);
    edit(1)->setText(QStringLiteral("Renamed"));
    // Each round answers the file dialog with Games, which becomes Games.ini, and then answers the
    // replace question; No and Cancel leave the old bytes, and Yes writes the record.
    for (const BoxButton answer : {BoxButton::No, BoxButton::Cancel, BoxButton::Yes}) {
        boxes.answer(scratch.file(QStringLiteral("Games")));
        boxes.answer(answer);
        menu("SaveAs1");
        const AskedBox &question = boxes.asked().last();
        EXPECT_EQ(question.kind, QStringLiteral("question"));
        EXPECT_EQ(question.text,
                  QStringLiteral("Games.ini already exists.\nDo you want to replace it?"));
        if (answer != BoxButton::Yes) {
            EXPECT_EQ(scratch.read(QStringLiteral("Games.ini")), before);
        }
    }
    EXPECT_EQ(scratch.read(QStringLiteral("Games.ini")).split('\n')[8 * 5 - 5], "Renamed\r");
}

TEST_F(Editor, AShowingWithoutAPictureOrFontNameKeepsThePreviousOnes)
{
    // Gadget 1 has a real picture on the left and Courier New; gadget 2 names a missing picture
    // and no font; gadget 3's file starts like a BMP but holds no image.
    QList<QByteArray> lines = with(plainMenu(), 1, 7, bitmap(QStringLiteral("pic.bmp")).toUtf8());
    lines = with(lines, 1, 8, "0");
    lines = with(lines, 1, 5, "Courier New");
    lines = with(lines, 2, 7, "missing.bmp");
    lines = with(lines, 2, 8, "1");
    lines = with(lines, 2, 5, "");
    lines = with(lines, 3, 7,
                 scratch.write(QStringLiteral("fake.bmp"), "BM but no picture").toUtf8());
    lines = with(lines, 3, 8, "0");
    writeMenu(lines);

    open(1);
    ASSERT_FALSE(preview()->glyph().isNull());
    menu("Exit1");
    open(2);
    // Gadget 2's missing picture and empty font name change nothing, so gadget 1's glyph and
    // family remain, while gadget 2's position 1 moves the glyph to the right.
    EXPECT_FALSE(preview()->glyph().isNull());
    EXPECT_EQ(preview()->layout(), TColorSpeedButton::Layout::GlyphRight);
    EXPECT_EQ(preview()->font().family(), QStringLiteral("Courier New"));
    click("ColorSpeedButton5");
    // Saving writes the family the preview kept into gadget 2's font line, index 13.
    EXPECT_EQ(savedLines()[8 * 2 - 3], "Courier New");  // gadget 2's font name line

    // A picture that is not a bitmap: the error, and the opening stops there, so the
    // position buttons stay as gadget 4 (no picture path) left them.
    open(4);
    menu("Exit1");
    open(3);
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_FALSE(radio(1)->isEnabled());
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(Editor, FontDialogGivesOnlyFaceAndColourAndRemembersItsFont)
{
    open(1);
    // cancelNext makes the next dialog return without a choice, so the font stays plain Arial at
    // size 10, bold.
    boxes.cancelNext();
    click("ColorSpeedButton6");
    EXPECT_EQ(preview()->font().pointSize(), 10);
    EXPECT_TRUE(preview()->font().bold());
    EXPECT_EQ(preview()->font().family(), QStringLiteral("Arial"));

    QFont chosen(QStringLiteral("Courier New"), 20);
    chosen.setItalic(true);
    // Size 20 and italic are dropped: only the family and the colour are taken.
    boxes.answer(FontAnswer{chosen, QColor(128, 0, 128)});
    click("ColorSpeedButton6");
    EXPECT_EQ(preview()->fontColor(), QColor(128, 0, 128));  // the caption colour comes along
    const QFont f = preview()->font();
    EXPECT_EQ(f.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.pointSize(), 10);
    EXPECT_EQ(f.weight(), QFont::Bold);
    EXPECT_FALSE(f.italic());

    boxes.cancelNext();
    click("ColorSpeedButton6");
    const auto &asked = boxes.asked();
    // asked[0], the first and cancelled dialog, opened with a fixed starting font; asked[2], the
    // third, opens with the full font chosen in the second, size and italic included.
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("MS Sans Serif,8")));
    EXPECT_EQ(asked[2].text, chosen.toString());
    click("ColorSpeedButton5");
    // Index 5 is gadget 1's font-name line.
    EXPECT_EQ(savedLines()[5], "Courier New");
}

TEST_F(Editor, ColourDialogOpensWithTheLastColourChosenInIt)
{
    open(1);
    // ColorSpeedButton2 sets the caption colour; the face dialog that follows opens with that
    // blue, not with the face's red, so both buttons share one remembered colour.
    boxes.answer(QColor(0, 0, 255));
    click("ColorSpeedButton2");
    boxes.cancelNext();
    click("ColorSpeedButton1");
    // The first dialog started from black, gadget 1's caption colour.
    EXPECT_EQ(boxes.asked()[0].text, QStringLiteral("#000000"));
    EXPECT_EQ(boxes.asked()[1].text, QStringLiteral("#0000ff"));
    EXPECT_EQ(preview()->fontColor(), QColor(0, 0, 255));
    EXPECT_EQ(preview()->faceColor(), QColor(255, 0, 0));  // cancel changed nothing
}

TEST_F(Editor, TypingStopsAtTheLimitButLongerLoadedTextsSurvive)
{
    writeMenu(with(plainMenu(), 1, 3, "A name of 16 chr"));
    open(1);
    EXPECT_EQ(edit(1)->text(), QStringLiteral("A name of 16 chr"));
    QTest::keyClicks(edit(1), QStringLiteral("x"));
    // The loaded 16 characters already pass the typing limit, so the typed x is refused while the
    // loaded text is kept.
    EXPECT_EQ(edit(1)->text(), QStringLiteral("A name of 16 chr"));
    edit(4)->clear();
    QTest::keyClicks(edit(4), QStringLiteral("Seventeen letters"));
    // Edit4 takes 15 characters: of the 17 typed, the last two are refused.
    EXPECT_EQ(edit(4)->text(), QStringLiteral("Seventeen lette"));
    click("ColorSpeedButton5");
    EXPECT_EQ(savedLines()[3], "A name of 16 chr");

    open(2);
    edit(1)->clear();
    QTest::keyClicks(edit(1), QStringLiteral("Thirteen char"));
    // Edit1 takes 12 typed characters: of these 13, the final r is refused.
    EXPECT_EQ(edit(1)->text(), QStringLiteral("Thirteen cha"));
}

TEST_F(Editor, ABadNumberStopsTheOpeningButTheEditorStaysUsable)
{
    open(1);  // leaves a name in Edit1
    menu("Exit1");
    // Gadget 2's face colour is not a number, so converting it raises the error and stops the
    // opening.
    writeMenu(with(plainMenu(), 2, 4, "abc"));
    open(2);
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    // Gadget 1's name is gone, so Edit1 was cleared before the failing step.
    EXPECT_TRUE(edit(1)->text().isEmpty());
    EXPECT_TRUE(editor.isVisible());
    int closed = 0;
    // The closed signal is counted to show that one close emits it once.
    QObject::connect(&editor, &TForm2::closed, [&] { ++closed; });
    editor.close();
    EXPECT_TRUE(mainScreen.isEnabled());
    EXPECT_EQ(closed, 1);  // the main screen takes the keyboard back to the edited gadget
}

TEST_F(Editor, AFailedSaveReportsItAndKeepsTheEditorOpen)
{
    open(1);
    QDir(scratch.path()).remove(QStringLiteral("Main.ini"));
    QDir(scratch.path()).mkdir(QStringLiteral("Main.ini"));  // a folder cannot be written over
    // The save raises an error naming the path; there is no redraw, and the editor stays open over
    // the disabled main screen until Exit.
    click("ColorSpeedButton5");
    EXPECT_EQ(boxes.messages(),
              QStringList{QStringLiteral("Cannot create file %1.")
                              .arg(scratch.file(QStringLiteral("Main.ini")))});
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(mainScreen.isEnabled());
    menu("Exit1");
    EXPECT_TRUE(mainScreen.isEnabled());
}

TEST_F(Editor, ChoosingAGraphicShowsItLeftAndEnablesThePositions)
{
    open(1);
    // Gadget 1 has no picture, so its position buttons start disabled.
    EXPECT_FALSE(radio(1)->isEnabled());
    const QString pic = bitmap(QStringLiteral("pic.bmp"));
    boxes.answer(pic);
    click("ColorSpeedButton7");
    EXPECT_EQ(boxes.asked()[0].file.filter, QStringLiteral("BMP files (*.BMP)|*.BMP"));
    // The chooser first changes the working directory to the program folder, which is the scratch
    // folder here.
    EXPECT_EQ(QDir::currentPath(), scratch.path());
    EXPECT_EQ(edit(3)->text(), pic);
    EXPECT_FALSE(preview()->glyph().isNull());
    // A newly chosen picture goes on the left, with RadioButton1 checked and all three positions
    // enabled.
    EXPECT_EQ(preview()->layout(), TColorSpeedButton::Layout::GlyphLeft);
    EXPECT_TRUE(radio(1)->isChecked());
    EXPECT_TRUE(radio(1)->isEnabled() && radio(2)->isEnabled() && radio(3)->isEnabled());

    // RadioButton3 hides the glyph, and RadioButton2 shows it again on the right.
    QTest::mouseClick(radio(3), Qt::LeftButton);
    EXPECT_TRUE(preview()->glyph().isNull());
    QTest::mouseClick(radio(2), Qt::LeftButton);
    EXPECT_FALSE(preview()->glyph().isNull());
    EXPECT_EQ(preview()->layout(), TColorSpeedButton::Layout::GlyphRight);

    // A file that is not a bitmap: the error, and nothing after it.
    radio(3)->setChecked(true);
    boxes.answer(scratch.write(QStringLiteral("fake.bmp"), "not a picture"));
    click("ColorSpeedButton7");
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_TRUE(radio(3)->isChecked());
}

TEST_F(Editor, FileChoosersStartInTheProgramFolderOrReportItGone)
{
    open(1);
    boxes.answer(QStringLiteral("/opt/tool"));
    // ColorSpeedButton4 chooses the files path, which is put into Edit2.
    click("ColorSpeedButton4");
    EXPECT_EQ(edit(2)->text(), QStringLiteral("/opt/tool"));
    EXPECT_TRUE(boxes.asked()[0].file.filter.startsWith(
        QStringLiteral("Exe files (*.exe)|*.exe|ini files (*.INI)|*.INI")));
    EXPECT_TRUE(radio(6)->isChecked());  // the start mode stays

    boxes.clear();
    // The program folder does not exist, so each chooser reports that instead of opening.
    programState().programFolder = scratch.file(QStringLiteral("vanished"));
    click("ColorSpeedButton4");
    click("ColorSpeedButton7");
    EXPECT_EQ(boxes.messages(), QStringList(2, QStringLiteral("File not found.")));
    // The two asked entries are the two messages.
    EXPECT_EQ(boxes.asked().size(), 2);  // no chooser opened
}

TEST_F(Editor, MouseMovesShowHelpTextsAndSilentControlsKeepThem)
{
    open(1);
    moveOver(edit(1));
    EXPECT_EQ(help(),
              QStringLiteral("This is where you type in the name to display on the Gadget."));
    // Label1, Edit4 and GroupBox2 carry no help text, so Edit1's text stays.
    moveOver(part("Label1"));
    moveOver(edit(4));
    moveOver(part("GroupBox2"));
    EXPECT_EQ(help(),
              QStringLiteral("This is where you type in the name to display on the Gadget."));
    moveOver(part("GroupBox1"));
    EXPECT_EQ(help(),
              QStringLiteral(
                  "These are the Titles of the four Colums above each colum of Gadgets."));
    moveOver(radio(5));
    EXPECT_EQ(help(),
              QStringLiteral("Clicking this will set the Gadget so that when you click on it, it "
                             "will Load another Menu in."));
    // The client area has its own hint, the one about Save As.
    moveOver(part("client"));
    EXPECT_EQ(help(),
              QStringLiteral(
                  "Don`t forget you can select Save As from the menu to create a NEW Menu.."));

    // The panel keeps its text across showings.
    editor.close();
    open(2);
    EXPECT_EQ(help(),
              QStringLiteral(
                  "Don`t forget you can select Save As from the menu to create a NEW Menu.."));
}
}  // namespace
