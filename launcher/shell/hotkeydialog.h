#pragma once
// The hot key dialog, from the control box's menu: the user presses the key that is to
// show the main screen from anywhere; OK takes it at once and stores it, or says why it
// cannot be had and stays open. Where the desktop has the last word on the key (its
// portal) it says so; where the launcher gets no key, or one that reaches it only from
// some windows (a Wayland desktop without global shortcuts), it says what to do instead.
// What it says follows the desktop's answers while it is open.
#include <QDialog>

class LauncherHotKey;
class QDialogButtonBox;
class QKeySequenceEdit;
class QLabel;

class HotKeyDialog : public QDialog {
    Q_OBJECT
public:
    explicit HotKeyDialog(LauncherHotKey &hotKey, QWidget *parent = nullptr);

    QKeySequenceEdit *editor() const { return editor_; }
    QLabel *message() const { return message_; }
    QDialogButtonBox *buttons() const { return buttons_; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say(const QString &text);
    // Says what holds of the hot key, and takes keys where there is one to take.
    void showState();
    // What the dialog tells of the window system's hot key before any key is pressed.
    static QString where(const LauncherHotKey &hotKey);

    LauncherHotKey &hotKey_;
    QKeySequenceEdit *editor_;
    QLabel *message_;
    QDialogButtonBox *buttons_;
};
