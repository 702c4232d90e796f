#include "platform/core/colornumber.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
// The display colours by their index, as the nearest palette colour.
QColor systemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0: return pal.color(QPalette::Mid);              // scroll bar
    case 1: return QColor(0, 128, 128);                   // desktop
    case 2: return pal.color(QPalette::Highlight);        // active caption
    case 3: return pal.color(QPalette::Mid);              // inactive caption
    case 4: return pal.color(QPalette::Button);           // menu
    case 5: return pal.color(QPalette::Base);             // window
    case 6: return pal.color(QPalette::Shadow);           // window frame
    case 7: return pal.color(QPalette::ButtonText);       // menu text
    case 8: return pal.color(QPalette::Text);             // window text
    case 9: return pal.color(QPalette::HighlightedText);  // caption text
    case 10:
    case 11: return pal.color(QPalette::Button);  // borders
    case 12: return pal.color(QPalette::Dark);    // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);  // button face
    case 16: return pal.color(QPalette::Dark);    // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Disabled, QPalette::Text);
    case 20: return pal.color(QPalette::Light);  // button highlight
    case 21: return pal.color(QPalette::Shadow);
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Button);
    }
}
}  // namespace

QColor colorFromNumber(qint32 number)
{
    if (number < 0)
        return systemColor(number & 0xFF);
    // Above 16777215 only the low three bytes count.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

qint32 colorToNumber(const QColor &color)
{
    const QColor c = color.toRgb();
    return c.red() + 256 * c.green() + 65536 * c.blue();
}
