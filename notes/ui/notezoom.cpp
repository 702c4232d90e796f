/*
 * Zooms a note's view without changing its document. Sizes in points follow the resolution of the
 * paint device the layout measures against, so apply() hands the layout a 1 by 1 image whose
 * resolution is the screen's scaled by the percentage. Sizes in pixels do not follow it, so
 * scalePixelRuns() lays per-paragraph format overrides over them, and contentsChange keeps those
 * overrides current after edits. A paint that finds the layout without the image means a new
 * document, which apply() takes up.
 */
#include "notes/ui/notezoom.h"

#include "notes/ui/editform.h"

#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

namespace {
// Zoom steps in percent. zoomIn and zoomOut move to the nearest step above or below, so from 105
// they give 110 and 100; past either end nothing changes.
constexpr int kSteps[] = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
}

NoteZoom::NoteZoom(TEditForm &note)
    : QObject(&note), editor_(note.Editor), viewport_(note.Editor->viewport())
{
    // addZoomItems finds the zoom by this name among the note's direct children.
    setObjectName(QStringLiteral("NoteZoom"));
    // The editor's own Ctrl+wheel would enlarge the note's base font, a change to the note.
    viewport_->installEventFilter(this);
}

void addZoomItems(NoteMenus &menus)
{
    QMenu *menu = menus.Character1;
    menu->addSeparator();
    QAction *in = menu->addAction(TEditForm::tr("Zoom &in"));
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *out = menu->addAction(TEditForm::tr("Zoom &out"));
    out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction *normal = menu->addAction(TEditForm::tr("&Normal size"));
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    const auto zoom = [](TEditForm &note) {
        // The handlers use the result unchecked, so each note they act on needs its NoteZoom.
        return note.findChild<NoteZoom *>(QStringLiteral("NoteZoom"), Qt::FindDirectChildrenOnly);
    };
    menus.act(in, [zoom](TEditForm &note) { zoom(note)->zoomIn(); });
    menus.act(out, [zoom](TEditForm &note) { zoom(note)->zoomOut(); });
    menus.act(normal, [zoom](TEditForm &note) { zoom(note)->setPercent(100); });
}

void NoteZoom::setPercent(int percent)
{
    // Clamped to 25..400: setPercent(500) gives 400.
    percent_ = std::clamp(percent, kSteps[0], kSteps[std::size(kSteps) - 1]);
    apply();
}

void NoteZoom::zoomIn()
{
    for (int step : kSteps)
        if (step > percent_)
            return setPercent(step);
}

void NoteZoom::zoomOut()
{
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < percent_)
            return setPercent(*it);
}

void NoteZoom::follow()
{
    if (doc_ == editor_->document())
        return;
    disconnect(edits_);
    doc_ = editor_->document();
    edits_ = connect(doc_, &QTextDocument::contentsChange, this, &NoteZoom::edited);
}

void NoteZoom::edited(int from, int removed, int added)
{
    Q_UNUSED(removed);
    // Told before the document is laid out again: the edited paragraphs' runs are sized
    // for the same layout.
    if (percent_ != 100)
        scalePixelRuns(from, from + added);
}

void NoteZoom::scalePixelRuns(int from, int to)
{
    // Every paragraph from the one holding from up to the last one starting at or before to.
    for (QTextBlock b = doc_->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        QTextLayout *layout = b.layout();
        if (!layout->preeditAreaText().isEmpty())
            continue;  // being composed: sized again at the next edit
        QList<QTextLayout::FormatRange> runs;
        if (percent_ != 100) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // This is 0 when the size is in points or unset; those sizes follow the device
                // resolution instead.
                const int pixels = f.charFormat().intProperty(QTextFormat::FontPixelSize);
                if (pixels <= 0)
                    continue;
                QTextCharFormat zoomed;
                zoomed.setProperty(QTextFormat::FontPixelSize,
                                   std::max(1, qRound(pixels * percent_ / 100.0)));
                // Range starts count from the paragraph, not from the document.
                runs.append({f.position() - b.position(), f.length(), zoomed});
            }
        }
        // At 100 % the runs stay empty and earlier overrides are cleared; a layout with none is
        // left untouched.
        if (!runs.isEmpty() || !layout->formats().isEmpty())
            layout->setFormats(runs);
    }
}

void NoteZoom::apply()
{
    follow();
    scalePixelRuns(0, doc_->characterCount());
    QAbstractTextDocumentLayout *layout = editor_->document()->documentLayout();
    if (percent_ == 100) {
        // At 100 % the layout measures against its own device again.
        if (layout->paintDevice())
            layout->setPaintDevice(nullptr);
        device_ = QImage();
    } else {
        // Every size in points follows the resolution alike; rounded, not cut, so that a
        // step in and the same step out meet, and 110 % is not 109.
        const double dpi = editor_->logicalDpiY() * percent_ / 100.0;
        // At 96 dpi and 150 % this gives 144 dpi, or 5669 dots per metre. device_ is a member
        // because the layout holds a pointer to it.
        device_ = QImage(1, 1, QImage::Format_RGB32);
        device_.setDotsPerMeterX(qRound(dpi / 0.0254));
        device_.setDotsPerMeterY(qRound(dpi / 0.0254));
        layout->setPaintDevice(&device_);
    }
    // Laid out again for the new resolution; the text and its flags stay untouched.
    QTextDocument *doc = editor_->document();
    doc->markContentsDirty(0, doc->characterCount());
    editor_->viewport()->update();
}

bool NoteZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport_) {
        if (event->type() == QEvent::Wheel) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                const int delta = wheel->angleDelta().y();
                if (delta > 0)
                    zoomIn();
                else if (delta < 0)
                    zoomOut();
                // Ctrl+wheel is consumed in every case, a horizontal turn included, with one step
                // per event.
                return true;
            }
        } else if (event->type() == QEvent::Paint && percent_ != 100
                   && editor_->document()->documentLayout()->paintDevice() != &device_) {
            apply();  // a file opened since gave the editor a new document
        }
    }
    // Other events, paints included, pass on.
    return QObject::eventFilter(watched, event);
}
