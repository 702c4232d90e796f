#pragma once
// A note window's own menu (Restore, Move, Size, Minimize, Maximize, Stay on Top, Close),
// made only when something is about to open it. The sub-window makes the menu and its eight
// items with every note, about 11 KB a note, though most notes never open it. Of the items
// only three stay, as actions of the window itself: Move and Size, which alone enter the
// window's own moving and sizing (by mouse or arrow keys), and Close, whose key (Ctrl+F4)
// works with the menu closed. The others come with the menu and show the window's state
// each time it opens. The pictures are made once for all windows.
#include <QStyle>

class QAction;
class QEvent;
class QIcon;
class QMdiSubWindow;
class QMenu;

class WindowMenu {
public:
    // Takes the menu the window made apart; a menu not of the expected make is left alone.
    explicit WindowMenu(QMdiSubWindow &window);

    // Called with each of the window's events before the window has them: the menu is made
    // before a press on the title bar (or the frame), a right click on it, or a maximising
    // (the menu bar then offers the menu) can open it.
    void before(const QEvent &event);

    // The style's picture for an item, made once for all the windows it serves.
    static QIcon icon(const QWidget &window, QStyle::StandardPixmap which);

private:
    void make();
    void showState(QAction *restore, QAction *minimize, QAction *maximize, QAction *top);

    QMdiSubWindow &window_;
    QAction *move_ = nullptr, *size_ = nullptr, *close_ = nullptr;  // the window's own
};
