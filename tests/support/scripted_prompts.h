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
    // A message box with only an OK button needs no scripted answer.
    bool autoAnswerOkOnly = true;

    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> fileRequests;
    int quitRequests = 0;

    MessageAnswer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                          MessageIcon icon) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> BrowseFolder(const std::string& title, const std::string& startFolder) override;
    std::optional<uint32_t> ChooseColour(uint32_t initial) override;
    void RequestQuit() override { ++quitRequests; }

private:
    std::optional<std::string> NextPath(const char* what);
};

}  // namespace kettrel::testing
