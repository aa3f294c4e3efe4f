/*
 * Publishes business-logic messages and checks what the main page tells the user: toast text,
 * launch argument, how often a toast appears, and the panel for running operations. Two set-ups
 * are used. The first three tests call StartViewModel and read the toast list directly through
 * ToastOf, while the last two open the main page and look at its elements. A set-up has to come
 * before the first message, since messages reach the page only through what it listens to. Time
 * moves only by the fixture's clock, so the five-minute rule and the toast's lifetime are tested
 * without waiting.
 */
#include "app/LocalizedStrings.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "platform/Format.h"
#include "tests/app/MainPageFixture.h"

#include <QSignalSpy>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic::FileTransfer;
using namespace DevService;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using BusinessLogic::FileManager::FileOpResult;
using LocalizedStrings::GetString;

// Makes one result per code and keeps the order, which matters because the tests expect the first
// non-zero code to choose the toast. A code of 0 stands for success.
QList<FileOpResult> Results(const QList<int>& errorCodes)
{
    QList<FileOpResult> results;
    for (const int errorCode : errorCodes)
        results << FileOpResult{.ErrorCode = errorCode};
    return results;
}

/// There is no bus here, so every toast ends up in the window's list.
class Toasts : public MainPageFixture
{
protected:
    // Sign-in comes first and is left to finish, so that Init runs with a signed-in user and
    // nothing pending. The tests that open the window do not call this.
    void StartViewModel()
    {
        SignIn();
        WaitUntilIdle();
        mViewModel.Init();
    }

    /// The text of the toast that the message raises, and after a "|" its launch argument, if it has one.
    template <typename Message>
    QString ToastOf(Message message)
    {
        // The wait lets the handling of the message finish. Without it an empty list could just
        // mean that the toast has not been raised yet.
        Publish(message);
        WaitUntilIdle();
        InWindowToasts& toasts = *MainPageViewModel::Toasts();
        // A message without a toast gives a null string, which QString compares as equal to "".
        if (toasts.rowCount() == 0)
            return {};

        QString toast = toasts.index(0).data(InWindowToasts::TextRole).toString();
        // The spy has to exist before Activate, as it records only signals emitted after its
        // construction.
        const QSignalSpy activated(ServiceLocator::Get<ToastNotifier>().get(), &ToastNotifier::activated);
        // Activating must also take the toast off the list. Later calls expect "" for messages
        // that raise nothing, and a leftover row would be read in their place.
        toasts.Activate(toasts.index(0).data(InWindowToasts::IdRole).toInt());
        // QList::value yields a default for a missing index, so neither an absent signal nor an
        // absent argument needs a check of its own.
        if (const QString argument = activated.value(0).value(0).toString(); !argument.isEmpty())
            toast += '|' + argument;
        return toast;
    }

    // Builds the expected value in the form ToastOf returns: the localized text with its counts
    // filled in, "|", then the argument.
    static QString Summary(const QString& key, const QVariantList& counts, const QString& argument)
    {
        return GetString(key, counts) + '|' + argument;
    }

    MainPageViewModel mViewModel;
};

TEST_F(Toasts, AFileOperationIsToldByItsFirstFailure)
{
    StartViewModel();
    // Elements of a braced list are evaluated in order, so the messages are published one after
    // another as written. For a delete, {0, -9, 99999} skips the success and reports -9, while
    // {99999, -9} reports the network failure. The last two rows publish the same preview message
    // twice, and the second raises nothing.
    const std::pair<QString, QString> cases[] = {
        {ToastOf(CreateDirectoryEndMessage{0}), ""},
        {ToastOf(CreateDirectoryEndMessage{-8}), "TOAST_CREATE_DIRECTORY_FAIL_DIRECOTRY_EXIST"},
        {ToastOf(RenameFileEndMessage{0}), ""},
        {ToastOf(RenameFileEndMessage{-8}), "TOAST_RENAME_FAIL_FILE_EXIST"},
        {ToastOf(RenameFileEndMessage{-9}), "TOAST_RENAME_FAIL_FILE_NOT_EXIST"},
        {ToastOf(RenameFileEndMessage{99999}), "TOAST_RENAME_FAIL_NETWORK"},
        {ToastOf(DeleteFileEndMessage{Results({0, 0})}), ""},
        {ToastOf(DeleteFileEndMessage{Results({0, -9, 99999})}), "TOAST_DELETE_FAIL_FILE_NOT_EXIST"},
        {ToastOf(DeleteFileEndMessage{Results({99999, -9})}), "TOAST_DELETE_FAIL_NETWORK"},
        {ToastOf(DeleteFileEndMessage{Results({-8})}), "TOAST_FILE_OPERATE_FAIL_DEFAULT"},
        {ToastOf(MoveFileEndMessage{Results({0, 0})}), "TOAST_MOVE_SUCCESS"},
        {ToastOf(MoveFileEndMessage{Results({0, -8})}), "TOAST_MOVE_FAIL_FILE_ALREADY_EXIST"},
        {ToastOf(MoveFileEndMessage{Results({-9})}), "TOAST_MOVE_FAIL_FILE_NOT_EXIST"},
        {ToastOf(MoveFileEndMessage{Results({99999})}), "TOAST_MOVE_FAIL_NETWORK"},
        {ToastOf(FilePreviewMessage{}), "TOAST_NOT_SUPPORT_FILE_PREVIEW"},
        {ToastOf(FilePreviewMessage{}), ""},
    };
    // An empty key means that no toast is expected.
    for (const auto& [toast, key] : cases)
        EXPECT_EQ(toast, key.isEmpty() ? "" : GetString(key));
}

