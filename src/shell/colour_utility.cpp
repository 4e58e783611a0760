/*
 * Keeps the state behind the colour spectrum utility dialog. StartColourUtility copies the live
 * colour table into a working copy and a reference copy, along with the texts and the adjustments.
 * The load, import, reset and combine calls change only the working copy, and the saves write it
 * to a file. Accept and Cancel compare working against reference, ask when they differ, and put
 * one of the two into the live table. A save to the default file also moves the reference, so the
 * edits it stored no longer count as changes.
 */
#include "shell/colour_utility.h"

#include <algorithm>
#include <limits>

#include "base/file_io.h"
#include "base/numeric.h"
#include "base/prompts.h"
#include "base/text_encoding.h"
#include "model/file_dialogs.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/swatch_colour.h"
#include "model/units.h"
#include "output/colour_strip.h"

namespace kettrel {

namespace {

constexpr const char* kQuestionCaption = "Kettrel Message";

constexpr const char* kTextImportQuestion =
    "This function requires a text file formated according\nto the Kettrel specifications (see Help "
    "file).\n\nDo you want to proceed with this function?";
constexpr const char* kJpgImportQuestion =
    "This function requires a JPG file formated according\nto the Kettrel specifications (see Help "
    "file).\n\nDo you want to proceed with this function?";
constexpr const char* kSaveDefaultQuestion =
    "Do you really want to copy this color set to the default Kettrel color data file?";
constexpr const char* kResetQuestion =
    "Really reset the current values with the default values imbedded in Kettrel?";
constexpr const char* kOkQuestion =
    "You have made modifications to the color values!\n\nWhile these values will be used in Kettrel memory, "
    "they will not be saved permanently.\n\nTo save the values permanently you must use the File functions "
    "from the Color Spectrum Utility Dialog.\n\nDo you want to exit without saving these values?";
constexpr const char* kCancelQuestion =
    "You have made modifications to the color values!\n\nAre you sure you want to exit without saving these "
    "values?";

// Only Yes counts; every other answer is taken as no.
bool AskYes(Prompts& prompts, const char* question)
{
    return prompts.Message(question, kQuestionCaption, MessageButtons::YesNo, MessageIcon::Question) ==
           MessageAnswer::Yes;
}

// The result always lies within kColourComponentMin..kColourComponentMax, so a large adjustment
// saturates at the bound instead of wrapping.
int32_t ClampComponent(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, kColourComponentMin, kColourComponentMax));
}

// Components read from files are taken as they come, so the sums are made
// wide enough for any of them.
void Combine(ColorRecord& entry, const ColorAdjustments& adjust)
{
    entry.red = ClampComponent(int64_t{entry.red} + adjust.red);
    entry.green = ClampComponent(int64_t{entry.green} + adjust.green);
    entry.blue = ClampComponent(int64_t{entry.blue} + adjust.blue);
    entry.alpha = ClampComponent(int64_t{entry.alpha} + adjust.alpha);
}

// The file dialogs remember the path chosen, and forget it when cancelled.
bool Chosen(ColourUtility& utility, const std::optional<std::string>& path)
{
    // A cancelled dialog clears filePath, so the next save dialog is given no path.
    utility.filePath = path.value_or(std::string());
    return path.has_value();
}

// The loads and the reset show the table from its first entry.
void SelectFirst(ColourUtility& utility) { utility.selected = 0; }

// A path as the author text: in the program's character set, cut to the field.
void AuthorFromPath(ColourUtility& utility, const std::string& path)
{
    // The path is converted and cut to kColorFileTextMax, and the version is emptied.
    SetText(utility.texts.author, Utf8ToCp1252(path).substr(0, kColorFileTextMax));
    SetText(utility.texts.version, "");
}

void TakeFields(ColourUtility& utility, std::string_view authorField, std::string_view versionField)
{
    // Both fields are cut to kColourUtilityTextChars before they are stored.
    SetText(utility.texts.author, authorField.substr(0, kColourUtilityTextChars));
    SetText(utility.texts.version, versionField.substr(0, kColourUtilityTextChars));
}

