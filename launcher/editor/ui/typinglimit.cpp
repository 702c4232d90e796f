#include "launcher/editor/ui/typinglimit.h"

#include <QLineEdit>
#include <algorithm>

void limitTyping(QLineEdit *edit, int limit)
{
    edit->setMaxLength(limit);
    // The room left for typing follows the text: none while it is at or over the limit.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, limit] {
        edit->setMaxLength(std::max(limit, int(edit->text().size())));
    });
}

void setLimitedText(QLineEdit *edit, const QString &text)
{
    edit->setMaxLength(std::max(edit->maxLength(), int(text.size())));
    edit->setText(text);
}
