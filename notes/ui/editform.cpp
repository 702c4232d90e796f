#include "notes/ui/editform.h"

#include "notes/core/notefile.h"
#include "notes/core/rtfreader.h"
#include "notes/ui/highlightview.h"
#include "notes/ui/lazycaret.h"
#include "notes/ui/notezoom.h"
#include "platform/core/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"

#include "notes/core/rtfformat.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Files from this size on open with a progress window that can cancel them.
constexpr qint64 kProgressBytes = 4 << 20;
// Notes from this length on are laid out with their scroll bar from the start.
constexpr int kBarFirstChars = 4096;

// Links open in the desktop's handler, for the kinds of address a document can
// sensibly point at; anything else (a program, a script) is not started.
void openInDesktop(const QUrl &url)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mailto"), QStringLiteral("ftp")};
    if (schemes.contains(url.scheme().toLower()))
        QDesktopServices::openUrl(url);
}
}  // namespace

TEditForm::TEditForm(NoteMenus *menus) : QMdiSubWindow(nullptr), openLink(&openInDesktop)
{
    setAttribute(Qt::WA_DeleteOnClose);  // a closed note is destroyed, not hidden
    setFont(msSansSerif(8, false));
    resize(258, 202);
    createEditor();
    useMenus(menus);
    new NoteZoom(*this);
    FormCreate();
}

TEditForm::~TEditForm() = default;

QString TEditForm::untitledName()
{
    return QStringLiteral("Divara Rodevu");
}

void TEditForm::createEditor()
{
    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAccessibleName(tr("Note Text"));
    Editor->setFrameShape(QFrame::NoFrame);
    Editor->setFont(font());
    Editor->document()->setDefaultFont(font());
    QPalette page = Editor->palette();
    // A yellow page: its text is black whatever the desktop's colours.
    page.setColor(QPalette::Base, QColor(255, 255, 0));
    page.setColor(QPalette::Text, Qt::black);
    Editor->setPalette(page);
    new HighlightView(Editor, page.color(QPalette::Base));
    new LazyCaret(Editor);
    Editor->setLineWrapMode(QTextEdit::WidgetWidth);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { guarded([&] { PopupMenu1Popup(pos); }, this); });
    Editor->viewport()->installEventFilter(this);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this,
            [this](const QTextCharFormat &format) {
                // Only the caret's typing look: a selection's own format stays as it is.
                if (format.hasProperty(rtfformat::FootnoteMark)
                    && !Editor->textCursor().hasSelection())
                    Editor->setCurrentCharFormat(rtfformat::typingFormat(format));
            });
    setWidget(Editor);
}

