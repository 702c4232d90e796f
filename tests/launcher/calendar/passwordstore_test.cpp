/*
 * Stores a password through passwordstore and reads it back under keys that differ in the letter
 * case of the user or in the user. It then scans the keyring's files under QS_SECRET_HOME for the
 * secret in plain bytes, and finally removes the password.
 */
#include "launcher/calendar/sync/passwordstore.h"
#include "tests/launcher/linkedcalendar.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Run by secretservice_test.sh, which provides the Secret Service.
class PasswordStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without QS_SECRET_SERVICE=1 the test is skipped, or fails when CI is true. In that case
        // FAIL returns from SetUp, so the skip is never reached.
        if (qEnvironmentVariable("QS_SECRET_SERVICE") != QLatin1String("1")) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "no Secret Service: run through secretservice_test.sh";
            GTEST_SKIP() << "no Secret Service: run through secretservice_test.sh";
        }
    }
    LinkedCalendar calendar;  // the passwords go the program's way, through the module
};

TEST_F(PasswordStore, PasswordIsKeptInTheSecretStoreAndNowhereInTheClear)
{
    // The process id makes each run's secret different, so the file scan cannot match a copy left
    // by an earlier run. The accented letter adds a non-ASCII byte sequence.
    const QString secret =
        QStringLiteral("s3cret-\u00e9-%1").arg(QCoreApplication::applicationPid());
    const QString key = passwordstore::key("Ann", "ann", "cal.example.org");
    QString problem;
    ASSERT_TRUE(passwordstore::store(key, secret, &problem)) << problem.toStdString();
    EXPECT_EQ(passwordstore::fetch(key, &problem), secret) << problem.toStdString();
    EXPECT_EQ(passwordstore::fetch(passwordstore::key("ANN", "ann", "cal.example.org"), &problem),
              secret);  // user names in any letter case
    EXPECT_FALSE(
        passwordstore::fetch(passwordstore::key("Bob", "ann", "cal.example.org"), &problem));

    // The keyring's own files hold it encrypted: no file under the home has it.
    QDirIterator files(qEnvironmentVariable("QS_SECRET_HOME"), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        QFile f(files.next());
        if (f.open(QIODevice::ReadOnly)) {
            ++seen;
            EXPECT_FALSE(f.readAll().contains(secret.toUtf8())) << f.fileName().toStdString();
        }
    }
    // At least one file must have been read, or the scan proves nothing.
    EXPECT_GT(seen, 0);

    ASSERT_TRUE(passwordstore::forget(key, &problem)) << problem.toStdString();
    EXPECT_FALSE(passwordstore::fetch(key, &problem).has_value());
}
}  // namespace
