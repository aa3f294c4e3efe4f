#include "platform/CredentialVault.h"

#include "platform/Promise.h"

#include <QObject>

#include <qt6keychain/keychain.h>

namespace Platform::CredentialVault {
namespace {

// The job deletes itself once it has finished.
template <typename Result, typename Job>
QCoro::Task<Result> Start(Job* job, const QString& user)
{
    const Promise<Result> promise;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, promise] {
        if (job->error() != QKeychain::NoError)
            promise.Reject(std::make_exception_ptr(Error(job->errorString().toStdString())));
        else if constexpr (std::is_void_v<Result>)
            promise.Resolve();
        else
            promise.Resolve(job->textData());
    });
    job->setKey(user);
    job->setInsecureFallback(false);
    job->start();
    return promise.Wait();
}

} // namespace

QCoro::Task<QString> Retrieve(const QString& resource, const QString& user)
{
    return Start<QString>(new QKeychain::ReadPasswordJob(resource), user);
}

QCoro::Task<void> Add(const QString& resource, const QString& user, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(resource);
    job->setTextData(password);
    return Start<void>(job, user);
}

QCoro::Task<void> Remove(const QString& resource, const QString& user)
{
    return Start<void>(new QKeychain::DeletePasswordJob(resource), user);
}

} // namespace Platform::CredentialVault
