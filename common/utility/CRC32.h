#pragma once

#include <QByteArrayView>

#include <array>
#include <memory>

class QIODevice;

namespace CommonLib::Utility {

/// An incremental CRC-32. By default it is the standard one, as in zlib.
class CRC32
{
public:
    static constexpr quint32 DEFAULT_POLYNOMIAL = 0xEDB88320;
    static constexpr qsizetype BUFFER_SIZE = 8192;

    CRC32() : CRC32(false) {}
    explicit CRC32(bool reverse) : CRC32(DEFAULT_POLYNOMIAL, reverse) {}
    /// The polynomial is given in its reflected form, also for the non-reflected variant that `reverse` selects.
    CRC32(quint32 polynomial, bool reverse);
    /// Continues from an earlier result; 0 is the plain start.
    explicit CRC32(quint32 seed);

    /// std::invalid_argument for a null block, std::out_of_range for a range outside it.
    void SlurpBlock(QByteArrayView block, qsizetype offset, qsizetype count);
    void UpdateCRC(quint8 b, int n = 1);
    /// Continues as if a block of that length and that CRC had been fed.
    void Combine(qint32 crc, qint32 length);
    void Reset() { _register = ~0U; }

    qint32 Crc32Result() const { return static_cast<qint32>(~_register); }
    qint64 TotalBytesRead() const { return _totalBytesRead; }

    /// One table step on the given register value.
    qint32 ComputeCrc32(qint32 crc, quint8 b) const;

    /// Feeds the rest of the input, and copies it to the output when there is one.
    qint32 GetCrc32AndCopy(QIODevice* input, QIODevice* output);
    qint32 GetCrc32(QIODevice* input) { return GetCrc32AndCopy(input, nullptr); }

    static quint8 ReverseBits(quint8 value);
    static quint32 ReverseBits(quint32 value);

private:
    using Table = std::array<quint32, 256>;

    bool IsStandard() const { return dwPolynomial == DEFAULT_POLYNOMIAL && !reverseBits; }
    std::shared_ptr<const Table> GenerateLookupTable() const;
    quint32 _internalComputeCrc32(quint32 crc, quint8 b) const;

    quint32 dwPolynomial;
    qint64 _totalBytesRead = 0;
    bool reverseBits;
    std::shared_ptr<const Table> crc32Table;
    quint32 _register = ~0U;
};

} // namespace CommonLib::Utility
