/*
 * For each of three dialog families, registers the same four sans-serifs of matching widths as
 * substitutes, which Qt tries in list order when the family is missing.
 */
#include "platform/fonts.h"

#include <QFont>

void installFontSubstitutes()
{
    const QStringList metricTwins{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("DejaVu Sans")};
    for (const char *family : {"MS Sans Serif", "MS Shell Dlg", "Arial"})
        QFont::insertSubstitutions(QLatin1String(family), metricTwins);
}
