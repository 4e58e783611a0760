// Windows that save over the file they loaded or last saved: a failed save
// leaves the window on the file it had, a file changed since is replaced
// only when the brewer agrees knowing it changed, and one unchanged is
// saved as any other.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"
#include "calculators/time_line.h"
#include "calculators/time_line_form.h"
#include "mash/mash_designer_form.h"
#include "mash/mash_test_support.h"
#include "mash/step_mash.h"
#include "mash/step_mash_form.h"
#include "model/document_files.h"
#include "model/file_dialogs.h"
#include "model/settings.h"
#include "model/window_file.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_snapshot.h"
#include "session/session_save.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/fake_recipe_ports.h"
#include "support/file_answers.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_chemistry_form.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::ScriptedPrompts;
using testing::TempFolder;

constexpr const char* kChangedWords = "has changed since this window read it";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Whether any message told of a file changed since it was read.
bool ToldChanged(const ScriptedPrompts& prompts)
{
    for (const auto& message : prompts.messages) {
        if (Contains(message.text, "changed since"))
            return true;
    }
    return false;
}

// Bytes another program writes over a file.
const std::vector<uint8_t> kOtherProgramsBytes = {'o', 't', 'h', 'e', 'r'};
void AnotherProgramWrites(const std::string& path)
{
    ASSERT_TRUE(WriteFileSafely(path, kOtherProgramsBytes));
}

// ---- The recipe and the session windows ------------------------------------

// A document window with its own file read: the recipe's or the session's.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual const char* Name() const = 0;
    // Something typed that the next file written holds.
    virtual void Type() = 0;
    virtual void Save() = 0;
    virtual void SaveAs() = 0;  // the dialog answered from the prompts
    // The window's file, and whether the file at `path` holds what was typed.
    virtual const std::string& Path() const = 0;
    virtual bool HoldsTyped(const std::string& path) const = 0;
};

// The recipe window's ports, with the save dialog the program's, answered
// by the prompts.
class RecipePorts final : public testing::FakeRecipePorts {
public:
    RecipePorts(ProgramState& state, ScriptedPrompts& prompts) : FakeRecipePorts(state), s_(state), p_(prompts) {}
    std::optional<std::string> ChooseRecipeToSave(const std::string& suggestedName,
                                                  const std::string& changedSinceRead) override
    {
        return SaveRecipeFileDialog(s_, p_, suggestedName, changedSinceRead);
    }

private:
    ProgramState& s_;
    ScriptedPrompts& p_;
};

class RecipeWindow final : public DocumentWindow {
public:
    RecipeWindow(const std::string& folder, ScriptedPrompts& prompts) : prompts_(prompts), ports_(s, prompts)
    {
        s.programFolder = folder + "/";
        DefaultSystemSettings(s.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(s), true);
        NewRecipe(s.recipe, s.recipeSnapshot, s.settingsBlock, s.liveSettings);
        SetText(s.recipe.name, "Amber");
        InsertGrainEntry(s.recipe, 0, testing::MakeGrain("Pale Malt", "UK", 8.0f, 1.037f, 3.0f));
        s.recipe.documentOpenedFromFile = 1;
        s.recipe.filePath = folder + "/amber.rec";
        EXPECT_TRUE(WriteRecipeFile(s.recipe.filePath, s.recipe, prompts, nullptr, &s.recipe.fileVersion));
        form_ = std::make_unique<RecipeForm>(
            RecipeDocumentParts{s.recipe, s.recipeSnapshot, s.grainBillValues, s.mash, s.session.spikes,
                                s.settingsBlock, s.liveSettings, s.colorTable, s.pickDialogs, s.ibuCalculatorState,
                                s.ibuWorkFactors, s.currentStyleSetIsBjcp, s.recipeWindow},
            prompts, ports_);
        driver_ = std::make_unique<FormDriver>(*form_);
    }
    const char* Name() const override { return "recipe"; }
    void Type() override { driver_->Replace(RecipeForm::Ctrl::BoilTime, "45"); }
    void Save() override { driver_->Click(RecipeForm::Ctrl::Save); }
    void SaveAs() override { driver_->Click(RecipeForm::Ctrl::SaveAs); }
    const std::string& Path() const override { return s.recipe.filePath; }
    bool HoldsTyped(const std::string& path) const override
    {
        auto read = std::make_unique<CurrentRecipe>();
        return ReadRecipeFile(path, *read) == DocumentRead::Read && read->boilMinutes == 45;
    }

private:
    std::unique_ptr<ProgramState> owned_ = std::make_unique<ProgramState>();

public:
    ProgramState& s = *owned_;

private:
    ScriptedPrompts& prompts_;
    RecipePorts ports_;
    std::unique_ptr<RecipeForm> form_;
    std::unique_ptr<FormDriver> driver_;
};

