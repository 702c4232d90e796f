/*
 * Hands out the installed dialogs and turns pipe-separated file filters into Qt's filter form.
 */
#include "platform/core/dialogs.h"

#include <QtGlobal>

Dialogs &dialogs()
{
    Dialogs *d = dialogsSeam().get();
    // Asking for dialogs before any are installed ends the program.
    if (!d)
        qFatal("No dialogs installed");
    return *d;
}

Seam<Dialogs *> &dialogsSeam()
{
    static Seam<Dialogs *> seam(nullptr);
    return seam;
}

QString toQtFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts pair up as label and patterns, and an unpaired last part is dropped: "Text
    // (*.txt)|*.txt;*.log" gives "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString label = parts[i];
        const qsizetype paren = label.indexOf(QLatin1Char('('));
        if (paren >= 0)
            label = label.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}
