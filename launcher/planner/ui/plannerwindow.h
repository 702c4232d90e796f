#pragma once
// The planner window: log in with a user name and password, keep a day plan in the
// planning grid for the day chosen in the month calendar, see the dated days in a tree
// and one day's activities in a list, where a click marks an activity done or not.
#include "platform/ui/deferredform.h"

#include <QDate>
#include <QIcon>
#include <QList>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;
class Centring;
class TCalendar;
class TColorBitBtn;
class TColorSpeedButton;
class TPlanning;
class TSplitter;

class TMainFormer : public TDeferredForm {
    Q_OBJECT
public:
    // The controls are made on the first showing (or ensureControls()), and start from
    // the date and the folder of this moment, as if made now.
    explicit TMainFormer(QWidget *parent = nullptr);

    TPlanning *Planning1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Panel2 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    TCalendar *Cald = nullptr;
    QLabel *User = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Pass = nullptr;
    QLineEdit *Edit2 = nullptr;
    TColorSpeedButton *ColorSpeedButton1 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    TColorBitBtn *TodayBtn = nullptr;
    QPushButton *EnterBtn = nullptr;
    QFrame *Panel3 = nullptr;
    QTreeView *TreeView1 = nullptr;
    TSplitter *Splitter1 = nullptr;
    QTreeView *ListView1 = nullptr;
    QList<QIcon> ImageList1;
    QList<QIcon> ImageList2;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    void createControls() override;

private:
    void createCalendarPanel();
    void createLogin();
    void createButtons();
    void createViews();
    void connectHandlers();
    void FormCreate();

    void FormShow();
    void FormClose();
    void CaldChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void EnterBtnClick();
    void TodayBtnClick();
    void SpeedButton3Click();
    void ColorSpeedButton1Click();
    void TreeView1Click();
    void ListView1Click();

    void showDayCaption();

    QDate createdOn_;
    QString createdIn_;
    Centring *centring_ = nullptr;
};
