#include "shell/main_commands.h"

#include <optional>
#include <string>

#include "base/help.h"
#include "base/prompts.h"
#include "databases/finalize_record.h"
#include "databases/pick_state.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/file_dialogs.h"
#include "model/settings.h"
#include "recipe/efficiency_warning.h"
#include "shell/help_topics.h"

namespace kettrel {

const char* const kSettingsWhileOpenText =
    "You cannot modify the System Defaults while other Kettrel windows are open. To modify the System "
    "Defaults, please close the current work (make sure to save your work if required), then choose System "
    "Defaults again.";
const char* const kRecipeWhileSessionText =
    "You cannot open a recipe while a brewing session is open.\nWould you like to transfer to the currently "
    "open brewing session?";
const char* const kSessionWhileRecipeText =
    "You cannot open a brewing session while a recipe is open.\nWould you like to transfer to the currently "
    "open recipe?";

namespace {

constexpr const char* kCaption = "Kettrel";
struct Context {
    const MainCommandParts& parts;
    Prompts& prompts;
    ContextHelp& help;
    MainWindowHost& host;
};

// A modeless tool: forward when open, else opened.
void OpenTool(Context& c, MainTool tool)
{
    if (c.parts.openTools.IsOpen(tool)) {
        c.host.BringToolWindowForward(tool);
        return;
    }
    c.parts.openTools.Set(tool, true);
    c.host.CreateToolWindow(tool);
}

void CreateDocumentWindow(Context& c, MainTool tool)
{
    c.host.CreateToolWindow(tool);
}

// The one-document rule. True when the requested kind may be made: neither
// kind is open. Otherwise the open kind's window is brought forward, at once
// when it is the requested kind, after a Yes to the transfer question when
// it is the other one.
bool MayOpenDocument(Context& c, MainTool requested)
{
    const MainTool other = requested == MainTool::Recipe ? MainTool::Session : MainTool::Recipe;
    if (c.parts.openTools.IsOpen(requested)) {
        c.host.BringToolWindowForward(requested);
        return false;
    }
    if (c.parts.openTools.IsOpen(other)) {
        const char* question = requested == MainTool::Recipe ? kRecipeWhileSessionText : kSessionWhileRecipeText;
        if (c.prompts.Message(question, kCaption, MessageButtons::YesNo, MessageIcon::Error) == MessageAnswer::Yes)
            c.host.BringToolWindowForward(other);
        return false;
    }
    return true;
}

// The document a failed open made is left as a new, closed document: no
// path of the file that could not be read stays behind. The message says
// what kept the file out: "File Not Found!" only when it is not there.
void ForgetFailedOpen(Context& c, std::string& filePath, DocumentRead result, const std::string& path,
                      const char* kind)
{
    filePath.clear();
    c.parts.recipe.documentOpenedFromFile = 0;
    c.prompts.Message(DocumentOpenFailureText(result, path, kind), kCaption, MessageButtons::Ok,
                      MessageIcon::Warning);
}

void NewRecipeCommand(Context& c)
{
    if (!MayOpenDocument(c, MainTool::Recipe))
        return;
    const MainCommandParts& s = c.parts;
    s.openTools.Set(MainTool::Recipe, true);
    NewRecipe(s.recipe, s.recipeSnapshot, s.block, s.live);
    s.recipe.documentOpenedFromFile = 0;
    s.recipe.filePath.clear();
    s.recipe.mashWaterRatio = s.live.mashWaterPerGrain;
    s.recipe.efficiencyMethod = s.live.efficiencyMethod;
    CreateDocumentWindow(c, MainTool::Recipe);
}

void OpenRecipeCommand(Context& c)
{
    if (!MayOpenDocument(c, MainTool::Recipe))
        return;
    const MainCommandParts& s = c.parts;
    const std::optional<std::string> path = OpenRecipeFileDialog(s.folders, c.prompts);
    if (!path || path->empty())
        return;
    NewRecipe(s.recipe, s.recipeSnapshot, s.block, s.live);
    if (const DocumentRead read = ReadRecipeFile(*path, s.recipe); read != DocumentRead::Read) {
        ForgetFailedOpen(c, s.recipe.filePath, read, *path, "recipe");
        return;
    }
    s.openTools.Set(MainTool::Recipe, true);
    s.recipe.filePath = *path;
    s.recipe.documentOpenedFromFile = 1;
    WarnRecipeEfficiencyMethodOnLoad(s.recipe, s.live, c.prompts);
    CreateDocumentWindow(c, MainTool::Recipe);
}

void NewSessionCommand(Context& c)
{
    if (!MayOpenDocument(c, MainTool::Session))
        return;
    const MainCommandParts& s = c.parts;
    s.openTools.Set(MainTool::Session, true);
    NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.block, s.live);
    s.recipe.documentOpenedFromFile = 0;
    s.session.filePath.clear();
    CreateDocumentWindow(c, MainTool::Session);
}

void OpenSessionCommand(Context& c)
{
    if (!MayOpenDocument(c, MainTool::Session))
        return;
    const MainCommandParts& s = c.parts;
    const std::optional<std::string> path = OpenSessionFileDialog(s.folders, c.prompts);
    if (!path || path->empty())
        return;
    // A finalizing's version of the file is put in place before it is read;
    // one that still waits is not opened, so no window holds an older copy.
    if (!FinalizeRecordLetsSave(s.folders.programFolder, *path, c.prompts))
        return;
    NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.block, s.live);
    if (const DocumentRead read = ReadSessionFile(*path, s.recipe, s.session, s.block);
        read != DocumentRead::Read) {
        ForgetFailedOpen(c, s.session.filePath, read, *path, "brewing session");
        return;
    }
    s.openTools.Set(MainTool::Session, true);
    s.session.filePath = *path;
    WarnSessionEfficiencyMethodOnLoad(s.recipe, s.live, c.prompts);
    s.recipe.documentOpenedFromFile = 1;
    CreateDocumentWindow(c, MainTool::Session);
}

