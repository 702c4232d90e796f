#include "launcher/extras/core/memoryfigures.h"

QString formatPhysicalMemory(quint64 bytes, QLocale locale)
{
    // Digits are always grouped, also where the locale (the C locale) would omit it.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    const quint64 kilobytes = (bytes + 512) / 1024;
    return locale.toString(kilobytes) + QStringLiteral(" KB");
}

QString formatMemoryLoad(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}
