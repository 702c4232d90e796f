/*
 * Builds and runs the gadget editor: createControls lays out fixed-position controls in a client
 * widget under the menu bar, and each show from code refills them from the shared menu table for
 * the clamped gadget number. Edits update the preview button ColorSpeedButton3 at once. Save/Close
 * reads the preview and the radio groups back into the table with applyGadgetLook, writes the file
 * with SaveMenuFile, reloads it and redraws the main screen. While the editor is shown it disables
 * the main screen, and closing enables it again. A status bar shows the help text of the control
 * under the mouse.
 */
#include "launcher/editor/ui/gadgeteditor.h"

#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/editor/ui/editorpictures.h"
#include "launcher/editor/ui/typinglimit.h"
#include "launcher/menus/core/activation.h"
#include "launcher/menus/core/menufile.h"
#include "platform/core/bitmap.h"
#include "platform/core/colornumber.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/framearound.h"
#include "platform/ui/guard.h"
#include "platform/core/intconv.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/ownedwindow.h"
#include "platform/core/screen.h"
#include "platform/ui/statusbar.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <algorithm>

namespace {
// A radio button's id indexes these lists, so id 0 means "0" or "Run". checkMatching and
// checkedValue convert between a group's checked id and the table text by position.
const QStringList kPositions{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
const QStringList kStartModes{QStringLiteral("Run"), QStringLiteral("Menu"),
                              QStringLiteral("None")};
// Font family names are cut to this many characters before they go on the preview.
constexpr int kMaxFontName = 31;
// The status bar sits at y = 259 - 19 = 240, along the bottom of the client area.
constexpr int kStatusHeight = 19;

// Creates a child widget of type W with an object name and a fixed geometry. Passing bold gives it
// msSansSerif(8, true); otherwise it keeps the font it inherits from its parent.
template <typename W>
W *control(QWidget *parent, const char *name, const QRect &place, bool bold = false)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    if (bold)
        w->setFont(msSansSerif(8, true));
    return w;
}

// Every radio button is 64 by 17 at the given point. The id it gets in the group is its index into
// kPositions or kStartModes.
QRadioButton *radio(QWidget *parent, QButtonGroup *group, int id, const char *name,
                    const QString &caption, const QPoint &at, bool bold)
{
    auto *r = control<QRadioButton>(parent, name, QRect(at, QSize(64, 17)), bold);
    r->setText(caption);
    group->addButton(r, id);
    return r;
}

// Text that is not in values checks nothing, and the group keeps whatever it had checked from an
// earlier showing. For example, a GraphicPosition of "5" leaves the previous choice.
void checkMatching(QButtonGroup *group, const QString &text, const QStringList &values)
{
    const qsizetype i = values.indexOf(text);
    if (i >= 0)
        group->button(int(i))->setChecked(true);
}

// checkedId is -1 when no button is checked, which gives nullopt, so applyGadgetLook leaves that
// line alone. Otherwise the id picks the text: id 1 in the start-mode group gives "Menu".
std::optional<QString> checkedValue(const QButtonGroup *group, const QStringList &values)
{
    const int id = group->checkedId();
    if (id < 0)
        return std::nullopt;
    return values[id];
}
}  // namespace

// Only the callback and the font dialog's starting font are stored here; the controls come from
// createControls. The flags make a fixed-size, always-on-top tool window with a title and a close
// button.
TForm2::TForm2(std::function<void()> showMenu, QWidget *parent)
    : TDeferredForm(parent,
                    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::MSWindowsFixedSizeDialogHint),
      showMenu_(std::move(showMenu)),
      fontDialogFont_(msSansSerif(8, false))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Quorvel Start Editor."));
    // It belongs to the main screen, which it keeps from being used (see FormShow).
    setWindowModality(Qt::WindowModal);
    setFont(msSansSerif(8, false));
}

