/*
 * Draws pictures as functions from a pixel's position to its colour, which RenderPng calls for
 * each pixel. Shapes are measured in pixels, positive inside and negative outside, and that
 * measure goes to Colour::Under as the cover; since Under limits it to between 0 and 1, edges are
 * softened over about a pixel. Layers go from back to front, so the order of the Under calls
 * decides what hides what.
 */
#include "devservice/samples/Pictures.h"

#include "devservice/samples/Png.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

namespace DevService::Pictures {
namespace {

/// Each digit is one stroke through points "xy" of a grid 7 wide and 10 high.
constexpr std::string_view DIGIT_STROKES[] = {
    "20 40 51 63 66 58 49 29 18 06 03 11 20",
    "12 30 39 19 59",
    "02 11 20 40 51 62 63 54 09 69",
    "01 20 40 51 52 43 24 44 55 66 67 58 49 29 08",
    "49 40 06 66",
    "60 10 04 44 55 66 67 58 49 29 08",
    "50 30 12 05 07 18 29 49 58 67 66 55 44 24 06",
    "00 60 29",
    "24 13 11 20 40 51 53 44 24 06 07 18 29 49 58 67 66 44",
    "19 39 57 64 62 51 40 20 11 02 03 14 25 45 63",
};

double DistanceToStroke(std::string_view stroke, double x, double y)
{
    double nearest = INFINITY;
    // A point takes three characters with its space, so the loop runs while another point follows:
    // "00 60 29" gives two segments.
    for (const char* point = stroke.data(); point + 2 < stroke.data() + stroke.size(); point += 3) {
        const double fromX = x - (point[0] - '0');
        const double fromY = y - (point[1] - '0');
        const double stepX = point[3] - point[0];
        const double stepY = point[4] - point[1];
        // Where the nearest spot lies on the segment, from 0 at its start to 1 at its end. From 00
        // to 60, the position (3, 2) gives 18 / 36 = 0.5 and a distance of 2. Neighbouring points
        // must differ, or this divides by zero.
        const double along = std::clamp((fromX * stepX + fromY * stepY) / (stepX * stepX + stepY * stepY), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(fromX - along * stepX, fromY - along * stepY));
    }
    return nearest;
}

/// How much of a pixel the disc covers.
double Disc(double x, double y, double centreX, double centreY, double radius)
{
    // The half makes a pixel lying exactly on the rim half covered.
    return radius + 0.5 - std::hypot(x - centreX, y - centreY);
}

} // namespace

std::string VerifyCode(const std::string& digits)
{
    constexpr int CELL = 50;
    constexpr int HEIGHT = 80;
    constexpr double SCALE = 5;
    const double phase = std::random_device()() % 628 / 100.0;
    return RenderPng(CELL * static_cast<int>(digits.size()), HEIGHT, [&](double x, double y) {
        const int index = static_cast<int>(x) / CELL;
        const double tilt = std::sin(phase + 2 * index);
        // Maps the pixel back onto the digit's grid, whose middle is (3, 4.5). With a tilt of 0,
        // pixel (25, 40) lands there; a tilt of 1 moves the first digit 6 pixels down and slants
        // it.
        const double gridY = (y - HEIGHT / 2.0 - 6 * tilt) / SCALE + 4.5;
        const double gridX = (x - CELL * (index + 0.5)) / SCALE + 3 + 0.15 * tilt * (gridY - 4.5);
        // The distance is scaled back to pixels, so a stroke is solid up to 2.2 pixels from its
        // line and gone at 3.2. Characters other than digits would index outside the table.
        const double ink = 3.2 - SCALE * DistanceToStroke(DIGIT_STROKES[digits[index] - '0'], gridX, gridY);
        const double wave = 1.5 - std::abs(y - HEIGHT / 2.0 - 20 * std::sin(phase + x / 30));
        return Colour::FromHex(0xEEF4FF).Under(Colour::FromHex(0xA9C8F7), wave).Under(Colour::FromHex(0x1F4E96), ink);
    });
}

std::string Avatar(std::int64_t seed)
{
    constexpr std::uint32_t TINTS[] = {0xF08A5D, 0x2BB3A3, 0x8E7CF0};
    constexpr int SIZE = 160;
    // Seed 4 picks the second tint, as 4 % 3 is 1. A seed must not be negative, because the
    // remainder keeps its sign.
    const Colour tint = Colour::FromHex(TINTS[seed % std::ssize(TINTS)]);
    return RenderPng(SIZE, SIZE, [&](double x, double y) {
        // The larger value joins both discs into one figure; the lower one runs past the bottom
        // edge.
        const double figure = std::max(Disc(x, y, 80, 62, 28), Disc(x, y, 80, 156, 56));
        return tint.Under(Colour::FromHex(0x3888FF), (x + y) / (2 * SIZE)).Under(Colour::FromHex(0xFFFFFF), figure);
    });
}

std::string Landscape(const Scenery& scenery)
{
    constexpr int WIDTH = 600;
    constexpr int HEIGHT = 400;
    constexpr int ROWS = 4;
    // Ridge heights depend only on the column, so they are worked out once here and not again for
    // each pixel.
    std::vector<std::array<double, ROWS>> ridges(WIDTH);
    for (int x = 0; x < WIDTH; ++x) {
        for (int row = 0; row < ROWS; ++row) {
            const double at = x / (60.0 + 18 * row) + 2.3 * row + 9 * scenery.sunX;
            // y grows downwards, so later rows start lower, from 235 to 355, and stand nearer.
            // Using sunX in the phase gives sceneries with different suns different hills.
            ridges[x][row] = 235 + 40 * row + scenery.hillHeight * (std::sin(at) + 0.35 * std::sin(2.3 * at + row));
        }
    }

    const Colour horizon = Colour::FromHex(scenery.horizon);
    const Colour sun = Colour::FromHex(scenery.sun);
    return RenderPng(WIDTH, HEIGHT, [&](double x, double y) {
        const double disc = Disc(x, y, scenery.sunX * WIDTH, scenery.sunY * HEIGHT, 34);
        Colour colour = Colour::FromHex(scenery.zenith).Under(horizon, y / 250);
        // The glow is 0.45 at the rim and about 0.17 at 45 pixels outside it; the disc is laid
        // over it.
        colour = colour.Under(sun, 0.45 * std::exp(disc / 45)).Under(sun, disc);
        for (int row = 0; row < ROWS; ++row) {
            // Far rows take more of the horizon's colour: the first is a quarter ground, the last
            // wholly ground.
            if (const double depth = y - ridges[static_cast<int>(x)][row]; depth > 0)
                colour = colour.Under(horizon.Under(Colour::FromHex(scenery.ground), (row + 1.0) / ROWS), depth);
        }
        return colour;
    });
}

} // namespace DevService::Pictures
