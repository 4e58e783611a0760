/*
 * Tests the art catalogue: the list of art files with their expected pixel sizes, reading a PNG's
 * size from its header, checking an art folder against that list and installing the art from a
 * source folder. WriteCatalogue fills a folder with one file per catalogue entry at its listed
 * size, PNGs as bare headers and all others as solid 8-bit BMPs. The check and install tests start
 * from such a folder, which the checker accepts, and then damage or remove single files. The
 * IconButtonImage tests show which toolbar icons each LiveSettings switch turns on.
 */
#include "shell/art_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/file_io.h"
#include "model/settings.h"
#include "support/bmp_builder.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// The first bytes of a PNG file: signature and image header chunk.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height)
{
    // Eight signature bytes, then the chunk length 13 written big-endian and the chunk type IHDR,
    // so the width starts at offset 16 and the height at offset 20.
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height}) {
        // Each value goes out most significant byte first, as PNG stores integers; 57 becomes 00
        // 00 00 39.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
    // Bit depth 8 and colour type 6, then zero compression, filter and interlace; the bytes end
    // here without the chunk's CRC, 29 in all, and PngSize accepts them as they are.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
    return bytes;
}

// Writes one file per catalogue entry under its catalogue name and at its catalogue size, so
// CheckArtFolder on the result finds no problem.
void WriteCatalogue(const std::string& folder)
{
    for (const ArtFile& file : ArtCatalog()) {
        const bool png = file.name.ends_with(".png");
        // ASSERT_TRUE in a void helper ends only this helper on failure; the calling test carries
        // on.
        ASSERT_TRUE(testing::WriteTestFile(JoinPath(folder, file.name),
                                    png ? PngHeader(file.width, file.height)
                                        : testing::SolidBmp8(file.width, file.height, {1, 2, 3})));
    }
}

TEST(ArtCatalog, NamesEveryArtFileOnce)
{
    const std::vector<ArtFile> files = ArtCatalog();
    std::set<std::string> names;
    for (const ArtFile& f : files)
        names.insert(f.name);
    // The set drops duplicates, so equal sizes prove no name appears twice; the total of 77 is
    // pinned separately.
    EXPECT_EQ(names.size(), files.size());
    EXPECT_EQ(files.size(), 66u + 3u + 1u + 7u);
    auto sizeOf = [&files](const std::string& name) {
        const auto it = std::find_if(files.begin(), files.end(), [&](const ArtFile& f) { return f.name == name; });
        // A name not in the catalogue gives the empty CanvasSize, which is how the cb03 check
        // below shows that name is absent.
        return it == files.end() ? CanvasSize{} : CanvasSize{it->width, it->height};
    };
    EXPECT_EQ(sizeOf("cb13_3.bmp"), (CanvasSize{65, 65}));
    EXPECT_EQ(sizeOf("KTBack2.bmp"), (CanvasSize{640, 480}));
    EXPECT_EQ(sizeOf("ketlogo.bmp"), (CanvasSize{640, 465}));
    EXPECT_EQ(sizeOf("REFRAC_ICON1.png"), (CanvasSize{57, 17}));
    EXPECT_EQ(sizeOf("MASH_ICON1.png"), (CanvasSize{30, 18}));
    EXPECT_EQ(sizeOf("WATER_ICON1.png"), (CanvasSize{42, 18}));
    EXPECT_EQ(sizeOf("PRINTER_ICON.png"), (CanvasSize{16, 16}));
    EXPECT_EQ(sizeOf("cb03.bmp"), (CanvasSize{})) << "there is no cb03";
}

TEST(ArtCatalog, PngSizeReadsTheImageHeader)
{
    // A whole header reads back as its width and height.
    EXPECT_EQ(PngSize(PngHeader(57, 17)), (CanvasSize{57, 17}));
    std::vector<uint8_t> notPng = PngHeader(57, 17);
    notPng[1] = 'X';
    EXPECT_FALSE(PngSize(notPng));
    std::vector<uint8_t> otherChunk = PngHeader(57, 17);
    otherChunk[12] = 'i';
    EXPECT_FALSE(PngSize(otherChunk));
    std::vector<uint8_t> cut = PngHeader(1, 1);
    cut.resize(23);
    EXPECT_FALSE(PngSize(cut));
    // A zero dimension is refused although the header is otherwise whole.
    EXPECT_FALSE(PngSize(PngHeader(0, 5)));
}

