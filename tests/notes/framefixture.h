#pragma once
// A shown Jotterly frame for a test, with scripted dialogs; the notes left open at the
// end are given up unasked.
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "platform/ui/guard.h"
#include "tests/support/scripteddialogs.h"

#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setApplicationTitle(QStringLiteral("Jotterly"));
        frame = std::make_unique<TFrameForm>();
        frame->show();
    }
    void TearDown() override
    {
        for (TEditForm *n : frame->notes())
            n->Editor->document()->setModified(false);
        frame.reset();
    }
    ScriptedDialogs dlg;
    std::unique_ptr<TFrameForm> frame;
};