bool TEditForm::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+click on a link opens it; a plain click places the caret as ever.
    if (watched == Editor->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
            const QString href = Editor->anchorAt(mouse->position().toPoint());
            if (!href.isEmpty() && !href.startsWith(u'#')) {
                openLink(QUrl(href));
                return true;
            }
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void TEditForm::useMenus(NoteMenus *shared)
{
    NoteMenus *menus = shared ? shared : new NoteMenus(this);
    static_cast<NoteMenuItems &>(*this) = *menus;
    menus->adopt(*this);
    aligned_ = Left1;
    if (!shared)
        menus->follow(this);  // a note on its own is always its menus' note
}

void TEditForm::FormCreate()
{
    setFileName(untitledName());
    setWindowTitle(untitledName());
}

void TEditForm::setFileName(const QString &path)
{
    fileName_ = path;
    if (path != untitledName())
        setWindowTitle(noteCaption(path));
}

bool TEditForm::openFile(const QString &path)
{
    setFileName(path);
    // Filled apart and then handed to the editor, the document is laid out lazily, a
    // screenful at a time, instead of all at once while it is read.
    auto doc = std::make_unique<QTextDocument>(Editor);
    doc->setDefaultFont(Editor->document()->defaultFont());
    // A large file is read with a progress window; the program keeps painting.
    std::unique_ptr<QProgressDialog> progress;
    RtfProgress step;
    if (QFileInfo(path).size() >= kProgressBytes) {
        progress = std::make_unique<QProgressDialog>(
            QStringLiteral("Opening %1...").arg(noteCaption(path)), QStringLiteral("Cancel"), 0,
            1000, this);
        progress->setWindowTitle(QStringLiteral("Jotterly"));
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(300);
        step = [&progress](qint64 done, qint64 total) {
            progress->setValue(int(done * 1000 / std::max<qint64>(total, 1)));
            QCoreApplication::processEvents();
            return !progress->wasCanceled();
        };
    }
    if (!loadNote(path, doc.get(), step))
        return false;
    showDocument(std::move(doc), false);
    return true;
}

void TEditForm::showDocument(std::unique_ptr<QTextDocument> doc, bool modified)
{
    // Laid out once, at the page's final width: a document without a page size is not
    // laid out as the editor takes it, and for a long note a scroll bar there from the
    // start does not narrow the page after the first layout (once shown it goes if not
    // needed). A short note is laid out again in no time should its bar come, and a bar
    // never shown costs nothing.
    doc->setPageSize(QSizeF(0, 0));
    const Qt::ScrollBarPolicy bar = Editor->verticalScrollBarPolicy();
    const bool barFirst = doc->characterCount() >= kBarFirstChars;
    if (barFirst)
        Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setDocument(doc.release());  // the editor drops its empty one itself
    if (barFirst)
        Editor->setVerticalScrollBarPolicy(bar);
    Editor->moveCursor(QTextCursor::Start);
    // Set through a change: the document works the flag out again from its undo history
    // at the next edit block (a highlighter's pass is one), and a flag set to what it
    // already was leaves that history saying "unchanged".
    Editor->document()->setModified(!modified);
    Editor->document()->setModified(modified);
}

void TEditForm::recover(const QString &fileName, const QByteArray &rtf)
{
    setFileName(fileName);
    auto doc = std::make_unique<QTextDocument>(Editor);
    doc->setDefaultFont(Editor->document()->defaultFont());
    readRtf(rtf, doc.get());
    doc->clearUndoRedoStacks();  // the recovered text is where undoing starts
    showDocument(std::move(doc), true);
}

QPrinter &TEditForm::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool TEditForm::closeQuery()
{
    bool mayClose = false;
    guarded([&] { mayClose = FormCloseQuery(); }, this);
    return mayClose;
}

bool TEditForm::event(QEvent *event)
{
    ownMenu_.before(*event);
    return QMdiSubWindow::event(event);
}

void TEditForm::closeEvent(QCloseEvent *event)
{
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);  // FormClose: destroyed through WA_DeleteOnClose
}

bool TEditForm::FormCloseQuery()
{
    if (!Editor->document()->isModified())
        return true;
    // The note asked about comes to the front, so the question's name is plain to see.
    if (QMdiArea *area = mdiArea()) {
        if (isMinimized())
            showNormal();
        area->setActiveSubWindow(this);
    }
    const BoxButton answer = dialogs().question(this, tr("Save changes to %1?").arg(fileName_),
                                                tr("Confirm"));
    if (answer == BoxButton::Cancel)
        return false;
    if (answer == BoxButton::Yes) {
        Save1Click();  // a failed save raises, which keeps the window open
        // A save dialog cancelled after "Yes" keeps the note open rather than losing it.
        return !Editor->document()->isModified();
    }
    return true;
}

void TEditForm::Close1Click()
{
    close();
}

void TEditForm::Save1Click()
{
    if (fileName_ == untitledName()) {
        Saveas1Click();
        return;
    }
    if (writeTo(fileName_))
        Editor->document()->setModified(false);
}

bool TEditForm::writeTo(const QString &path)
{
    // Parts of the opened file that the note cannot show are not written: say so first.
    const int dropped = Editor->document()->property(rtfformat::kDroppedProperty).toInt();
    if (dropped > 0 && !dropAgreed_) {
        const BoxButton answer = dialogs().question(
            this,
            QStringLiteral(
                "%1 holds %2 part(s) this editor cannot show (such as headers, footers or "
                "pictures it cannot draw). Saving writes the note without them. Save anyway?")
                .arg(fileName_)
                .arg(dropped),
            QStringLiteral("Confirm"));
        if (answer != BoxButton::Yes)
            return false;
        dropAgreed_ = true;
    }
    saveNote(path, *Editor->document());  // raises on failure, before anything changes
    return true;
}

