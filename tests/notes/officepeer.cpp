/*
 * Turns a flat OpenDocument text into an OfficeView and runs LibreOffice to produce such files.
 * FodtReader makes one pass over the XML: style and list-style definitions are stored by name
 * wherever they appear, while text and counts come only from elements between the start and end of
 * office:text. Property lookups follow a style's parent chain in styles_, so a style must be
 * stored before a body element names it, or it finds nothing. convertWithOffice converts a whole
 * batch in one headless run.
 */
#include "tests/notes/officepeer.h"

#include <QHash>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

#include <vector>

namespace {

// A style's own properties and its parent, so that a property is looked up along the chain.
struct Style {
    // Empty when the style names none, which ends the lookup in prop().
    QString parent;
    QHash<QString, QString> props;  // qualified name ("fo:border") to value
};

// A list style: the mark of each level, "" where a level shows none.
using ListStyle = QHash<int, QString>;

class FodtReader {
public:
    explicit FodtReader(const QByteArray &fodt) : xml_(fodt) {}
    OfficeView read();

private:
    void style();
    void listStyle(const QString &name);
    void element();
    void endElement();
    QString prop(const QString &styleName, const QString &name) const;
    QString attr(const char *name) const
    {
        return xml_.attributes().value(QLatin1String(name)).toString();
    }

