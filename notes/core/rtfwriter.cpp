/*
 * Turns a QTextDocument into an RTF byte string. RtfWriter walks the root frame's parts
 * (paragraphs and tables) in order and appends each paragraph's codes and runs to body_. Fonts,
 * colours and lists are numbered on first use and kept in their own tables. Because of that,
 * finish() can put the header, font, colour and list tables in front of the body only after every
 * part is written. The open hyperlink field and footnote group are tracked in link_ and footnote_,
 * and are closed when a fragment or paragraph leaves them. writeRtf writes the whole document at
 * once, while RtfSteps keeps one writer across calls so writeSome can resume from next_ under a
 * deadline.
 */
#include "notes/core/rtfwriter.h"

#include "notes/core/rtfformat.h"
#include "notes/core/rtftextcodes.h"
#include "platform/core/cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// The document's pixels (1/96 inch) to twips.
int twips(double px)
{
    // Fifteen twips to a pixel: 96 px, one inch, gives 1440 twips.
    return qRound(px * 15);
}

QByteArray num(qint64 n)
{
    // The decimal digits of a control word's parameter, such as "1440".
    return QByteArray::number(n);
}

// Appends the bytes as hexadecimal digits, 64 bytes (128 digits) to a line, straight into
// the output: a document's pictures can be most of its size.
void appendHexLines(QByteArrayView data, QByteArray &out)
{
    static const char digits[] = "0123456789abcdef";
    // Rounds up to whole lines: 130 bytes make 3 lines, two of 64 and one of 2.
    const qsizetype lines = (data.size() + 63) / 64;
    const qsizetype at = out.size();
    // Grows the output once, to its exact final size: two digits per byte plus a CR LF per line,
    // so 130 bytes take 260 + 6 = 266 bytes.
    out.resize(at + data.size() * 2 + lines * 2);
    char *dst = out.data() + at;
    const auto *p = reinterpret_cast<const unsigned char *>(data.data());
    for (qsizetype i = 0; i < data.size(); ++i) {
        *dst++ = digits[p[i] >> 4];
        *dst++ = digits[p[i] & 15];
        // Ends a line after every 64th byte and after the last one, so the hex always ends with CR
        // LF; empty data writes nothing.
        if ((i & 63) == 63 || i + 1 == data.size()) {
            *dst++ = '\r';
            *dst++ = '\n';
        }
    }
}

// An empty view means plain text, which fragment() and run() take as no extra group.
QByteArrayView verticalWord(const QTextCharFormat &c)
{
    switch (c.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript: return "\\super";
    case QTextCharFormat::AlignSubScript: return "\\sub";
    default: return {};
    }
}

// The width a table gets where its columns say nothing: a page's text width.
constexpr int kTableTwips = 9000;

class RtfWriter {
public:
    // base_ supplies the family, size, weight and italic wherever a character format leaves them
    // unset.
    explicit RtfWriter(const QTextDocument &doc) : doc_(doc), base_(doc.defaultFont())
    {
        // Registering it first gives the default font index 0, which the header's \deff0 names.
        fontIndex(base_.family());  // the default font is \f0
    }
    QByteArray write();
    // Writes the top-level paragraphs and tables from where the last call stopped until
    // the deadline; true once all are written. finish() then gives the whole file.
    bool writeSome(const QDeadlineTimer &until);
    QByteArray finish();

private:
    void frame(const QTextFrame *f, bool inTable);
    void part(const QTextFrame::iterator &it, bool inTable);
    void table(const QTextTable *t);
    void cellLook(const QTextTableCellFormat &f);
    void block(const QTextBlock &b, bool inTable);
    void paragraphCodes(const QTextBlock &b, bool inTable);
    void fragment(const QTextFragment &f);
    void run(const QTextFragment &f, QStringView text, QByteArrayView vertical);
    void picture(const QTextImageFormat &f);
    void setLink(const QString &href);
    void setFootnote(int n);
    const QByteArray &formatCodes(const QTextFragment &f);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &c);
    int listIndex(const QTextList *l);
    QByteArray lists() const;

    const QTextDocument &doc_;
    const QFont base_;
    QByteArray body_;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QList<QColor> colors_;
    QHash<QRgb, int> colorIndex_;
    QHash<int, QByteArray> codes_;  // per character format of the document
    QList<const QTextList *> lists_;
    QString link_;      // the hyperlink whose field is open
    int footnote_ = 0;  // the footnote whose group is open
    bool firstBlock_ = true;
    bool begun_ = false;
    QTextFrame::iterator next_;  // the root frame's next part to write
};

