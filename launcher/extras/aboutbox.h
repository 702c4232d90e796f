#pragma once
// The about box: name, icon, owner and organisation, and the memory figures of
// start-up. Every showing plays Magic.wav and disables the launcher's other five
// windows; closing it enables all five again, whatever state they were in.
#include "platform/sysinfo.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class TPlayWav;
class TTopMost;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QFrame *Panel4;
    QLabel *Image2;
    QLabel *Label12;
    QLabel *Label13;
    QLabel *Label14;
    QLabel *Label16;
    QLabel *Label17;
    QFrame *Panel5;
    QLabel *Label20;
    QLabel *Label18;
    QLabel *Label21;
    QLabel *Label19;
    QPushButton *BitBtn3;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void createControls();
    void FormShow();
    void FormClose();
    void BitBtn3Click();

    TSysInfo32 SysInfo321;
    TPlayWav *PlayWav1;
    TTopMost *TopMost1;
    bool centred_ = false;
};
