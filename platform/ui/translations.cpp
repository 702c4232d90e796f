/*
 * Loads translations as translators owned by the application and tagged with one object name. The
 * program's own comes from the built-in resources, and Qt's from its library folder only when the
 * program's was found. removeTranslations finds the translators again by that name.
 */
#include "platform/ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
bool install(const QLocale &locale, const QString &name, const QString &folder)
{
    // The application parents the translator, and the name is what removeTranslations searches
    // for.
    auto *t = new QTranslator(QCoreApplication::instance());
    t->setObjectName(QStringLiteral("qs-translation"));
    // A failed load or install deletes the translator at once, so no untagged leftover stays
    // behind.
    if (t->load(locale, name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(t))
        return true;
    delete t;
    return false;
}
}  // namespace

bool installTranslations(const QString &program, const QLocale &locale)
{
    // English is the source language: no translation is looked for.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    const bool own = install(locale, program, QStringLiteral(":/i18n"));
    // The result of Qt's own load does not change the return value.
    if (own)
        install(locale, QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return own;
}

void removeTranslations()
{
    const auto all = QCoreApplication::instance()->findChildren<QTranslator *>(
        QStringLiteral("qs-translation"), Qt::FindDirectChildrenOnly);
    for (QTranslator *t : all) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
