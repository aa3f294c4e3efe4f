/*
 * Encodes pictures as PNG: RenderPng asks `shade` for each pixel, row by row from the top left,
 * gathers the bytes, and frames the compressed result in chunks. Colour::Under is the mixing step
 * for shaders that build a colour in layers.
 */
#include "devservice/samples/Png.h"

#include <zlib.h>

#include <cmath>
#include <stdexcept>

namespace DevService {
namespace {

const Bytef* Bytes(const std::string& text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string BigEndian(std::uint32_t number)
{
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string Chunk(const std::string& type, const std::string& data)
{
    const std::string checked = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return BigEndian(data.size()) + checked + BigEndian(crc32_z(0, Bytes(checked), checked.size()));
}

std::string Compress(const std::string& bytes)
{
    // The bound is the worst case; compress then overwrites `size` with the length really used, to
    // which the result is cut.
    uLongf size = compressBound(bytes.size());
    std::string compressed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, Bytes(bytes), bytes.size()) != Z_OK)
        throw std::runtime_error("zlib could not compress a picture");
    return compressed.substr(0, size);
}

} // namespace

Colour Colour::Under(Colour top, double cover) const
{
    if (cover <= 0)
        return *this;
    if (cover >= 1)
        return top;
    // A quarter cover of 200 over 0 gives 50. With cover between 0 and 1, channels stay between
    // those of the two colours.
    return {red + (top.red - red) * cover, green + (top.green - green) * cover, blue + (top.blue - blue) * cover};
}

std::string RenderPng(int width, int height, const std::function<Colour(double, double)>& shade)
{
    // A row takes 1 + 3 * width bytes, so a picture of 600 by 400 gathers 400 * 1801 = 720400.
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // No filter.
        for (int x = 0; x < width; ++x) {
            const Colour colour = shade(x, y);
            for (const double channel : {colour.red, colour.green, colour.blue})
                rows += static_cast<char>(std::lround(channel));
        }
    }
    // Eight bits a channel, colour type 2 for RGB, then the standard compression and filtering,
    // and no interlacing.
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgb) +
           Chunk("IDAT", Compress(rows)) + Chunk("IEND", "");
}

} // namespace DevService
