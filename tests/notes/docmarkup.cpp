#include "tests/notes/docmarkup.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {
QString attrs(const QTextCharFormat &f, const QFont &base)
{
    QStringList a;
    if (f.fontWeight() >= QFont::DemiBold)
        a << QStringLiteral("b");
    if (f.fontItalic())
        a << QStringLiteral("i");
    if (f.fontUnderline())
        a << QStringLiteral("u");
    if (f.fontStrikeOut())
        a << QStringLiteral("s");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        a << QStringLiteral("^");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        a << QStringLiteral("_");
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        a << f.foreground().color().name();
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && families.constFirst() != base.family())
        a << QStringLiteral("F=") + families.constFirst();
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() != base.pointSizeF())
        a << QString::number(f.fontPointSize()) + QStringLiteral("pt");
    return a.join(QLatin1Char(' '));
}
}  // namespace

QString docMarkup(const QTextDocument &doc)
{
    QStringList paragraphs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString p;
        const Qt::Alignment al = b.blockFormat().alignment();
        if (al & Qt::AlignHCenter)
            p += QStringLiteral("<c>");
        else if (al & Qt::AlignRight)
            p += QStringLiteral("<r>");
        else if (al & Qt::AlignJustify)
            p += QStringLiteral("<j>");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            text.replace(QChar::LineSeparator, QLatin1Char('|'));
            const QString a = attrs(it.fragment().charFormat(), doc.defaultFont());
            p += a.isEmpty() ? text : QStringLiteral("{%1:%2}").arg(a, text);
        }
        paragraphs << p;
    }
    return paragraphs.join(QLatin1Char('\n'));
}
