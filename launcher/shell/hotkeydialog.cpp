/*
 * Lets the user record one key combination and hands it to LauncherHotKey on OK. The constructor
 * builds the editor, the message label and the buttons. showState then fills the message from
 * where() and enables the editor and OK only while the hot key is available; it runs again on
 * every changed signal. accept checks that a key was pressed and that it passes leavesTypingAlone
 * before calling change; a refusal or an AppError is shown through say and the dialog stays open.
 * The event filter turns plain Enter and Escape in the editor into accept and reject.
 */
#include "launcher/shell/hotkeydialog.h"

#include "launcher/shell/hotkey.h"
#include "platform/core/apperror.h"
#include "platform/core/x11choice.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A key that other programs need for typing is not taken from them: a letter, digit or
// the like goes with Ctrl, Alt or Super; a function key may stand alone.
bool leavesTypingAlone(QKeyCombination key)
{
    // Shift alone does not count as a modifier here. Ctrl+Q passes on the modifier test, F5 alone
    // passes on the range test, and a plain A or Shift+A fails both.
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    return (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
           || (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35) || key.key() == Qt::Key_Pause;
}
}  // namespace

HotKeyDialog::HotKeyDialog(LauncherHotKey &hotKey, QWidget *parent)
    : QDialog(parent), hotKey_(hotKey)
{
    setWindowTitle(tr("Quorvel Start Hot Key"));
    setMinimumWidth(380);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Press the keys that show the main screen from anywhere:"), this);
    intro->setWordWrap(true);
    // The editor opens showing the key the hot key holds now.
    editor_ = new QKeySequenceEdit(hotKey.key(), this);
    editor_->setAccessibleName(tr("Hot key"));
    intro->setBuddy(editor_);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(intro);
    layout->addWidget(editor_);
    layout->addWidget(message_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &HotKeyDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &HotKeyDialog::reject);
    // One key with its modifiers: a second key pressed replaces the first.
    connect(editor_, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence &key) {
        // If Ctrl+A then Ctrl+B were pressed, the sequence holds two combinations and becomes
        // Ctrl+B alone; setting it fires this signal again with a count of 1, which changes
        // nothing.
        if (key.count() > 1)
            editor_->setKeySequence(QKeySequence(key[key.count() - 1]));
    });

    // Enter and Escape on their own are the dialog's OK and Cancel, as in any dialog,
    // not keys to record (neither could be a hot key without a modifier).
    editor_->installEventFilter(this);

    // Called once before the connect below, so the dialog opens with the current state rather than
    // waiting for the first change.
    showState();
    // The desktop's answer, or the hot key itself, may come while the dialog is open.
    connect(&hotKey, &LauncherHotKey::changed, this, &HotKeyDialog::showState);
    editor_->setFocus();
}

void HotKeyDialog::showState()
{
    say(where(hotKey_));
    // With no key to take, both the editor and OK stay disabled, so accept cannot be reached
    // through the button.
    editor_->setEnabled(hotKey_.available());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(hotKey_.available());
}

QString HotKeyDialog::where(const LauncherHotKey &hotKey)
{
    // Checked first: while the desktop's answer is pending, nothing else is known yet.
    if (hotKey.asking())
        return tr("Asking your desktop whether it offers global shortcuts...");
    if (hotKey.desktopDecides()) {
        const QString bound = hotKey.boundKey();
        const QString refusal = hotKey.refusal();
        QString answer;
        // A bound key is reported in preference to a refusal; with neither, only the general
        // sentence is returned.
        if (!bound.isEmpty())
            answer = tr("Your desktop has bound the key %1.").arg(bound) + u' ';
        else if (!refusal.isEmpty())
            answer = tr("Your desktop did not bind the key: %1.").arg(refusal) + u' ';
        return answer
               + tr("The desktop has the last word on the key: it may ask you to confirm a new "
                    "one, and you can change it in its own keyboard settings.");
    }
    if (!waylandSession())
        return hotKey.available() ? QString() : tr("This window system gives the launcher no key of its own.");
    // A Wayland desktop that offers no global shortcuts through its portal.
    const QString instead = tr("Set a shortcut in your desktop's own keyboard settings that "
                               "starts QuorvelStart: it brings the launcher forward.");
    return hotKey.available()
               ? tr("This Wayland desktop offers no global shortcuts, so the key reaches the "
                    "launcher only while an X11 window has the keyboard.") + u' ' + instead
               : tr("This Wayland desktop offers no global shortcuts, so the launcher cannot "
                    "take a key of its own.") + u' ' + instead;
}

bool HotKeyDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked off, so keypad Enter counts as plain, the same as Return.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
        if (plain && key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    // Every other event, and keys with modifiers, go on to the editor as usual.
    return QDialog::eventFilter(watched, event);
}

void HotKeyDialog::say(const QString &text)
{
    message_->setText(text);
    // An empty text hides the label, so it leaves no blank gap in the layout.
    message_->setVisible(!text.isEmpty());
}

void HotKeyDialog::accept()
{
    const QKeySequence key = editor_->keySequence();
    if (key.isEmpty()) {
        say(tr("Press a key first."));
        return;
    }
    // Only the first combination is checked; the editor keeps a single one anyway.
    if (!leavesTypingAlone(key[0])) {
        say(tr("Use the key together with Ctrl, Alt or Super, so that other programs keep it "
               "for typing."));
        return;
    }
    try {
        // A false return means the key could not be taken; the text shows it in the platform's
        // native notation.
        if (!hotKey_.change(key)) {
            say(tr("%1 cannot be had: another program holds it, or the keyboard has no such "
                   "key. Choose another.")
                    .arg(key.toString(QKeySequence::NativeText)));
            return;
        }
    } catch (const AppError &e) {
        say(e.message());
        return;
    }
    // Reached only after change succeeded, so the dialog closes only with a key taken.
    QDialog::accept();
}