class SessionWindow final : public DocumentWindow {
public:
    SessionWindow(const std::string& folder, ScriptedPrompts& prompts) : prompts_(prompts)
    {
        s.programFolder = folder + "/";
        DefaultSystemSettings(s.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(s), true);
        NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.settingsBlock, s.liveSettings);
        SetText(s.recipe.name, "Pale Ale");
        s.recipe.documentOpenedFromFile = 1;
        s.session.filePath = folder + "/pale.brw";
        EXPECT_TRUE(WriteSessionFile(s.session.filePath, s.recipe, s.session, prompts));
    }
    const char* Name() const override { return "session"; }
    void Type() override { SetText(s.session.headBrewer, "Typed brewer"); }
    void Save() override { SaveSessionCommand(SessionDocumentPartsOf(s), prompts_, false, owner_); }
    void SaveAs() override { SaveSessionCommand(SessionDocumentPartsOf(s), prompts_, true, owner_); }
    const std::string& Path() const override { return s.session.filePath; }
    bool HoldsTyped(const std::string& path) const override
    {
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        return ReadSessionFile(path, *recipe, *session, s.settingsBlock) == DocumentRead::Read &&
               TextOf(session->headBrewer) == "Typed brewer";
    }

private:
    std::unique_ptr<ProgramState> owned_ = std::make_unique<ProgramState>();

public:
    ProgramState& s = *owned_;

private:
    ScriptedPrompts& prompts_;
    testing::CountingSessionOwner owner_;
};

class OwnFileSaves : public ::testing::Test {
protected:
    OwnFileSaves() { prompts.askBeforeReplacing = true; }

    std::unique_ptr<DocumentWindow> Open(bool session)
    {
        if (session)
            return std::make_unique<SessionWindow>(folder.Path(), prompts);
        return std::make_unique<RecipeWindow>(folder.Path(), prompts);
    }

    TempFolder folder;
    ScriptedPrompts prompts;
};

enum class Obstacle { ReadOnlyFile, FolderRefusingWrites };

const char* ObstacleName(Obstacle obstacle)
{
    return obstacle == Obstacle::ReadOnlyFile ? "onto a read-only file" : "into a folder refusing writes";
}

// A file a save cannot write, until Clear() takes the obstacle away: a
// read-only file another program wrote, or a new file in a folder that
// refuses writes (for root, whom permissions do not stop, a "folder" that is
// a file). Both are gone when it ends.
class BlockedTarget {
public:
    BlockedTarget(const TempFolder& folder, Obstacle obstacle, const std::string& extension)
        : obstacle_(obstacle), locked_(folder.File("locked"))
    {
        std::filesystem::remove_all(locked_);
        if (obstacle == Obstacle::ReadOnlyFile) {
            path = folder.File("chosen" + extension);
            std::filesystem::remove(path);
            EXPECT_TRUE(WriteFileSafely(path, kOtherProgramsBytes));
            ::chmod(path.c_str(), 0444);
        } else {
            path = locked_ + "/chosen" + extension;
            if (::geteuid() == 0) {
                EXPECT_TRUE(WriteFileSafely(locked_, kOtherProgramsBytes));
            } else {
                std::filesystem::create_directory(locked_);
                ::chmod(locked_.c_str(), 0555);
            }
        }
    }
    ~BlockedTarget()
    {
        Clear();
        std::error_code error;
        std::filesystem::remove_all(locked_, error);
        std::filesystem::remove(path, error);
    }
    BlockedTarget(const BlockedTarget&) = delete;
    BlockedTarget& operator=(const BlockedTarget&) = delete;

