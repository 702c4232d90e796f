#pragma once
// What the RTF reader records on a text document beyond Qt's own formats, so that the
// writer can give back what a word processor wrote: the exact underline and strike
// kinds, hidden text, footnotes and the original bytes of pictures.
#include <QString>
#include <QTextFormat>
#include <QUrl>

namespace rtfformat {
enum Property : int {
    // QString: the RTF underline word ("uldb", "ulth", ...) where Qt draws a near kind.
    UnderlineWord = QTextFormat::UserProperty + 0x5200,
    DoubleStrike,  // bool: \striked, drawn as a single strike
    Hidden,        // bool: \v text, kept in the note but drawn invisibly
    HiddenSize,    // double: the point size hidden text has when it is shown
    FootnoteMark,  // bool: the run is a footnote's number (\chftn)
    Footnote,      // int: the run is the text of footnote N, shown after its mark
    ListMarker,    // QString, in a list's format: the bullet the document gave
    ListStart,     // int, in a list's format: the first number where it is not 1
    MarkInstance,  // int: which mark a FootnoteMark run is, so two side by side stay two
};

// The look text typed at a caret takes from the character before it. Typed just after a
// footnote's number it is ordinary text with the number's look: were it to stay part of
// the number, digits typed there would be taken for the number itself and lost on save.
inline QTextCharFormat typingFormat(QTextCharFormat format)
{
    format.clearProperty(FootnoteMark);
    format.clearProperty(MarkInstance);
    return format;
}

// Pictures are image resources named "rtfimage:N". Their original bytes, when the
// picture came from a file, are kept beside them as "rtfimage-source:N", and the RTF
// word of their kind ("pngblip", "jpegblip") as "rtfimage-kind:N" (a document keeps
// one resource per name, whatever its type).
inline QString imageScheme()
{
    return QStringLiteral("rtfimage");
}
inline QUrl sourceUrl(const QString &imageName)
{
    return QUrl(
        QString(imageName).replace(QLatin1String("rtfimage:"), QLatin1String("rtfimage-source:")));
}
inline QUrl kindUrl(const QString &imageName)
{
    return QUrl(
        QString(imageName).replace(QLatin1String("rtfimage:"), QLatin1String("rtfimage-kind:")));
}

// How many parts of the document the reader could not show (unknown destinations,
// pictures Qt cannot draw, headers and footers); kept as a property of the document.
inline const char *const kDroppedProperty = "rtfDroppedParts";
}  // namespace rtfformat
