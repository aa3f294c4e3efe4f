/*
 * Computes a CRC-32 over blocks, single bytes or a whole device. The running state is `_register`,
 * the complement of the result so far. Blocks of the standard variant go through zlib, while other
 * variants and single bytes use a lookup table. Combine adds a block known only by its CRC and
 * length, using bit matrices.
 */
#include "common/utility/CRC32.h"

#include <QIODevice>

#include <zlib.h>

#include <stdexcept>

namespace CommonLib::Utility {
namespace {

using Matrix = std::array<quint32, 32>;

// Each set bit of the vector picks the matrix column of the same number, and the picked columns
// are XORed: vector 5 gives matrix[0] ^ matrix[2].
quint32 gf2_matrix_times(const Matrix& matrix, quint32 vector)
{
    quint32 sum = 0;
    for (size_t bit = 0; vector != 0; ++bit, vector >>= 1)
        sum ^= (vector & 1) != 0 ? matrix[bit] : 0;
    return sum;
}

// The square does in one multiplication what the matrix does in two.
Matrix gf2_matrix_square(const Matrix& matrix)
{
    Matrix square{};
    for (size_t bit = 0; bit < square.size(); ++bit)
        square[bit] = gf2_matrix_times(matrix, matrix[bit]);
    return square;
}

// What a reflected register holds after `count` zero bytes.
quint32 AppendZeros(quint32 value, quint32 polynomial, qint32 count)
{
    // The first matrix feeds one zero bit: bit 0 falls out and brings in the polynomial, and each
    // other bit moves down by one.
    Matrix step{polynomial};
    for (size_t bit = 1; bit < step.size(); ++bit)
        step[bit] = 1U << (bit - 1);
    // Squaring doubles the number of zero bits a step covers, so the work grows with the logarithm
    // of the length. Three bytes are 24 bits, binary 11000, so only the steps for 8 and 16 bits
    // are applied.
    for (quint64 bits = quint64{8} * count; bits != 0; bits >>= 1, step = gf2_matrix_square(step)) {
        if ((bits & 1) != 0)
            value = gf2_matrix_times(step, value);
    }
    return value;
}

} // namespace

CRC32::CRC32(quint32 polynomial, bool reverse) : dwPolynomial(polynomial), reverseBits(reverse)
{
    if (IsStandard()) {
        // Shared, because a download makes a new checksum for every block.
        static const std::shared_ptr<const Table> standardTable = GenerateLookupTable();
        crc32Table = standardTable;
    } else {
        crc32Table = GenerateLookupTable();
    }
}

CRC32::CRC32(quint32 seed) : CRC32()
{
    // The seed is a finished result, so it is complemented back into a register value; 0 gives the
    // same register as Reset.
    _register = ~seed;
}

void CRC32::SlurpBlock(QByteArrayView block, qsizetype offset, qsizetype count)
{
    if (block.isNull())
        throw std::invalid_argument("The data buffer must not be null.");
    // Subtracting the offset, already known not to be negative, avoids the overflow that `offset +
    // count` could have.
    if (offset < 0 || count < 0 || count > block.size() - offset)
        throw std::out_of_range("The range lies outside the data buffer.");

    const QByteArrayView bytes = block.sliced(offset, count);
    if (IsStandard()) {
        // zlib takes and returns finished values, hence the complement on the way in and out.
        _register = ~static_cast<quint32>(crc32_z(~_register, reinterpret_cast<const Bytef*>(bytes.data()), count));
    } else {
        for (const char b : bytes)
            UpdateCRC(b);
    }
    _totalBytesRead += count;
}

// Leaves the byte total alone; SlurpBlock adds its whole count itself.
void CRC32::UpdateCRC(quint8 b, int n)
{
    for (int i = 0; i < n; ++i)
        _register = _internalComputeCrc32(_register, b);
}

void CRC32::Combine(qint32 crc, qint32 length)
{
    if (length <= 0)
        return;
    const auto reflect = [this](quint32 value) { return reverseBits ? ReverseBits(value) : value; };
    // The finished CRC so far is carried over `length` zero bytes and XORed with the block's CRC.
    // AppendZeros works on reflected values, so the other variant is mirrored before and after.
    _register = ~(reflect(AppendZeros(reflect(~_register), dwPolynomial, length)) ^ static_cast<quint32>(crc));
}

qint32 CRC32::ComputeCrc32(qint32 crc, quint8 b) const
{
    return static_cast<qint32>(_internalComputeCrc32(crc, b));
}

qint32 CRC32::GetCrc32AndCopy(QIODevice* input, QIODevice* output)
{
    if (!input)
        throw std::invalid_argument("The input stream must not be null.");
    // The byte total starts afresh but the register does not: for the CRC of this input alone,
    // call Reset first if bytes were fed before.
    _totalBytesRead = 0;
    for (QByteArray block; !(block = input->read(BUFFER_SIZE)).isEmpty();) {
        if (output && output->write(block) != block.size())
            throw std::runtime_error(output->errorString().toStdString());
        SlurpBlock(block, 0, block.size());
    }
    return Crc32Result();
}

quint8 CRC32::ReverseBits(quint8 value)
{
    // Mirroring 32 bits leaves the byte at the top: 0x01 becomes 0x80000000, and the shift gives
    // 0x80.
    return ReverseBits(quint32{value}) >> 24;
}

quint32 CRC32::ReverseBits(quint32 value)
{
    quint32 reversed = 0;
    for (int bit = 0; bit < 32; ++bit, value >>= 1)
        reversed = reversed << 1 | (value & 1);
    return reversed;
}

std::shared_ptr<const CRC32::Table> CRC32::GenerateLookupTable() const
{
    auto table = std::make_shared<Table>();
    for (quint32 b = 0; b < table->size(); ++b) {
        quint32 entry = b;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry >> 1) ^ ((entry & 1) != 0 ? dwPolynomial : 0);
        // Entries are computed in reflected form, so the other variant needs both the index and
        // the entry mirrored.
        if (reverseBits)
            (*table)[ReverseBits(static_cast<quint8>(b))] = ReverseBits(entry);
        else
            (*table)[b] = entry;
    }
    return table;
}

quint32 CRC32::_internalComputeCrc32(quint32 crc, quint8 b) const
{
    // The non-reflected register shifts left and is indexed by its top byte, the reflected one
    // shifts right and uses its low byte. The table must have been built for the same
    // `reverseBits`.
    return reverseBits ? (crc << 8) ^ (*crc32Table)[(crc >> 24) ^ b] : (crc >> 8) ^ (*crc32Table)[(crc & 0xFF) ^ b];
}

} // namespace CommonLib::Utility