    void Clear()
    {
        if (!blocked_)
            return;
        blocked_ = false;
        if (obstacle_ == Obstacle::ReadOnlyFile) {
            ::chmod(path.c_str(), 0644);
        } else if (::geteuid() == 0) {
            std::filesystem::remove(locked_);
            std::filesystem::create_directory(locked_);
        } else {
            ::chmod(locked_.c_str(), 0755);
        }
    }

    std::string path;

private:
    Obstacle obstacle_;
    std::string locked_;
    bool blocked_ = true;
};

// A Save As that failed leaves the window on its own file, with the version
// it read: once the obstacle is gone, Save writes that file and Save As the
// chosen one, neither called changed.
TEST_F(OwnFileSaves, AFailedSaveAsLeavesTheWindowOnItsOwnFile)
{
    for (const bool session : {false, true}) {
        for (const Obstacle obstacle : {Obstacle::ReadOnlyFile, Obstacle::FolderRefusingWrites}) {
            for (const bool thenSaveAs : {false, true}) {
                const std::unique_ptr<DocumentWindow> window = Open(session);
                SCOPED_TRACE(std::string(window->Name()) + ", " + ObstacleName(obstacle) +
                             (thenSaveAs ? ", then Save As" : ", then Save"));
                const std::string own = window->Path();
                BlockedTarget blocked(folder, obstacle, session ? ".brw" : ".rec");
                const std::string& chosen = blocked.path;
                window->Type();
                prompts.messages.clear();
                prompts.pathAnswers = {chosen};
                prompts.messageAnswers = {MessageAnswer::Yes};  // replace the read-only file
                window->SaveAs();
                ASSERT_FALSE(prompts.messages.empty());
                EXPECT_EQ(prompts.messages.back().text, kDocumentWriteErrorText);
                EXPECT_EQ(window->Path(), own);

                blocked.Clear();
                prompts.messages.clear();
                if (thenSaveAs) {
                    prompts.pathAnswers = {chosen};
                    if (obstacle == Obstacle::ReadOnlyFile)
                        prompts.messageAnswers = {MessageAnswer::Yes};
                    window->SaveAs();
                    EXPECT_TRUE(window->HoldsTyped(chosen));
                    EXPECT_EQ(window->Path(), chosen);
                } else {
                    window->Save();
                    EXPECT_TRUE(window->HoldsTyped(own));
                    EXPECT_EQ(window->Path(), own);
                }
                EXPECT_FALSE(ToldChanged(prompts)) << prompts.messages.back().text;
                for (const auto& message : prompts.messages)
                    EXPECT_EQ(message.text, FileNameOfPath(chosen) + " already exists.\nDo you want to replace it?");
            }
        }
    }
}

// After Save was refused because the window's own file changed since it was
// read, Save As onto that file asks whether to replace it, saying that it
// changed: No keeps the newer file, Yes replaces it.
TEST_F(OwnFileSaves, SaveAsOntoTheOwnFileChangedSinceReplacesItWhenTheBrewerAgrees)
{
    for (const bool session : {false, true}) {
        const std::unique_ptr<DocumentWindow> window = Open(session);
        SCOPED_TRACE(window->Name());
        const std::string own = window->Path();
        window->Type();
        AnotherProgramWrites(own);
        prompts.messages.clear();
        window->Save();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, DocumentChangedSinceReadText(own));
        EXPECT_EQ(ReadWholeFile(own), kOtherProgramsBytes);

        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            prompts.messages.clear();
            prompts.pathAnswers = {own};
            prompts.messageAnswers = {answer};
            window->SaveAs();
            EXPECT_EQ(prompts.fileRequests.back().changedSinceRead, own);
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
            EXPECT_TRUE(Contains(prompts.messages[0].text,
                                 FileNameOfPath(own) + " already exists and " + kChangedWords))
                << prompts.messages[0].text;
            EXPECT_TRUE(Contains(prompts.messages[0].text, "Do you want to replace it?"));
            if (answer == MessageAnswer::No)
                EXPECT_EQ(ReadWholeFile(own), kOtherProgramsBytes);
            else
                EXPECT_TRUE(window->HoldsTyped(own));
        }
        // Saved: the window holds the version it wrote.
        prompts.messages.clear();
        window->Save();
        EXPECT_TRUE(prompts.messages.empty());
        std::filesystem::remove(own);
    }
}

// ---- The tool windows that load and save their own files -------------------

