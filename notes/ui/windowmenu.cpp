#include "notes/ui/windowmenu.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
// Where the window's menu has its items: Restore, Move, Size, Minimize, Maximize,
// Stay on Top, a separator, Close.
enum Item { Restore, Move, Size, Minimize, Maximize, StayOnTop, Separator, Close, Items };
}  // namespace

WindowMenu::WindowMenu(QMdiSubWindow &window) : window_(window)
{
    QMenu *menu = window.systemMenu();
    const QList<QAction *> items = menu ? menu->actions() : QList<QAction *>();
    if (items.size() != Items || !items[Separator]->isSeparator()
        || !items[StayOnTop]->isCheckable()
        || items[Close]->shortcuts() != QKeySequence::keyBindings(QKeySequence::Close))
        return;
    menu->removeEventFilter(&window);  // the window watches its menu while there is one
    move_ = items[Move];
    size_ = items[Size];
    close_ = items[Close];
    close_->setIcon(icon(window, QStyle::SP_TitleBarCloseButton));
    for (QAction *kept : {move_, size_, close_})
        kept->setParent(&window);  // outlives the menu; the window has it among its actions
    window.setSystemMenu(nullptr);  // deletes the menu and the other items
}

QIcon WindowMenu::icon(const QWidget &window, QStyle::StandardPixmap which)
{
    // By style, each dropped with its style (at the latest with the application's).
    static QHash<const QStyle *, QHash<int, QIcon>> made;
    QStyle *style = window.style();
    auto pictures = made.find(style);
    if (pictures == made.end()) {
        QObject::connect(style, &QObject::destroyed, [style] { made.remove(style); });
        pictures = made.insert(style, {});
    }
    QIcon &picture = (*pictures)[which];
    if (picture.isNull())
        picture = style->standardIcon(which, nullptr, &window);
    return picture;
}

void WindowMenu::before(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
        make();
        break;
    case QEvent::WindowStateChange:
        if (window_.isMaximized())
            make();
        break;
    default:
        break;
    }
}

void WindowMenu::make()
{
    if (!move_ || window_.systemMenu())
        return;
    auto *menu = new QMenu(&window_);
    menu->installEventFilter(&window_);  // as on the menu the window made
    QMdiSubWindow *w = &window_;
    QAction *restore = menu->addAction(icon(window_, QStyle::SP_TitleBarNormalButton),
                                       QMdiSubWindow::tr("&Restore"), w,
                                       &QMdiSubWindow::showNormal);
    menu->addActions({move_, size_});
    QAction *minimize = menu->addAction(icon(window_, QStyle::SP_TitleBarMinButton),
                                        QMdiSubWindow::tr("Mi&nimize"), w,
                                        &QMdiSubWindow::showMinimized);
    QAction *maximize = menu->addAction(icon(window_, QStyle::SP_TitleBarMaxButton),
                                        QMdiSubWindow::tr("Ma&ximize"), w,
                                        &QMdiSubWindow::showMaximized);
    QAction *top = menu->addAction(QMdiSubWindow::tr("Stay on &Top"));
    top->setCheckable(true);
    QObject::connect(top, &QAction::triggered, w, [w](bool on) {
        const Qt::WindowFlags flags = w->windowFlags();
        w->setWindowFlags(on ? flags | Qt::WindowStaysOnTopHint
                             : flags & ~Qt::WindowStaysOnTopHint);
        if (on)
            w->raise();
        else
            w->lower();
    });
    menu->addSeparator();
    menu->addAction(close_);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, restore, minimize, maximize, top] {
        showState(restore, minimize, maximize, top);
    });
    showState(restore, minimize, maximize, top);
    window_.setSystemMenu(menu);
}

void WindowMenu::showState(QAction *restore, QAction *minimize, QAction *maximize, QAction *top)
{
    // As the window keeps the items it made: each enabled where it changes the window, shown
    // where the window has the matching button.
    const Qt::WindowFlags flags = window_.windowFlags();
    const bool minimized = window_.isMinimized(), maximized = window_.isMaximized();
    restore->setEnabled(minimized || maximized);
    restore->setVisible(
        flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    minimize->setEnabled(!minimized);
    minimize->setVisible(flags.testFlag(Qt::WindowMinimizeButtonHint));
    maximize->setEnabled(!maximized);
    maximize->setVisible(flags.testFlag(Qt::WindowMaximizeButtonHint));
    top->setChecked(flags.testFlag(Qt::WindowStaysOnTopHint));
}
