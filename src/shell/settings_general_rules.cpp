#include "shell/settings_general_rules.h"

#include "model/byte_codec.h"
#include "model/program_state.h"
#include "shell/file_dialogs.h"
#include "shell/prompts.h"

namespace kettrel {

uint8_t ToggledFlag(uint8_t value)
{
    return value == 0 ? 1 : 0;
}

// --- default folders ----------------------------------------------------------

bool BrowseForFolder(Prompts& prompts, const std::string& title, std::string& path)
{
    auto chosen = prompts.BrowseFolder(title, path);
    if (!chosen)
        return false;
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
    if (path.size() > room) {
        // A cut path would name another folder.
        prompts.Message("This folder's path is too long to be kept as a default folder:\n\n" + path, "Kettrel",
                        MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    SetDefaultFolderPath(folders, index, path);
    return true;
}

bool ToggleFolderTracking(ProgramState& state)
{
    uint8_t& track = state.defaultFolders.trackFolders;
    track = ToggledFlag(track);
    return track != 0 && state.reminderFlags.folderTracking == 1;
}

void TurnOffFolderTrackingNotice(ReminderFlags& flags)
{
    flags.folderTracking = 0;
}

void ConfirmFolderTrackingNotice(const ProgramState& state)
{
    if (state.reminderFlags.folderTracking == 0)
        SaveReminderFlags(state);
}

// --- competition form details -------------------------------------------------

namespace {

template <std::size_t N>
void StoreCut(FixedText<N>& field, std::string_view text, std::size_t limit)
{
    text = text.substr(0, limit);
    SetText(field, text);
}

}  // namespace

void TakeCompetitionTexts(CompetitionSettings& record, const CompetitionTexts& texts)
{
    std::string_view address = std::string_view(texts.address).substr(0, kCompetitionAddressChars);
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
    for (std::size_t i = 0; i < kPrintScaleChoices.size(); ++i) {
        if (kPrintScaleChoices[i] == printScale)
            return i;
    }
    return std::nullopt;
}

PrinterPageValues TakePrinterPageValues(const SettingsBlock& block)
{
    return {block.printScale, block.dateFormat,  block.nameBeforeDate,
            block.dmeScalar,  block.jpgQuality,  block.rememberWindowPositions};
}

void RestorePrinterPageValues(SettingsBlock& block, const PrinterPageValues& values)
{
    block.printScale = values.printScale;
    block.dateFormat = values.dateFormat;
    block.nameBeforeDate = values.nameBeforeDate;
    block.dmeScalar = values.dmeScalar;
    block.jpgQuality = values.jpgQuality;
    block.rememberWindowPositions = values.rememberWindowPositions;
}

int32_t ToggledRememberWindowPositions(int32_t value)
{
    return value == 1 ? 0 : 1;
}

bool ResetAllReminderMessages(ProgramState& state, Prompts& prompts)
{
    if (prompts.Message("Really Reset All Reminder Messages?", "Kettrel", MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    state.reminderFlags = ReminderFlags{1, 1, 1};
    SaveReminderFlags(state);
    return true;
}

bool ResetAllWindowPositions(ProgramState& state, Prompts& prompts)
{
    if (prompts.Message("Really Reset All Window Positions?", "Kettrel", MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    state.windowPositions = WindowPositionTable{};
    SaveGlobalWindowPositions(state);
    return true;
}

void AcceptPrinterPage(ProgramState& state)
{
    state.liveSettings.rememberWindowPositions = state.settingsBlock.rememberWindowPositions;
}

// --- screen colours, bitmaps and artwork --------------------------------------

ColourPageValues TakeColourPageValues(const ProgramState& state)
{
    const SettingsBlock& b = state.settingsBlock;
    return {state.liveSettings.screenColours, b.artworkTheme,      b.toolButtonBitmaps,
            b.noPrinterHelpBitmaps,           b.spikeLineThickness, b.spikeLineSolid};
}

void RestoreColourPageValues(ProgramState& state, const ColourPageValues& values)
{
    SettingsBlock& b = state.settingsBlock;
    state.liveSettings.screenColours = values.liveScreenColours;
    b.artworkTheme = values.artworkTheme;
    b.toolButtonBitmaps = values.toolButtonBitmaps;
    b.noPrinterHelpBitmaps = values.noPrinterHelpBitmaps;
    b.spikeLineThickness = values.spikeLineThickness;
    b.spikeLineSolid = values.spikeLineSolid;
}

bool ChooseScreenColour(LiveSettings& live, Prompts& prompts, ScreenColourKind kind, bool background)
{
    ScreenColourPair& pair = live.screenColours[static_cast<std::size_t>(kind)];
    return ChooseColorDialog(prompts, background ? pair.background : pair.text);
}

bool ArtworkThemeNeedsRestart(const ProgramState& state)
{
    return state.settingsBlock.artworkTheme != state.liveSettings.artworkThemeInEffect;
}

}  // namespace kettrel
