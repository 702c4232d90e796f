#include "notes/ui/viewmarks.h"

#include <array>

namespace {
// Each kind's marks, held beside the editor; drawn in the order of the kinds.
struct MarkStore : QObject {
    std::array<QList<QTextEdit::ExtraSelection>, 2> kinds;
};

const QString kStoreName = QStringLiteral("ViewMarks");
}  // namespace

void setViewMarks(QTextEdit *editor, MarkKind kind, const QList<QTextEdit::ExtraSelection> &marks)
{
    auto *store = static_cast<MarkStore *>(
        editor->findChild<QObject *>(kStoreName, Qt::FindDirectChildrenOnly));
    if (!store) {
        store = new MarkStore;
        store->setObjectName(kStoreName);
        store->setParent(editor);
    }
    store->kinds[size_t(kind)] = marks;
    QList<QTextEdit::ExtraSelection> all;
    for (const auto &some : store->kinds)
        all += some;
    editor->setExtraSelections(all);
}
