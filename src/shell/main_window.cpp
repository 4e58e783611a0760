#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "base/file_io.h"
#include "base/help.h"
#include "base/prompts.h"
#include "calculators/calculator_state.h"
#include "calculators/calculator_tools_window.h"
#include "databases/database_tables.h"
#include "databases/maintenance_dialogs.h"
#include "mash/mash_tools_window.h"
#include "model/colour_table.h"
#include "model/system_files.h"
#include "model/window_placement.h"
#include "output/html_theme.h"
#include "platform/running_command.h"
#include "platform/running_dialogs.h"
#include "platform/text_convert.h"
#include "platform/window_geometry.h"
#include "recipe/hop_ageing_dialog.h"
#include "recipe/recipe_window.h"
#include "session/session_save.h"
#include "session/session_window.h"
#include "shell/about_dialog.h"
#include "shell/button_art.h"
#include "shell/main_lifecycle.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "shell/system_settings_dialog.h"
#include "water/water_tools_window.h"

namespace kettrel {

// The client area: paints the launch pad and takes its clicks.
class LaunchPadView : public QWidget {
public:
    explicit LaunchPadView(MainWindow& main) : QWidget(&main), main_(main) {}

protected:
    void paintEvent(QPaintEvent*) override { main_.PaintLaunchPad(*this); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            const QPoint at = event->position().toPoint();
            main_.ClickLaunchPad(at.x(), at.y());
        }
        QWidget::mousePressEvent(event);
    }

private:
    MainWindow& main_;
};

MainWindow::MainWindow(ProgramState& state, Prompts& prompts, ContextHelp& help, const std::string& currentDirectory)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state),
      prompts_(prompts),
      help_(help)
{
    setWindowTitle(QString::fromLatin1(kMainWindowTitle));
    // The menus get their items when one of them is first opened: the menu
    // bar shows at once, and the start-up does not wait for some sixty items.
    for (const MenuEntry& menu : GraphicsMenu()) {
        QMenu* bar = menuBar()->addMenu(QString::fromLatin1(menu.text));
        unbuiltMenus_.emplace_back(bar, menu.Entries());
        connect(bar, &QMenu::aboutToShow, this, &MainWindow::BuildMenus);
    }
    view_ = new LaunchPadView(*this);
    setCentralWidget(view_);
    move(0, 0);
    KeepFixedSize();

    RunMainWindowStartup(state_, prompts_, *this, pad_, currentDirectory);
    // A run whose start-up asked to end shows its window and then ends
    // without the shutdown: nothing is saved.
    if (!state_.mainSettingsReadOk)
        ended_ = true;
}

MainWindow::~MainWindow()
{
    for (std::size_t i = 0; i < kModelessSlotCount; ++i)
        delete windows_.At(static_cast<ModelessSlot>(i));
}

const SharedButtonImages& MainWindow::SharedImages()
{
    if (!images_)
        images_ = LoadSharedButtonImages();
    return *images_;
}

QWidget* MainWindow::LaunchPadWidget() const
{
    return view_;
}

void MainWindow::BuildMenus()
{
    if (unbuiltMenus_.empty())
        return;
    for (const auto& [menu, entries] : unbuiltMenus_)
        BuildMenu(menu, entries);
    unbuiltMenus_.clear();
}

void MainWindow::BuildMenu(QMenu* menu, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntryKind::Separator:
            menu->addSeparator();
            break;
        case MenuEntryKind::Submenu:
            BuildMenu(menu->addMenu(QString::fromLatin1(entry.text)), entry.Entries());
            break;
        case MenuEntryKind::Command: {
            QAction* action = menu->addAction(QString::fromLatin1(entry.text));
            const uint16_t command = entry.command;
            action->setData(command);
            connect(action, &QAction::triggered, this, [this, command] { SendCommand(command); });
            actions_.emplace_back(command, action);
            break;
        }
        }
    }
}

std::vector<QAction*> MainWindow::CommandActions(uint16_t command)
{
    BuildMenus();
    std::vector<QAction*> found;
    for (const auto& [id, action] : actions_) {
        if (id == command)
            found.push_back(action);
    }
    return found;
}

void MainWindow::SendCommand(uint16_t command)
{
    const RunningCommand mark(this);
    MainWindowCommand(MainCommandPartsOf(state_), prompts_, help_, *this, command);
}

void MainWindow::SetToolWindowFactory(MainTool tool, ToolWindowFactory make)
{
    toolFactories_[static_cast<std::size_t>(tool)] = std::move(make);
}

void MainWindow::SetModalDialogRunner(MainModal dialog, ModalDialogRunner run)
{
    modalRunners_[static_cast<std::size_t>(dialog)] = std::move(run);
}

