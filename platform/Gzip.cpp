#include "platform/Gzip.h"

#include "platform/CHandle.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace Platform {

QByteArray Gzip(QByteArrayView bytes)
{
    constexpr int GZIP_CONTAINER = 16;
    constexpr int MEMORY_LEVEL = 8;

    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + GZIP_CONTAINER, MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("The compressor could not start.");
    const CHandle<z_stream, deflateEnd> release(&stream);

    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, bytes.size())), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("The data could not be compressed.");
    packed.truncate(static_cast<qsizetype>(stream.total_out));
    return packed;
}

} // namespace Platform