class ToolWindow {
public:
    virtual ~ToolWindow() = default;
    virtual const char* Name() const = 0;
    virtual std::string Extension() const = 0;
    virtual void Load(const std::string& path) = 0;
    // The save dialog answered from the prompts.
    virtual void Save() = 0;
};

// The step editor's and the designer's ports, with the save dialog the
// program's, answered by the prompts.
class SchedulePorts final : public StepMashPorts {
public:
    SchedulePorts(ProgramFolders& folders, ScriptedPrompts& prompts) : folders_(folders), prompts_(prompts) {}
    std::optional<std::string> load;
    // Runs while the save dialog is up.
    std::function<void()> whileTheDialogIsUp;
    std::optional<std::string> ChooseScheduleToLoad() override { return load; }
    std::optional<std::string> ChooseScheduleToSave(const std::string& suggestedName,
                                                    const std::string& changedSinceRead) override
    {
        std::optional<std::string> path = SaveMashScheduleFileDialog(folders_, prompts_, suggestedName, changedSinceRead);
        if (whileTheDialogIsUp)
            whileTheDialogIsUp();
        return path;
    }
    bool EditStep(MashStepDialogValues&) override { return false; }
    void OpenChart() override {}
    void ShowChart() override {}
    std::optional<float> CorrectRunningsGravity(float) override { return std::nullopt; }

private:
    ProgramFolders& folders_;
    ScriptedPrompts& prompts_;
};

class WaterPorts final : public WaterChemistryPorts {
public:
    bool PickWater(WaterProfileRecord&) override { return false; }
    void OpenChart() override {}
    void ShowChart() override {}
    void OpenTotals() override {}
};

class TimeLineFakePorts final : public TimeLinePorts {
public:
    bool AskComment(std::string&) override { return false; }
    void StartTicks() override {}
    void StopTicks() override {}
};

// What every tool window shares: a program state of its own.
class StateOfItsOwn {
protected:
    explicit StateOfItsOwn(const std::string& folder)
    {
        s.programFolder = folder + "/";
        s.liveSettings = testing::MashSettings();
        CurrentRecipe& r = s.recipe;
        testing::MakeStepMashRecipe(r);
    }
    std::unique_ptr<ProgramState> owned_ = std::make_unique<ProgramState>();
    ProgramState& s = *owned_;
};

// The recipe's or the session's step editor over a program state that
// outlives it: one opening of the editor.
class StepEditorOpening : public ToolWindow {
public:
    StepEditorOpening(ProgramState& s, ScriptedPrompts& prompts, bool session)
        : ports_(s, prompts),
          form_(s.recipe, s.mash, s.settingsBlock, s.liveSettings, prompts, ports_,
                session ? std::optional<StepMashSessionValues>(
                              StepMashSessionValues{s.session.runningsStoppedAt, s.session.wortPh, owner_})
                        : std::nullopt),
          driver_(form_)
    {
    }
    const char* Name() const override { return "step editor"; }
    std::string Extension() const override { return ".msh"; }
    void Load(const std::string& path) override
    {
        ports_.load = path;
        driver_.Click(StepMashForm::Ctrl::Load);
    }
    void Save() override { driver_.Click(StepMashForm::Ctrl::Save); }
    void Close() { driver_.Click(StepMashForm::Ctrl::Ok); }
    SchedulePorts& Ports() { return ports_; }

private:
    SchedulePorts ports_;
    testing::CountingSessionOwner owner_;
    StepMashForm form_;
    FormDriver driver_;
};

// The recipe's step editor over a program state of its own.
class StepEditor final : StateOfItsOwn, public StepEditorOpening {
public:
    StepEditor(const std::string& folder, ScriptedPrompts& prompts)
        : StateOfItsOwn(folder), StepEditorOpening(s, prompts, false)
    {
    }
};

// A program state for windows opened one after another.
class ProgramRun : StateOfItsOwn {
public:
    explicit ProgramRun(const std::string& folder) : StateOfItsOwn(folder) {}
    ProgramState& State() { return s; }
};