WindowContext MainWindow::Context()
{
    return WindowContext{.state = state_,
                         .prompts = prompts_,
                         .help = &help_,
                         .clipboard = &clipboard_,
                         .colours = &brushes_,
                         .owner = this};
}

// --- painting and clicks -----------------------------------------------------

void MainWindow::PaintLaunchPad(QWidget& view)
{
    QPainter painter(&view);
    if (UpdateBackgroundPath(pad_, state_.programFolder, state_.liveSettings) && !backgroundLoadPending_) {
        // A new theme's background: read it outside painting, where its
        // messages may be shown, then paint again.
        backgroundLoadPending_ = true;
        QTimer::singleShot(0, this, [this] {
            backgroundLoadPending_ = false;
            pad_.background.Load(prompts_, pad_.backgroundPath);
            view_->update();
        });
    }
    pad_.origin = LaunchPadOriginOf(view.width(), view.height());
    const int width = std::max(view.width(), kLaunchPadWidth);
    const int height = std::max(view.height(), kLaunchPadHeight);
    if (!pad_.backgroundPath.empty() && pad_.background.Tried() && pad_.background.Path() == pad_.backgroundPath)
        DrawBmpFileStretched(painter, prompts_, pad_.background, pad_.backgroundPath, width, height);
    for (const LaunchPadButton& button : LaunchPadButtons()) {
        const BmpHolder* picture = ButtonPicture(pad_, button);
        if (picture == nullptr)
            continue;
        DrawRgbImage(painter, DecodeBmpPixels(*picture), pad_.origin.x + button.x, pad_.origin.y + button.y);
    }
    painter.end();
    Q_EMIT LaunchPadPainted();
}

void MainWindow::ClickLaunchPad(int x, int y)
{
    if (const std::optional<uint16_t> command = LaunchPadCommandAt(x, y, pad_.origin))
        SendCommand(*command);
}

// --- size state and closing --------------------------------------------------

void MainWindow::TrackShowState()
{
    // The flags follow the window's state; a move of a normal window clears
    // both, as does restoring it.
    const Qt::WindowStates states = windowState();
    MainWindowShowState show = MainWindowShowState::Normal;
    if (states & Qt::WindowMinimized)
        show = MainWindowShowState::Minimised;
    else if (states & Qt::WindowMaximized)
        show = MainWindowShowState::Maximised;
    MainWindowSizeChanged(state_.mainWindowPlacement, show);
}

