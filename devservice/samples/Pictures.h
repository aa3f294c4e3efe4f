#pragma once

#include <cstdint>
#include <string>

/// The pictures that the service draws, each as a PNG file.
namespace DevService::Pictures {

/// Four digits, placed a little differently each time.
std::string VerifyCode(const std::string& digits);
std::string Avatar(std::int64_t seed);

/// Rows of hills under a sky with a sun or moon. Colours are 0xRRGGBB.
struct Scenery
{
    std::uint32_t zenith;
    std::uint32_t horizon;
    std::uint32_t sun;
    std::uint32_t ground;
    double sunX; ///< From 0 at the left to 1 at the right.
    double sunY; ///< From 0 at the top to 1 at the bottom.
    double hillHeight;
};

std::string Landscape(const Scenery& scenery);

} // namespace DevService::Pictures