class Designer final : public ToolWindow, StateOfItsOwn {
public:
    Designer(const std::string& folder, ScriptedPrompts& prompts)
        : StateOfItsOwn(folder),
          ports_(s, prompts),
          form_(s.mash, s.settingsBlock, s.liveSettings, prompts, ports_),
          driver_(form_)
    {
    }
    const char* Name() const override { return "mash designer"; }
    std::string Extension() const override { return ".msh"; }
    void Load(const std::string& path) override
    {
        ports_.load = path;
        driver_.Click(MashDesignerForm::Ctrl::Load);
    }
    void Save() override { driver_.Click(MashDesignerForm::Ctrl::Save); }

private:
    SchedulePorts ports_;
    MashDesignerForm form_;
    FormDriver driver_;
};

// A tool whose Load asks the prompts for its file.
class PromptedTool : public ToolWindow, protected StateOfItsOwn {
public:
    void Load(const std::string& path) override
    {
        prompts_.pathAnswers.push_front(path);
        Driver().Click(load_);
    }
    void Save() override { Driver().Click(save_); }

protected:
    PromptedTool(const std::string& folder, ScriptedPrompts& prompts, int load, int save)
        : StateOfItsOwn(folder), prompts_(prompts), load_(load), save_(save)
    {
    }
    virtual FormDriver& Driver() = 0;

    ScriptedPrompts& prompts_;
    WaterPorts waterPorts_;

private:
    int load_;
    int save_;
};

class WaterTool final : public PromptedTool {
public:
    WaterTool(const std::string& folder, ScriptedPrompts& prompts)
        : PromptedTool(folder, prompts, WaterChemistryForm::Ctrl::Load, WaterChemistryForm::Ctrl::Save),
          form_(s.waterWork, s, prompts, waterPorts_, s.liveSettings),
          driver_(form_)
    {
    }
    const char* Name() const override { return "water profile tool"; }
    std::string Extension() const override { return ".wtr"; }

private:
    FormDriver& Driver() override { return driver_; }
    WaterChemistryForm form_;
    FormDriver driver_;
};

class SessionWaterPage final : public PromptedTool {
public:
    SessionWaterPage(const std::string& folder, ScriptedPrompts& prompts)
        : PromptedTool(folder, prompts, SessionWaterChemistryForm::Ctrl::Load, SessionWaterChemistryForm::Ctrl::Save),
          form_(SessionWaterChemistryParts{s.recipe, s.session, s.waterWork, s.liveSettings, s}, prompts,
                waterPorts_),
          driver_(form_)
    {
    }
    const char* Name() const override { return "session water page"; }
    std::string Extension() const override { return ".wtr"; }

private:
    FormDriver& Driver() override { return driver_; }
    SessionWaterChemistryForm form_;
    FormDriver driver_;
};

class TimeLineWindow final : public PromptedTool {
public:
    TimeLineWindow(const std::string& folder, ScriptedPrompts& prompts)
        : PromptedTool(folder, prompts, TimeLineForm::Ctrl::Load, TimeLineForm::Ctrl::Save),
          form_(s.timeLine, s, prompts, clock_, ports_, s.liveSettings),
          driver_(form_)
    {
    }
    const char* Name() const override { return "time line"; }
    std::string Extension() const override { return ".tml"; }

private:
    FormDriver& Driver() override { return driver_; }
    testing::FakeClock clock_{2024, 6, 1};
    TimeLineFakePorts ports_;
    TimeLineForm form_;
    FormDriver driver_;
};

using ToolMaker = std::function<std::unique_ptr<ToolWindow>(const std::string&, ScriptedPrompts&)>;
template <class Tool>
ToolMaker Make()
{
    return [](const std::string& folder, ScriptedPrompts& prompts) {
        return std::make_unique<Tool>(folder, prompts);
    };
}
const ToolMaker kTools[] = {Make<StepEditor>(), Make<Designer>(), Make<WaterTool>(), Make<SessionWaterPage>(),
                            Make<TimeLineWindow>()};

class ToolOwnFiles : public OwnFileSaves {
protected:
    // Saves through the dialog, answered with `path` and, when it asks,
    // `answer` to the replace question.
    void SaveTo(ToolWindow& window, const std::string& path, MessageAnswer answer = MessageAnswer::Yes)
    {
        prompts.pathAnswers.push_back(path);
        prompts.messageAnswers = {answer};
        window.Save();
        prompts.messageAnswers.clear();
    }
};

