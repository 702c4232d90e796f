#pragma once
// The alarm dialog: a message and a time of day. The arrows pass the hour and minute
// to the alarm timer at once; OK arms it and keeps the message, Cancel disarms it, the
// close box does neither. The control box is disabled while the dialog is shown.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TQuorvelAlarm;
class TUpDown;

class TAlarm1 : public QWidget {
    Q_OBJECT
public:
    explicit TAlarm1(TQuorvelAlarm *alarm, QWidget *parent = nullptr);

    QPushButton *Button1;
    QLineEdit *Edit1;
    QPushButton *Button2;
    TUpDown *UpDown1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    TUpDown *UpDown2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label5;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void createControls();
    void connectHandlers();
    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void UpDown1Click();
    void UpDown2Click();

    TQuorvelAlarm *alarm_;
};
