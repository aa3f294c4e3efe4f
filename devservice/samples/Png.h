#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace DevService {

/// Red, green and blue from 0 to 255.
struct Colour
{
    static constexpr Colour FromHex(std::uint32_t rgb)
    {
        return {static_cast<double>(rgb >> 16), static_cast<double>(rgb >> 8 & 255), static_cast<double>(rgb & 255)};
    }

    /// Lays `top` over this colour; `cover` is taken as at least 0 and at most 1.
    Colour Under(Colour top, double cover) const;

    double red;
    double green;
    double blue;
};

/// A PNG file whose pixels are what `shade` says of them.
std::string RenderPng(int width, int height, const std::function<Colour(double x, double y)>& shade);

} // namespace DevService