void MainWindow::KeepFixedSize()
{
    // Its frame cannot be dragged to another size. Maximised (where the window
    // manager offers it) it takes the screen, with the launch pad centred.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(kMainWindowWidth, kMainWindowHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(kMainWindowWidth, kMainWindowHeight);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        KeepFixedSize();
        TrackShowState();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    TrackShowState();
    QMainWindow::moveEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    TrackShowState();
    QMainWindow::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ended_) {
        event->accept();
        return;
    }
    // A document's save question is modal to that document alone: the close
    // box and Exit here stay usable and must not start the shutdown again
    // inside the first one (its answer would then stop both).
    if (shuttingDown_) {
        BringRunningDialogForward();
        event->ignore();
        return;
    }
    shuttingDown_ = true;
    // Qt hands a second close box click straight to the window on screen
    // while this close runs, which would destroy it there: it waits too.
    QWindow* native = windowHandle();
    if (native != nullptr)
        native->installEventFilter(this);
    const bool ended = RunMainWindowShutdown(state_, prompts_, *this, pad_);
    if (native != nullptr)
        native->removeEventFilter(this);
    shuttingDown_ = false;
    if (!ended) {
        event->ignore();
        return;
    }
    ended_ = true;
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (shuttingDown_ && watched == windowHandle() && event->type() == QEvent::Close) {
        BringRunningDialogForward();
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- MainWindowHost ----------------------------------------------------------

void MainWindow::CreateScreenColourBrushes()
{
    brushes_.Create(state_.liveSettings);
}

void MainWindow::MoveMainWindow(int32_t left, int32_t top)
{
    MoveWindowTo(this, {left, top});
}

uint32_t MainWindow::ActiveCaptionColour()
{
    return ColourWordOf(palette().color(QPalette::Active, QPalette::Highlight));
}

void MainWindow::UsableScreenSize(int32_t& width, int32_t& height)
{
    const WindowRect screen = UsableScreenOf(this);
    width = screen.right - screen.left;
    height = screen.bottom - screen.top;
}

std::vector<WindowRect> MainWindow::ScreenAreas()
{
    return UsableScreenAreas();
}

bool MainWindow::HasToolWindow(MainTool tool) const
{
    return static_cast<bool>(toolFactories_[static_cast<std::size_t>(tool)]);
}

bool MainWindow::HasModalDialog(MainModal dialog) const
{
    return static_cast<bool>(modalRunners_[static_cast<std::size_t>(dialog)]);
}

void MainWindow::CreateToolWindow(MainTool tool)
{
    const ToolWindowFactory& make = toolFactories_[static_cast<std::size_t>(tool)];
    QWidget* window = make ? make(Context(), [this](uint16_t command) { SendCommand(command); }) : nullptr;
    if (window == nullptr) {
        // Nothing to keep track of: the tool counts as closed again.
        state_.openTools.Set(tool, false);
        return;
    }
    // A closed tool is gone: its slot forgets it, and a new request makes a
    // new window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_.Store(MainToolInfoOf(tool).slot, window);
    window->show();
}

void MainWindow::BringToolWindowForward(MainTool tool)
{
    QWidget* window = windows_.At(MainToolInfoOf(tool).slot);
    if (window == nullptr)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void MainWindow::EmptyWindowSlot(ModelessSlot slot)
{
    windows_.Empty(slot);
}

void MainWindow::RunModalDialog(MainModal dialog)
{
    // A copy: the dialog may register runners itself.
    const ModalDialogRunner run = modalRunners_[static_cast<std::size_t>(dialog)];
    if (run)
        run(Context());
}

void MainWindow::InvalidateMainWindow()
{
    view_->update();
}

void MainWindow::CloseMainWindow()
{
    close();
}

void MainWindow::AskToolWindowToClose(MainTool tool)
{
    QWidget* window = windows_.At(MainToolInfoOf(tool).slot);
    // A window under a running dialog stays open (the dialog comes
    // forward), and so does the program: quitting now would drop its edits
    // unasked. A flag whose window is gone has nothing to ask.
    if (window == nullptr)
        state_.openTools.Set(tool, false);
    else
        window->close();
}

WindowRect MainWindow::MainWindowRect()
{
    return WindowRectOf(this);
}

void MainWindow::DeleteScreenColourBrushes()
{
    brushes_.Delete();
}

// --- start-up and shutdown ----------------------------------------------------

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

// The open window the shutdown asks next, in the order it asks them.
std::optional<MainTool> FirstWindowToAsk(const OpenToolFlags& open)
{
    for (MainTool tool : {MainTool::Recipe, MainTool::Session, MainTool::WaterProfile, MainTool::MashDesigner})
        if (open.IsOpen(tool))
            return tool;
    return std::nullopt;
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

    // A finalizing that a kill interrupted is completed (or undone) before
    // any database is read, and what killed saves left is cleared from the
    // folders the program writes in.
    CompleteInterruptedFinalizing(state.programFolder, prompts);
    RemoveAbandonedTemporaries(state.programFolder.empty() ? "." : state.programFolder);
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        const std::string folder(DefaultFolderPath(state.defaultFolders, i));
        if (!folder.empty())
            RemoveAbandonedTemporaries(folder);
    }

    HtmlThemeRecord theme;
    LoadDefaultHtmlTheme(state.programFolder, kDefaultHtmlThemeFileName, theme);
    state.currentHtmlTheme = theme;

    LoadDilutionState(state.programFolder, state.dilution);
    LoadBoilOffState(state.programFolder, state.boilOff);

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

bool RunMainWindowShutdown(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad)
{
    // Each handles the request before the next is asked; the document
    // windows may ask their save question. That question is modal to its
    // own window only, so the launch pad may open another window under it:
    // the windows are asked until none is left, the ones opened meanwhile
    // too. The window asked decides by staying open; another window's own
    // close, refused under the running question, cannot stop it.
    while (const std::optional<MainTool> tool = FirstWindowToAsk(state.openTools)) {
        host.AskToolWindowToClose(*tool);
        if (state.openTools.IsOpen(*tool))
            return false;
    }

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

MainCommandParts MainCommandPartsOf(ProgramState& s)
{
    return MainCommandParts{.folders = s,
                            .openTools = s.openTools,
                            .block = s.settingsBlock,
                            .live = s.liveSettings,
                            .recipe = s.recipe,
                            .recipeSnapshot = s.recipeSnapshot,
                            .session = s.session,
                            .sessionSnapshot = s.sessionSnapshot,
                            .pickDialogs = s.pickDialogs};
}

void RegisterProgramWindows(MainWindow& window)
{
    RegisterSystemSettingsDialog(window, window.Brushes());
    RegisterAboutDialog(window);
    RegisterDatabaseWindows(window);
    RegisterRecipeWindow(window);
    RegisterSessionWindow(window);
    RegisterMashToolWindows(window);
    RegisterWaterToolWindows(window);
    RegisterCalculatorWindows(window);
    RegisterHopAgeingWindows(window);
}

}  // namespace kettrel