TEST(ArtCatalog, CheckFindsMissingDamagedAndMisSizedFiles)
{
    testing::TempFolder tmp;
    WriteCatalogue(tmp.Path());
    // The fresh catalogue has no problems, so every problem found later comes from one of the five
    // changes that follow.
    EXPECT_TRUE(CheckArtFolder(tmp.Path()).empty());

    // One BMP removed, one BMP and one PNG written at the wrong size, one PNG of only three bytes
    // and one BMP a byte short.
    ASSERT_TRUE(std::filesystem::remove(tmp.File("db04_2.bmp")));
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("KTBack3.bmp"), testing::SolidBmp8(320, 240, {0, 0, 0})));
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("HELP_ICON.png"), PngHeader(32, 32)));
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("GENICON.png"), std::vector<uint8_t>{1, 2, 3}));
    std::vector<uint8_t> cut = testing::SolidBmp8(65, 65, {1, 2, 3});
    cut.resize(cut.size() - 1);
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("rb02.bmp"), cut));

    const std::vector<std::string> problems = CheckArtFolder(tmp.Path());
    // A missing file gets the same two texts the button art loader shows for a missing picture; a
    // short BMP, a wrong size and a non-PNG each get one description.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "rb02.bmp: \"1Error reading the file\" (Size = 5484)",
                            "db04_2.bmp: \"Fail1\" (Error), \"Could not read info\" (File Error)",
                            "KTBack3.bmp: 320 x 240, not 640 x 480",
                            "GENICON.png: not a PNG file",
                            "HELP_ICON.png: 32 x 32, not 16 x 16",
                        }));
}

TEST(ArtCatalog, InstallCopiesEveryArtFileButNeverOverAnExistingOne)
{
    testing::TempFolder source;
    WriteCatalogue(source.Path());
    testing::TempFolder tmp;
    // The install target is a program folder ending in a slash; its art subfolder already exists
    // and holds an unrelated three-byte KTBack.bmp.
    const std::string folder = tmp.File("Kettrel") + "/";
    ASSERT_TRUE(std::filesystem::create_directories(folder + "art"));
    const std::vector<uint8_t> mine{1, 2, 3};
    ASSERT_TRUE(testing::WriteTestFile(folder + "art/KTBack.bmp", mine));

    // Every catalogue file but the existing KTBack.bmp is created, and the three bytes already
    // there survive.
    const PrepareResult result = InstallArtFiles(folder, source.Path());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.created.size(), ArtCatalog().size() - 1);
    EXPECT_EQ(ReadWholeFile(folder + "art/KTBack.bmp"), mine);
    // Installed files are byte-for-byte copies of the source files.
    EXPECT_EQ(ReadWholeFile(folder + "art/cb13_2.bmp"), ReadWholeFile(source.File("cb13_2.bmp")));
    const std::vector<std::string> problems = CheckArtFolder(folder + "art");
    // The kept KTBack.bmp is the only problem left; rfind from position 0 tests that the message
    // starts with that name.
    ASSERT_EQ(problems.size(), 1u) << "only the file that was there already";
    EXPECT_EQ(problems[0].rfind("KTBack.bmp: ", 0), 0u);

    // A second install over a complete folder creates nothing.
    EXPECT_TRUE(InstallArtFiles(folder, source.Path()).created.empty());
}

TEST(ArtCatalog, InstallFailsWhenTheRenderedArtIsIncomplete)
{
    testing::TempFolder source;
    WriteCatalogue(source.Path());
    // With one catalogue file absent from the source the install fails and names that file in its
    // error.
    ASSERT_TRUE(std::filesystem::remove(source.File("ketlogo.bmp")));
    testing::TempFolder tmp;
    const PrepareResult result = InstallArtFiles(tmp.Path(), source.Path());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("ketlogo.bmp"), std::string::npos);
}

}  // namespace

TEST(IconButtonImage, IconsOnlyWhileThePrinterAndHelpBitmapsAreOn)
{
    LiveSettings live;
    // With printerHelpBitmaps off neither the printer nor the help button gets an image.
    live.printerHelpBitmaps = 0;
    EXPECT_FALSE(IconButtonImage(live, ButtonIcon::Printer));
    EXPECT_FALSE(IconButtonImage(live, ButtonIcon::Help));

    live.printerHelpBitmaps = 1;
    const auto printer = IconButtonImage(live, ButtonIcon::Printer);
    const auto help = IconButtonImage(live, ButtonIcon::Help);
    ASSERT_TRUE(printer && help);
    // The images carry the PNG names without extension and the 16 x 16 size that the check test
    // expects of HELP_ICON.png.
    EXPECT_STREQ(printer->name, "PRINTER_ICON");
    EXPECT_STREQ(help->name, "HELP_ICON");
    EXPECT_EQ(printer->width, 16);
    EXPECT_EQ(help->height, 16);
}

TEST(IconButtonImage, TheWaterGraphIconFollowsTheToolButtonBitmaps)
{
    LiveSettings live;
    // printerHelpBitmaps alone gives the water graph no image; toolButtonBitmaps alone does.
    live.printerHelpBitmaps = 1;
    EXPECT_FALSE(IconButtonImage(live, ButtonIcon::Water));
    live.toolButtonBitmaps = 1;
    live.printerHelpBitmaps = 0;
    const auto water = IconButtonImage(live, ButtonIcon::Water);
    ASSERT_TRUE(water);
    EXPECT_STREQ(water->name, "WATER_ICON1");
    // Width 42 matches the catalogue size of WATER_ICON1.png.
    EXPECT_EQ(water->width, 42);
}

}  // namespace kettrel::KETTREL_UNITY_ID
