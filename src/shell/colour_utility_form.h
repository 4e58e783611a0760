#pragma once
// The colour spectrum utility without its window: the 400 entries of the
// beer-colour table in a list, the selected entry's components in fields
// (typed within 0 to 255, a value below taken as 0), four swatches that
// preview the colour adjustments (typed within -100 to 100, a value below
// taken as -100) and the entry's alpha, the buttons that fold the
// adjustments into the table, and the File menu that loads, saves and
// resets whole tables (ColourUtility holds the rules). The live table
// changes only on OK and on "Save As Default"; Cancel puts back the table as
// it was (or as last saved as the default).

#include <cstddef>
#include <cstdint>

#include "model/form.h"
#include "shell/colour_utility.h"

namespace kettrel {

struct ColorTable;
class Prompts;
struct ProgramFolders;

// The parts of the program state the utility works on.
struct ColourUtilityParts {
    // The live table: the utility starts from it; OK, Cancel and "Save As
    // Default" write it.
    ColorTable& colorTable;
    // Where the colour files are chosen; the default colour file is written
    // into its program folder.
    ProgramFolders& folders;
    // The swatch offsets the adjustments start from.
    const LiveSettings& live;
    // The unit the colours are shown in: the settings block's.
    uint8_t colourUnit;
};

class ColourUtilityForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Author = 1698;
        static constexpr int Version = 1700;
        static constexpr int List = 1705;
        // The selected entry: its number and colour, shown only.
        static constexpr int Index = 1715;
        static constexpr int Colour = 1716;
        static constexpr int ColourUnit = 1717;
        // The selected entry's components.
        static constexpr int Red = 1707;
        static constexpr int Green = 1709;
        static constexpr int Blue = 1711;
        static constexpr int Alpha = 1713;
        // The adjustments.
        static constexpr int RedAdjust = 1666;
        static constexpr int GreenAdjust = 1668;
        static constexpr int BlueAdjust = 1670;
        static constexpr int AlphaAdjust = 1685;
        // The swatches.
        static constexpr int RawRgb = 1706;
        static constexpr int RgbAdjusted = 1631;
        static constexpr int RawRgbAlpha = 1632;
        static constexpr int AllAdjustments = 1633;
        static constexpr int CombineSingle = 1727;
        static constexpr int CombineAll = 1728;
        // The File menu.
        static constexpr int LoadFile = 1718;
        static constexpr int LoadText = 1724;
        static constexpr int LoadJpg = 1725;
        static constexpr int SaveFile = 1719;
        static constexpr int SaveDefault = 1720;
        static constexpr int Reset = 1723;
        static constexpr int Help = 415;
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 70001;

    ColourUtilityForm(const ColourUtilityParts& parts, Prompts& prompts);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Spun(int ctrl, int direction) override;
    FormUpdate RowSelected(int list, int row) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;

    const ColourUtility& Utility() const { return utility_; }

protected:
    void TextChanged(int ctrl, Cause cause, FormUpdate& update) override;

private:
    // A component of the selected entry (else an adjustment): 0 red, 1
    // green, 2 blue, 3 alpha.
    int32_t& ValueOf(bool entry, std::size_t component);
    void ValueChanged(bool entry, FormUpdate& update);
    void ShowTexts(FormUpdate& update);
    void ShowList(FormUpdate& update);
    void ShowEntry(FormUpdate& update);
    void PaintSwatches(FormUpdate& update);
    // After a load or the reset: the table again from entry 0.
    void ShowAll(FormUpdate& update);

    ColourUtilityParts parts_;
    Prompts& prompts_;
    ColourUtility utility_;
};

}  // namespace kettrel
