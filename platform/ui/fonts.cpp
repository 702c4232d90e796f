/*
 * Supplies the window font. installFontSubstitutes makes three family names fall back, in list
 * order, on four sans-serif families. msSansSerif builds a font of the first of those names, sized
 * in points or pixels.
 */
#include "platform/ui/fonts.h"

#include <QFont>

void installFontSubstitutes()
{
    const QStringList metricTwins{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("DejaVu Sans")};
    for (const char *family : {"MS Sans Serif", "MS Shell Dlg", "Arial"})
        QFont::insertSubstitutions(QLatin1String(family), metricTwins);
}

QFont msSansSerif(int size, bool bold, FontUnit unit)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    // A pixel size ignores the screen's resolution, while a point size scales with it.
    if (unit == FontUnit::Pixels)
        f.setPixelSize(size);
    else
        f.setPointSize(size);
    f.setBold(bold);
    return f;
}
