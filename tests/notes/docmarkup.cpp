/*
 * Renders a QTextDocument as one text line per paragraph, so tests can compare formatting as plain
 * strings. docMarkup walks the blocks and, inside each, the fragments. It writes an alignment tag,
 * then the paragraph's spacing, list and table place from paragraph. After that comes each
 * fragment, shown as {tags:text} whenever attrs finds something that sets it apart. attrs compares
 * font family and point size with the document's default font, so only departures from it show.
 */
#include "tests/notes/docmarkup.h"

#include "notes/core/rtfformat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace {
// Turns a character format into space-separated tags in a fixed order, and returns an empty string
// for plain text. An image returns only its rounded size, for example "img 32x16", and skips every
// other tag.
QString attrs(const QTextCharFormat &f, const QFont &base)
{
    QStringList a;
    if (f.isImageFormat()) {
        const QTextImageFormat img = f.toImageFormat();
        return QStringLiteral("img %1x%2").arg(qRound(img.width())).arg(qRound(img.height()));
    }
    // DemiBold or heavier counts as bold, so a weight of 600 already gives b.
    if (f.fontWeight() >= QFont::DemiBold)
        a << QStringLiteral("b");
    if (f.fontItalic())
        a << QStringLiteral("i");
    // The rtfformat::UnderlineWord property wins over Qt's underline style. Single underline
    // prints u, and any other style prints its enum number, such as u2.
    const QString word = f.stringProperty(rtfformat::UnderlineWord);
    if (!word.isEmpty())
        a << word;
    else if (f.underlineStyle() == QTextCharFormat::SingleUnderline)
        a << QStringLiteral("u");
    else if (f.underlineStyle() != QTextCharFormat::NoUnderline)
        a << QStringLiteral("u%1").arg(int(f.underlineStyle()));
    if (f.fontStrikeOut())
        a << (f.boolProperty(rtfformat::DoubleStrike) ? QStringLiteral("ss") : QStringLiteral("s"));
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        a << QStringLiteral("^");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        a << QStringLiteral("_");
    // Hidden text names neither its colour nor, further down, its point size.
    const bool hidden = f.boolProperty(rtfformat::Hidden);
    if (hidden)
        a << QStringLiteral("hidden");
    else if (f.hasProperty(QTextFormat::ForegroundBrush))
        a << f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        a << QStringLiteral("bg") + f.background().color().name();
    // Only the first family is looked at, and only when it differs from the default font's family.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && families.constFirst() != base.family())
        a << QStringLiteral("F=") + families.constFirst();
    if (!hidden && f.hasProperty(QTextFormat::FontPointSize)
        && f.fontPointSize() != base.pointSizeF())
        a << QString::number(f.fontPointSize()) + QStringLiteral("pt");
    if (f.isAnchor())
        a << QStringLiteral("->") + f.anchorHref();
    if (f.boolProperty(rtfformat::FootnoteMark))
        a << QStringLiteral("mark");
    // A footnote prints fn followed by the Footnote property's number, e.g. fn3.
    if (f.hasProperty(rtfformat::Footnote))
        a << QStringLiteral("fn%1").arg(f.intProperty(rtfformat::Footnote));
    return a.join(QLatin1Char(' '));
}

// Paragraph formats in twips, as RTF gives them.
QString paragraph(const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    QStringList a;
    // Pixels become twips at 15 per pixel, so a 20 px left margin prints li300.
    auto tw = [](double px) { return QString::number(qRound(px * 15)); };
    if (f.leftMargin() != 0)
        a << QStringLiteral("li") + tw(f.leftMargin());
    if (f.rightMargin() != 0)
        a << QStringLiteral("ri") + tw(f.rightMargin());
    if (f.textIndent() != 0)
        a << QStringLiteral("fi") + tw(f.textIndent());
    if (f.topMargin() != 0)
        a << QStringLiteral("sb") + tw(f.topMargin());
    if (f.bottomMargin() != 0)
        a << QStringLiteral("sa") + tw(f.bottomMargin());
    // A proportional height of 100 is ordinary spacing and is left out, while 150 prints sl150%.
    if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() != 100)
        a << QStringLiteral("sl%1%").arg(f.lineHeight());
    else if (f.lineHeightType() == QTextBlockFormat::MinimumHeight)
        a << QStringLiteral("sl>=") + tw(f.lineHeight());
    else if (f.lineHeightType() == QTextBlockFormat::FixedHeight)
        a << QStringLiteral("sl=") + tw(f.lineHeight());
    // Each tab stop prints its type's enum number and its position in twips, e.g. tab0@720 for 48
    // px.
    for (const QTextOption::Tab &t : f.tabPositions())
        a << QStringLiteral("tab%1@%2").arg(int(t.type)).arg(tw(t.position));
    // The paragraph tags get their angle brackets only when there is at least one tag.
    QString out = a.isEmpty() ? QString() : QStringLiteral("<%1>").arg(a.join(QLatin1Char(' ')));
    // Disc, circle and square bullets become *, o and #, and any other style prints the item's own
    // label. An indent above 1 is appended, so a second-level disc list prints [*2].
    if (const QTextList *l = b.textList())
        out +=
            QStringLiteral("[%1%2]")
                .arg(l->format().style() == QTextListFormat::ListDisc         ? QStringLiteral("*")
                         : l->format().style() == QTextListFormat::ListCircle ? QStringLiteral("o")
                         : l->format().style() == QTextListFormat::ListSquare ? QStringLiteral("#")
                                                                              : l->itemText(b))
                .arg(l->format().indent() > 1 ? QString::number(l->format().indent()) : QString());
    // A block inside a table adds its cell as (row,column), plus rows x columns when the cell is
    // merged, e.g. (0,1 2x1).
    if (const QTextTable *t = QTextCursor(b).currentTable()) {
        const QTextTableCell c = t->cellAt(b.position());
        out += QStringLiteral("(%1,%2").arg(c.row()).arg(c.column());
        if (c.rowSpan() > 1 || c.columnSpan() > 1)
            out += QStringLiteral(" %1x%2").arg(c.rowSpan()).arg(c.columnSpan());
        out += u')';
    }
    return out;
}
}  // namespace

QString docMarkup(const QTextDocument &doc)
{
    QStringList paragraphs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString p;
        const Qt::Alignment al = b.blockFormat().alignment();
        // Centre is tested before right and justify, and left alignment adds no tag.
        if (al & Qt::AlignHCenter)
            p += QStringLiteral("<c>");
        else if (al & Qt::AlignRight)
            p += QStringLiteral("<r>");
        else if (al & Qt::AlignJustify)
            p += QStringLiteral("<j>");
        p += paragraph(b);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            // Soft line breaks show as |, which keeps each paragraph on a single output line.
            text.replace(QChar::LineSeparator, QLatin1Char('|'));
            const QString a = attrs(it.fragment().charFormat(), doc.defaultFont());
            p += a.isEmpty() ? text : QStringLiteral("{%1:%2}").arg(a, text);
        }
        paragraphs << p;
    }
    // One line per block, so an empty document still yields one empty line.
    return paragraphs.join(QLatin1Char('\n'));
}