void TForm2::createControls()
{
    // Order matters. createMenu makes client_, which every later step uses as parent.
    // createHelpTexts comes last because it walks client_'s children and needs every control
    // pointer set.
    createMenu();
    createTopStrip();
    createTitles();
    createPreviewAndPaths();
    createGroups();
    StatusBar = control<TpsiStatusBar>(client_, "StatusBar",
                                       QRect(0, kClientHeight - kStatusHeight, kClientWidth,
                                             kStatusHeight));
    createHelpTexts();
    closeOnEscape(this);
}

void TForm2::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    QMenu *file = MainMenu1->addMenu(tr("&File"));
    Save1 = file->addAction(tr("Save/Close"));
    SaveAs1 = file->addAction(tr("Save As..."));
    file->addSeparator();
    Exit1 = file->addAction(tr("Exit"));
    Save1->setObjectName(QStringLiteral("Save1"));
    SaveAs1->setObjectName(QStringLiteral("SaveAs1"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    connect(Save1, &QAction::triggered, this, guard(this, [this] { Save1Click(); }));
    connect(SaveAs1, &QAction::triggered, this, guard(this, [this] { SaveAs1Click(); }));
    connect(Exit1, &QAction::triggered, this, guard(this, [this] { Exit1Click(); }));

    // The controls' places count from the top of the client area, below the menu bar.
    const int barHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientWidth, barHeight);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, barHeight, kClientWidth, kClientHeight);
    // The bar's height comes from its size hint, so the window is that much taller than the 602 by
    // 259 client area.
    setFixedSize(kClientWidth, barHeight + kClientHeight);
}

// Connects a picture button to a member handler through a pointer-to-member, so one helper serves
// every clickable button.
void TForm2::onClick(TColorSpeedButton *button, void (TForm2::*handler)())
{
    // A button that does something is reached by Tab too; a click leaves the keyboard
    // where the typing was, so that it goes on there after the button's dialog.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QAbstractButton::clicked, this,
            guard(this, [this, handler] { (this->*handler)(); }));
}

// Draws a frame in the client area at the same rectangle first, then places a bold button with the
// picture over it.
TColorSpeedButton *TForm2::pictureButton(const char *name, const QRect &place, const QPixmap &pic)
{
    frameAround(client_, place);
    auto *b = control<TColorSpeedButton>(client_, name, place, true);
    b->setGlyph(pic);
    return b;
}

void TForm2::createTopStrip()
{
    // Two sunken horizontal rules, at y 1 and y 32, bracket the row of 25-pixel buttons that
    // starts at y 6.
    for (const int top : {1, 32}) {
        auto *bar = new QFrame(client_);
        bar->setGeometry(2, top, 600, 3);
        bar->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }
    // The save button shows only the floppy picture and no text, so it gets an accessible name
    // instead.
    ColorSpeedButton5 = control<TColorSpeedButton>(client_, "ColorSpeedButton5",
                                                   QRect(3, 6, 25, 25));
    ColorSpeedButton5->setGlyph(editorpictures::floppyDisk());
    ColorSpeedButton5->setAccessibleName(tr("Save/Close"));
    onClick(ColorSpeedButton5, &TForm2::ColorSpeedButton5Click);

    // Back Color and Font Color are placed side by side at x 408 and 505, each 96 wide, with the
    // palette picture on the right of the caption.
    ColorSpeedButton1 = pictureButton("ColorSpeedButton1", QRect(408, 6, 96, 25),
                                      editorpictures::palette());
    ColorSpeedButton1->setText(tr("Back Color"));
    ColorSpeedButton1->setLayout(TColorSpeedButton::Layout::GlyphRight);
    onClick(ColorSpeedButton1, &TForm2::ColorSpeedButton1Click);

    ColorSpeedButton2 = pictureButton("ColorSpeedButton2", QRect(505, 6, 96, 25),
                                      editorpictures::palette());
    ColorSpeedButton2->setText(tr("Font Color"));
    ColorSpeedButton2->setLayout(TColorSpeedButton::Layout::GlyphRight);
    onClick(ColorSpeedButton2, &TForm2::ColorSpeedButton2Click);
}