// Each window keeps the version of the file it loaded or last saved: saved
// over after another program changed it, it asks with words that say so,
// and only Yes replaces it; unchanged, it asks as about any file.
TEST_F(ToolOwnFiles, ASaveOverTheOwnFileAsksWhetherItChangedSinceLoadOrTheLastSave)
{
    for (const ToolMaker& make : kTools) {
        for (const bool sinceSave : {false, true}) {
            for (const bool changed : {false, true}) {
                // The file, as another opening of the window saved it.
                const std::string path = folder.File("own" + make(folder.Path(), prompts)->Extension());
                std::filesystem::remove(path);
                SaveTo(*make(folder.Path(), prompts), path);
                ASSERT_TRUE(FileExists(path));
                const std::unique_ptr<ToolWindow> window = make(folder.Path(), prompts);
                SCOPED_TRACE(std::string(window->Name()) + (changed ? ", changed since " : ", unchanged since ") +
                             (sinceSave ? "the last save" : "Load"));
                window->Load(path);
                if (sinceSave)
                    SaveTo(*window, path);
                prompts.messages.clear();
                prompts.fileRequests.clear();
                if (changed)
                    AnotherProgramWrites(path);

                const std::string question =
                    changed ? "own" + window->Extension() + " already exists and " + kChangedWords
                            : "own" + window->Extension() + " already exists.\nDo you want to replace it?";
                for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
                    prompts.messages.clear();
                    SaveTo(*window, path, answer);
                    ASSERT_EQ(prompts.fileRequests.size(), answer == MessageAnswer::No ? 1u : 2u);
                    EXPECT_EQ(prompts.fileRequests.back().changedSinceRead, changed ? path : std::string());
                    ASSERT_EQ(prompts.messages.size(), 1u);
                    EXPECT_TRUE(prompts.messages[0].text.starts_with(question)) << prompts.messages[0].text;
                    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
                    if (answer == MessageAnswer::No && changed)
                        EXPECT_EQ(bytes, kOtherProgramsBytes);
                    else
                        EXPECT_NE(bytes, kOtherProgramsBytes);
                }
                // Saved: the window holds the version it wrote, and asks as
                // about any file.
                prompts.messages.clear();
                SaveTo(*window, path);
                ASSERT_EQ(prompts.messages.size(), 1u);
                EXPECT_EQ(prompts.messages[0].text, "own" + window->Extension() +
                                                        " already exists.\nDo you want to replace it?");
            }
        }
    }
}

// A save onto a file that cannot be written leaves each window on the file
// it loaded, with the version it read: once the obstacle is gone, a save
// over that file asks with words that say it changed since when another
// program changed it, and as about any file when not.
TEST_F(ToolOwnFiles, AFailedSaveLeavesTheWindowOnTheFileItLoaded)
{
    for (const ToolMaker& make : kTools) {
        for (const Obstacle obstacle : {Obstacle::ReadOnlyFile, Obstacle::FolderRefusingWrites}) {
            for (const bool changed : {false, true}) {
                const std::unique_ptr<ToolWindow> window = make(folder.Path(), prompts);
                SCOPED_TRACE(std::string(window->Name()) + ", " + ObstacleName(obstacle) +
                             (changed ? ", its own file changed since" : ", its own file unchanged"));
                // The file, as another opening of the window saved it.
                const std::string own = folder.File("own" + window->Extension());
                std::filesystem::remove(own);
                SaveTo(*make(folder.Path(), prompts), own);
                window->Load(own);
                if (changed)
                    AnotherProgramWrites(own);
                BlockedTarget blocked(folder, obstacle, window->Extension());
                prompts.messages.clear();
                SaveTo(*window, blocked.path);  // Yes: replace the read-only file
                ASSERT_FALSE(prompts.messages.empty());
                EXPECT_TRUE(Contains(prompts.messages.back().text, "could not be saved") &&
                            Contains(prompts.messages.back().text, blocked.path))
                    << prompts.messages.back().text;

                blocked.Clear();
                prompts.messages.clear();
                prompts.fileRequests.clear();
                SaveTo(*window, own);
                ASSERT_EQ(prompts.fileRequests.size(), 1u);
                EXPECT_EQ(prompts.fileRequests[0].changedSinceRead, changed ? own : std::string());
                ASSERT_EQ(prompts.messages.size(), 1u);
                EXPECT_TRUE(prompts.messages[0].text.starts_with(
                    FileNameOfPath(own) + (changed ? std::string(" already exists and ") + kChangedWords
                                                   : " already exists.\nDo you want to replace it?")))
                    << prompts.messages[0].text;
                EXPECT_NE(ReadWholeFile(own), kOtherProgramsBytes);
            }
        }
    }
}