QByteArray RtfWriter::write()
{
    // A deadline that never expires lets the loop run to the last part.
    writeSome(QDeadlineTimer(QDeadlineTimer::Forever));
    return finish();
}

bool RtfWriter::writeSome(const QDeadlineTimer &until)
{
    // Only the first call reserves about a tenth more than the character count and points next_ at
    // the root frame's first part.
    if (!std::exchange(begun_, true)) {
        body_.reserve(doc_.characterCount() * 11 / 10 + 256);
        next_ = doc_.rootFrame()->begin();
    }
    // The deadline is checked after each part, so every call writes at least one part even with a
    // spent budget, and the work always advances.
    while (!next_.atEnd()) {
        part(next_, false);
        ++next_;
        if (until.hasExpired())
            break;
    }
    return next_.atEnd();
}

QByteArray RtfWriter::finish()
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        // Each font is declared with no family kind and the default character set, its name
        // escaped like text.
        out += "{\\f" + num(i) + "\\fnil\\fcharset0 ";
        rtfEscape(fonts_[i], out);
        out += ";}";
    }
    // The lone ";" is colour entry 0, "automatic", so the colours collected count from 1.
    out += "}\r\n{\\colortbl;";
    for (const QColor &c : colors_)
        out += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ';';
    out += "}\r\n";
    // The list tables are known only once the body is written, since listIndex adds lists as
    // paragraphs name them.
    out += lists();
    out += body_;
    // Closes the group opened by "{\rtf1".
    out += "}\r\n";
    return out;
}

void RtfWriter::frame(const QTextFrame *f, bool inTable)
{
    // Writes a frame's parts in order, keeping the caller's table context.
    for (auto it = f->begin(); !it.atEnd(); ++it)
        part(it, inTable);
}

void RtfWriter::part(const QTextFrame::iterator &it, bool inTable)
{
    // Only a table outside any cell becomes an RTF table, since rows cannot nest here.
    if (const QTextFrame *child = it.currentFrame()) {
        const auto *t = qobject_cast<const QTextTable *>(child);
        if (t && !inTable)
            table(t);
        else
            frame(child, inTable);  // a table in a cell: its cells as paragraphs there
    } else {
        block(it.currentBlock(), inTable);
    }
}

