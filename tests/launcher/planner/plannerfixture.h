#pragma once
// A program folder as the working folder, a fixed "now", scripted boxes, quick password
// records and a fixed locale: what every planner widget test starts from.
#include "launcher/planner/core/passwordrecord.h"
#include "launcher/planner/ui/planning.h"
#include "platform/core/clocksource.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

class PlannerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        savedFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        setToday(QDate(2024, 12, 14));
    }
    void TearDown() override
    {
        QDir::setCurrent(savedFolder);
        QLocale::setDefault(savedLocale);
    }
    void setToday(QDate d) { today = d; }
    QByteArray file(const char *name) const { return folder.read(name); }
    // Makes a cell of the grid current, which opens its editor; returns the editor.
    static QLineEdit *openEditor(TPlanning &grid, int row, int column)
    {
        grid.setCurrentCell(row, column);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old editor
        return grid.findChild<QLineEdit *>();
    }

    ScratchFolder folder;
    QDate today;
    SeamOverride<int> quickRecords{passwordrecord::iterationsSeam(), 1000};
    SeamOverride<clocksource::Source> clock{clocksource::seam(),
                                            [this] { return QDateTime(today, QTime(10, 0)); }};
    ScriptedDialogs dialogs;
    ScriptedDialogs *boxes = &dialogs;
    QString savedFolder;
    QLocale savedLocale;
};
