#include "shell/main_lifecycle.h"

#include "base/prompts.h"
#include "calculators/calculator_state.h"
#include "databases/database_tables.h"
#include "model/colour_table.h"
#include "model/system_files.h"
#include "model/window_placement.h"
#include "output/html_theme.h"
#include "shell/button_art.h"
#include "shell/launch_pad.h"
#include "shell/main_commands.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"

namespace kettrel {

namespace {

std::string ProgramFolderOf(const std::string& currentDirectory)
{
    if (currentDirectory.empty() || currentDirectory.back() == '/')
        return currentDirectory;
    return currentDirectory + '/';
}

// The water profiles stay loaded for the whole run. A missing file leaves
// the table empty without a word; a damaged one is used for what it holds
// and the user is told.
void LoadWaterProfiles(ProgramState& state, Prompts& prompts)
{
    AllocateWaterProfileDatabase(state.waterProfiles);
    ReportDatabaseLoad(LoadWaterProfileDatabase(state.waterProfiles, state.programFolder),
                       state.databaseProblemsReported, prompts);
}

void SetToolStartValues(ProgramState& state)
{
    const bool professional = state.settingsBlock.professionalMode != 0;
    state.carbonation.beerGallons = professional ? kProBeerGallons : kHomeBeerGallons;
    DesignerMash& designer = state.mash.designerMash;
    designer.grainWeight = professional ? 1200.0f : 10.0f;
    designer.waterGallons = professional ? 300.0f : 2.5f;
    designer.waterQuarts = professional ? 1200.0f : 10.0f;
}

}  // namespace

void RunMainWindowStartup(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad,
                          const std::string& currentDirectory)
{
    state.programFolder = ProgramFolderOf(currentDirectory);
    state.settingsBlock = SettingsBlock{};

    LoadDefaultFolders(state);
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);

    HtmlThemeRecord theme;
    LoadDefaultHtmlTheme(state.programFolder, kDefaultHtmlThemeFileName, theme);
    state.currentHtmlTheme = theme;

    LoadDilutionState(state);
    LoadBoilOffState(state);

    LoadMainWindowPos(state.programFolder, state.mainWindowPlacement);
    LoadGlobalWindowPositions(state.programFolder, state.windowPositions);

    // The system files, print options and reminder flags; the six repairs,
    // the apply with the screen colours and the print scale.
    RunStartupSettings(SystemSettingsPartsOf(state), state.recipePrintOptions, state.sessionPrintOptions,
                       state.reminderFlags, prompts);

    // The theme chosen and the theme in effect are the same here.
    const int set = ButtonArtSetOfTheme(state.liveSettings.artworkTheme);
    LoadButtonArtCb(prompts, state.programFolder, set, pad.art);
    LoadButtonArtRb(prompts, state.programFolder, set, pad.art);
    LoadButtonArtDb(prompts, state.programFolder, set, pad.art);

    host.CreateScreenColourBrushes();

    const WindowPoint place = MainWindowStartPoint(state.mainWindowPlacement.rect, kMainWindowWidth,
                                                   kMainWindowHeight, host.ScreenAreas());
    host.MoveMainWindow(place.x, place.y);

    LoadWaterProfiles(state, prompts);

    state.captionAccentColour = host.ActiveCaptionColour();

    // The background is read here, not at the first paint, so that a missing
    // or damaged file is reported once and outside painting.
    UpdateBackgroundPath(pad, state.programFolder, state.liveSettings);
    if (!pad.backgroundPath.empty())
        pad.background.Load(prompts, pad.backgroundPath);

    SetToolStartValues(state);

    host.UsableScreenSize(state.usableScreenWidth, state.usableScreenHeight);

    SetText(state.colorTable.texts.author, "Kettrel");
    SetText(state.colorTable.texts.version, "1.0");
    LoadColorTable(state.programFolder, state.colorTable, prompts);
}

void MainWindowSizeChanged(ProgramState& state, MainWindowShowState show)
{
    MainWindowPlacement& placement = state.mainWindowPlacement;
    placement.maximised = show == MainWindowShowState::Maximised ? 1 : 0;
    placement.minimised = show == MainWindowShowState::Minimised ? 1 : 0;
}

bool RunMainWindowShutdown(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad)
{
    state.shutdownAllowed = true;
    // Each handles the request before the next is asked; the document
    // windows may ask their save question.
    for (MainTool tool : {MainTool::Recipe, MainTool::Session, MainTool::WaterProfile, MainTool::MashDesigner}) {
        if (state.openTools.IsOpen(tool))
            host.AskToolWindowToClose(tool);
    }
    if (!state.shutdownAllowed)
        return false;

    SaveMainWindowPos(state.programFolder, state.mainWindowPlacement, host.MainWindowRect());
    SaveGlobalWindowPositions(state.programFolder, state.windowPositions);
    SaveDefaultFolders(state);

    FreeButtonArtCb(pad.art);
    FreeButtonArtRb(pad.art);
    FreeButtonArtDb(pad.art);
    FreeWaterProfileDatabase(state.waterProfiles);

    state.openTools.ClearAll();
    host.DeleteScreenColourBrushes();

    prompts.RequestQuit();
    return true;
}

}  // namespace kettrel
