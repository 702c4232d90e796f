// The precompiled header of every test program: the tree's common Qt headers, the
// widgets the tests drive, QtTest and GoogleTest.
#pragma once

#include "cmake/pch.h"

#include <QApplication>
#include "tests/support/qtest.h"
#include <QWidget>
#include <gtest/gtest.h>