void SystemSettingsCommand(Context& c)
{
    if (c.parts.openTools.AnyOpen()) {
        c.prompts.Message(kSettingsWhileOpenText, kCaption, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    c.host.RunModalDialog(MainModal::SystemSettings);
}

// The hop pick of a hop tool; the tool's dialog runner gives the pick its
// mode.
void HopPickCommand(Context& c, MainModal dialog)
{
    PickDialogState& pick = c.parts.pickDialogs;
    pick.hopPickFormFilter = kPickFilterAll;
    pick.hopPickInStockOnly = 0;
    c.host.RunModalDialog(dialog);
}

void ClosedNotice(Context& c, uint16_t notice)
{
    const std::optional<MainTool> tool = ToolOfClosedNotice(notice);
    if (!tool)
        return;
    c.parts.openTools.Set(*tool, false);
    if (*tool == MainTool::DateCalculator)
        c.host.EmptyWindowSlot(ModelessSlot::DateCalc);
}

}  // namespace

void MainWindowCommand(const MainCommandParts& parts, Prompts& prompts, ContextHelp& help, MainWindowHost& host,
                       uint16_t command)
{
    Context c{parts, prompts, help, host};
    if (command >= kFirstClosedNotice && command <= kLastClosedNotice) {
        ClosedNotice(c, command);
        return;
    }
    switch (command) {
    case kCmdExit:
        host.CloseMainWindow();
        return;
    case kCmdHelpContents:
        help.ShowContents();
        host.InvalidateMainWindow();
        return;
    case kCmdTutorials:
        help.ShowTopic(kTutorialsHelpTopic);
        host.InvalidateMainWindow();
        return;
    case kCmdRefractometerOverview:
        help.ShowTopic(kRefractometerOverviewHelpTopic);
        return;
    case kCmdAbout:
        host.RunModalDialog(MainModal::About);
        host.InvalidateMainWindow();
        return;
    case kCmdSystemSettings:
        SystemSettingsCommand(c);
        return;
    case kCmdNewRecipe:
        NewRecipeCommand(c);
        return;
    case kCmdOpenRecipe:
        OpenRecipeCommand(c);
        return;
    case kCmdNewSession:
        NewSessionCommand(c);
        return;
    case kCmdOpenSession:
        OpenSessionCommand(c);
        return;
    case kCmdHopAgeing:
        HopPickCommand(c, MainModal::HopAgeingPick);
        return;
    case kCmdHopIbu:
        HopPickCommand(c, MainModal::HopPick);
        return;
    default:
        break;
    }
    if (const std::optional<MainModal> dialog = ModalOfCommand(command)) {
        host.RunModalDialog(*dialog);
        return;
    }
    if (const std::optional<MainTool> tool = ToolOfCommand(command))
        OpenTool(c, *tool);
}

}  // namespace kettrel