void RtfWriter::table(const QTextTable *t)
{
    const int rows = t->rows(), cols = t->columns();
    // The column edges, from the widths the table gives them.
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    QByteArray edges;
    QList<int> right;
    int x = 0;
    for (int c = 0; c < cols; ++c) {
        const QTextLength w = c < widths.size() ? widths[c] : QTextLength();
        int tw = kTableTwips / cols;
        if (w.type() == QTextLength::FixedLength)
            tw = std::max(twips(w.rawValue()), 15);
        else if (w.type() == QTextLength::PercentageLength)
            tw = std::max(int(kTableTwips * w.rawValue() / 100), 15);
        x += tw;
        // right holds the running right edges, such as 3000, 6000, 9000, which \cellx takes.
        right.append(x);
    }
    // Ends the paragraph before the table, as block() would before its own.
    if (!firstBlock_)
        body_ += "\\par\r\n";
    // So the first paragraph of the first cell writes no \par of its own.
    firstBlock_ = true;  // a row's end closes the table's last paragraph
    for (int r = 0; r < rows; ++r) {
        body_ += "\\trowd\\trgaph108";
        for (int c = 0; c < cols; ++c) {
            // cellAt gives the spanning cell for a covered position. A cell that starts in an
            // earlier row marks this one \clvmrg, and the first cell of a vertical span is marked
            // \clvmgf; the column checks do the same horizontally.
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r)
                body_ += "\\clvmrg";
            else if (cell.rowSpan() > 1)
                body_ += "\\clvmgf";
            if (cell.column() != c)
                body_ += "\\clmrg";
            else if (cell.columnSpan() > 1)
                body_ += "\\clmgf";
            // A cell's border and shading codes must come before its \cellx.
            cellLook(cell.format().toTableCellFormat());
            body_ += "\\cellx" + num(right[c]);
        }
        body_ += "\r\n";
        for (int c = 0; c < cols; ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // A covered position still gets an empty \cell, so that each row has as many cells as
            // \cellx edges.
            if (cell.row() != r || cell.column() != c) {
                body_ += "\\pard\\intbl\\cell ";  // covered by a merged cell
                continue;
            }
            // Each cell's first paragraph starts without \par; the \cell that follows ends its
            // last one.
            firstBlock_ = true;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame *child = it.currentFrame())
                    frame(child, true);
                else
                    block(it.currentBlock(), true);
            }
            body_ += "\\cell ";
        }
        // \row ends the row's definition and contents together.
        body_ += "\\row\r\n";
    }
    firstBlock_ = true;  // the paragraph after the table follows its last row directly
}

// A cell's lines and background, as the reader took them from the row definition.
void RtfWriter::cellLook(const QTextTableCellFormat &f)
{
    // Each side with a positive width gets a single line of that width, at least 1 twip: 1 px
    // gives 15, and 0.02 px rounds to 0 and becomes 1.
    const std::pair<qreal, const char *> sides[] = {{f.topBorder(), "\\clbrdrt"},
                                                    {f.leftBorder(), "\\clbrdrl"},
                                                    {f.bottomBorder(), "\\clbrdrb"},
                                                    {f.rightBorder(), "\\clbrdrr"}};
    for (const auto &[width, word] : sides)
        if (width > 0)
            body_ += QByteArray(word) + "\\brdrs\\brdrw" + num(std::max(twips(width), 1));
    const QBrush bg = f.background();
    // Shading is written only for a background that is set, has a brush, and is not wholly
    // transparent.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && bg.style() != Qt::NoBrush
        && bg.color().alpha() > 0)
        body_ += "\\clcbpat" + num(colorIndex(bg.color()));
}

void RtfWriter::block(const QTextBlock &b, bool inTable)
{
    // Every paragraph but the first of the document, or of a cell, closes the one before with
    // \par.
    if (!firstBlock_)
        body_ += "\\par\r\n";
    firstBlock_ = false;
    paragraphCodes(b, inTable);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.isValid())
            fragment(f);
    }
    // The link field and footnote group are closed at the paragraph's end, so that neither spans a
    // \par.
    setLink({});
    setFootnote(0);
    // An empty paragraph has no runs, so the default format's codes (cached under key -1) carry
    // its font.
    if (b.begin().atEnd())
        body_ += formatCodes(QTextFragment());  // keeps an empty paragraph's font
}

