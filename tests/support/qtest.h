// QtTest's input, waits and window helpers for GoogleTest tests, without its checks.
// QVERIFY, QCOMPARE and the QTRY_ family report to QtTest's own logger, which a
// GoogleTest test never reads: a failed check returns from the test and it passes. They
// are turned into a compile error here; wait with QTest::qWaitFor and check with
// EXPECT_ and ASSERT_.
#pragma once

#include <QTest>

#define QS_NO_QTEST_CHECK(...)                                                                  \
    static_assert(false, "QtTest's checks report nothing inside a GoogleTest test: use "       \
                         "EXPECT_ or ASSERT_, with QTest::qWaitFor for waits")
// clang-format off
#undef QVERIFY
#undef QVERIFY2
#undef QCOMPARE
#undef QFAIL
#undef QSKIP
#undef QEXPECT_FAIL
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QVERIFY_THROWS_EXCEPTION
#undef QVERIFY_THROWS_NO_EXCEPTION
#define QVERIFY(...) QS_NO_QTEST_CHECK()
#define QVERIFY2(...) QS_NO_QTEST_CHECK()
#define QCOMPARE(...) QS_NO_QTEST_CHECK()
#define QFAIL(...) QS_NO_QTEST_CHECK()
#define QSKIP(...) QS_NO_QTEST_CHECK()
#define QEXPECT_FAIL(...) QS_NO_QTEST_CHECK()
#define QTRY_VERIFY(...) QS_NO_QTEST_CHECK()
#define QTRY_VERIFY2(...) QS_NO_QTEST_CHECK()
#define QTRY_COMPARE(...) QS_NO_QTEST_CHECK()
#define QTRY_VERIFY_WITH_TIMEOUT(...) QS_NO_QTEST_CHECK()
#define QTRY_VERIFY2_WITH_TIMEOUT(...) QS_NO_QTEST_CHECK()
#define QTRY_COMPARE_WITH_TIMEOUT(...) QS_NO_QTEST_CHECK()
#define QVERIFY_THROWS_EXCEPTION(...) QS_NO_QTEST_CHECK()
#define QVERIFY_THROWS_NO_EXCEPTION(...) QS_NO_QTEST_CHECK()
// clang-format on
