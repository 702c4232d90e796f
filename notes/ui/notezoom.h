#pragma once
// Zoom of one note's view: Ctrl+wheel, Ctrl+plus, Ctrl+minus and Ctrl+0, and the items
// "Zoom &in", "Zoom &out" and "&Normal size" at the end of the note menus' Character menu. Only the
// view changes: the note is laid out for a screen of more or fewer dots per inch, so every
// size in points grows alike; a run whose font is sized in pixels, which no resolution
// changes, is given its zoomed size as a format of its paragraph's layout, a format of the
// view that the document never holds. The text, its formats and the changed flag stay as
// they are.
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class NoteMenus;
class QTextDocument;
class QTextEdit;
class TEditForm;

class NoteZoom : public QObject {
    Q_OBJECT
public:
    explicit NoteZoom(TEditForm &note);

    int percent() const { return percent_; }
    void setPercent(int percent);  // kept within 25 to 400
    void zoomIn();
    void zoomOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void follow();
    void edited(int from, int removed, int added);
    // Gives the pixel-sized runs of the paragraphs from one position to another their
    // zoomed size in the layout (at 100 %, their own again).
    void scalePixelRuns(int from, int to);

    QTextEdit *editor_;
    QPointer<QTextDocument> doc_;  // the document the zoomed runs belong to
    QMetaObject::Connection edits_;
    QWidget *viewport_;  // compared only: it may be going down with the editor
    int percent_ = 100;
    QImage device_;  // the screen the note is laid out for, at the zoomed resolution
};

// The zoom items, acting on the zoom of the note the menus follow.
void addZoomItems(NoteMenus &menus);
