// The notes editor's tests keep what it writes for the user (recent files, kept notes)
// in a scratch folder of their own, never in the home of whoever runs them.
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", (dir_.path() + u"/config"_qs).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir_.path() + u"/data"_qs).toLocal8Bit());
    }

private:
    QTemporaryDir dir_;
};

const auto *const kPrivateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);
}  // namespace
