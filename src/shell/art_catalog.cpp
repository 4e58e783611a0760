/*
 * Lists every art file with the pixel size it must have, and uses that one list in two ways.
 * CheckArtFolder reads each file's PNG header, or loads it through the BMP reader, and reports
 * every file that is absent or the wrong size. InstallArtFiles copies missing files from a source
 * folder into the program's art folder. Both walk ArtCatalog in its order, so the catalog alone
 * decides which files count. IconButtonImage stands apart from the folder work and picks a
 * button's shared image from two LiveSettings switches.
 */
#include "shell/art_catalog.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/file_io.h"
#include "base/numeric.h"
#include "model/settings.h"
#include "output/bmp_file.h"
#include "shell/button_art.h"

namespace kettrel {

namespace {

// Collects the reader's messages instead of showing them.
class CollectingPrompts : public Prompts {
public:
    // Holds each message as "text" (caption), joined by ", " in the order they came; it stays
    // empty when the reader said nothing.
    std::string messages;

    MessageAnswer Message(const std::string& text, const std::string& caption, MessageButtons, MessageIcon) override
    {
        if (!messages.empty())
            messages += ", ";
        messages += "\"" + text + "\" (" + caption + ")";
        // Nothing is shown on screen, and every message is answered with Ok.
        return MessageAnswer::Ok;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<uint32_t> ChooseColour(uint32_t) override { return std::nullopt; }
    std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup&) override { return std::nullopt; }
    void RequestQuit() override {}
};

// "art/cb01_2.bmp" without its folder.
std::string WithoutFolder(const std::string& path)
{
    // Only '/' counts as a separator, so a name with no slash comes back whole.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <std::size_t N>
void AddButtons(std::vector<ArtFile>& files, const std::array<const char*, N>& bases)
{
    // The order is set-major: every base of set 1, then of set 2, then of set 3. A null entry in a
    // table is a gap and adds nothing.
    for (int set = 1; set <= 3; ++set) {
        for (const char* base : bases) {
            if (base != nullptr)
                files.push_back({WithoutFolder(ButtonArtFileName(base, set)), kLaunchPadButtonSize, kLaunchPadButtonSize});
        }
    }
}

bool EndsWith(std::string_view text, std::string_view end)
{
    // Gives false when the ending is longer than the text, so a short name never reads before its
    // start.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::vector<ArtFile> ArtCatalog()
{
    std::vector<ArtFile> files;
    AddButtons(files, kRbSlotFiles);
    AddButtons(files, kCbSlotFiles);
    AddButtons(files, kDbSlotFiles);
    // Only the backgrounds of themes 0, 1 and 3 are listed, all at the one background size.
    for (int theme : {0, 1, 3})
        files.push_back({WithoutFolder(*BackgroundFileOfTheme(theme)), kBackgroundWidth, kBackgroundHeight});
    files.push_back({WithoutFolder(kAboutLogoFile), kAboutLogoWidth, kAboutLogoHeight});
    // Shared images are listed under their resource name plus ".png", and CheckArtFolder's
    // extension test sends them down the PNG header path.
    for (const SharedImage& image : kSharedImages)
        files.push_back({std::string(image.name) + ".png", image.width, image.height});
    return files;
}

std::optional<CanvasSize> PngSize(std::span<const uint8_t> bytes)
{
    // The signature, then the first chunk, which must be IHDR: its length
    // (13), its type, then width and height as big-endian 32-bit numbers.
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of type, 4 of
    // width and 4 of height. The length field at bytes 8 to 11 is not checked.
    if (bytes.size() < 24)
        return std::nullopt;
    for (std::size_t i = 0; i < 8; ++i) {
        if (bytes[i] != kSignature[i])
            return std::nullopt;
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return std::nullopt;
    auto bigEndian = [&bytes](std::size_t at) {
        // For example, bytes 00 00 02 80 give 0x280, which is 640.
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
               uint32_t{bytes[at + 3]};
    };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    // Zero sizes and values above the int32 range are refused, so the casts below always give
    // positive numbers.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return std::nullopt;
    return CanvasSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

std::vector<std::string> CheckArtFolder(const std::string& artFolder)
{
    std::vector<std::string> problems;
    for (const ArtFile& file : ArtCatalog()) {
        const std::string path = JoinPath(artFolder, file.name);
        CanvasSize size;
        // The extension decides the path: .png files are only header-read, and every other file
        // goes through the BMP reader, whose collected messages become the problem text.
        if (EndsWith(file.name, ".png")) {
            const auto bytes = ReadWholeFile(path);
            if (!bytes) {
                problems.push_back(file.name + ": missing");
                continue;
            }
            const auto png = PngSize(*bytes);
            if (!png) {
                problems.push_back(file.name + ": not a PNG file");
                continue;
            }
            size = *png;
        } else {
            CollectingPrompts prompts;
            const std::unique_ptr<BmpHolder> picture = LoadBmpFile(prompts, path);
            if (!picture) {
                problems.push_back(file.name + ": " + prompts.messages);
                continue;
            }
            size = CanvasSize{picture->width, static_cast<int32_t>(picture->Rows())};
        }
        // A readable file of the wrong size gives a line such as "name: 640 x 480, not 640 x 465".
        if (size.width != file.width || size.height != file.height)
            problems.push_back(Format("%s: %d x %d, not %d x %d", file.name.c_str(), size.width, size.height,
                                      file.width, file.height));
    }
    return problems;
}

PrepareResult InstallArtFiles(const std::string& programFolder, const std::string& artSource)
{
    PrepareResult result;
    const std::filesystem::path target = std::filesystem::path(programFolder) / kArtFolderName;
    std::error_code ec;
    // A path that exists but is not a folder also goes to create_directories; if that fails, the
    // install ends before any file is copied.
    if (!std::filesystem::is_directory(target, ec)) {
        if (!std::filesystem::create_directories(target, ec)) {
            result.ok = false;
            result.error = "cannot create the folder " + target.string() + (ec ? ": " + ec.message() : "");
            return result;
        }
        result.created.push_back(target.string());
    }
    for (const ArtFile& file : ArtCatalog()) {
        const std::filesystem::path path = target / file.name;
        // An existing file is kept as it is, whatever its size or content; only CheckArtFolder
        // would catch a wrong one.
        if (std::filesystem::exists(path, ec))
            continue;
        const auto bytes = ReadWholeFile(JoinPath(artSource, file.name));
        // The first missing source or failed write stops the loop. Files already copied stay in
        // place and remain listed in created.
        if (!bytes) {
            result.ok = false;
            result.error = "the art file " + JoinPath(artSource, file.name) + " is missing";
            return result;
        }
        if (!WriteFileSafely(path.string(), *bytes)) {
            result.ok = false;
            result.error = "cannot write " + path.string();
            return result;
        }
        result.created.push_back(path.string());
    }
    return result;
}

std::optional<ButtonIconImage> IconButtonImage(const LiveSettings& live, ButtonIcon button)
{
    // Refractometer and water buttons follow toolButtonBitmaps, while printer and help buttons
    // follow printerHelpBitmaps.
    if (button == ButtonIcon::Refractometer || button == ButtonIcon::Water) {
        if (live.toolButtonBitmaps == 0)
            return std::nullopt;
        return button == ButtonIcon::Water ? kWaterImage : kRefractometerImage;
    }
    if (live.printerHelpBitmaps == 0)
        return std::nullopt;
    return button == ButtonIcon::Printer ? kPrinterImage : kHelpImage;
}

}  // namespace kettrel
