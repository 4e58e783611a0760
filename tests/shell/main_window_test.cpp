/*
 * Drives a real MainWindow with Qt widgets. The fixture writes settings, a colour file and launch
 * pad art into a temporary folder, builds the window over the state and prompts inherited from
 * WindowTest, and fires commands by triggering the first QAction bound to each one. The tests
 * cover menus that are built when first opened, window registration, single-instance tools tracked
 * through state.openTools and ModelessSlot entries, closed notices, shutdown with save questions,
 * launch pad painting by theme and its centring when maximised, help topics, database dialogs and
 * screen colour brushes. StandInWindow replaces a tool factory so that a test can count how many
 * windows are made and decide whether a close is accepted. A deleted window is detected through a
 * QPointer after DeferredDelete events are flushed.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>

#include "base/file_io.h"
#include "databases/maintenance_dialogs.h"
#include "mash/step_mash_form.h"
#include "calculators/alcohol_calculator_form.h"
#include "calculators/days_between_dates_form.h"
#include "calculators/time_line_form.h"
#include "mash/strike_calculator_form.h"
#include "water/water_chemistry_form.h"
#include "model/colour_table.h"
#include "model/document_files.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
#include "shell/launch_pad.h"
#include "shell/main_lifecycle.h"
#include "shell/main_menu.h"
#include "session/session_form.h"
#include "session/session_print_options_form.h"
#include "support/default_databases.h"
#include "support/fake_main_window_host.h"
#include "support/launch_pad_art.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// A stand-in for a tool or document window: sends its closed notice when it
// closes, unless `mayClose` keeps it open.
class StandInWindow : public QWidget {
public:
    // An empty mayClose means every close is accepted.
    StandInWindow(WindowRegistry::CommandSender send, uint16_t notice, std::function<bool()> mayClose = {})
        : send_(std::move(send)), notice_(notice), mayClose_(std::move(mayClose))
    {
    }

protected:
    // The notice is sent before the event is accepted, so the main window's open flag is already
    // cleared when close() returns, before any deletion; the Units test checks IsOpen straight
    // after close().
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close sends no notice, so the tool stays marked open; the shutdown test
        // relies on this to make the main window's close() return false.
        if (mayClose_ && !mayClose_()) {
            event->ignore();
            return;
        }
        send_(notice_);
        event->accept();
    }

private:
    // Sends the closed notice back to the main window; the notice number is given by each test.
    WindowRegistry::CommandSender send_;
    uint16_t notice_;
    std::function<bool()> mayClose_;
};

class MainWindowTest : public WindowTest {
protected:
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    void PutSettings(const SettingsBlock& block)
    {
        ASSERT_TRUE(WriteFileSafely(folder.File(kMainSettingsFileName), EncodeSettingsBlock(block)));
    }
    void PutColourFile()
    {
        ColorEntries entries{};
        InitBuiltinColorTable(entries);
        // Writes the colour file built from the built-in colour table, which start-up needs
        // together with the settings file.
        ASSERT_TRUE(WriteFileSafely(folder.File(kDefaultColorFileName), EncodeColorFile("K", "1", "", entries, 1)));
    }
    // Settings of the theme, the colour file and every picture.
    void PutReadyFolder(uint8_t theme = 0)
    {
        // The remaining settings keep their defaults, and only the artwork theme is set. For
        // example, theme 4 makes the theme test expect BackgroundColour(3) and button art set 2.
        SettingsBlock block;
        DefaultSystemSettings(block);
        block.artworkTheme = theme;
        PutSettings(block);
        PutColourFile();
        WriteAllLaunchPadArt(folder.Path());
    }
    // Only regular files at the top level are listed, so the art written to a subfolder never
    // appears.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.is_regular_file())
                names.insert(entry.path().filename().string());
        }
        return names;
    }
    std::size_t SizeOf(const std::string& name) const
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(folder.File(name), ec);
        // A missing file reports size 0 rather than throwing, so a size check fails as a plain
        // mismatch.
        return ec ? 0 : static_cast<std::size_t>(size);
    }
    std::unique_ptr<MainWindow> Make()
    {
        // Start-up runs inside the constructor and reads the folder, so any start-up message is
        // already in prompts when Make returns.
        return std::make_unique<MainWindow>(state, prompts, help, folder.Path());
    }
    // The launch pad as painted in the window as it is.
    static QImage Painted(MainWindow& window)
    {
        // The layout is activated first so that the launch pad has its final size and origin
        // before it is grabbed.
        window.layout()->activate();
        return window.LaunchPadWidget()->grab().toImage();
    }
    static uint32_t ColourAt(const QImage& image, int x, int y) { return ColourWordOf(image.pixelColor(x, y)); }
    void Trigger(MainWindow& window, uint16_t command)
    {
        // Several actions can share a command; kCmdAlcohol, for example, has three. The first one
        // is triggered.
        const std::vector<QAction*> actions = window.CommandActions(command);
        ASSERT_FALSE(actions.empty()) << command;
        actions.front()->trigger();
    }

    TempFolder folder;
    RecordingHelp help;
};

TEST_F(MainWindowTest, TitleSizeAndMenus)
{
    PutReadyFolder();
    auto window = Make();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->windowTitle().toStdString(), "Kettrel Version 1.8.a");
    EXPECT_EQ(window->size(), QSize(640, 480));

    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Calculators", "&Utilities", "&Databases", "&Options", "&Help"}));
    // The items are made when a menu first opens.
    QMenu* file = window->menuBar()->actions()[0]->menu();
    EXPECT_TRUE(file->isEmpty());
    file->popup(QPoint(0, 0));
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_EQ(file->actions()[2]->text().toStdString(), "&Exit");
    file->close();
    // The Calculators menu was never opened here, yet all three kCmdAlcohol actions are found;
    // index 1 carries the hydrometer list's text.
    ASSERT_EQ(window->CommandActions(kCmdAlcohol).size(), 3u);  // Calculators and both hydrometer submenus
    EXPECT_EQ(window->CommandActions(kCmdAlcohol)[1]->text().toStdString(),
              "% &Alcohol, Attenuation and Residual Extract");

}

// What the start-up registers: the settings, the about box and the six
// database dialogs, each run over the main window in its colours.
TEST_F(MainWindowTest, TheProgramsWindowsRegisterTheirCommandsAndRunOverTheMainWindow)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);

    const QWidget* owner = nullptr;
    const ScreenColourBrushes* colours = nullptr;
    ContextHelp* contextHelp = nullptr;
    // The registered About runner is replaced with a recorder, so no real dialog is shown and the
    // context it would receive can be checked.
    window->SetModalDialogRunner(MainModal::About, [&](const WindowContext& context) {
        owner = context.owner;
        colours = context.colours;
        contextHelp = context.help;
    });
    Trigger(*window, kCmdAbout);
    // The dialog is expected to get the main window as owner, the window's own brushes and the
    // fixture's RecordingHelp.
    EXPECT_EQ(owner, window.get());
    EXPECT_EQ(colours, &window->Brushes());
    EXPECT_EQ(contextHelp, &help);
}

// Once the program's windows are registered, nothing in the menus or on the
// launch pad is left without its window.
TEST_F(MainWindowTest, EveryMenuCommandAndPictureHasItsWindow)
{
    PutReadyFolder(0);
    auto window = Make();
    RegisterProgramWindows(*window);
    // Exit and the help commands open no window of their own.
    const std::set<uint16_t> windowless = {kCmdExit, kCmdHelpContents, kCmdTutorials, kCmdRefractometerOverview};
    // A tool command must have a tool factory and a modal command a dialog runner; any other
    // command passes only if it is in the windowless set.
    const auto hasWindow = [&](uint16_t command) {
        if (const std::optional<MainTool> tool = ToolOfCommand(command))
            return window->HasToolWindow(*tool);
        if (const std::optional<MainModal> dialog = ModalOfCommand(command))
            return window->HasModalDialog(*dialog);
        return windowless.count(command) != 0;
    };
    // The lambda is held in a std::function so that it can call itself for nested submenus.
    std::function<void(std::span<const MenuEntry>)> check = [&](std::span<const MenuEntry> entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.kind == MenuEntryKind::Submenu) {
                check(entry.Entries());
            } else if (entry.kind == MenuEntryKind::Command) {
                EXPECT_FALSE(window->CommandActions(entry.command).empty()) << entry.text;
                EXPECT_TRUE(hasWindow(entry.command)) << entry.text;
            }
        }
    };
    check(GraphicsMenu());
    // Launch pad buttons go through the same check, with the picture name streamed on failure.
    for (const LaunchPadButton& b : LaunchPadButtons())
        EXPECT_TRUE(hasWindow(b.command)) << b.picture;
}

TEST_F(MainWindowTest, NewSessionMakesTheSessionWindowWhichTellsTheMainWindowItClosed)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdNewSession);
    // The session window occupies the Batch1Dialog slot.
    QPointer<QWidget> session = window->WindowList().At(ModelessSlot::Batch1Dialog);
    ASSERT_FALSE(session.isNull());
    EXPECT_TRUE(session->isVisible());
    EXPECT_EQ(session->windowTitle(), "Kettrel - Brewing Session");
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Session));

    // One document window at a time: New Recipe offers to go to the session.
    prompts.messageAnswers = {MessageAnswer::No};
    // The answer queue holds a single No, so the offer to go to the session is refused and no
    // recipe window is made.
    Trigger(*window, kCmdNewRecipe);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::RecipeDialog), nullptr);

    session->close();
    // close() only schedules deletion; flushing DeferredDelete destroys the window, and the
    // QPointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(session.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Session));
    // The one message is the New Recipe offer; closing the unchanged session asks nothing.
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// The session's Print / Export options as the session window opens them in
// the program: with HTML chosen, "HTML Themes" opens the theme dialog over
// the options.
TEST_F(MainWindowTest, TheSessionsPrintOptionsOpenTheHtmlThemes)
{
    PutReadyFolder();
    CurrentRecipe recipe;
    SetText(recipe.name, "Pale Ale");
    recipe.grainCount = 1;
    recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
    const std::string path = folder.File("Pale.brw");
    // A session file holding a one-grain recipe is written, and pathAnswers feeds its path to the
    // Open Session prompt.
    ASSERT_TRUE(WriteFileSafely(path, EncodeSessionFile(recipe, CurrentSession{})));
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    prompts.pathAnswers = {path};
    Trigger(*window, kCmdOpenSession);
    QPointer<QWidget> session = window->WindowList().At(ModelessSlot::Batch1Dialog);
    ASSERT_FALSE(session.isNull());

    using P = SessionPrintOptionsForm::Ctrl;
    QWidget* options = nullptr;
    bool themesEnabled = false;
    QWidget* themesParent = nullptr;
    // The handlers are queued in the order the dialogs open: the options dialog first, then the
    // theme dialog opened from inside it. HTML must be chosen before HtmlThemes is read as
    // enabled.
    ExpectModal([&](QWidget* dialog) {
        options = dialog;
        Click(dialog, P::HtmlFile);
        themesEnabled = IsControlEnabled(dialog, P::HtmlThemes);
        Click(dialog, P::HtmlThemes);
        Click(dialog, P::Cancel);
    });
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "HTML Theme Settings");
        themesParent = dialog->parentWidget();
        Click(dialog, 2);
    });
    // Both queued handlers run inside this click, and PendingModals of 0 confirms that both
    // dialogs appeared.
    Click(session, SessionForm::Ctrl::Print);
    EXPECT_TRUE(themesEnabled);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_NE(options, nullptr);
    // The theme dialog's parent is the options dialog, not the session window.
    EXPECT_EQ(themesParent, options);
    session->close();
}

TEST_F(MainWindowTest, TheRegisteredRecipeWindowTellsTheMainWindowItClosed)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdNewRecipe);
    QPointer<QWidget> recipe = window->WindowList().At(ModelessSlot::RecipeDialog);
    ASSERT_FALSE(recipe.isNull());
    EXPECT_TRUE(recipe->isVisible());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Recipe));

    // An unchanged recipe closes without a question; its closed notice
    // clears the flag, so New Recipe makes a new window.
    recipe->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(recipe.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Recipe));
    EXPECT_EQ(window->WindowList().At(ModelessSlot::RecipeDialog), nullptr);
    EXPECT_TRUE(prompts.messages.empty());
    // The cleared flag lets New Recipe make a fresh window rather than bring the old one forward.
    Trigger(*window, kCmdNewRecipe);
    EXPECT_NE(window->WindowList().At(ModelessSlot::RecipeDialog), nullptr);
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Recipe));
}

// The strike temperature calculator: one window, its values kept from one
// opening to the next; OK and the close box both tell the main window.
TEST_F(MainWindowTest, TheStrikeCalculatorOpensOnceAndKeepsItsValues)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdStrikeTemperature);
    // A second command while the window is open makes no second window; the title count proves it.
    Trigger(*window, kCmdStrikeTemperature);
    ASSERT_EQ(VisibleWindowsTitled("Dough In Strike Water Temperature Calculator").size(), 1u);
    QPointer<QWidget> calculator = window->WindowList().At(ModelessSlot::WaterCalcDialog2);
    ASSERT_FALSE(calculator.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::StrikeTemperature));
    // The starting strike temperature comes from the default settings and is shown with a leading
    // space.
    EXPECT_EQ(ControlText(calculator, StrikeCalculatorForm::Ctrl::StrikeTempC), " 75.00");

    ReplaceText(calculator, StrikeCalculatorForm::Ctrl::TargetTempF, "152.5");
    // Editing the Fahrenheit target updates the Celsius field: (152.5 - 32) * 5 / 9 = 66.94.
    EXPECT_EQ(ControlText(calculator, StrikeCalculatorForm::Ctrl::TargetTempC), " 66.94");
    // OK closes the calculator and sends its closed notice, just as the close box does later.
    Click(calculator, StrikeCalculatorForm::Ctrl::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::StrikeTemperature));

    Trigger(*window, kCmdStrikeTemperature);
    calculator = window->WindowList().At(ModelessSlot::WaterCalcDialog2);
    ASSERT_FALSE(calculator.isNull());
    // The reopened window shows the value kept from the last opening, formatted to two places as
    // "152.50".
    EXPECT_EQ(ControlText(calculator, StrikeCalculatorForm::Ctrl::TargetTempF), "152.50");
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::StrikeTemperature));
}

// The time line: one window, whose timer runs while it records; closing it
// tells the main window.
TEST_F(MainWindowTest, TheTimeLineOpensOnceAndRecordsWithItsTimer)
{
    using C = TimeLineForm::Ctrl;
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdTimeLine);
    Trigger(*window, kCmdTimeLine);
    ASSERT_EQ(VisibleWindowsTitled("Time Sheet").size(), 1u);
    QPointer<QWidget> timeLine = window->WindowList().At(ModelessSlot::TimeSheetDialog);
    ASSERT_FALSE(timeLine.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::TimeLine));
    // Stop is disabled until recording starts.
    EXPECT_FALSE(FindControl(timeLine, C::Stop)->isEnabled());
    auto* timer = timeLine->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);

    // Start opens the comment dialog, so its handler must be queued before the click.
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Time Line Comment");
        ReplaceText(dialog, TimeLineCommentForm::Ctrl::Comment, "Mash in");
        Click(dialog, TimeLineCommentForm::Ctrl::Ok);
    });
    Click(timeLine, C::Start);
    auto* list = FindControl<TabListBox>(timeLine, C::List);
    ASSERT_EQ(list->LineCount(), 2);
    EXPECT_TRUE(list->Line(0).ends_with("\t00:00:00\tMash in"));
    EXPECT_EQ(list->Selected(), 1);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(FindControl(timeLine, C::Stop)->isEnabled());
    // OK is disabled while recording.
    EXPECT_FALSE(FindControl(timeLine, C::Ok)->isEnabled());

    // A second command while recording only brings it forward.
    Trigger(*window, kCmdTimeLine);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::TimeSheetDialog), timeLine.data());
    EXPECT_EQ(list->LineCount(), 2);

    // Stop asks a question; a Yes answer leaves a single line and stops the timer.
    prompts.messageAnswers = {MessageAnswer::Yes};
    Click(timeLine, C::Stop);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(list->LineCount(), 1);
    Click(timeLine, C::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timeLine.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::TimeLine));
}

// The alcohol and date calculators: one window each, brought forward with
// its values by a second command; closing tells the main window.
TEST_F(MainWindowTest, TheAlcoholAndDateCalculatorsOpenOnceAndKeepTheirValues)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdAlcohol);
    QPointer<QWidget> alcohol = window->WindowList().At(ModelessSlot::AlcoholDialog);
    ASSERT_FALSE(alcohol.isNull());
    // The Plato field is derived from the gravity entered here; 1.060 shows as "  14.7".
    ReplaceText(alcohol, AlcoholCalculatorForm::Ctrl::OriginalSg, "1.060");
    Trigger(*window, kCmdDateCalculator);
    QPointer<QWidget> dates = window->WindowList().At(ModelessSlot::DateCalc);
    ASSERT_FALSE(dates.isNull());
    EXPECT_EQ(ControlText(dates, DaysBetweenDatesForm::Ctrl::Days), "0");

    Trigger(*window, kCmdAlcohol);
    Trigger(*window, kCmdDateCalculator);
    EXPECT_EQ(VisibleWindowsTitled("% Alcohol Calculator").size(), 1u);
    EXPECT_EQ(VisibleWindowsTitled("Days Between Dates").size(), 1u);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::AlcoholDialog), alcohol.data());
    // The value survives the second trigger because the same window is brought forward.
    EXPECT_EQ(ControlText(alcohol, AlcoholCalculatorForm::Ctrl::OriginalPlato), "  14.7");
    // The refractometer's alcohol calculator is there to hand over to.
    EXPECT_TRUE(FindControl(alcohol, AlcoholCalculatorForm::Ctrl::Refractometer)->isEnabled());

    alcohol->close();
    // The alcohol window is closed through its close box and the dates window through OK; both
    // paths clear their flags.
    Click(dates, DaysBetweenDatesForm::Ctrl::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alcohol.isNull());
    EXPECT_TRUE(dates.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Alcohol));
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::DateCalculator));
}

// The mash designer: one window; a changed schedule asks before it closes,
// and Cancel keeps it open, a shutdown too.
TEST_F(MainWindowTest, TheMashDesignerOpensOnceAndAsksBeforeClosingAChange)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdMashDesigner);
    Trigger(*window, kCmdMashDesigner);
    ASSERT_EQ(VisibleWindowsTitled("Mash Designer").size(), 1u);
    QPointer<QWidget> designer = window->WindowList().At(ModelessSlot::StepMashDetail);
    ASSERT_FALSE(designer.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::MashDesigner));
    Click(designer, StepMashForm::Ctrl::Graph);
    // A second click on Graph leaves one chart, which closes together with the designer.
    Click(designer, StepMashForm::Ctrl::Graph);
    ASSERT_EQ(VisibleWindowsTitled("Mash Graph").size(), 1u);
    QPointer<QWidget> chart = VisibleWindowsTitled("Mash Graph").front();

    // Editing a field marks the schedule as changed, so the next close asks a question.
    ReplaceText(designer, StepMashForm::Ctrl::GrainTemp, "70");
    prompts.messageAnswers.push_back(MessageAnswer::Cancel);
    designer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cancel refused the close, so the window is still alive and still marked open after the
    // flush.
    ASSERT_FALSE(designer.isNull());
    EXPECT_TRUE(designer->isVisible());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::MashDesigner));

    prompts.messageAnswers.push_back(MessageAnswer::No);
    designer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(designer.isNull());
    EXPECT_TRUE(chart.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::MashDesigner));
    // There are two messages, one for each close attempt.
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// The water profile tool: one window; Cancel in its save question stops
// the program's shutdown, No lets it end.
TEST_F(MainWindowTest, TheWaterProfileToolOpensOnceAndItsCancelStopsTheShutdown)
{
    PutReadyFolder();
    auto window = Make();
    RegisterProgramWindows(*window);
    window->show();
    Trigger(*window, kCmdWaterProfile);
    Trigger(*window, kCmdWaterProfile);
    ASSERT_EQ(VisibleWindowsTitled("Water Profile Calculator").size(), 1u);
    QPointer<QWidget> tool = window->WindowList().At(ModelessSlot::ChemicalDialog);
    ASSERT_FALSE(tool.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::WaterProfile));
    ReplaceText(tool, WaterChemistryForm::Ctrl::Gypsum, "1");

    prompts.messageAnswers.push_back(MessageAnswer::Cancel);
    // The tool's Cancel makes the main window's close() return false; the run has not ended and no
    // quit is requested.
    EXPECT_FALSE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->Ended());
    ASSERT_FALSE(tool.isNull());
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(prompts.quitRequests, 0);

    prompts.messageAnswers.push_back(MessageAnswer::No);
    // With No the tool closes without saving, the main window closes and quit is requested exactly
    // once.
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull());
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(MainWindowTest, WithoutSystemFilesTheWindowIsShownAndTheRunEndsWithNothingSaved)
{
    // Only the art is written, with no settings and no colour file, so start-up reports the bad
    // system file, requests a quit and marks the run ended.
    WriteAllLaunchPadArt(folder.Path());
    auto window = Make();
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_TRUE(prompts.messages[0].text.starts_with("Bad Or Missing System File!\n\n"));
    EXPECT_EQ(prompts.messages[0].caption, "Exit Message");
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_TRUE(window->Ended());
    // Start-up still writes this file; its size is checked against a fixed byte count.
    EXPECT_EQ(SizeOf(kCompetitionSettingsFileName), 2295u);

    window->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->close());
    // Closing a run that has already ended requests no second quit.
    EXPECT_EQ(prompts.quitRequests, 1);
    // The only regular file left is the one start-up wrote, so nothing is saved at close.
    EXPECT_EQ(Files(), (std::set<std::string>{"KetCSys.DAT"}));
}

TEST_F(MainWindowTest, ZeroedSettingsFileStartsWithTheRepairs)
{
    // A settings file of the right size but all zero bytes is accepted without a message, and the
    // fields below come back with the values checked here.
    ASSERT_TRUE(WriteFileSafely(folder.File(kMainSettingsFileName), std::vector<uint8_t>(kSettingsBlockSize, 0)));
    PutColourFile();
    WriteAllLaunchPadArt(folder.Path());
    auto window = Make();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(window->Ended());
    EXPECT_EQ(state.settingsBlock.coolingShrinkage, 0.04f);
    EXPECT_EQ(state.settingsBlock.hardSucroseValue, 46.21f);
    EXPECT_EQ(state.settingsBlock.sucrosePlato, 8.0f);
    EXPECT_EQ(state.settingsBlock.defaultGrainTemp, 80.0f);
    EXPECT_EQ(state.settingsBlock.dmeScalar, 2.0f);
    EXPECT_EQ(state.settingsBlock.mashWaterPerGrain, 1.0f);
    EXPECT_EQ(state.settingsBlock.decoctionThinRatio, 1500);
    EXPECT_TRUE(window->Brushes().Created());
}

TEST_F(MainWindowTest, ThemeFourPaintsTheStainlessButtonsOnTheStainlessBackground)
{
    // Theme 4 is expected to use background 3 and button art set 2, and at normal size the origin
    // is 0,0.
    PutReadyFolder(4);
    auto window = Make();
    ASSERT_TRUE(prompts.messages.empty());
    const QImage image = Painted(*window);
    EXPECT_EQ(window->Pad().origin, (LaunchPadOrigin{0, 0}));
    EXPECT_EQ(ColourAt(image, 3, 3), BackgroundColour(3));
    for (const LaunchPadButton& b : LaunchPadButtons()) {
        EXPECT_EQ(ColourAt(image, b.x, b.y), ButtonArtColour(b, 2)) << b.picture;
        // Checking the corner at +64 as well shows that each picture covers at least 65 by 65
        // pixels from its x, y.
        EXPECT_EQ(ColourAt(image, b.x + 64, b.y + 64), ButtonArtColour(b, 2)) << b.picture;
    }
    // Between the pictures the background shows.
    EXPECT_EQ(ColourAt(image, 231, 200), BackgroundColour(3));
}

TEST_F(MainWindowTest, ANewThemeInEffectBringsItsBackgroundWithoutReadingItWhilePainting)
{
    PutReadyFolder(0);
    auto window = Make();
    // Theme 0 paints background 1.
    EXPECT_EQ(ColourAt(Painted(*window), 3, 3), BackgroundColour(1));

    state.liveSettings.artworkThemeInEffect = 3;
    std::filesystem::remove(folder.File("art/KTBack2.bmp"));  // not this theme's: never asked for
    // Right after the switch, the paint shows neither the old nor the new background; the new one
    // appears only after pending events are processed.
    const QImage during = Painted(*window);
    EXPECT_NE(ColourAt(during, 3, 3), BackgroundColour(1));
    EXPECT_NE(ColourAt(during, 3, 3), BackgroundColour(3));
    QCoreApplication::processEvents();
    EXPECT_EQ(ColourAt(Painted(*window), 3, 3), BackgroundColour(3));
    EXPECT_TRUE(prompts.messages.empty());

    // A theme whose background is missing is reported once, not at each paint.
    state.liveSettings.artworkThemeInEffect = 0;
    std::filesystem::remove(folder.File("art/KTBack.bmp"));
    window->LaunchPadWidget()->grab();
    QCoreApplication::processEvents();
    // Whatever the first missing-file paint reported is counted, and a second grab must add no
    // message.
    const std::size_t reported = prompts.messages.size();
    EXPECT_GT(reported, 0u);
    window->LaunchPadWidget()->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages.size(), reported);
}

TEST_F(MainWindowTest, TheWindowKeepsItsSizeAndMaximisedCentresTheLaunchPadWhereClicksFollowIt)
{
    PutReadyFolder(0);
    auto window = Make();
    int units = 0;
    window->SetToolWindowFactory(MainTool::Units, [&](const WindowContext&, WindowRegistry::CommandSender send) {
        ++units;
        return new StandInWindow(std::move(send), 6004);
    });
    window->show();
    EXPECT_EQ(window->minimumSize(), QSize(640, 480));
    EXPECT_EQ(window->maximumSize(), QSize(640, 480));
    window->resize(1000, 700);
    // The window has a fixed size of 640 by 480, so resize has no effect.
    EXPECT_EQ(window->size(), QSize(640, 480));

    window->showMaximized();
    QCoreApplication::processEvents();
    QWidget* view = window->LaunchPadWidget();
    ASSERT_GT(view->width(), 640);
    ASSERT_GT(view->height(), 480);
    const QImage image = Painted(*window);
    const LaunchPadOrigin origin = window->Pad().origin;
    // When maximised, the view is larger than 640 by 480 and the origin comes from
    // LaunchPadOriginOf, which moves the pictures away from the corner.
    EXPECT_EQ(origin, LaunchPadOriginOf(view->width(), view->height()));
    EXPECT_GT(origin.x, 0);
    EXPECT_GT(origin.y, 0);
    const int ox = origin.x;
    const int oy = origin.y;
    // Index 4 is asserted to be the Units picture before its position is used.
    const LaunchPadButton& unitsButton = LaunchPadButtons()[4];
    ASSERT_STREQ(unitsButton.picture, "cb01");
    EXPECT_EQ(ColourAt(image, ox + unitsButton.x + 10, oy + unitsButton.y + 10), ButtonArtColour(unitsButton, 1));
    // The background is stretched over the whole area.
    EXPECT_EQ(ColourAt(image, view->width() - 1, view->height() - 1), BackgroundColour(1));

    // The uncentred place of the button is empty now.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(unitsButton.x + 10, unitsButton.y + 10));
    EXPECT_EQ(units, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(ox + unitsButton.x + 64, oy + unitsButton.y + 64));
    EXPECT_EQ(units, 1);
    QWidget* tool = window->WindowList().At(ModelessSlot::MetricDialog);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Units));

    // A second click brings the same window forward.
    tool->showMinimized();
    // A click at the picture's top-left corner still hits it, and it restores the existing window
    // rather than making a second one.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(ox + unitsButton.x, oy + unitsButton.y));
    EXPECT_EQ(units, 1);
    EXPECT_FALSE(tool->isMinimized());

    // Closing the tool clears its flag, and the closed window leaves its slot.
    tool->close();
    // The flag is cleared at once by the notice, while the slot empties only after deletion.
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Units));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::MetricDialog), nullptr);
    Trigger(*window, kCmdUnits);
    // After a close, the menu command makes a new window, so the count reaches 2.
    EXPECT_EQ(units, 2);

    // Restored, it has its own size again, and keeps it.
    window->showNormal();
    QCoreApplication::processEvents();
    // Restored, the window returns to its fixed size.
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(window->maximumSize(), QSize(640, 480));
}

TEST_F(MainWindowTest, ShutdownWritesThePositionsAndACancelledRecipeStopsIt)
{
    PutReadyFolder();
    auto window = Make();
    // Folder tracking on means shutdown writes the folders file; the next test shows that with
    // tracking off it is not written.
    state.defaultFolders.trackFolders = 1;
    window->SetToolWindowFactory(MainTool::Recipe, [&](const WindowContext&, WindowRegistry::CommandSender send) {
        return new StandInWindow(std::move(send), 6000, [&] {
            return prompts.Message("Save changes?", "Kettrel", MessageButtons::YesNoCancel, MessageIcon::Question) !=
                   MessageAnswer::Cancel;
        });
    });
    window->show();
    Trigger(*window, kCmdNewRecipe);
    QWidget* recipe = window->WindowList().At(ModelessSlot::RecipeDialog);
    ASSERT_NE(recipe, nullptr);
    const std::set<std::string> before = Files();

    prompts.messageAnswers = {MessageAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(recipe->isVisible());
    // A cancelled shutdown writes no file, since the folder listing is unchanged.
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(prompts.quitRequests, 0);

    // Exit, and No this time.
    prompts.messageAnswers = {MessageAnswer::No};
    Trigger(*window, kCmdExit);
    // Exit with No hides the window, ends the run, requests one quit and writes the three files at
    // fixed sizes.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->Ended());
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(SizeOf(kMainWindowPosFileName), 17u);
    EXPECT_EQ(SizeOf(kWindowPositionsFileName), 3200u);
    EXPECT_EQ(SizeOf(kDefaultFoldersFileName), 8192u);
    // The brushes are released at shutdown.
    EXPECT_FALSE(window->Brushes().Created());
}

TEST_F(MainWindowTest, ShutdownWithoutFolderTrackingLeavesTheFoldersFileAlone)
{
    PutReadyFolder();
    auto window = Make();
    state.defaultFolders.trackFolders = 0;
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(SizeOf(kMainWindowPosFileName), 17u);
    EXPECT_EQ(SizeOf(kWindowPositionsFileName), 3200u);
    EXPECT_FALSE(FileExists(folder.File(kDefaultFoldersFileName)));
}

TEST_F(MainWindowTest, HelpMenuOpensTheHelpAtItsTopics)
{
    PutReadyFolder();
    auto window = Make();
    Trigger(*window, kCmdHelpContents);
    Trigger(*window, kCmdTutorials);
    Trigger(*window, kCmdRefractometerOverview);
    EXPECT_EQ(help.requests, (std::vector<std::string>{"contents", "topic 20000", "topic 12005"}));
}

TEST_F(MainWindowTest, EachDatabasesCommandOpensItsMaintenanceDialogListingTheDefaultData)
{
    PutReadyFolder();
    // The returned counts give the number of records each dialog should list; only the database
    // windows are registered.
    const DefaultDatabaseCounts counts = WriteDefaultDatabases(folder.Path());
    auto window = Make();
    RegisterDatabaseWindows(*window);

    struct Opened {
        std::string title;
        int lines = -1;
    };
    // Answers the next dialog: what it shows, then OK.
    auto expectDialog = [](int listId, Opened& opened) {
        ExpectModal([listId, &opened](QWidget* dialog) {
            opened.title = dialog->windowTitle().toStdString();
            // If the list control is missing, lines stays at -1 and the count check fails.
            if (auto* list = FindControl<TabListBox>(dialog, listId))
                opened.lines = list->LineCount();
            Click(dialog, 1);
        });
    };
    // Each case pairs a command with its list control id, the expected title and the record count.
    const struct {
        uint16_t command;
        int listId;
        const char* title;
        int32_t records;
    } cases[] = {
        {kCmdStyleDatabase, 6000, "Style Database Maintenance - AHA Styles", counts.ahaStyles},
        {kCmdMaltDatabase, 3507, "Malt Database Maintenance - All Malt", counts.malts},
        {kCmdHopDatabase, 3202, "Hop Database Maintenance - All Hops", counts.hops},
        {kCmdYeastDatabase, 5007, "Yeast Database Maintenance - All Yeast", counts.yeasts},
        {kCmdWaterDatabase, 1900, "Water Profiles Database Maintenance", counts.waterProfiles},
        {kCmdExtraDatabase, 5153, "Extra Ingredients Database Maintenance - All Types", counts.extras},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Opened opened;
        expectDialog(c.listId, opened);
        Trigger(*window, c.command);
        // A count of 0 confirms that the queued dialog actually opened.
        EXPECT_EQ(PendingModals(), 0);
        EXPECT_EQ(opened.title, c.title);
        EXPECT_GT(c.records, 0);
        EXPECT_EQ(opened.lines, c.records);
    }

    // The launch-pad pictures send the same commands.
    Painted(*window);
    const LaunchPadOrigin origin = window->Pad().origin;
    const auto& buttons = LaunchPadButtons();
    // The hop picture is found by its command rather than by position.
    const auto hops = std::find_if(buttons.begin(), buttons.end(),
                                   [](const LaunchPadButton& b) { return b.command == kCmdHopDatabase; });
    ASSERT_NE(hops, buttons.end());
    Opened opened;
    expectDialog(3202, opened);
    QTest::mouseClick(window->LaunchPadWidget(), Qt::LeftButton, {},
                      QPoint(origin.x + hops->x + 10, origin.y + hops->y + 10));
    EXPECT_EQ(opened.title, "Hop Database Maintenance - All Hops");
    EXPECT_EQ(opened.lines, counts.hops);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowTest, BrushesFollowTheScreenColours)
{
    PutReadyFolder();
    auto window = Make();
    const ScreenColourBrushes& brushes = window->Brushes();
    ASSERT_TRUE(brushes.Created());
    // The white brush is fixed, while each kind's brush follows the background of its screen
    // colour pair.
    EXPECT_EQ(ColourWordOf(brushes.White().color()), 0xFFFFFFu);
    for (int kind = 0; kind < kScreenColourPairCount; ++kind) {
        EXPECT_EQ(ColourWordOf(brushes.Brush(static_cast<ScreenColourKind>(kind)).color()),
                  state.liveSettings.screenColours[kind].background)
            << kind;
    }
    QWidget field;
    // UseScreenColours sets the widget's Base colour to the pair's background and its Text colour
    // to the pair's text.
    UseScreenColours(&field, kNoteEntryColours, brushes, state.liveSettings);
    EXPECT_EQ(ColourWordOf(field.palette().color(QPalette::Base)),
              state.liveSettings.screenColours[kNoteEntryColours].background);
    EXPECT_EQ(ColourWordOf(field.palette().color(QPalette::Text)),
              state.liveSettings.screenColours[kNoteEntryColours].text);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
