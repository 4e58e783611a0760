#include "support/launch_pad_art.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "base/file_io.h"
#include "output/bmp_file.h"
#include "shell/art_catalog.h"
#include "shell/button_art.h"

namespace kettrel::testing {

namespace {

RgbImage Solid(int32_t width, int32_t height, uint32_t colour)
{
    RgbImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = static_cast<uint8_t>(colour);
        image.pixels[i + 1] = static_cast<uint8_t>(colour >> 8);
        image.pixels[i + 2] = static_cast<uint8_t>(colour >> 16);
    }
    return image;
}

// The BMP file of a solid picture, encoded once per test program: many
// window tests write every picture into a fresh program folder, and under
// the sanitizers encoding them took a fifth of those tests' time.
const std::vector<uint8_t>& SolidBmp(int32_t width, int32_t height, uint32_t colour)
{
    static std::map<std::tuple<int32_t, int32_t, uint32_t>, std::vector<uint8_t>> encoded;
    const auto [at, added] = encoded.try_emplace({width, height, colour});
    if (added)
        at->second = EncodeBmp8(Solid(width, height, colour));
    return at->second;
}

// Plain writes: test folders need no protection against a crash mid-write.
void Write(const std::string& programFolder, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(JoinPath(programFolder, "art"));
    std::ofstream out(JoinPath(programFolder, name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

}  // namespace

uint32_t ButtonArtColour(const LaunchPadButton& button, int set)
{
    // Distinct for every button and set, and never the backgrounds' grey.
    const uint32_t index = static_cast<uint32_t>(button.y / 10 * 100 + button.x / 10);
    return 0x000000C0u | (index << 8) | (static_cast<uint32_t>(set) << 20);
}

uint32_t BackgroundColour(int number)
{
    return 0x00404040u + static_cast<uint32_t>(number) * 0x00101010u;
}

void WriteButtonArt(const std::string& programFolder, int set)
{
    for (const LaunchPadButton& button : LaunchPadButtons()) {
        Write(programFolder, ButtonArtFileName(button.picture, set),
              SolidBmp(kLaunchPadButtonSize, kLaunchPadButtonSize, ButtonArtColour(button, set)));
    }
}

void WriteBackground(const std::string& programFolder, int number)
{
    const std::string name = number == 1 ? "art/KTBack.bmp" : "art/KTBack" + std::to_string(number) + ".bmp";
    Write(programFolder, name, SolidBmp(kBackgroundWidth, kBackgroundHeight, BackgroundColour(number)));
}

void WriteAllLaunchPadArt(const std::string& programFolder)
{
    for (int set = 1; set <= 3; ++set)
        WriteButtonArt(programFolder, set);
    for (int number = 1; number <= 3; ++number)
        WriteBackground(programFolder, number);
}

}  // namespace kettrel::testing