// A schedule loaded in a step editor and in the designer: the second save
// over it asks, saying the file changed, and No keeps the first one's.
TEST_F(ToolOwnFiles, AScheduleOpenInTheStepEditorAndTheDesignerIsNotLostByEitherSave)
{
    const std::string path = folder.File("house.msh");
    SaveTo(*Make<Designer>()(folder.Path(), prompts), path);
    const std::unique_ptr<ToolWindow> editor = Make<StepEditor>()(folder.Path(), prompts);
    const std::unique_ptr<ToolWindow> designer = Make<Designer>()(folder.Path(), prompts);
    editor->Load(path);
    designer->Load(path);
    SaveTo(*editor, path);
    const std::optional<std::vector<uint8_t>> editors = ReadWholeFile(path);
    prompts.messages.clear();
    SaveTo(*designer, path, MessageAnswer::No);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(Contains(prompts.messages[0].text, kChangedWords)) << prompts.messages[0].text;
    EXPECT_EQ(ReadWholeFile(path), editors);
}

// The recipe's and the session's step editors propose the schedule file
// they last loaded or saved at every opening, and keep its version with it
// past their OK: opened again, a save onto it after the designer saved there
// says the file changed, and No keeps the designer's schedule; onto it
// untouched meanwhile, it asks as about any file.
TEST_F(ToolOwnFiles, AStepEditorOpenedAgainKnowsWhetherItsFileChangedSinceItsLoad)
{
    const std::string path = folder.File("house.msh");
    for (const bool session : {false, true}) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::string(session ? "the session's step editor" : "the recipe's step editor") +
                         (changed ? ", the designer saved meanwhile" : ", its file untouched"));
            std::filesystem::remove(path);
            SaveTo(*Make<StepEditor>()(folder.Path(), prompts), path);
            ProgramRun run(folder.Path());
            {
                StepEditorOpening first(run.State(), prompts, session);
                first.Load(path);
                first.Close();
            }
            const std::optional<std::vector<uint8_t>> loaded = ReadWholeFile(path);
            if (changed) {
                SaveTo(*Make<Designer>()(folder.Path(), prompts), path);
                ASSERT_NE(ReadWholeFile(path), loaded);
            }
            const std::optional<std::vector<uint8_t>> meanwhile = ReadWholeFile(path);

            StepEditorOpening again(run.State(), prompts, session);
            prompts.messages.clear();
            prompts.fileRequests.clear();
            SaveTo(again, path, MessageAnswer::No);
            ASSERT_EQ(prompts.fileRequests.size(), 1u);
            EXPECT_EQ(prompts.fileRequests[0].suggestedName, "house.msh");
            EXPECT_EQ(prompts.fileRequests[0].changedSinceRead, changed ? path : std::string());
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_TRUE(prompts.messages[0].text.starts_with(
                changed ? std::string("house.msh already exists and ") + kChangedWords
                        : std::string("house.msh already exists.\nDo you want to replace it?")))
                << prompts.messages[0].text;
            EXPECT_EQ(ReadWholeFile(path), meanwhile);
        }
    }
}

// The file changed after the save dialog looked at it: the save is refused
// with the message that says so, and the file stays as the other program
// left it.
TEST_F(ToolOwnFiles, AFileChangedWhileTheDialogIsUpIsNotSavedOver)
{
    const std::string path = folder.File("own.msh");
    SaveTo(*Make<StepEditor>()(folder.Path(), prompts), path);
    StepEditor editor(folder.Path(), prompts);
    editor.Load(path);
    editor.Ports().whileTheDialogIsUp = [&] { AnotherProgramWrites(path); };
    prompts.messages.clear();
    SaveTo(editor, path);
    EXPECT_TRUE(prompts.fileRequests.back().changedSinceRead.empty());
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "own.msh already exists.\nDo you want to replace it?");
    EXPECT_EQ(prompts.messages[1].text, FileChangedSinceReadText(path));
    EXPECT_EQ(ReadWholeFile(path), kOtherProgramsBytes);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
