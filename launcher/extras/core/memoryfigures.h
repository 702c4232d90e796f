#pragma once
// The about box's two memory figures as the user reads them.
#include <QLocale>
#include <QString>

// Bytes as whole kilobytes with the locale's thousands separator: "32,768 KB".
QString formatPhysicalMemory(quint64 bytes, QLocale locale = QLocale());
// A percentage of memory in use: "42 %".
QString formatMemoryLoad(int percent);