TEST_F(Toasts, ThoseOfTransfersLeadToTheirSidesList)
{
    StartViewModel();
    EXPECT_EQ(ToastOf(DownloadTaskAddEndMessage{}), "Added to your downloads.|ShowDownloadPage");
    EXPECT_EQ(ToastOf(UploadTaskAddEndMessage{}), "Added to your uploads.|ShowUploadPage");

    for (const auto& [isDownload, key, argument] : {std::tuple(true, QString("TOAST_DOWNLOAD"), "ShowDownloadPage"),
                                                    std::tuple(false, QString("TOAST_UPLOAD"), "ShowUploadPage")}) {
        // The counts choose the text: 3 and 2 give the mixed summary, a zero on one side gives the
        // summary of the other side alone, and two zeros give no toast.
        const auto summary = [&](int succeeded, int failed) {
            return ToastOf(FileTransAllCompleteMessage{succeeded, failed, isDownload});
        };
        EXPECT_EQ(summary(3, 2), Summary(key + "_TASK_ALL_FAIL_SUCCEED", {3, 2}, argument));
        EXPECT_EQ(summary(3, 0), Summary(key + "_TASK_ALL_SUCCEED", {3}, argument));
        EXPECT_EQ(summary(0, 2), Summary(key + "_TASK_ALL_FAILED", {2}, argument));
        EXPECT_EQ(summary(0, 0), "");
    }
}

TEST_F(Toasts, AFailureIsToldOnlyWhileOthersWaitAndOnceInFiveMinutes)
{
    StartViewModel();
    const MessageLog<FileTransferTaskCmdEndMessage> ends;
    // Counts every row ever inserted, so the numbers expected below are running totals and do not
    // drop when a toast leaves.
    const QSignalSpy shown(MainPageViewModel::Toasts(), &InWindowToasts::rowsInserted);
    const auto failDownloads = [&](int count) {
        // The log is never cleared, so the target is cumulative: the second call starts at 1 and
        // waits for 1 + 3 = 4 ends.
        const qsizetype expected = ends.size() + count;
        QList<DownloadFileItem> items;
        // Numbering goes on from the ends seen so far, which gives every download its own source
        // and target: /missing0, then /missing1 to /missing3.
        for (qsizetype number = ends.size(); number < expected; ++number)
            items << DownloadFileItem{Format("/missing{0}", number), PathOf(QString::number(number)), 10, "md5"};
        Hub().FileTransfer().Download(items);
        WaitUntil([&] { return ends.size() == expected; });
        WaitUntilIdle();
        return shown.size();
    };

    EXPECT_EQ(failDownloads(1), 0);
    EXPECT_EQ(failDownloads(3), 1);
    // This summary has no counts and adds no toast, so ToastOf reads, and by activating removes,
    // the failure toast that the batch of three left behind.
    EXPECT_EQ(ToastOf(FileTransAllCompleteMessage{}), "A file couldn’t be downloaded.|ShowDownloadPage");
    // 299 seconds later a further failure stays quiet and the total remains 1. One more second
    // completes the 300, and the total becomes 2.
    mClock.SetNow(mClock.Now() + 299s);
    EXPECT_EQ(failDownloads(2), 1);
    mClock.SetNow(mClock.Now() + 1s);
    EXPECT_EQ(failDownloads(2), 2);
}

TEST_F(Toasts, TheOperationPanelStaysUntilTheLastOperationHasEnded)
{
    TestWindow& page = OpenMainPage();
    const QString text = "loadingCtrl/textBlockProgress";
    EXPECT_FALSE(page.Shows(text));

    // Two deletes and a rename are now running, and the latest start decides the text. After the
    // rename and one delete have ended, the other delete still keeps the panel open.
    Publish(DeleteFileStartMessage{});
    Publish(DeleteFileStartMessage{});
    Publish(RenameFileStartMessage{});
    EXPECT_EQ(page.TextOf(text), "Renaming…");
    Publish(RenameFileEndMessage{});
    Publish(DeleteFileEndMessage{});
    EXPECT_EQ(page.TextOf(text), "Deleting…");
    Publish(DeleteFileEndMessage{});
    EXPECT_FALSE(page.Shows(text));
}

TEST_F(Toasts, InTheWindowTheyOpenTheirListMakeRoomAndLeaveByThemselves)
{
    TestWindow& page = OpenMainPage();
    Publish(UploadTaskAddEndMessage{});
    EXPECT_EQ(page.TextOf("toast"), "Added to your uploads.");
    page.Click("buttonOpenToast");
    EXPECT_TRUE(page.Shows("FileUploadViewContainer"));
    EXPECT_FALSE(page.Shows("toast"));

    // Five summaries are raised but three toasts remain. Once one is closed, the text read is that
    // of count 4.
    for (int count = 1; count <= 5; ++count)
        Publish(FileTransAllCompleteMessage{.SucceedCount = count, .IsDownload = true});
    WaitUntilIdle();
    EXPECT_EQ(page.FindAll("toast").size(), 3);
    page.Click("buttonCloseToast");
    EXPECT_EQ(page.TextOf("toast"), "Downloading finished: 4 completed.");
    // Closing differs from opening: the upload list is still shown, although the toasts closed and
    // left belong to downloads.
    EXPECT_TRUE(page.Shows("FileUploadViewContainer"));

    mClock.Advance(ToastNotification::SHORT_DURATION);
    EXPECT_FALSE(page.Shows("toast"));
}

} // namespace
} // namespace KelpaNuve
