/*
 * Fills a CloudFiles with a first set of files, whose contents are text constants, drawn
 * landscapes and a computed sound. PutSampleFiles sends them all through one closure that keeps a
 * running time and moves it back before each file, so the order of the tables is also the order of
 * age, newest first.
 */
#include "devservice/samples/Samples.h"

#include "devservice/CloudFiles.h"
#include "devservice/samples/Pictures.h"

#include <cmath>
#include <ctime>
#include <numbers>
#include <utility>

namespace DevService {
namespace {

constexpr std::pair<const char*, const char*> TEXTS[] = {
    {"/Welcome.txt", "Welcome to KelpaNuve.\n\nThese files live in the local service on your own computer.\n"
                     "Rename, move, download or delete them as you like, and upload some of your own.\n"},
    {"/Packing list.md", "# Packing list\n\n- Wetsuit, mask and fins\n- Camera and spare battery\n- Tide table\n"},
    {"/Documents/Trip budget.csv", "Item,Cost\nFerry,84\nCabin,420\nBoat hire,160\nFood,215\n"},
    {"/Documents/Recipes/Miso soup.txt", "Soak a strip of kelp in a litre of water overnight. Heat it, take the kelp\n"
                                         "out before it boils, and stir in three spoons of miso. Add tofu.\n"},
    {"/Documents/Field notes/Tide pools.md", "# Tide pools\n\nLow tide at 6:40. Eleven anemones, two sea stars.\n"},
    {"/Documents/旅行计划.txt", "第一天：坐船上岛。\n第二天：看日出，去海边潜水。\n第三天：回家。\n"},
    {"/Projects/Tide clock/tides.py", "import math\n\n\ndef height(hours):\n"
                                      "    return 1.8 * math.cos(2 * math.pi * hours / 12.42)\n"},
    {"/Projects/Tide clock/index.html", "<!DOCTYPE html>\n<title>Tide clock</title>\n<h1>High water at noon</h1>\n"},
    {"/apps/Notes/Ideas.txt", "Paint the boat blue.\nLearn three more knots.\n"},
};

// Values follow the order of Scenery's fields. The last is the hill height: 5 lets a ridge swing
// less than 7 pixels either way, which looks nearly flat, against up to 32 for 24.
constexpr std::pair<const char*, Pictures::Scenery> LANDSCAPES[] = {
    {"/Island sunrise.png", {0x5B7FD6, 0xFFC9A3, 0xFFF4D6, 0x2B3A67, 0.30, 0.47, 20}},
    {"/Pictures/Green hills.png", {0x4FA3F7, 0xDFF3F0, 0xFFFBE0, 0x1E7A46, 0.78, 0.22, 24}},
    {"/Pictures/Dunes at dusk.png", {0x6B3FA0, 0xFFA45C, 0xFFE9B0, 0x7A2E2E, 0.62, 0.50, 14}},
    {"/Pictures/Moonlit sea.png", {0x0B1740, 0x3E6FA8, 0xF2F6FF, 0x061230, 0.22, 0.25, 5}},
};

std::string LittleEndian(std::uint32_t number, int size)
{
    std::string bytes;
    // Lowest byte first: 16000 in four bytes is 80 3E 00 00. A negative sample has wrapped to
    // unsigned, so its low two bytes are its 16-bit two's complement form, as FE FF for -2.
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

/// A WAV file of three fading notes.
std::string Chime()
{
    constexpr int RATE = 16000;
    std::string samples;
    for (const double pitch : {523.25, 659.25, 783.99}) {
        // Half a second, or 8000 samples, for each note. Time starts again at 0, so each note
        // begins at level 0 and at full strength of its decay.
        for (int i = 0; i < RATE / 2; ++i) {
            const double time = static_cast<double>(i) / RATE;
            // The peak of 9000 fits well within 16 bits. By the end of a note the decay has
            // brought it down to about 165, so the next one starts without a loud click.
            const double level = 9000 * std::exp(-8 * time) * std::sin(2 * std::numbers::pi * pitch * time);
            samples += LittleEndian(static_cast<int>(level), 2);
        }
    }
    // Format 1 is plain PCM, followed by one channel, the sample rate, 32000 bytes a second, 2
    // bytes a sample and 16 bits. These must agree with how the samples above are written.
    const std::string monoPcm16 = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(RATE, 4) +
                                  LittleEndian(2 * RATE, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    // RIFF pads chunks of odd length, which is not needed here: the format has 16 bytes and the
    // samples 48000. The outer chunk holds 4 + 24 + 48008 = 48036 bytes.
    const auto chunk = [](const char* id, const std::string& data) { return id + LittleEndian(data.size(), 4) + data; };
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm16) + chunk("data", samples));
}

} // namespace

void PutSampleFiles(CloudFiles& files)
{
    // Spread over the last weeks, so that sorting by time has something to show.
    constexpr std::time_t STEP = 163'777;
    // The closure is mutable because the time must carry over from call to call. Fourteen files at
    // about 1.9 days each reach back some 26 days.
    auto put = [&, mtime = std::time(nullptr)](const char* path, std::string_view bytes) mutable {
        mtime -= STEP;
        files.PutFile(path, bytes, {.mtime = mtime});
    };
    for (const auto& [path, text] : TEXTS)
        put(path, text);
    for (const auto& [path, scenery] : LANDSCAPES)
        put(path, Pictures::Landscape(scenery));
    put("/Music/Harbour chime.wav", Chime());
}

} // namespace DevService
