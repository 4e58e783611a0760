// The program's entry: the program folder is the current directory. Opens
// the display (or ends with one line saying that it needs one), refuses to
// run beside another copy in the same program folder, points the small
// images' search path into the folder, creates the main window (whose
// start-up runs while it is made), shows it, gives every window the program's
// icon once the launch pad has been painted, and runs the event loop until
// the main window ends the run. The program takes nothing from its command
// line.
//
// For tests, the environment variable KETTREL_CLOSE_WHEN_SHOWN (any value)
// makes the program print "shown: <window title>" once the launch pad has
// been painted and then close its main window as the user would, so that
// start-up, painting and shutdown run unattended.

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/application.h"
#include "platform/bmp_drawing.h"
#include "platform/help_window.h"
#include "platform/qt_prompts.h"
#include "shell/help_topics.h"
#include "shell/main_window.h"
#include "shell/program_folder_lock.h"
#include "shell/program_state.h"

namespace {

// The program folder: the current directory, ending in '/'. Empty (the
// current folder, by relative paths) when it cannot be told.
std::string CurrentDirectory()
{
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec)
        return {};
    std::string folder = here.string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The main window asks for the end of the run through its prompts. A request
// made during start-up waits for the event loop: message boxes shown later
// in start-up run loops of their own, which must neither end nor swallow it.
class EntryPrompts : public kettrel::QtPrompts {
public:
    void RequestQuit() override
    {
        quitRequested_ = true;
        if (loopRunning_)
            QCoreApplication::exit(0);
    }

    void LoopStarting()
    {
        loopRunning_ = true;
        if (quitRequested_)
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }

private:
    bool quitRequested_ = false;
    bool loopRunning_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    kettrel::ChooseDisplay(kettrel::Display::Screen);
    const std::unique_ptr<QApplication> app = kettrel::StartApplication(argc, argv);
    kettrel::PrepareApplication();

    const std::string folder = CurrentDirectory();
    kettrel::UseArtFolderForIcons(folder);

    EntryPrompts prompts;
    // Held until the process ends, however it ends.
    kettrel::ProgramFolderLock folderLock;
    if (!kettrel::ClaimProgramFolder(folderLock, folder, prompts))
        return 1;
    kettrel::QtContextHelp help(kettrel::HelpFilePath(folder));
    auto state = std::make_unique<kettrel::ProgramState>();
    kettrel::MainWindow window(*state, prompts, help, folder);
    kettrel::RegisterProgramWindows(window);

    // The program's icon is read once the launch pad is up: reading it wakes
    // Qt's image plugins, which the first paint does not need.
    QObject::connect(
        &window, &kettrel::MainWindow::LaunchPadPainted, &window,
        [&window] {
            QTimer::singleShot(0, &window, [] {
                const QPixmap icon = kettrel::SharedImagePixmap(kettrel::kWindowIconImage);
                if (!icon.isNull())
                    QApplication::setWindowIcon(QIcon(icon));
            });
        },
        Qt::SingleShotConnection);

    if (qEnvironmentVariableIsSet("KETTREL_CLOSE_WHEN_SHOWN")) {
        QObject::connect(
            &window, &kettrel::MainWindow::LaunchPadPainted, &window,
            [&window] {
                std::printf("shown: %s\n", window.windowTitle().toUtf8().constData());
                std::fflush(stdout);
                QTimer::singleShot(0, &window, [&window] { window.close(); });
            },
            Qt::SingleShotConnection);
    }

    window.show();
    prompts.LoopStarting();
    return QApplication::exec();
}