void TForm2::createTitles()
{
    GroupBox1 = control<QGroupBox>(client_, "GroupBox1", QRect(9, 40, 584, 57), true);
    GroupBox1->setTitle(tr("Colum Titles"));
    // Pointers to the member pointers let one loop create Edit4 to Edit7 and store each in its own
    // field.
    QLineEdit **edits[] = {&Edit4, &Edit5, &Edit6, &Edit7};
    const int lefts[] = {33, 161, 291, 435};
    for (int i = 0; i < 4; ++i) {
        // The names come out as Edit4 to Edit7; for example, i = 2 gives "Edit6".
        const QByteArray name = "Edit" + QByteArray::number(4 + i);
        *edits[i] = control<QLineEdit>(GroupBox1, name.constData(), QRect(lefts[i], 25, 121, 21));
        (*edits[i])->setFont(msSansSerif(8, false));
        (*edits[i])->setAccessibleName(tr("Title of Column %1").arg(i + 1));
        // limitTyping is given 15 for each title, against 12 for the gadget name below.
        limitTyping(*edits[i], 15);
    }
}

void TForm2::createPreviewAndPaths()
{
    // The preview is a button with no click handler. It is framed like the picture buttons, and
    // its 10-point bold font is what ColorSpeedButton6Click restores after a font choice.
    frameAround(client_, QRect(248, 112, 161, 33));
    ColorSpeedButton3 = control<TColorSpeedButton>(client_, "ColorSpeedButton3",
                                                   QRect(248, 112, 161, 33));
    ColorSpeedButton3->setFont(msSansSerif(10, true));

    const QString labels[] = {tr("Gadget Name"), tr("Files Path"), tr("Graphic Path")};
    const int labelTops[] = {162, 184, 208};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Label" + QByteArray::number(i + 1);
        auto *label = control<QLabel>(client_, name.constData(), QRect(133, labelTops[i], 80, 13),
                                      true);
        label->setText(labels[i]);
        labels_[i] = label;
    }

    // Only the name can be typed, and each change copies it onto the preview. The two paths are
    // read-only and change only through the folder buttons.
    Edit1 = control<QLineEdit>(client_, "Edit1", QRect(217, 153, 232, 21));
    limitTyping(Edit1, 12);
    connect(Edit1, &QLineEdit::textChanged, this, guard(this, [this] { Edit1Change(); }));
    Edit2 = control<QLineEdit>(client_, "Edit2", QRect(217, 177, 232, 21));
    Edit2->setReadOnly(true);
    Edit3 = control<QLineEdit>(client_, "Edit3", QRect(217, 201, 232, 21));
    Edit3->setReadOnly(true);

    ColorSpeedButton6 = pictureButton("ColorSpeedButton6", QRect(456, 153, 21, 21),
                                      editorpictures::fontLetters());
    onClick(ColorSpeedButton6, &TForm2::ColorSpeedButton6Click);
    ColorSpeedButton4 = pictureButton("ColorSpeedButton4", QRect(456, 177, 21, 21),
                                      editorpictures::folder());
    onClick(ColorSpeedButton4, &TForm2::ColorSpeedButton4Click);
    ColorSpeedButton7 = pictureButton("ColorSpeedButton7", QRect(456, 201, 21, 21),
                                      editorpictures::folder());
    labels_[0]->setBuddy(Edit1);
    labels_[1]->setBuddy(Edit2);
    labels_[2]->setBuddy(Edit3);
    ColorSpeedButton3->setAccessibleName(tr("Gadget Preview"));
    ColorSpeedButton6->setAccessibleName(tr("Choose Font"));
    ColorSpeedButton4->setAccessibleName(tr("Choose Program"));
    ColorSpeedButton7->setAccessibleName(tr("Choose Graphic"));
    onClick(ColorSpeedButton7, &TForm2::ColorSpeedButton7Click);
}

