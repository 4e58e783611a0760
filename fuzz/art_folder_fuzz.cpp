// The art folder as start-up and the folder check read it, with the input as
// one launch-pad button picture ("rb01.bmp" of the first set) and as one
// small image ("HELP_ICON.png"), every other file missing. Each missing or
// unfit file is reported once, and the button loads exactly when it is a
// picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "fuzz_scratch.h"
#include "output/bmp_file.h"
#include "shell/art_catalog.h"
#include "shell/button_art.h"

namespace {

using namespace kettrel;

constexpr const char* kButtonFile = "rb01.bmp";
constexpr const char* kImageFile = "HELP_ICON.png";

// The scratch program folder with its art folder.
const std::string& ProgramFolder()
{
    static const std::string folder = [] {
        const std::string path = fuzz::Scratch().Path();
        std::error_code ec;
        std::filesystem::create_directory(JoinPath(path, kArtFolderName), ec);
        if (ec)
            std::abort();
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = ProgramFolder();
    const std::string art = JoinPath(folder, kArtFolderName);
    const std::string artPrefix = std::string(kArtFolderName) + "/";
    fuzz::Scratch().Put(artPrefix + kButtonFile, data, size);
    fuzz::Scratch().Put(artPrefix + kImageFile, data, size);
    fuzz::SilentPrompts prompts;

    // The launch pad's first set: only the first document button is there.
    ButtonArt buttons;
    LoadButtonArtRb(prompts, folder, 1, buttons);
    const bool loaded = buttons.rb[0] != nullptr;
    for (std::size_t i = 1; i < buttons.rb.size(); ++i)
        if (buttons.rb[i])
            std::abort();
    bool buttonFits = false;
    if (loaded) {
        buttonFits = buttons.rb[0]->width == kLaunchPadButtonSize &&
                     buttons.rb[0]->Rows() == static_cast<std::size_t>(kLaunchPadButtonSize);
        FreeButtonArtRb(buttons);
        if (buttons.rb[0])
            std::abort();
    }

    const auto png = PngSize(std::span<const uint8_t>(data, size));
    const bool imageFits = png && png->width == kHelpImage.width && png->height == kHelpImage.height;

    const std::vector<std::string> problems = CheckArtFolder(art);
    const std::size_t expected = ArtCatalog().size() - (buttonFits ? 1 : 0) - (imageFits ? 1 : 0);
    if (problems.size() != expected)
        std::abort();
    for (const std::string& line : problems)
        if ((buttonFits && line.starts_with(kButtonFile)) || (imageFits && line.starts_with(kImageFile)))
            std::abort();
    return 0;
}
