#include "notes/core/lazylayout.h"

#include <QTextDocument>

void changeLaidOutLazily(QTextDocument &doc, const std::function<void()> &change)
{
    // Without a page size the layout only forgets the changed paragraphs; given its size
    // back, it starts again from the top and goes on between events.
    const QSizeF page = doc.pageSize();
    if (page.isNull()) {
        change();  // nothing laid out yet
        return;
    }
    doc.setPageSize(QSizeF());
    change();
    doc.setPageSize(page);
}