void TEditForm::Saveas1Click()
{
    FileDialogRequest request;
    request.title = tr("Save As");
    request.filter = QString::fromLatin1(kNoteFilter);
    request.fileName = fileName_;
    // A new file name is taken; the dialog asks before an existing file is replaced.
    request.confirmOverwrite = true;
    std::optional<QString> path;
    for (;;) {
        path = dialogs().saveFile(this, request);
        if (!path)
            return;
        // The dialog refuses a file that cannot be written, and asks again.
        // Read-only is the file's own mark (no write permission), also for an administrator.
        const QFileInfo chosen(*path);
        const bool readOnly = !chosen.isFile() || !(chosen.permissions() & QFileDevice::WriteOwner)
            || !chosen.isWritable() || !QFileInfo(chosen.absolutePath()).isWritable();
        if (!chosen.exists() || !readOnly)
            break;
        dialogs().message(this,
                          QStringLiteral(
                              "%1\nThis file is read-only.\nTry again with a different file name.")
                              .arg(*path),
                          request.title, BoxIcon::Warning);
        request.fileName = *path;
    }
    // The note takes the new name only once the file is written.
    if (!writeTo(*path))
        return;
    setFileName(*path);
    Editor->document()->setModified(false);
}

void TEditForm::Print1Click()
{
    if (!dialogs().print(this, &printer(), false))
        return;
    printer().setDocName(fileName_);
    Editor->document()->print(&printer());
}

void TEditForm::Printersetup1Click()
{
    dialogs().print(this, &printer(), true);
}

void TEditForm::Edit1Click()
{
    // Any text counts, plain or formatted: a copy from a browser or a word processor may
    // hold only HTML or rich text.
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    bool canPaste = false;
    for (const QString &format : clip ? clip->formats() : QStringList())
        canPaste = canPaste || format.startsWith(u"text/") || format == u"application/rtf";
    const bool selected = Editor->textCursor().hasSelection();
    for (QAction *a : {Paste1, Paste2})
        a->setEnabled(canPaste);
    for (QAction *a : {Cut1, Copy1, Delete1, Cut2, Copy2})
        a->setEnabled(selected);
    Selectall1->setEnabled(true);
}

void TEditForm::Cut1Click()
{
    Editor->cut();
}

void TEditForm::Copy1Click()
{
    Editor->copy();
}

void TEditForm::Paste1Click()
{
    Editor->paste();
}

void TEditForm::Delete1Click()
{
    QTextCursor cursor = Editor->textCursor();
    cursor.removeSelectedText();
    Editor->setTextCursor(cursor);
}

void TEditForm::Selectall1Click()
{
    Editor->selectAll();
}

void TEditForm::AlignClick(QAction *chosen)
{
    aligned_ = chosen;
    for (QAction *a : {Left1, Right1, Center1})
        a->setChecked(a == chosen);
    if (chosen == Right1)
        Editor->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (chosen == Center1)
        Editor->setAlignment(Qt::AlignHCenter);
    else
        Editor->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
}

void TEditForm::Wordwrap1Click()
{
    // Only the layout changes: text, formatting and the changed flag stay as they are.
    const bool wrap = Editor->lineWrapMode() == QTextEdit::NoWrap;
    Editor->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    Editor->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    Wordwrap1->setChecked(wrap);
}

void TEditForm::Font1Click()
{
    QColor color;
    const std::optional<QFont> chosen = dialogs().font(this, Editor->font(), &color);
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(*chosen);
    if (color.isValid())
        format.setForeground(color);
    Editor->mergeCurrentCharFormat(format);
}

void TEditForm::PopupMenu1Popup(const QPoint &pos)
{
    // The context menu acts on the active note: the note clicked is made so.
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
    Q_EMIT popupOpening(pos);
    PopupMenu1->popup(Editor->viewport()->mapToGlobal(pos));
}