void RtfWriter::paragraphCodes(const QTextBlock &b, bool inTable)
{
    const QTextBlockFormat f = b.blockFormat();
    QByteArray &s = body_;
    // \pard clears the previous paragraph's properties, so each paragraph restates all of its own.
    s += "\\pard";
    if (inTable)
        s += "\\intbl";
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        s += "\\pagebb";
    const bool rightToLeft = f.layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    // Centre is tested first, then justify, then right; every other alignment is written as left.
    if (a & Qt::AlignHCenter)
        s += "\\qc";
    else if (a & Qt::AlignJustify)
        s += "\\qj";
    else if ((a & Qt::AlignRight) || ((a & Qt::AlignTrailing) && !(a & Qt::AlignAbsolute)))
        s += "\\qr";
    else
        s += "\\ql";
    if (rightToLeft)
        s += "\\rtlpar";
    const QTextList *list = b.textList();
    if (list) {
        // A list paragraph's indent comes from its level, with at least level 1, and hangs by 360
        // twips: indent 2 gives \li1080\fi-360, putting the marker at 720. The block's own left
        // margin and first-line indent are not written for it.
        const int level = std::max(list->format().indent(), 1);
        s += "\\fi-360\\li" + num(360 + 360 * level);
    } else {
        if (f.leftMargin() != 0)
            s += "\\li" + num(twips(f.leftMargin()));
        if (f.textIndent() != 0)
            s += "\\fi" + num(twips(f.textIndent()));
    }
    if (f.rightMargin() != 0)
        s += "\\ri" + num(twips(f.rightMargin()));
    if (f.topMargin() != 0)
        s += "\\sb" + num(twips(f.topMargin()));
    if (f.bottomMargin() != 0)
        s += "\\sa" + num(twips(f.bottomMargin()));
    // 240 is single spacing: a proportional 150 gives \sl360\slmult1, and 100 writes nothing. A
    // minimum of 20 px gives \sl300\slmult0, and a fixed height writes the same value negated.
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (f.lineHeight() != 100)
            s += "\\sl" + num(qRound(f.lineHeight() * 240 / 100)) + "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        s += "\\sl" + num(twips(f.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        s += "\\sl-" + num(twips(f.lineHeight())) + "\\slmult0";
        break;
    default: break;
    }
    for (const QTextOption::Tab &t : f.tabPositions()) {
        // A stop's kind code precedes its \tx position; a left stop has only \tx.
        if (t.type == QTextOption::RightTab)
            s += "\\tqr";
        else if (t.type == QTextOption::CenterTab)
            s += "\\tqc";
        else if (t.type == QTextOption::DelimiterTab)
            s += "\\tqdec";
        s += "\\tx" + num(twips(t.position));
    }
    if (list) {
        // \ls counts lists from 1, and \ilvl is the indent less one, so indent 1 is level 0.
        s += "\\ls" + num(listIndex(list)) + "\\ilvl"
            + num(std::max(list->format().indent(), 1) - 1);
        const QTextListFormat lf = list->format();
        // Bullet styles take listBullet's marker. A decimal list with a stored start adds that
        // start to itemNumber, which counts from 0: a start of 5 makes the first item "5." when no
        // suffix is set.
        QString marker = list->itemText(b);
        switch (lf.style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare: marker = listBullet(lf); break;
        case QTextListFormat::ListDecimal:
            if (lf.hasProperty(rtfformat::ListStart))
                marker = lf.numberPrefix()
                    + QString::number(list->itemNumber(b) + lf.intProperty(rtfformat::ListStart))
                    + (lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix()
                                                                     : QStringLiteral("."));
            break;
        default: break;
        }
        // The \listtext group carries the marker as plain text for readers that do not build list
        // markers themselves.
        s += "{\\listtext\\pard\\plain ";
        rtfEscape(marker, s);
        s += "\\tab}";
        return;
    }
    // The space ends the last control word, so that text starting with a letter is not read as its
    // parameter.
    s += ' ';
}