// The two imports: after the question, the chosen file into the working
// table (what the reader could not read it reports itself), and the file's
// path as the author whether or not it could be read.
bool ImportColours(ColourUtility& utility, const char* question,
                   std::optional<std::string> (*chooseFile)(ProgramFolders&, Prompts&),
                   bool (*read)(const std::string&, ColorEntries&, Prompts&), ProgramFolders& folders,
                   Prompts& prompts)
{
    if (!AskYes(prompts, question))
        return false;
    const std::optional<std::string> path = chooseFile(folders, prompts);
    // When the dialog is cancelled, false comes back with the table and texts as they were.
    if (!Chosen(utility, path))
        return false;
    // The reader's result is not checked, so the path becomes the author even when reading failed.
    read(*path, utility.working, prompts);
    AuthorFromPath(utility, *path);
    SelectFirst(utility);
    return true;
}

bool WriteUtilityFile(ColourUtility& utility, const std::string& path, Prompts& prompts)
{
    // The spare text is written as it stands in texts.
    if (WriteColorFile(path, TextOf(utility.texts.author), TextOf(utility.texts.version),
                       TextOf(utility.texts.spare), utility.working))
        return true;
    prompts.Message("Error Writing Color File!", "Kettrel Error", MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

}  // namespace

void StartColourUtility(ColourUtility& utility, const ColorTable& table, const LiveSettings& live,
                        uint8_t colourUnit)
{
    utility.working = table.entries;
    // The reference is the baseline that Accept and Cancel compare against, and that Cancel
    // restores.
    utility.reference = utility.working;
    // The texts are cleared first, so spare starts at its default and only author and version come
    // from the table.
    utility.texts = ColorFileTexts{};
    SetText(utility.texts.author, TextOf(table.texts.author));
    SetText(utility.texts.version, TextOf(table.texts.version));
    const ColorRecord& offsets = live.colorAdjustment;
    // The red, green and blue adjustments start from the live colour adjustment, and alpha starts
    // from the swatch alpha offset.
    utility.adjustments = {offsets.red, offsets.green, offsets.blue, live.swatchAlphaOffset};
    utility.selected = 0;
    utility.filePath.clear();
    utility.colourUnit = colourUnit;
}

bool ColorTablesDiffer(const ColorEntries& a, const ColorEntries& b)
{
    // Goes by a's size and indexes b, so b must hold at least as many entries. Only red, green,
    // blue and alpha are compared; a change to srm alone is not a difference.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue || a[i].alpha != b[i].alpha)
            return true;
    }
    return false;
}

float ColourInUnit(float srm, uint8_t colourUnit)
{
    // A fresh LiveSettings carries only the unit; its other fields keep their defaults.
    LiveSettings units;
    units.colourUnit = colourUnit;
    return ColorToDisplay(srm, units);
}

std::string ColorListLine(const ColorRecord& entry, uint8_t colourUnit)
{
    // Unit 0 labels the value SRM and any other unit EBC. The number is converted by ColourInUnit
    // to match the label.
    const char* format = colourUnit != 0 ? "EBC = %5.2f\tR = %d\tG = %d\tB = %d\tA = %d"
                                         : "SRM = %5.2f\tR = %d\tG = %d\tB = %d\tA = %d";
    return Format(format, static_cast<double>(ColourInUnit(entry.srm, colourUnit)), entry.red, entry.green,
                  entry.blue, entry.alpha);
}

uint32_t ColourUtilitySwatch(const ColourUtility& utility, int32_t index, bool useColourAdjust, bool useAlpha,
                            bool useAlphaAdjust)
{
    const ColorAdjustments& adjust = utility.adjustments;
    // The look starts at its defaults. Colour offsets are used only with useColourAdjust, entry
    // alpha only with useAlpha, and the alpha adjustment only when both useAlpha and
    // useAlphaAdjust are set.
    SwatchLook look;
    if (useColourAdjust) {
        look.redOffset = adjust.red;
        look.greenOffset = adjust.green;
        look.blueOffset = adjust.blue;
    }
    if (useAlpha) {
        look.transparencyMode = kSwatchEntryAlpha;
        look.alphaAdjustment = useAlphaAdjust ? adjust.alpha : 0;
    }
    // The index is clamped, so -1 shows entry 0 and kColorEntryCount shows the last entry.
    return SwatchColour(utility.working[static_cast<std::size_t>(std::clamp(index, 0, kColorEntryCount - 1))], look);
}

