/*
 * Carries out the settings pages' button and check box rules directly on the records, asking
 * through Prompts and writing to the program folder. The printer and colour pages each name the
 * fields they edit once, in a template. A copying lambda walks that list in either direction, so
 * the Take and Restore functions stay in step. A folder choice passes through BrowseForFolder and
 * then a length check against its field before it is stored.
 */
#include "shell/settings_general_rules.h"

#include "base/byte_codec.h"
#include "base/prompts.h"
#include "model/file_dialogs.h"

namespace kettrel {

uint8_t ToggledFlag(uint8_t value)
{
    return value == 0 ? 1 : 0;
}

// --- default folders ----------------------------------------------------------

bool BrowseForFolder(Prompts& prompts, const std::string& title, std::string& path)
{
    auto chosen = prompts.BrowseFolder(title, path);
    // Nothing changes when the chooser returns no value.
    if (!chosen)
        return false;
    // A missing trailing '/' is added: "/data/recipes" becomes "/data/recipes/", a path that
    // already ends in '/' stays as it is, and an empty choice becomes "/".
    if (chosen->empty() || chosen->back() != '/')
        chosen->push_back('/');
    path = std::move(*chosen);
    return true;
}

bool ChooseDefaultFolder(DefaultFolders& folders, Prompts& prompts, std::size_t index, const std::string& title)
{
    std::string path(DefaultFolderPath(folders, index));
    if (!BrowseForFolder(prompts, title, path))
        return false;
    // The recipes folder's field gives its last byte to the tracking flag.
    const std::size_t room = kDefaultFolderFieldSize - (index == kRecipeFolder ? 2 : 1);
    // A path of exactly room characters is stored. One character more is refused with a warning,
    // and the folder keeps its old path.
    if (path.size() > room) {
        // A cut path would name another folder.
        prompts.Message("This folder's path is too long to be kept as a default folder:\n\n" + path, "Kettrel",
                        MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    SetDefaultFolderPath(folders, index, path);
    return true;
}

bool ToggleFolderTracking(DefaultFolders& folders, const ReminderFlags& flags)
{
    uint8_t& track = folders.trackFolders;
    // The flag is toggled in the record before the test, so the answer follows its new value. The
    // notice is due only while the reminder flag is exactly 1.
    track = ToggledFlag(track);
    return track != 0 && flags.folderTracking == 1;
}

void TurnOffFolderTrackingNotice(ReminderFlags& flags)
{
    flags.folderTracking = 0;
}

void ConfirmFolderTrackingNotice(const ReminderFlags& flags, const std::string& programFolder)
{
    // While the reminder is still on, nothing is written, so closing the notice without ticking
    // its box leaves the file untouched.
    if (flags.folderTracking == 0)
        SaveReminderFlags(programFolder, flags);
}

// --- competition form details -------------------------------------------------

namespace {

template <std::size_t N>
void StoreCut(FixedText<N>& field, std::string_view text, std::size_t limit)
{
    // substr keeps the whole text when it is shorter than limit, so short texts are stored
    // unchanged.
    text = text.substr(0, limit);
    SetText(field, text);
}

}  // namespace

void TakeCompetitionTexts(CompetitionSettings& record, const CompetitionTexts& texts)
{
    std::string_view address = std::string_view(texts.address).substr(0, kCompetitionAddressChars);
    // Only a cut text can end in a lone CR. Take a 1273-character address with CR at index 1271
    // and LF at 1272: the cut keeps 1272 characters ending in CR, and dropping the CR leaves 1271.
    if (address.size() < texts.address.size() && !address.empty() && address.back() == '\r')
        address.remove_suffix(1);
    SetText(record.address, address);
    StoreCut(record.brewClub, texts.brewClub, kCompetitionLineChars);
    StoreCut(record.daytimePhone, texts.daytimePhone, kCompetitionLineChars);
    StoreCut(record.eveningPhone, texts.eveningPhone, kCompetitionLineChars);
    StoreCut(record.emailAddress, texts.emailAddress, kCompetitionLineChars);
}

// --- printer and miscellaneous ------------------------------------------------

std::optional<std::size_t> PrintScaleChoiceOf(float printScale)
{
    // The comparison is exact: 0.75f finds index 1, while a stored 0.7f matches no button.
    for (std::size_t i = 0; i < kPrintScaleChoices.size(); ++i) {
        if (kPrintScaleChoices[i] == printScale)
            return i;
    }
    return std::nullopt;
}

namespace {

// Taking a page's values and putting them back on Cancel follow one list per
// page: each setting the page edits beside its copy among the page's values.
constexpr auto kTakeSetting = [](const auto& setting, auto& copy) { copy = setting; };
constexpr auto kRestoreSetting = [](auto& setting, const auto& copy) { setting = copy; };

// Taking and restoring both walk this one list, so a field added here is taken and put back alike.
// pair receives the block's field first and the copy second.
template <class Block, class Values, class Pair>
void PrinterPageFields(Block& block, Values& values, Pair pair)
{
    pair(block.printScale, values.printScale);
    pair(block.dateFormat, values.dateFormat);
    pair(block.nameBeforeDate, values.nameBeforeDate);
    pair(block.dmeScalar, values.dmeScalar);
    pair(block.jpgQuality, values.jpgQuality);
    pair(block.rememberWindowPositions, values.rememberWindowPositions);
}

}  // namespace

PrinterPageValues TakePrinterPageValues(const SettingsBlock& block)
{
    PrinterPageValues values;
    PrinterPageFields(block, values, kTakeSetting);
    return values;
}

void RestorePrinterPageValues(SettingsBlock& block, const PrinterPageValues& values)
{
    PrinterPageFields(block, values, kRestoreSetting);
}

int32_t ToggledRememberWindowPositions(int32_t value)
{
    return value == 1 ? 0 : 1;
}

bool ResetAllReminderMessages(ReminderFlags& flags, const std::string& programFolder, Prompts& prompts)
{
    if (prompts.Message("Really Reset All Reminder Messages?", "Kettrel", MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    // All three reminder fields are set to 1, the value ToggleFolderTracking treats as still due,
    // before the flags are written.
    flags = ReminderFlags{1, 1, 1};
    SaveReminderFlags(programFolder, flags);
    return true;
}

bool ResetAllWindowPositions(WindowPositionTable& positions, const std::string& programFolder, Prompts& prompts)
{
    if (prompts.Message("Really Reset All Window Positions?", "Kettrel", MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    // The table is value-initialised, which clears every remembered position before it is saved.
    positions = WindowPositionTable{};
    SaveGlobalWindowPositions(programFolder, positions);
    return true;
}

void AcceptPrinterPage(const SettingsBlock& block, LiveSettings& live)
{
    // Only the window-position choice reaches the live settings here; the page's other fields stay
    // in the block.
    live.rememberWindowPositions = block.rememberWindowPositions;
}

// --- screen colours, bitmaps and artwork --------------------------------------

namespace {

template <class Block, class Live, class Values, class Pair>
void ColourPageFields(Block& block, Live& live, Values& values, Pair pair)
{
    // The screen colours are paired with the live ones, not the block's, so restoring puts back
    // the colours that were taken.
    pair(live.screenColours, values.liveScreenColours);
    pair(block.artworkTheme, values.artworkTheme);
    pair(block.toolButtonBitmaps, values.toolButtonBitmaps);
    pair(block.noPrinterHelpBitmaps, values.noPrinterHelpBitmaps);
    pair(block.spikeLineThickness, values.spikeLineThickness);
    pair(block.spikeLineSolid, values.spikeLineSolid);
}

}  // namespace

ColourPageValues TakeColourPageValues(const SettingsBlock& block, const LiveSettings& live)
{
    ColourPageValues values;
    ColourPageFields(block, live, values, kTakeSetting);
    return values;
}

void RestoreColourPageValues(SettingsBlock& block, LiveSettings& live, const ColourPageValues& values)
{
    ColourPageFields(block, live, values, kRestoreSetting);
}

bool ChooseScreenColour(LiveSettings& live, Prompts& prompts, ScreenColourKind kind, bool background)
{
    // kind is used as an array index, so it must be below the number of colour pairs.
    ScreenColourPair& pair = live.screenColours[static_cast<std::size_t>(kind)];
    return ChooseColorDialog(prompts, background ? pair.background : pair.text);
}

bool ArtworkThemeNeedsRestart(const SettingsBlock& block, const LiveSettings& live)
{
    // The test is against the theme in effect, not the one taken for the page, so choosing a theme
    // and then going back to the running one needs no restart.
    return block.artworkTheme != live.artworkThemeInEffect;
}

}  // namespace kettrel