void RtfWriter::fragment(const QTextFragment &f)
{
    const QTextCharFormat c = f.charFormat();
    // The footnote is set before the link: setFootnote closes an open link first, so a link field
    // never straddles a footnote group's brace.
    setFootnote(c.intProperty(rtfformat::Footnote));
    setLink(c.isAnchor() ? c.anchorHref() : QString());
    if (c.isImageFormat()) {
        // Each picture is one character of the fragment, so a fragment of length 3 writes three
        // pictures.
        for (int i = 0; i < f.length(); ++i)
            picture(c.toImageFormat());
        return;
    }
    // Raised and lowered text goes in a group of its own after the run's codes: a reader
    // in wide use loses the rest of the paragraph after "\\plain\\super".
    const QByteArrayView vertical = verticalWord(c);
    const QString text = f.text();
    if (c.boolProperty(rtfformat::FootnoteMark)) {
        // A reader numbers the mark itself. Text that came to share the number's run
        // (typed just after it, or joined to it when cells were merged) is written as
        // text around the number, so that none of it is lost; only digits typed right
        // after the number are taken for part of it.
        const auto digit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };
        // For "a12b", from is 1 and to is 3: "a" is written as text, "12" becomes \chftn, and "b"
        // follows. A mark with no digits has from equal to to and is written as a plain run.
        qsizetype from = 0;
        while (from < text.size() && !digit(text[from]))
            ++from;
        qsizetype to = from;
        while (to < text.size() && digit(text[to]))
            ++to;
        if (from < to) {
            run(f, QStringView(text).first(from), vertical);
            // The mark goes in a group of its own with the fragment's codes, raised or lowered in
            // a further inner group.
            body_ += '{';
            body_ += formatCodes(f);
            if (vertical.isEmpty()) {
                body_ += "\\chftn}";
            } else {
                body_ += '{';
                body_ += vertical;
                body_ += "\\chftn}}";
            }
            run(f, QStringView(text).sliced(to), vertical);
            return;
        }
    }
    run(f, text, vertical);
}

void RtfWriter::run(const QTextFragment &f, QStringView text, QByteArrayView vertical)
{
    // An empty piece writes no codes, so a mark at either end of its fragment leaves nothing
    // stray.
    if (text.isEmpty())
        return;
    // Every run restates its full codes, which start with \plain, so nothing carries over from the
    // run before.
    body_ += formatCodes(f);
    if (vertical.isEmpty()) {
        rtfEscape(text, body_);
        return;
    }
    // The group keeps \super or \sub to this text alone.
    body_ += '{';
    body_ += vertical;
    body_ += ' ';
    rtfEscape(text, body_);
    body_ += '}';
}

void RtfWriter::setLink(const QString &href)
{
    // Fragments of one link share a single field; "}}" closes the result and field groups of the
    // previous link.
    if (href == link_)
        return;
    if (!link_.isEmpty())
        body_ += "}}";
    link_ = href;
    if (href.isEmpty())
        return;
    QString target = href;
    // Quotes in the target are percent-encoded, because the field instruction puts the target in
    // quotes. A "#" target is written with the \l switch and without its "#".
    target.replace(u'"', QStringLiteral("%22"));
    body_ += "{\\field{\\*\\fldinst HYPERLINK ";
    if (target.startsWith(u'#')) {
        body_ += "\\\\l ";
        target.remove(0, 1);
    }
    body_ += '"';
    rtfEscape(target, body_);
    body_ += "\"}{\\fldrslt ";
}

void RtfWriter::setFootnote(int n)
{
    // Zero closes the open footnote group without opening another.
    if (n == footnote_)
        return;
    // The link is closed first, so its braces close inside the footnote group.
    setLink({});
    if (footnote_ > 0)
        body_ += '}';
    footnote_ = n;
    if (n > 0)
        body_ += "{\\footnote\\pard\\plain ";
}

