// What a row shows of its task, and what a click on it opens.

#include "app/ContentDlg/MessageDialog.h"
#include "app/models/transfer/FileDownloadItem.h"
#include "app/models/transfer/FileTransConverters.h"
#include "app/models/transfer/FileTransItemsCollection.h"
#include "app/models/transfer/FileUploadItem.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/MainPageMessages.h"
#include "app/viewmodels/transfer/FileDownloadViewModel.h"
#include "app/viewmodels/transfer/FileUploadViewModel.h"
#include "business/transfer/commands/TaskCmd.h"
#include "tests/app/support/AppFixture.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestData.h"
#include "tests/support/Waiting.h"

#include <QColor>

#include <gmock/gmock.h>

namespace KelpaNuve {
namespace {

using namespace Testing;
using BusinessLogic::FileTransfer::TaskCmd;
using enum EFileTransTaskType;

constexpr qint64 MIB = 1 << 20;

class TransferItem : public AppFixture
{};

TEST_F(TransferItem, ShowsItsStateInWords)
{
    // A size of 0 counts as complete and gives a progress of 100, while a size of -1 is shown as
    // 0B with a progress of 0. Otherwise progress is a percentage: 3 of 10 MiB give 30. An error
    // code is put into words only when the task has failed, and the two sides differ: -10 has its
    // own text for uploads and 31390 for downloads, while the other side shows the bare number.
    const struct
    {
        EFileTransTaskType state;
        qint64 size;
        qint64 transSize;
        int code;
        double progress;
        QString download;
        // A row that leaves this out expects the same text on both sides. The running task with
        // nothing transferred yet is one that differs, as an upload first reads its file.
        QString upload = download;
    } cases[] = {
        {eFileTransTaskWaiting, 0, 0, 0, 100, "Waiting…"},
        {eFileTransTaskRunning, 0, 0, 0, 100, "0B of 0B"},
        {eFileTransTaskRunning, 5 * MIB, 0, 0, 0, "0B of 5.00MB", "Reading the file…"},
        {eFileTransTaskRunning, 10 * MIB, 3 * MIB, 0, 30, "3.00MB of 10.00MB"},
        {eFileTransTaskPaused, 5 * MIB, 0, 1000001, 0, "0B of 5.00MB"},
        {eFileTransTaskPaused, -1, 0, 0, 0, "0B of 0B"},
        {eFileTransTaskCompleted, MIB, MIB, 0, 100, "1.00MB"},
        {eFileTransTaskDeleted, 1, 0, 0, 0, ""},
        {eFileTransTaskFail, 1, 0, 99999, 0, "The connection failed"},
        {eFileTransTaskFail, 1, 0, -10, 0, "Download failed (error -10)", "Not enough cloud space"},
        {eFileTransTaskFail, 1, 0, 31390, 0, "The service has blocked this file", "Upload failed (error 31390)"},
        {eFileTransTaskFail, 1, 0, 1000026, 0, "Download failed (error 1000026)",
         "Files larger than 4 GB can’t be uploaded"},
    };
    for (const auto& expected : cases) {
        TaskCmd cmd(1, "/tmp/a", "/a", expected.size);
        cmd.SetTransSize(expected.transSize);
        cmd.SetLastError(expected.code);
        EXPECT_EQ(FileDownloadItem(expected.state, cmd).Status(), expected.download);
        EXPECT_EQ(FileUploadItem(expected.state, cmd).Status(), expected.upload);
        // The text is printed with a failure to tell which row of the table it was.
        EXPECT_EQ(FileUploadItem(expected.state, cmd).Progress(), expected.progress) << qPrintable(expected.upload);
    }
}

TEST_F(TransferItem, AListLetsGoOfTheItemsThatLeftIt)
{
    // More than are let go of in one turn of the event loop.
    constexpr int COUNT = 1500;
    FileTransItemsCollection list(nullptr);
    FileTransItemList items;
    std::vector<std::weak_ptr<FileTransItem>> watched;
    for (qint64 id = 1; id <= COUNT; ++id) {
        const TaskCmd cmd(id, QString("/tmp/%1").arg(id), QString("/%1").arg(id), 1);
        // Odd ids wait and even ids are complete, so both groups hold 750 items. The last id,
        // 1500, is a completed one.
        items.append(std::make_shared<FileDownloadItem>(id % 2 ? eFileTransTaskWaiting : eFileTransTaskCompleted, cmd));
        watched.push_back(items.last());
    }
    list.Place(items);
    list.Remove(items.sliced(0, 10));
    // Ten items leave through Remove and 1489 through Retain, so both ways out are covered and
    // only id 1500 stays.
    list.Retain({items.last()});
    // The test's own references must go as well, or none of the weak pointers could expire.
    items = {};

    // The list gives up its items over several turns of the event loop, so the expiry count holds
    // only after this.
    ProcessEvents();
    EXPECT_EQ(list.Running().Count() + list.Complete().Count(), 1);
    EXPECT_EQ(list.Find(COUNT), watched.back().lock());
    EXPECT_EQ(std::ranges::count_if(watched, &std::weak_ptr<FileTransItem>::expired), COUNT - 1);
}

TEST_F(TransferItem, ACompletedDownloadBearsItsLocalName)
{
    const TaskCmd cmd(1, "/home/report(1).pdf", "/docs/report.pdf", 1);
    FileDownloadItem download(eFileTransTaskRunning, cmd);
    // From here on only the signal refreshes this copy, so the last comparison also proves that
    // nameChanged was emitted.
    QString shown = download.Name();
    QObject::connect(&download, &FileTransItem::nameChanged, [&] { shown = download.Name(); });
    EXPECT_EQ(shown, "report.pdf");
    // The command is the same as before. The new state alone switches the name from the end of the
    // cloud path to the end of the local one.
    download.Update(eFileTransTaskCompleted, cmd);
    EXPECT_EQ(shown, "report(1).pdf");
    // A completed upload keeps the name from the cloud path, even where the local name differs.
    EXPECT_EQ(FileUploadItem(eFileTransTaskCompleted, cmd).Name(), "report.pdf");
    EXPECT_TRUE(download.FileTypeImage().endsWith("ListView/PdfType.png"));
}

TEST_F(TransferItem, ConvertersTakeOnlyTheirOwnTypes)
{
    const auto colour = [](EFileTransTaskType state) {
        return TransTypeToProgressBrushConverter().Convert(QVariant::fromValue(state), QMetaType::fromType<QColor>());
    };
    EXPECT_EQ(colour(eFileTransTaskFail), QColor(237, 90, 74));
    EXPECT_EQ(colour(eFileTransTaskPaused), QColor(56, 136, 255));
    // The suffix matters: the value has to arrive as an unsigned int. 1536 / 1024 gives 1.5.
    EXPECT_EQ(TransRateFormatConverter().Convert(1536U, QMetaType::fromType<QString>()).toString(), "1.5KB/s");

    using testing::StrEq;
    using testing::ThrowsMessage;
    // The same number as a signed int is refused, since the converter checks the type that the
    // variant holds and does not convert it. The plain 6 below is refused as an enum value for the
    // same reason.
    EXPECT_THAT([] { TransRateFormatConverter().Convert(1536, QMetaType::fromType<QString>()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Only uint is supported")));
    EXPECT_THAT([] { TransTypeToStatusBrushConverter().Convert(6, QMetaType::fromType<QColor>()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Only EFileTransTaskType is supported")));
}

TEST_F(TransferItem, OpensACompletedDownloadAndItsFolderOrSaysThatItIsGone)
{
    const QStringList& usage = RecordUsage();
    const FileDownloadViewModel list;
    // The file does not exist until WriteFile is called further down, so the first clicks meet a
    // missing download.
    const TaskCmd cmd(1, PathOf("in/a.txt"), "/a.txt", 1);
    FileDownloadItem running(eFileTransTaskRunning, cmd);
    FileDownloadItem complete(eFileTransTaskCompleted, cmd);

    list.Actions->ListViewItemClick(&running);
    list.Actions->ButtonOpenDirectoryClick(&complete);
    list.Actions->ListViewItemClick(&complete);
    auto& notice = WaitForDialog<MessageDialog>();
    EXPECT_EQ(notice.Title(), "File not found");
    notice.Confirm();
    // Confirming the one notice must be enough to end what both clicks on the completed item
    // began.
    WaitUntil([] { return Platform::SpawnedOperationCount() == 0; });
    // Clicks on the completed item are counted even though nothing could be opened. The click on
    // the running item leaves no key.
    EXPECT_EQ(usage, QStringList({"click_download_open_dir", "click_download_open_file"}));
    EXPECT_TRUE(mLauncher->opened.isEmpty());

    WriteFile(cmd.LocalPath(), "a");
    list.Actions->ListViewItemClick(&complete);
    // Opening takes place asynchronously. Waiting for the first address before the next click
    // fixes the order of the two.
    WaitUntil([&] { return mLauncher->opened.size() == 1; });
    list.Actions->ButtonOpenDirectoryClick(&complete);
    WaitUntil([&] { return mLauncher->opened.size() == 2; });
    EXPECT_EQ(mLauncher->opened, QStringList({"file://" + cmd.LocalPath(), "file://" + PathOf("in")}));
}

TEST_F(TransferItem, AnUploadsFolderOpensInTheBrowsePage)
{
    const MessageLog<MainPageTabIndexChange> tabs;
    const MessageLog<FileBrowseMessage> folders;
    FileUploadItem item(eFileTransTaskCompleted, TaskCmd(1, "/home/b.txt", "/a/b.txt", 1));
    // The messages are checked without any waiting, so both must be published during this call.
    // The view-model is a temporary and is gone when the statement ends.
    FileUploadViewModel().Actions->ButtonOpenDirectoryClick(&item);

    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0].MainPageTabIndex, EMainPageTabIndex::EMAINPAGETAB_FILEBROWSE);
    ASSERT_EQ(folders.size(), 1);
    // This is the parent of the cloud path /a/b.txt; the local folder /home plays no part.
    EXPECT_EQ(folders[0].PapaDir, "/a");
}

} // namespace
} // namespace KelpaNuve
