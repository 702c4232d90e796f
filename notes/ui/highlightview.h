#pragma once
// Shows text highlights that would vanish on the note's own page colour (a yellow
// highlight on the yellow note) in a deeper shade of their colour. Only the view
// changes: the document keeps the colour it was given, and saves it. After an edit only
// the paragraphs it touched are looked at again, so typing in a long note stays quick;
// a document newly shown in the editor (a file opened) is looked at whole once.
#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTextEdit>

class QTextDocument;

class HighlightView : public QObject {
public:
    HighlightView(QTextEdit *editor, const QColor &page);

    // The colour a highlight is drawn in on the page: its own, or a deeper shade of it
    // where the two are too close to tell apart.
    static QColor shown(const QColor &highlight, const QColor &page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void changed(int from, int removed, int added);
    void refresh();

    QTextEdit *editor_;
    QColor page_;
    QPointer<QTextDocument> doc_;  // the document the marks belong to
    QMetaObject::Connection changes_;
    QList<QTextEdit::ExtraSelection> marks_;
    int from_ = -1, to_ = -1;  // the stretch changed since the last look; -1 when none
};
