// The precompiled header of the window-free test programs: the tree's common Qt headers,
// QtTest's core part and GoogleTest, and no widgets.
#pragma once

#include "cmake/pch.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
