#include "business/transfer/upload/UploadDataChannel.h"

#include "tests/support/TransferFixture.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace std::chrono_literals;
using namespace Testing;

constexpr int KIB = 1024;

struct RandomBlock final : IUploadDataCache
{
    QCoro::Task<DataBlock> GetDataBlock(int, qint64 offset) override { co_return bytes.mid(offset, 16 * KIB); }

    const QByteArray bytes = RandomBytes(4096 * KIB);
};

using UploadDataChannelTest = TransferFixture;

TEST_F(UploadDataChannelTest, ASlowLinkIsNoStallWhileWrittenBytesStillWaitInBuffers)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const int window = 32 * KIB;
    ::setsockopt(static_cast<int>(server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);

    RandomBlock block;
    UploadDataChannel channel(block);
    channel.Init(0, block.bytes.size(), QString("http://127.0.0.1:%1/").arg(server.serverPort()), {}, 30s);
    QCoro::Task<UploadErrorResult> post = channel.DoPostData();
    WaitUntil([&] { return server.hasPendingConnections(); });
    QTcpSocket& socket = *server.nextPendingConnection();
    socket.setReadBufferSize(16 * KIB);

    // 16 KiB a second, in steps that are longer than what the two sockets hold.
    QByteArray received;
    const auto isOver = [&] { return post.isReady() || received.right(40).contains("\r\n--"); };
    for (qsizetype allowed = 320 * KIB;; allowed += 320 * KIB) {
        WaitUntil([&] {
            received += socket.read(allowed - received.size());
            return received.size() == allowed || isOver();
        });
        if (isOver())
            break;
        mClock.Advance(20s);
    }
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");

    EXPECT_EQ(Await(std::move(post)).errorCode, 0);
    EXPECT_TRUE(received.contains(block.bytes));
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