bool TypeColourUtilityValue(EditField& field, int32_t& value, int32_t min, int32_t max, const char* format)
{
    // When the first read fails, the text is read again over the whole int32 range. A number at or
    // above min returns false. A number below min sets value to min and writes it back; for
    // example, min 0, typed -5 and value 12 give value 0 and true.
    if (ReadIntField(field, value, min, max, kColourUtilityFieldLength))
        return true;
    // The number as typed, whatever its bounds: a value below them is set to
    // the bound rather than ignored.
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    int32_t typed = kLowest;
    // The second read works on a copy, so field itself is changed only by SetFieldInt.
    EditField reading = field;
    ReadIntField(reading, typed, kLowest, std::numeric_limits<int32_t>::max(), kColourUtilityFieldLength);
    if (typed >= min)
        return false;
    const bool changed = value != min;
    value = min;
    SetFieldInt(field, value, format);
    return changed;
}

void CombineSelectedEntry(ColourUtility& utility)
{
    // The selection is clamped, so an out-of-range index adjusts the first or the last entry.
    Combine(utility.working[static_cast<std::size_t>(std::clamp(utility.selected, 0, kColorEntryCount - 1))],
            utility.adjustments);
}

void CombineAllEntries(ColourUtility& utility)
{
    // Every entry gets the same four adjustments, and the selection then returns to the first
    // entry.
    for (ColorRecord& entry : utility.working)
        Combine(entry, utility.adjustments);
    SelectFirst(utility);
}

bool LoadColourUtilityFile(ColourUtility& utility, ProgramFolders& folders, Prompts& prompts)
{
    // A cancelled dialog returns false and leaves the table untouched.
    const std::optional<std::string> path = OpenColorFileDialog(folders, prompts);
    if (!Chosen(utility, path))
        return false;
    // A missing file goes unreported and changes nothing.
    ReadColorFile(*path, utility.texts, utility.working);
    SelectFirst(utility);
    return true;
}

bool LoadColourUtilityText(ColourUtility& utility, ProgramFolders& folders, Prompts& prompts)
{
    return ImportColours(utility, kTextImportQuestion, OpenColorTextDialog, ReadColorText, folders, prompts);
}

bool LoadColourUtilityJpg(ColourUtility& utility, ProgramFolders& folders, Prompts& prompts)
{
    return ImportColours(utility, kJpgImportQuestion, OpenColorJpgDialog, ReadColorJpg, folders, prompts);
}

bool ResetColourUtility(ColourUtility& utility, Prompts& prompts)
{
    if (!AskYes(prompts, kResetQuestion))
        return false;
    // The reference is not changed, so leaving after a reset still asks whenever the built-in
    // table differs from it.
    InitBuiltinColorTable(utility.working);
    SetText(utility.texts.author, "Kettrel");
    SetText(utility.texts.version, "1.0");
    SelectFirst(utility);
    return true;
}

bool SaveColourUtilityFile(ColourUtility& utility, std::string_view authorField, std::string_view versionField,
                          ProgramFolders& folders, Prompts& prompts)
{
    // The dialog is offered the last path chosen.
    const std::optional<std::string> path = SaveColorFileDialog(folders, prompts, utility.filePath);
    if (!Chosen(utility, path))
        return false;
    // The fields are taken only once a path is chosen, so a cancelled save leaves the texts as
    // they were.
    TakeFields(utility, authorField, versionField);
    return WriteUtilityFile(utility, *path, prompts);
}

bool SaveColourUtilityDefault(ColourUtility& utility, std::string_view authorField, std::string_view versionField,
                             ColorTable& liveTable, const std::string& programFolder, Prompts& prompts)
{
    if (!AskYes(prompts, kSaveDefaultQuestion))
        return false;
    TakeFields(utility, authorField, versionField);
    // When the write fails, the reference and the live table stay as they were.
    if (!WriteUtilityFile(utility, JoinPath(programFolder, kDefaultColorFileName), prompts))
        return false;
    // Reference, working and the live table now match, so Accept and Cancel will not ask about
    // these edits.
    utility.reference = utility.working;
    liveTable.entries = utility.working;
    return true;
}

bool AcceptColourUtility(const ColourUtility& utility, ColorTable& liveTable, Prompts& prompts)
{
    // An unchanged table goes in without a question. Answering no returns false and leaves the
    // live table alone.
    if (ColorTablesDiffer(utility.working, utility.reference) && !AskYes(prompts, kOkQuestion))
        return false;
    liveTable.entries = utility.working;
    return true;
}

bool CancelColourUtility(const ColourUtility& utility, ColorTable& liveTable, Prompts& prompts)
{
    if (ColorTablesDiffer(utility.working, utility.reference) && !AskYes(prompts, kCancelQuestion))
        return false;
    // After a default save, the reference put back here is the set that was saved.
    liveTable.entries = utility.reference;
    return true;
}

}  // namespace kettrel