    QXmlStreamReader xml_;
    OfficeView view_;
    QHash<QString, Style> styles_;
    QHash<QString, ListStyle> lists_;
    // Set between office:text's start and end tags; outside it only style definitions are read.
    bool inBody_ = false;
    // A count, not a flag, because paragraph elements can sit inside one another; text keeps being
    // collected until the outermost one closes.
    int inParagraph_ = 0;
    bool inPicture_ = false;
    std::vector<QString> listStack_;  // the list style of each open list ("" inherits)
};

OfficeView FodtReader::read()
{
    while (!xml_.atEnd()) {
        xml_.readNext();
        if (xml_.isStartElement())
            element();
        else if (xml_.isEndElement())
            endElement();
        else if (xml_.isCharacters() && inParagraph_ > 0 && !inPicture_)
            view_.text += xml_.text();
    }
    // White space is compared as one space: the file's own layout adds some, and a tab
    // after a footnote's number is a matter of taste.
    QStringList lines = view_.text.split(u'\n');
    // simplified() trims and collapses each line's white space, so a line " a  b " becomes "a b";
    // the lines themselves stay separate.
    for (QString &line : lines)
        line = line.simplified();
    view_.text = lines.join(u'\n');
    return view_;
}

void FodtReader::element()
{
    const QString name = xml_.qualifiedName().toString();
    if (name == u"style:style") {
        style();
    } else if (name == u"text:list-style" || name == u"text:outline-style") {
        // The outline style has no name, so its levels are stored under "(outline)", read back for
        // headings outside any list.
        listStyle(name == u"text:outline-style" ? QStringLiteral("(outline)") : attr("style:name"));
    } else if (name == u"office:text") {
        inBody_ = true;
    } else if (!inBody_) {
        return;
    } else if (name == u"text:list") {
        // An unnamed list is still pushed, so the stack's size stays the nesting depth.
        listStack_.push_back(attr("text:style-name"));
    } else if (name == u"text:p" || name == u"text:h") {
        ++inParagraph_;
        const QString styleName = attr("text:style-name");
        if (prop(styleName, QStringLiteral("style:writing-mode")).startsWith(u"rl"))
            ++view_.rightToLeft;
        if (prop(styleName, QStringLiteral("fo:break-before")) == u"page")
            ++view_.pageBreaks;
        // The innermost named list decides the style: with a list "L1" holding an unnamed list, a
        // paragraph in the inner one looks up level 2 of "L1".
        QString list;
        for (const QString &s : listStack_)
            if (!s.isEmpty())
                list = s;
        const int level = int(listStack_.size());
        QString mark;
        if (level > 0)
            mark = lists_.value(list).value(level);
        else if (name == u"text:h")
            mark =
                lists_.value(QStringLiteral("(outline)")).value(attr("text:outline-level").toInt());
        // Only the outermost paragraph records a mark; a heading outside lists has level 0 and is
        // reported as level 1.
        if (!mark.isEmpty() && inParagraph_ == 1)
            view_.marks << QString::number(std::max(level, 1)) + u':' + mark;
    } else if (inParagraph_ > 0 && name == u"text:s") {
        // A missing text:c reads as 0, so at least one space is added; "3" adds three.
        view_.text += QString(std::max(attr("text:c").toInt(), 1), u' ');
    } else if (inParagraph_ > 0 && name == u"text:tab") {
        view_.text += u' ';
    } else if (inParagraph_ > 0 && name == u"text:line-break") {
        view_.text += u'\n';
    } else if (name == u"draw:frame") {
        ++view_.pictures;
    } else if (name == u"office:binary-data") {
        inPicture_ = true;
    } else if (name == u"table:table-cell") {
        if (attr("table:number-columns-spanned").toInt() > 1
            || attr("table:number-rows-spanned").toInt() > 1)
            ++view_.merged;
        const QString cell = attr("table:style-name");
        // A cell counts once however many sides have a border; the first side found ends the
        // search.
        for (const char *side : {"fo:border", "fo:border-top", "fo:border-left"}) {
            const QString b = prop(cell, QLatin1String(side));
            if (!b.isEmpty() && b != u"none") {
                ++view_.bordered;
                break;
            }
        }
        const QString bg = prop(cell, QStringLiteral("fo:background-color"));
        if (!bg.isEmpty() && bg != u"transparent")
            ++view_.shaded;
    }
}

void FodtReader::endElement()
{
    const QStringView name = xml_.qualifiedName();
    if (!inBody_)
        return;
    if (name == u"text:list" && !listStack_.empty()) {
        listStack_.pop_back();
    } else if (name == u"text:p" || name == u"text:h") {
        --inParagraph_;
        view_.text += u'\n';
    } else if (name == u"office:binary-data") {
        inPicture_ = false;
    } else if (name == u"office:text") {
        inBody_ = false;
    }
}

void FodtReader::style()
{
    // A repeated style name replaces the parent and merges properties, later values winning.
    Style &s = styles_[attr("style:name")];
    s.parent = attr("style:parent-style-name");
    // The properties are the style's child elements; their attributes are what counts.
    while (xml_.readNextStartElement()) {
        for (const QXmlStreamAttribute &a : xml_.attributes())
            s.props.insert(a.qualifiedName().toString(), a.value().toString());
        xml_.skipCurrentElement();
    }
}

void FodtReader::listStyle(const QString &name)
{
    ListStyle &levels = lists_[name];
    while (xml_.readNextStartElement()) {
        const int level = attr("text:level").toInt();
        QString mark;
        if (xml_.name() == u"list-level-style-bullet") {
            mark = attr("text:bullet-char");
        } else if (xml_.name() == u"list-level-style-number") {
            const QString format = attr("style:num-format");
            const QString start = attr("text:start-value");
            // Format "1", suffix "." and start "3" give "1. from 3"; a start of "1" or none adds
            // nothing. Level styles of other kinds keep an empty mark.
            if (!format.isEmpty())
                mark = attr("style:num-prefix") + format + attr("style:num-suffix")
                    + (start.isEmpty() || start == u"1" ? QString()
                                                        : QStringLiteral(" from ") + start);
        }
        levels.insert(level, mark);
        xml_.skipCurrentElement();
    }
}

QString FodtReader::prop(const QString &styleName, const QString &name) const
{
    QString at = styleName;
    // At most 16 steps, so a cycle of parents cannot loop forever; an unknown name ends the chain
    // with an empty result.
    for (int depth = 0; depth < 16 && !at.isEmpty(); ++depth) {
        const auto it = styles_.constFind(at);
        if (it == styles_.cend())
            break;
        if (const auto p = it->props.constFind(name); p != it->props.cend())
            return *p;
        at = it->parent;
    }
    return {};
}

}  // namespace

QString OfficeView::parts() const
{
    // The text is left out; callers compare this line whole or look for pieces such as "pictures
    // 2,".
    return QStringLiteral("pictures %1, merged %2, bordered %3, shaded %4, right-to-left %5, "
                          "page breaks %6, marks [%7]")
        .arg(pictures)
        .arg(merged)
        .arg(bordered)
        .arg(shaded)
        .arg(rightToLeft)
        .arg(pageBreaks)
        .arg(marks.join(QStringLiteral(", ")));
}

OfficeView readOfficeView(const QByteArray &fodt)
{
    return FodtReader(fodt).read();
}

bool convertWithOffice(const QString &soffice, const QStringList &files, const QString &outDir,
                       const QString &profile)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The profile folder is passed as a file URL so the run uses settings of its own.
    p.start(soffice,
            QStringList{QStringLiteral("-env:UserInstallation=")
                            + QUrl::fromLocalFile(profile).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                        QStringLiteral("fodt"), QStringLiteral("--outdir"), outDir}
                + files);
    // Its first start in a fresh profile takes the longest; a whole folder goes in one run.
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
