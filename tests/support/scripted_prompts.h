#pragma once
// Prompts for tests: answers come from a script, every question is recorded.
// A question that the script did not expect fails the test.

#include <deque>
#include <string>
#include <vector>

#include "base/prompts.h"

namespace kettrel::testing {

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    MessageIcon icon;
};

class ScriptedPrompts : public Prompts {
public:
    // Answers, in order, for the message boxes to come.
    std::deque<MessageAnswer> messageAnswers;
    // Paths (or nullopt for Cancel), in order, for the file and folder dialogs to come.
    std::deque<std::optional<std::string>> pathAnswers;
    std::deque<std::optional<uint32_t>> colourAnswers;
    // For the page set-ups to come: a paper and orientation, nullopt for
    // Cancel, or an empty paper for OK on what the set-up offered.
    std::deque<std::optional<PrintPageSetup>> pageSetupAnswers;
    // A message box with only an OK button needs no scripted answer.
    bool autoAnswerOkOnly = true;
    // A save dialog answered with an existing file asks the replace
    // question first, as the program's does (a message box, answered from
    // messageAnswers); No cancels the dialog.
    bool askBeforeReplacing = false;
    // While set, every prompt but the quit request is these prompts' (a
    // window test's real dialogs); questions are recorded all the same.
    Prompts* realPrompts = nullptr;

    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> fileRequests;
    // What each page set-up offered.
    std::vector<PrintPageSetup> pageSetupRequests;
    int quitRequests = 0;

    MessageAnswer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                          MessageIcon icon) override;
    bool Tell(const std::string& text, const std::string& caption, MessageIcon icon) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> BrowseFolder(const std::string& title, const std::string& startFolder) override;
    std::optional<uint32_t> ChooseColour(uint32_t initial) override;
    std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup& initial) override;
    void RequestQuit() override { ++quitRequests; }

private:
    std::optional<std::string> NextPath(const char* what);
};

}  // namespace kettrel::testing
