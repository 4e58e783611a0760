#pragma once
// The prompts the logic asks for, as Qt dialogs. Each dialog is modal to its
// owner window only: the window given at construction, or else the window
// whose command asks (running_command.h), or else the window that is active
// when the question is asked (none: the whole application).
//
// Message boxes answer Escape with Cancel when they have a Cancel button,
// with OK when OK is their only button, and ignore it otherwise: a Yes/No
// question needs a real answer, and so does a question asked about each of
// many items, whose Cancel stops them all. Their text is shown as plain text.

#include "base/prompts.h"

class QWidget;

namespace kettrel {

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* owner = nullptr) : owner_(owner) {}

    MessageAnswer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                          MessageIcon icon) override;
    bool Tell(const std::string& text, const std::string& caption, MessageIcon icon) override;
    // One filter "Desc (*.ext)"; starts in request.folder (or the folder of a
    // suggested full path, else the current folder) with the suggested name.
    // The open dialog accepts a name that does not exist; the save dialog
    // asks before overwriting and adds the extension to a name without one.
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    // The chosen folder without a trailing '/'.
    std::optional<std::string> BrowseFolder(const std::string& title, const std::string& startFolder) override;
    // Fully open, with sixteen custom colours that start white every time.
    std::optional<uint32_t> ChooseColour(uint32_t initial) override;
    // Qt's page set-up for a PDF printer: every paper size, both
    // orientations.
    std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup& initial) override;
    // Posted: the event loop ends once control returns to it.
    void RequestQuit() override;

private:
    QWidget* Owner() const;

    QWidget* owner_;
};

}  // namespace kettrel
