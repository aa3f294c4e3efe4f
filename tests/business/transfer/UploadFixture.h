#pragma once

#include "tests/support/TransferFixture.h"

#include <nlohmann/json.hpp>

namespace Testing {

/// What the upload tests have in common: one source file, and ways to see and steer its blocks.
class UploadFixture : public TransferFixture
{
protected:
    using Kind = DevService::RequestKind;

    static constexpr qint64 KIB = 1024;
    static constexpr qint64 BLOCK = 4096 * KIB;

    /// Makes a new source file of random bytes, forgets the requests so far, and adds its task.
    void StartUpload(qint64 size, const QString& name = "file.bin")
    {
        mContent = RandomBytes(size, ++mSeed);
        mPath = PutLocalFile(name, mContent);
        mService.ClearReceived();
        mTask = AddUpload(mPath);
    }

    int Upload(qint64 size, const QString& name = "file.bin")
    {
        StartUpload(size, name);
        return NextEnd().code;
    }

    /// Starts an upload of three blocks and waits until the service holds up the second, which it has not yet read.
    void StallInSecondBlock()
    {
        mService.Script(Kind::UploadBlock, DevService::Fault::Stall{}, DevService::Nth(2));
        StartUpload(2 * BLOCK + 1000);
        WaitUntil([this] { return mService.StalledCount() == 1; });
    }

    void Pause()
    {
        Transfer().PauseTasks(UPLOADS, {mTask->Id()});
        EXPECT_EQ(NextEnd().code, 1000001);
    }

    /// Changes a member of the next reply of that kind.
    void AlterReply(Kind kind, const std::string& member, const nlohmann::json& value)
    {
        mService.Script(kind, DevService::Fault::AlterJson{[=](nlohmann::json& reply) { reply[member] = value; }});
    }

    /// A query parameter of each block post so far.
    std::vector<std::string> Posted(const std::string& parameter = "partseq") const
    {
        std::vector<std::string> values;
        for (const DevService::Request& request : mService.Requests(Kind::UploadBlock))
            values.push_back(request.Query(parameter));
        return values;
    }

    QByteArray Uploaded() { return ReadCloudFile(mTask->ServerPath()); }

    QByteArray mContent;
    QString mPath;
    Task mTask;

private:
    quint32 mSeed = 0;
};

} // namespace Testing