void RtfWriter::picture(const QTextImageFormat &f)
{
    // A picture from a file goes back as the file's own bytes; any other is made a PNG.
    QByteArray data =
        doc_.resource(QTextDocument::UserResource, rtfformat::sourceUrl(f.name())).toByteArray();
    QByteArray kind =
        doc_.resource(QTextDocument::UserResource, rtfformat::kindUrl(f.name())).toByteArray();
    QSize size;
    if (!data.isEmpty() && !kind.isEmpty()) {
        QBuffer buffer(&data);
        size = QImageReader(&buffer).size();
    } else {
        // Otherwise the shown image is taken as a QImage, a QPixmap or encoded bytes, and saved as
        // PNG. A picture that yields no image is skipped.
        const QVariant shown = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image;
        if (shown.userType() == QMetaType::QImage)
            image = shown.value<QImage>();
        else if (shown.userType() == QMetaType::QPixmap)
            image = shown.value<QPixmap>().toImage();
        else if (shown.userType() == QMetaType::QByteArray)
            image.loadFromData(shown.toByteArray());
        if (image.isNull())
            return;
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "pngblip";
        size = image.size();
    }
    // Without a size in the format, the goal is the pixel size: a 200 × 100 image gives
    // \picwgoal3000\pichgoal1500.
    const double w = f.width() > 0 ? f.width() : size.width();
    const double h = f.height() > 0 ? f.height() : size.height();
    body_ += "{\\pict\\" + kind + "\\picw" + num(size.width()) + "\\pich" + num(size.height())
        + "\\picwgoal" + num(twips(w)) + "\\pichgoal" + num(twips(h)) + "\r\n";
    appendHexLines(data, body_);
    body_ += '}';
}

const QByteArray &RtfWriter::formatCodes(const QTextFragment &f)
{
    // Codes are cached by character format index, so fragments sharing a format reuse one string;
    // key -1 stands for the default format.
    const int key = f.isValid() ? f.charFormatIndex() : -1;
    auto it = codes_.constFind(key);
    if (it != codes_.cend())
        return *it;
    const QTextCharFormat c = f.isValid() ? f.charFormat() : QTextCharFormat();
    const bool hidden = c.boolProperty(rtfformat::Hidden);
    const QStringList families = c.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? base_.family() : families.constFirst();
    double points = c.hasProperty(QTextFormat::FontPointSize) ? c.fontPointSize()
                                                              : base_.pointSizeF();
    // Hidden text is written at its stored HiddenSize rather than its format's size.
    if (hidden)
        points = c.doubleProperty(rtfformat::HiddenSize);
    // \fs counts half-points, with at least 1 pt: 10.5 pt gives \fs21.
    QByteArray s = "\\plain\\f" + num(fontIndex(family)) + "\\fs"
        + num(qRound(std::max(points, 1.0) * 2));
    const int weight = c.hasProperty(QTextFormat::FontWeight) ? c.fontWeight() : base_.weight();
    // DemiBold and heavier weights are written as bold.
    if (weight >= QFont::DemiBold)
        s += "\\b";
    if (c.hasProperty(QTextFormat::FontItalic) ? c.fontItalic() : base_.italic())
        s += "\\i";
    // A stored underline word takes precedence over the format's underline style and is written as
    // a control word as it stands.
    const QString word = c.stringProperty(rtfformat::UnderlineWord);
    if (!word.isEmpty()) {
        s += '\\' + word.toLatin1();
    } else {
        switch (c.underlineStyle()) {
        case QTextCharFormat::NoUnderline: break;
        case QTextCharFormat::DashUnderline: s += "\\uldash"; break;
        case QTextCharFormat::DotLine: s += "\\uld"; break;
        case QTextCharFormat::DashDotLine: s += "\\uldashd"; break;
        case QTextCharFormat::DashDotDotLine: s += "\\uldashdd"; break;
        case QTextCharFormat::WaveUnderline:
        case QTextCharFormat::SpellCheckUnderline: s += "\\ulwave"; break;
        default: s += "\\ul"; break;
        }
    }
    if (c.fontStrikeOut())
        s += c.boolProperty(rtfformat::DoubleStrike) ? "\\striked1" : "\\strike";
    if (c.fontCapitalization() == QFont::AllUppercase)
        s += "\\caps";
    else if (c.fontCapitalization() == QFont::SmallCaps)
        s += "\\scaps";
    const QBrush fg = c.foreground();
    if (c.hasProperty(QTextFormat::ForegroundBrush) && fg.style() != Qt::NoBrush
        && fg.color().alpha() > 0)
        s += "\\cf" + num(colorIndex(fg.color()));
    const QBrush bg = c.background();
    if (c.hasProperty(QTextFormat::BackgroundBrush) && bg.style() != Qt::NoBrush
        && bg.color().alpha() > 0) {
        const QByteArray n = num(colorIndex(bg.color()));
        // The background is written both as \cb and as \highlight, with the same colour index.
        s += "\\cb" + n + "\\highlight" + n;
    }
    if (hidden)
        s += "\\v";
    s += ' ';
    return *codes_.insert(key, s);
}

