/*
 * Keeps CalDAV passwords in the desktop keychain through QtKeychain, under one service name with
 * the passwordstore key as the entry. Each operation builds a job on the stack and runs it on a
 * nested event loop, so the call blocks its thread until the keychain answers.
 */
#include "launcher/calendar/sync/secretservice.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace secretservice {
namespace {
const QString kService = QStringLiteral("org.quorvel.QuorvelStart.caldav");

bool run(QKeychain::Job &job, QString *problem)
{
    // The job lives on the stack, so deletion after finished must stay off; with the fallback
    // refused, a missing keychain gives an error rather than a plain file.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError)
        return true;
    if (problem)
        *problem = job.errorString();
    return false;
}

class Keychain : public passwordstore::SecretStore {
public:
    bool store(const QString &key, const QString &password, QString *problem) override
    {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(key);
        job.setTextData(password);
        return run(job, problem);
    }
    std::optional<QString> fetch(const QString &key, QString *problem) override
    {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        if (!run(job, problem))
            return std::nullopt;
        return job.textData();
    }
    bool forget(const QString &key, QString *problem) override
    {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        return run(job, problem);
    }
};
}  // namespace

passwordstore::SecretStore &store()
{
    static Keychain keychain;
    return keychain;
}
}  // namespace secretservice
