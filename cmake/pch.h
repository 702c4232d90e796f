// The Qt headers nearly every file of the tree includes, compiled once for all targets.
// Only QtCore and QtGui: the window-free cores share this header with the widget libraries.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
