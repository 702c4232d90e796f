#pragma once
// Where the programs' loadable modules lie: beside the executable (a program folder or
// the build), then in the installed library folder; and the one object a module makes,
// loaded on first use.
#include <QStringList>
#include <memory>

QStringList moduleFolders();

// The function a module exports under that name, from the first module folder that has
// it; null where none does.
QFunctionPointer resolveInModule(const QString &module, const char *symbol);

// The object a module's factory makes, made once on the first get(); null without the module.
template <typename T>
class ModuleObject {
public:
    ModuleObject(QString module, const char *factory)
        : module_(std::move(module)), factory_(factory)
    {
    }
    T *get()
    {
        if (!tried_) {
            tried_ = true;
            using Create = T *(*)();
            if (auto create = reinterpret_cast<Create>(resolveInModule(module_, factory_)))
                real_.reset(create());
        }
        return real_.get();
    }

private:
    QString module_;
    const char *factory_;
    bool tried_ = false;
    std::unique_ptr<T> real_;
};
