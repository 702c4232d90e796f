#pragma once
// The control box: the launcher's main window. A borderless, top-most clock that
// widens to show five buttons; dragged by its bare strips; its context menu switches
// always-on-top, opens the about box and ends the program.
#include <QWidget>

class QAction;
class QFrame;
class QMenu;
class LauncherHotKey;
class TColorSpeedButton;
class TPlayWav;
class TPosition;
class TQuorvelAlarm;
class TTickingClock;
class TTopMost;
struct WindowSet;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCollapsed = 65;
    static constexpr int kExpanded = 132;

    // positionFile: the ini file beside the executable.
    explicit TForm1(const QString &positionFile, QWidget *parent = nullptr);
    ~TForm1() override;

    bool expanded() const { return expanded_; }
    TQuorvelAlarm *alarmTimer() const { return QuorvelAlarm1; }
    TPlayWav *player() const { return PlayWav1; }
    bool alwaysOnTop() const;
    // The context menu is made at its first showing: a start need not hold the menu code.
    QMenu *contextMenu();
    QAction *alwaysOnTopItem();
    TColorSpeedButton *button(int n) const;  // ColorSpeedButton1 … 5

    void Panel1Click();             // the clock panel or the clock: toggle
    void ColorSpeedButton4Click();  // Jotterly
    void AlwaysonTop1Click();
    void A1Click();
    void RefillPrograms1Click();
    void HotKey1Click();
    // The hot key the Hot Key item changes; none until start-up has taken it.
    void setHotKey(LauncherHotKey *hotKey) { hotKey_ = hotKey; }
    void showMainScreen();  // as the Main Screen button does
    void Exit1Click();
    void savePosition();  // what "Exit" stores of the box's place; raises AppError

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void createClockPanel();
    void createButtonPanel();
    void createContextMenu();
    void FormCreate();
    void Collapse();
    void readyMainScreen();
    void setBoxWidth(int width);
    void showWindow(QWidget *w);
    // Alarm, Screen Blanker, Main Screen and Planner: collapse, then show the window.
    void collapseAndShow(QWidget *window);
    void QuorvelAlarm1Alarm();

    QFrame *Panel1 = nullptr;
    TTickingClock *TickingClock1 = nullptr;
    QFrame *Panel2 = nullptr;
    TColorSpeedButton *ColorSpeedButton1 = nullptr;
    TColorSpeedButton *ColorSpeedButton2 = nullptr;
    TColorSpeedButton *ColorSpeedButton3 = nullptr;
    TColorSpeedButton *ColorSpeedButton4 = nullptr;
    TColorSpeedButton *ColorSpeedButton5 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *AlwaysonTop1 = nullptr;
    QAction *A1 = nullptr;
    QAction *RefillPrograms1 = nullptr;
    QAction *HotKey1 = nullptr;
    LauncherHotKey *hotKey_ = nullptr;
    QAction *Exit1 = nullptr;
    TPosition *Position1 = nullptr;
    TTopMost *TopMost1 = nullptr;
    TQuorvelAlarm *QuorvelAlarm1 = nullptr;
    TPlayWav *PlayWav1 = nullptr;
    bool firstShown_ = false;

    bool expanded_ = false;
    bool mainScreenReady_ = false;
    QPoint dragOffset_;
    bool dragging_ = false;
};
