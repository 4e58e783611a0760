/*
 * Test prompts that record each question and answer it from a queue the test scripts, or pass it
 * to realPrompts when that is set. Each queue is read front first. When a queue is empty and there
 * are no real prompts, the test fails through ADD_FAILURE and the call returns Cancel or nullopt,
 * so the code under test takes its cancel path. SaveFile can put the program's replace question
 * through Message, so one scripted save may use up a message answer as well as a path.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/file_dialogs.h"
#include "model/window_file.h"

namespace kettrel::testing {

MessageAnswer ScriptedPrompts::Message(const std::string& text, const std::string& caption,
                                       MessageButtons buttons, MessageIcon icon)
{
    messages.push_back({text, caption, buttons, icon});
    if (realPrompts != nullptr)
        return realPrompts->Message(text, caption, buttons, icon);
    // Scripted answers come before the OK-only shortcut, so a test can still answer an OK box with
    // something else.
    if (!messageAnswers.empty()) {
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    if (buttons == MessageButtons::Ok && autoAnswerOkOnly)
        return MessageAnswer::Ok;
    ADD_FAILURE() << "unexpected question: [" << caption << "] " << text;
    return MessageAnswer::Cancel;
}

bool ScriptedPrompts::Tell(const std::string& text, const std::string& caption, MessageIcon icon)
{
    // Without real prompts, the base Prompts::Tell runs and this method records nothing itself;
    // with them, the notice is recorded as an OK box before it is passed on.
    if (realPrompts == nullptr)
        return Prompts::Tell(text, caption, icon);
    messages.push_back({text, caption, MessageButtons::Ok, icon});
    return realPrompts->Tell(text, caption, icon);
}

std::optional<std::string> ScriptedPrompts::NextPath(const char* what)
{
    if (pathAnswers.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog";
        return std::nullopt;
    }
    auto answer = pathAnswers.front();
    pathAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompts::OpenFile(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (realPrompts != nullptr)
        return realPrompts->OpenFile(request);
    return NextPath("open file");
}

std::optional<std::string> ScriptedPrompts::SaveFile(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (realPrompts != nullptr)
        return realPrompts->SaveFile(request);
    std::optional<std::string> answer = NextPath("save file");
    // A cancelled dialog (nullopt) or an empty path skips the replace check and is returned as it
    // is.
    if (!askBeforeReplacing || !answer || answer->empty())
        return answer;
    // A relative answer is joined to the request's folder and given the save extension, so the
    // existence check looks at the file that would be written; the answer itself is returned
    // unchanged.
    std::string path = answer->front() == '/' ? *answer : JoinPath(request.folder, *answer);
    path = WithSaveExtension(path, request.extension);
    // The replace question goes through Message, so it is recorded and uses the next
    // messageAnswers entry; any answer but Yes cancels the save.
    if (FileExists(path) && Message(ReplaceQuestionText(request, path), request.title, MessageButtons::YesNo,
                                    MessageIcon::Warning) != MessageAnswer::Yes)
        return std::nullopt;
    return answer;
}

std::optional<std::string> ScriptedPrompts::BrowseFolder(const std::string& title, const std::string& startFolder)
{
    // Folder dialogs go into fileRequests beside the file dialogs, with every other field empty.
    fileRequests.push_back({title, "", "", startFolder, ""});
    if (realPrompts != nullptr)
        return realPrompts->BrowseFolder(title, startFolder);
    return NextPath("folder");
}

std::optional<uint32_t> ScriptedPrompts::ChooseColour(uint32_t initial)
{
    // Colour dialogs are answered but not recorded.
    if (realPrompts != nullptr)
        return realPrompts->ChooseColour(initial);
    if (colourAnswers.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

std::optional<PrintPageSetup> ScriptedPrompts::ChoosePageSetup(const PrintPageSetup& initial)
{
    pageSetupRequests.push_back(initial);
    if (realPrompts != nullptr)
        return realPrompts->ChoosePageSetup(initial);
    if (pageSetupAnswers.empty()) {
        ADD_FAILURE() << "unexpected page set-up";
        return std::nullopt;
    }
    std::optional<PrintPageSetup> answer = pageSetupAnswers.front();
    pageSetupAnswers.pop_front();
    // Only the paper is checked: an answer with an empty paper returns the initial set-up whole,
    // so any orientation in that answer is ignored.
    if (answer && answer->paper.empty())
        return initial;
    return answer;
}

}  // namespace kettrel::testing
