#pragma once
// The help window: one modeless top-level window that shows the help pages
// of the help folder (shell/help_topics.h). A Help button or Help menu
// command brings it forward at the page asked for; links between pages,
// Back, Forward and Contents work as in a small browser.
//
// QtContextHelp is the program's ContextHelp: it makes the window on the
// first request (so start-up pays nothing for it) and reuses it after.

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/help.h"

class QPushButton;
class QTextBrowser;

namespace kettrel {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // helpFolder: where the pages are, as HelpFilePath gives it.
    explicit HelpWindow(const std::string& helpFolder, QWidget* parent = nullptr);

    void ShowTopic(int32_t topic);
    void ShowContents();

    QTextBrowser* Browser() const;

private:
    void ShowPage(std::string_view page);
    void ShowUnknownTopic(int32_t topic);
    void Present();
    void UpdateTitle();

    QString folder_;  // absolute, ending in '/'
    HelpBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
};

class QtContextHelp : public ContextHelp {
public:
    explicit QtContextHelp(std::string helpFolder);
    ~QtContextHelp() override;

    void ShowTopic(int32_t topic) override;
    void ShowContents() override;

    // The window, or null before the first request.
    HelpWindow* Window() const { return window_.get(); }

private:
    HelpWindow& EnsureWindow();

    std::string helpFolder_;
    std::unique_ptr<HelpWindow> window_;
};

}  // namespace kettrel
