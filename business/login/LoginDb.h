#pragma once

#include "business/Completion.h"
#include "business/login/ILoginDb.h"

#include <QObject>

#include <functional>
#include <vector>

namespace BusinessLogic::Login {

/// The saved accounts as one credential of the keyring: the Base64 of their JSON array.
class LoginDb final : public QObject, public ILoginDb
{
public:
    LoginDb();

    std::optional<LoginRecord> LastLogin() const override;
    QList<LoginRecord> Records() const override { return mLoginRecords; }
    void InsertOrReplaceRecord(const LoginRecord& record) override;
    void DeleteRecord(qint64 uid) override;
    QCoro::Task<void> WhenLoaded() override { return mLoaded.Wait(); }
    QCoro::Task<void> WhenSaved() override { return mSaved.Wait(); }

private:
    /// Edits the list and tells whether there is anything to save.
    using Change = std::function<bool(QList<LoginRecord>&)>;

    void Apply(Change change);
    QCoro::Task<void> LoadRecords();
    QCoro::Task<void> SaveRecords();

    QList<LoginRecord> mLoginRecords;
    std::vector<Change> mChangesBeforeLoad;
    int mSavesUnderWay = 0;
    Completion mLoaded;
    Completion mSaved;
};

} // namespace BusinessLogic::Login