int RtfWriter::fontIndex(const QString &family)
{
    auto it = fontIndex_.constFind(family);
    if (it != fontIndex_.cend())
        return *it;
    fonts_.append(family);
    // Fonts are numbered in order of first use, from 0.
    return *fontIndex_.insert(family, int(fonts_.size() - 1));
}

int RtfWriter::colorIndex(const QColor &c)
{
    auto it = colorIndex_.constFind(c.rgb());
    if (it != colorIndex_.cend())
        return *it;
    colors_.append(c);
    // Keyed by RGB without alpha, so colours differing only in transparency share one entry; the
    // first colour added gets 1.
    return *colorIndex_.insert(c.rgb(), int(colors_.size()));  // index 0 is "automatic"
}

int RtfWriter::listIndex(const QTextList *l)
{
    // Lists are numbered from 1 in order of first use, which lists() repeats when it writes them.
    const qsizetype i = lists_.indexOf(l);
    if (i >= 0)
        return int(i + 1);
    lists_.append(l);
    return int(lists_.size());
}

QByteArray RtfWriter::lists() const
{
    if (lists_.isEmpty())
        return {};
    QByteArray table = "{\\*\\listtable";
    QByteArray overrides = "{\\*\\listoverridetable";
    // Each list of the note is a list of nine levels whose own level, the one its
    // paragraphs name with \\ilvl, has the list's format; the others count plainly.
    QTextListFormat plain;
    plain.setStyle(QTextListFormat::ListDecimal);
    for (int i = 0; i < lists_.size(); ++i) {
        const QTextListFormat f = lists_[i]->format();
        // Indent 3 gives own level 2; the other eight levels are plain decimal. The template id,
        // list id and \ls share one number.
        const int own = std::max(f.indent(), 1) - 1;
        const QByteArray id = num(i + 1);
        table += "{\\list\\listtemplateid" + id;
        for (int level = 0; level < 9; ++level)
            table += rtfListLevel(level == own ? f : plain, level);
        table += "\\listid" + id + "}\r\n";
        // With no overrides, \ls n points straight at list n.
        overrides += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + "}";
    }
    return table + "}\r\n" + overrides + "}\r\n";
}

}  // namespace

QByteArray writeRtf(const QTextDocument &doc)
{
    // Writes the whole document in one call through a temporary writer.
    return RtfWriter(doc).write();
}

// Holds the writer across step() calls, so the header need not show RtfWriter.
struct RtfSteps::State {
    explicit State(const QTextDocument &doc) : writer(doc) {}
    RtfWriter writer;
};

RtfSteps::RtfSteps(const QTextDocument &doc) : state_(std::make_unique<State>(doc)) {}

RtfSteps::~RtfSteps() = default;

bool RtfSteps::step(std::chrono::milliseconds budget)
{
    // Each call gets a fresh deadline, budget from now.
    return state_->writer.writeSome(QDeadlineTimer(budget));
}

QByteArray RtfSteps::result()
{
    // Puts the tables in front of whatever body has been written so far.
    return state_->writer.finish();
}