void TForm2::createGroups()
{
    // The graphic radio buttons are children of client_, not of RadioGroup1, so their points are
    // in client coordinates: (37, 148) lies inside the box at (9, 128). The box only draws the
    // frame and title, and the QButtonGroup makes the buttons exclusive.
    RadioGroup1 = control<QGroupBox>(client_, "RadioGroup1", QRect(9, 128, 104, 97), true);
    RadioGroup1->setTitle(tr(" Graphic "));
    graphicGroup_ = new QButtonGroup(this);
    RadioButton1 = radio(client_, graphicGroup_, 0, "RadioButton1", tr("Left"), {37, 148}, true);
    RadioButton2 = radio(client_, graphicGroup_, 1, "RadioButton2", tr("Right"), {37, 172}, true);
    RadioButton3 = radio(client_, graphicGroup_, 2, "RadioButton3", tr("None"), {37, 196}, true);
    // Only clicks are connected, so checking a button from code, as FormShow and
    // ColorSpeedButton7Click do, does not run these handlers.
    connect(RadioButton1, &QRadioButton::clicked, this,
            guard(this, [this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this,
            guard(this, [this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this,
            guard(this, [this] { RadioButton3Click(); }));

    // The start-mode buttons are children of GroupBox2, so their points count from the box's
    // corner. Choosing one changes nothing until a save reads it.
    GroupBox2 = control<QGroupBox>(client_, "GroupBox2", QRect(489, 128, 104, 97), true);
    GroupBox2->setTitle(tr(" Start Mode "));
    startModeGroup_ = new QButtonGroup(this);
    RadioButton4 = radio(GroupBox2, startModeGroup_, 0, "RadioButton4", tr("Run"), {28, 20}, false);
    RadioButton5 = radio(GroupBox2, startModeGroup_, 1, "RadioButton5", tr("Menu"), {28, 44},
                         false);
    RadioButton6 = radio(GroupBox2, startModeGroup_, 2, "RadioButton6", tr("None"), {28, 68},
                         false);
    // The font is set outright because a child otherwise inherits the group box's bold font.
    for (QRadioButton *r : {RadioButton4, RadioButton5, RadioButton6})
        r->setFont(msSansSerif(8, false));
}

void TForm2::createHelpTexts()
{
    // The texts are keyed by widget pointer; eventFilter looks up the watched object in this hash.
    helpTexts_ = {
        {client_, tr("Don`t forget you can select Save As from the menu to create a NEW Menu..")},
        {ColorSpeedButton5,
         tr("Save/Close... Clicking on this will save all changes to the Gadget and Close the "
            "Editor.")},
        {GroupBox1, tr("These are the Titles of the four Colums above each colum of Gadgets.")},
        {ColorSpeedButton1,
         tr("Click on this to bring up the Palette so you can select a Gadget Color.")},
        {ColorSpeedButton2,
         tr("Click on this to bring up the Palette so you can select a Font Color.")},
        {RadioButton1, tr("Click this to Set the Graphic to be displayed on the Left.")},
        {RadioButton2, tr("Click this to Set the Graphic to be displayed on the Right.")},
        {RadioButton3, tr("Click this and No Graphic will be displayed on the Gadget.")},
        {Edit1, tr("This is where you type in the name to display on the Gadget.")},
        {Edit2, tr("This is Display ONLY off the full path where the program you want to Run.")},
        {Edit3,
         tr("This is Display ONLY off the full path where the Graphic you want to display on the "
            "Gadgets.")},
        {ColorSpeedButton4,
         tr("Click on this to bring up a File Requester to find an .exe program.")},
        {ColorSpeedButton7,
         tr("Click on this to bring up a File Requester to find an .BMP Graphic.")},
        {ColorSpeedButton3,
         tr("This Gadget is Show ONLY, to let you see what the Gadget will look like.")},
        {ColorSpeedButton6,
         tr("Click on this will bring up a Font Requester for you to select a Font.")},
        {RadioButton4,
         tr("Clicking this will set the Gadget so that when you click on it, it will Run the "
            "Program.")},
        {RadioButton5,
         tr("Clicking this will set the Gadget so that when you click on it, it will Load another "
            "Menu in.")},
        {RadioButton6,
         tr("Clicking this will set the Gadget so that when you click on it Nothing will happen.")},
    };
    // Controls with a help text follow the mouse. No control hands a move on to the one
    // beneath, so moving over a label or a frame leaves the panel as it is.
    QList<QWidget *> all = client_->findChildren<QWidget *>();
    // client_ is added itself so that moving over empty space shows the general Save As hint.
    all.append(client_);
    for (QWidget *w : all) {
        w->setAttribute(Qt::WA_NoMousePropagation);
        if (helpTexts_.contains(w)) {
            w->setAccessibleDescription(helpTexts_.value(w));
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
}

bool TForm2::eventFilter(QObject *watched, QEvent *e)
{
    // Only mouse moves over a widget with a help text change the status bar. Returning the base
    // result lets the widget still get the event.
    if (e->type() == QEvent::MouseMove) {
        const auto help = helpTexts_.constFind(watched);
        if (help != helpTexts_.constEnd())
            StatusBar->setHelpText(*help);
    }
    return QWidget::eventFilter(watched, e);
}

void TForm2::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous shows, such as restoring from minimised, skip everything below, so unsaved edits
    // survive. Only a show from code reloads the table.
    if (e->spontaneous())
        return;
    // The window is centred on its first show only; later shows keep it where the user left it.
    if (!placed_) {
        move(screeninfo::centred(size()));
        placed_ = true;
    }
    // Owned by the main screen, the window manager keeps the editor above it, also
    // after the editor's dialogs and a click on the greyed main screen.
    setWindowOwner(this, windowSet().MainForm.widget());
    guarded([this] { FormShow(); }, this);
}

void TForm2::closeEvent(QCloseEvent *e)
{
    guarded([this] { FormClose(); }, this);
    e->accept();  // hidden, never destroyed
    // closed is emitted after FormClose has enabled the main screen again.
    Q_EMIT closed();
}

void TForm2::setMainScreenEnabled(bool enabled)
{
    // This does nothing when no MainForm widget has been set.
    if (QWidget *screen = windowSet().MainForm.widget())
        screen->setEnabled(enabled);
}

void TForm2::FormShow()
{
    setMainScreenEnabled(false);
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    // The gadget number is clamped into 1..kGadgets, so 0 edits gadget 1 and a number past the end
    // edits the last gadget.
    gadget_ = std::clamp(editstate::editedGadgetNumber(), 1, MenuTable::kGadgets);
    const MenuTable &table = menuTable();
    const auto field = [&](MenuTable::Field f) {
        return table.line(MenuTable::lineOf(gadget_, f));
    };

    ColorSpeedButton3->setText(field(MenuTable::GadgetName));
    // The table holds colours as numbers; strToInt and colorFromNumber turn them back into colours
    // for the preview.
    ColorSpeedButton3->setFaceColor(colorFromNumber(strToInt(field(MenuTable::BackColour))));
    setPreviewFace(field(MenuTable::FontName));
    ColorSpeedButton3->setFontColor(colorFromNumber(strToInt(field(MenuTable::FontColour))));

    setLimitedText(Edit1, field(MenuTable::GadgetName));
    Edit2->setText(field(MenuTable::FilesPath));
    Edit3->setText(field(MenuTable::GraphicPath));
    QLineEdit *titles[] = {Edit4, Edit5, Edit6, Edit7};
    for (int c = 0; c < 4; ++c)
        setLimitedText(titles[c], table.line(MenuTable::kFirstTitleLine + c));

    const QString position = field(MenuTable::GraphicPosition);
    checkMatching(graphicGroup_, position, kPositions);
    checkMatching(startModeGroup_, field(MenuTable::StartMode), kStartModes);

    const int where = strToInt(position);  // any other number leaves the picture alone
    // With 0 or 1, the picture is loaded from the path just put in Edit3 and placed left for 0 or
    // right for 1. With 2 it is removed.
    if (where == 0 || where == 1) {
        loadPreviewPicture(Edit3->text());
        placePicture(where == 0);
    } else if (where == 2) {
        ColorSpeedButton3->clearGlyph();
    }
    // The placement buttons are usable only while a graphic path is set; ColorSpeedButton7Click
    // turns them on when a file is chosen.
    setGraphicButtonsEnabled(!Edit3->text().isEmpty());
}

void TForm2::FormClose()
{
    setMainScreenEnabled(true);
}

void TForm2::setPreviewFace(const QString &fontName)
{
    // An empty name keeps the preview's current font.
    if (fontName.isEmpty())
        return;
    QFont f = ColorSpeedButton3->font();
    // For example, a 40-character family name keeps its first 31 characters.
    f.setFamily(fontName.left(kMaxFontName));
    ColorSpeedButton3->setFont(f);
}

// A missing file leaves the picture the preview already has; an unreadable one
// raises its error.
void TForm2::loadPreviewPicture(const QString &path)
{
    if (fileExists(path))
        ColorSpeedButton3->setGlyph(
            QPixmap::fromImage(withTransparentBackground(loadBitmap(path))));
}

void TForm2::placePicture(bool left)
{
    // Only the glyph's side changes; the loaded picture stays.
    ColorSpeedButton3->setLayout(left ? TColorSpeedButton::Layout::GlyphLeft
                                      : TColorSpeedButton::Layout::GlyphRight);
}

void TForm2::setGraphicButtonsEnabled(bool enabled)
{
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3})
        r->setEnabled(enabled);
}

void TForm2::ColorSpeedButton1Click()
{
    // Both colour buttons share colorDialogColor_, so the font-colour dialog opens on the last
    // back colour chosen, and the other way round.
    if (const auto chosen = dialogs().color(this, colorDialogColor_)) {
        colorDialogColor_ = *chosen;
        ColorSpeedButton3->setFaceColor(*chosen);
    }
}

void TForm2::ColorSpeedButton2Click()
{
    if (const auto chosen = dialogs().color(this, colorDialogColor_)) {
        colorDialogColor_ = *chosen;
        ColorSpeedButton3->setFontColor(*chosen);
    }
}

void TForm2::ColorSpeedButton6Click()
{
    // The dialog offers the caption colour as its colour; one that lets the user
    // change it hands back the new colour, one that cannot leaves it as it was.
    QColor colour = ColorSpeedButton3->fontColor();
    // On cancel, neither the font nor the colour of the preview changes.
    if (const auto chosen = dialogs().font(this, fontDialogFont_, &colour)) {
        fontDialogFont_ = *chosen;
        ColorSpeedButton3->setFont(*chosen);
        ColorSpeedButton3->setFontColor(colour);
    }
    // Only the face and the colour reach the gadget: the preview stays 10 points bold.
    QFont f = ColorSpeedButton3->font();
    f.setPointSize(10);
    f.setWeight(QFont::Bold);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    ColorSpeedButton3->setFont(f);
}

QString TForm2::chooseFile(const QString &filter)
{
    // The chooser starts in the program folder; a vanished folder stops it here.
    changeWorkingFolder(programfolder::path());
    FileDialogRequest request;
    request.filter = filter;
    request.folder = programfolder::path();
    request.mustExist = true;
    // A cancelled dialog gives an empty string, which each caller treats as no choice.
    return dialogs().openFile(this, request).value_or(QString());
}

void TForm2::ColorSpeedButton4Click()
{
    // The filter is a list of description and pattern pairs joined by "|".
    QString filter = tr("Exe files (*.exe)|*.exe|ini files (*.INI)|*.INI");
#ifndef Q_OS_WIN
    // Programs here carry no ".exe"; without this they could not be chosen at all.
    filter += tr("|All files (*)|*");
#endif
    const QString chosen = chooseFile(filter);
    // On cancel, Edit2 keeps the path it had.
    if (!chosen.isEmpty())
        Edit2->setText(chosen);
}

void TForm2::ColorSpeedButton7Click()
{
    const QString chosen = chooseFile(tr("BMP files (*.BMP)|*.BMP"));
    if (chosen.isEmpty())
        return;
    // A newly chosen picture is always placed on the left, and the placement buttons are enabled
    // because a path now exists.
    Edit3->setText(chosen);
    loadPreviewPicture(chosen);
    placePicture(true);
    // setChecked from code does not emit clicked, so RadioButton1Click does not run a second time.
    RadioButton1->setChecked(true);
    setGraphicButtonsEnabled(true);
}

void TForm2::RadioButton1Click()
{
    // The picture is reloaded from Edit3 on each click; a file gone missing since keeps the
    // picture the preview has.
    loadPreviewPicture(Edit3->text());
    placePicture(true);
}

void TForm2::RadioButton2Click()
{
    loadPreviewPicture(Edit3->text());
    placePicture(false);
}

void TForm2::RadioButton3Click()
{
    // Only the glyph is cleared; Edit3 keeps its path, so Left or Right can bring the picture
    // back.
    ColorSpeedButton3->clearGlyph();
}

void TForm2::Edit1Change()
{
    ColorSpeedButton3->setText(Edit1->text());
}

GadgetTexts TForm2::editTexts() const
{
    // The order matches GadgetTexts: name, files path, graphic path.
    return {Edit1->text(), Edit2->text(), Edit3->text()};
}

GadgetLook TForm2::previewLook() const
{
    GadgetLook look;
    // A group with nothing checked gives nullopt, and its table line stays as it is.
    look.startMode = checkedValue(startModeGroup_, kStartModes);
    look.graphicPosition = checkedValue(graphicGroup_, kPositions);
    look.fontColour = ColorSpeedButton3->fontColor();
    look.backColour = ColorSpeedButton3->faceColor();
    // The family read back from the preview is what gets saved, not the dialog's own font.
    look.fontName = ColorSpeedButton3->font().family();
    look.titles = {Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text()};
    return look;
}

void TForm2::ColorSpeedButton5Click()
{
    // The steps run in order: look into the table, then the texts and the file write, then a
    // reload from the written file and the redraw. A step that raises stops the rest, so the
    // editor stays open with the main screen disabled.
    applyGadgetLook(menuTable(), gadget_, previewLook());
    // The target is the table's own path, so Save/Close overwrites the menu file on show.
    const QString target = menuTable().path();
    SaveMenuFile(target, gadget_, editTexts());
    LoadMenuFile(target);
    if (showMenu_)
        showMenu_();
    setMainScreenEnabled(true);
    // The main screen is enabled here before close() runs FormClose, which enables it again.
    close();
}

void TForm2::Save1Click()
{
    ColorSpeedButton5Click();
}

void TForm2::SaveAs1Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Quorvel Start Config Files(*.ini)|*.ini");
    // saveDialogName_ holds the name without ".ini", so the dialog reopens on what was chosen last
    // time.
    request.fileName = saveDialogName_;
    // ".ini" is added to whatever name is chosen, so the question about replacing a
    // file is asked here, about the file that is written, not by the dialog.
    request.confirmOverwrite = false;
    const auto chosen = dialogs().saveFile(this, request);
    if (!chosen)
        return;
    saveDialogName_ = *chosen;
    // For example, choosing "work" in the dialog writes "work.ini".
    const QString target = *chosen + QStringLiteral(".ini");
    // Any answer but Yes stops the save. The question names only the file, not its folder.
    if (QFileInfo::exists(target)
        && dialogs().question(this,
                              QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(target).fileName()),
                              QStringLiteral("Confirm Save As"))
            != BoxButton::Yes)
        return;
    // applyGadgetLook is not called here: the file gets the table's current look and titles plus
    // the three edit texts, and the editor stays open.
    SaveMenuFile(target, gadget_, editTexts());
}

void TForm2::Exit1Click()
{
    // The main screen is enabled here and again in FormClose, which close() goes on to run.
    setMainScreenEnabled(true);
    close();
}
