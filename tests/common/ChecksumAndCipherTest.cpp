#include "common/utility/CRC32.h"
#include "common/utility/RC4Crypt.h"
#include "tests/support/TestData.h"

#include <QBuffer>

#include <gmock/gmock.h>

using namespace CommonLib::Utility;

namespace {

constexpr QByteArrayView CHECK_TEXT("123456789");

TEST(CRC32Test, MatchesThePublishedCheckValuesHoweverItIsFed)
{
    const struct
    {
        quint32 polynomial;
        bool reverse;
        quint32 check;
    } variants[] = {{0xEDB88320, false, 0xCBF43926}, {0xEDB88320, true, 0xFC891918}, {0x82F63B78, false, 0xE3069283}};

    for (const auto& [polynomial, reverse, check] : variants) {
        CRC32 whole(polynomial, reverse);
        CRC32 bytewise = whole;
        CRC32 head = whole;
        CRC32 tail = whole;
        whole.SlurpBlock(CHECK_TEXT, 0, 9);
        for (const char b : CHECK_TEXT)
            bytewise.UpdateCRC(b);
        head.SlurpBlock(CHECK_TEXT, 0, 4);
        tail.SlurpBlock(CHECK_TEXT, 4, 5);
        head.Combine(tail.Crc32Result(), 5);

        for (const CRC32& crc : {whole, bytewise, head})
            EXPECT_EQ(static_cast<quint32>(crc.Crc32Result()), check);
    }
}

TEST(CRC32Test, ContinuesFromASeedAndRefusesARangeOutsideTheBlock)
{
    CRC32 head;
    head.SlurpBlock(CHECK_TEXT, 0, 4);
    CRC32 rest(static_cast<quint32>(head.Crc32Result()));
    EXPECT_THROW(rest.SlurpBlock(CHECK_TEXT, 4, 6), std::out_of_range);
    EXPECT_THROW(rest.SlurpBlock({}, 0, 0), std::invalid_argument);
    rest.SlurpBlock(CHECK_TEXT, 4, 5);

    EXPECT_EQ(static_cast<quint32>(rest.Crc32Result()), 0xCBF43926);
    EXPECT_EQ(rest.TotalBytesRead(), 5);
}

TEST(CRC32Test, CopiesAStreamWhileSummingIt)
{
    QByteArray bytes = Testing::RandomBytes(20'000);
    QBuffer input(&bytes);
    QBuffer output;
    input.open(QIODevice::ReadOnly);
    output.open(QIODevice::WriteOnly);

    EXPECT_EQ(
        static_cast<quint32>(CRC32().GetCrc32AndCopy(&input, &output)),
        Testing::RunTool("python3 -c 'import sys, zlib; print(zlib.crc32(sys.stdin.buffer.read()))'", bytes).toUInt());
    EXPECT_EQ(output.data(), bytes);
}

TEST(RC4CryptTest, MatchesThePublishedVectors)
{
    EXPECT_EQ(RC4Crypt::Encrypt("Plaintext", "Key").toHex(), "bbf316e8d940af0ad3");
    EXPECT_EQ(RC4Crypt::Encrypt("pedia", "Wiki", QStringConverter::Utf8).toHex(), "1021bf0420");
    EXPECT_EQ(RC4Crypt::Decrypt(QByteArray::fromHex("45a01f645fc35b383552544b9bf5"), "Secret"), "Attack at dawn");
    EXPECT_TRUE(RC4Crypt::Encrypt("Plaintext", "").isNull());
}

} // namespace
