#pragma once
// Sets an environment variable (or clears it) for one test and restores it after.
#include <QByteArray>
#include <QtGlobal>
#include <optional>

class EnvSetting {
public:
    EnvSetting(const char *name, std::optional<QByteArray> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            saved_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvSetting()
    {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }
    EnvSetting(const EnvSetting &) = delete;
    EnvSetting &operator=(const EnvSetting &) = delete;

private:
    const char *name_;
    std::optional<QByteArray> saved_;
};
