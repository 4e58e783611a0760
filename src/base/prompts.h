#pragma once
// Everything the logic asks of the user goes through this interface. The
// program implements it with Qt dialogs; tests implement it with a script of
// answers and a record of every question asked.

#include <cstdint>
#include <optional>
#include <string>

namespace kettrel {

// YesYesToAllNoCancel: a question asked about each of many items in turn,
// where "Yes to All" answers it for the rest; it has no Escape answer.
// YesNoDefaultNo: Yes and No with No the default button, for a question
// whose Yes cannot be undone and which Enter must not answer unread.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesYesToAllNoCancel, YesNoDefaultNo };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, YesToAll };

struct FileDialogRequest {
    std::string title;
    std::string filterDescription;  // "Recipe Files" in "Recipe Files (*.rec)"
    std::string extension;          // "rec": the one filter, and the default extension
    std::string folder;             // where the dialog starts
    std::string suggestedName;
    // A save dialog's replace question about this file says that it has
    // changed since the window read it: the window's own file, changed since
    // the window read or last saved it. Empty for none.
    std::string changedSinceRead;
    // The folder is the proposed file's own (a full path was proposed): a
    // dialog that cannot show that folder, since it is gone, proposes the
    // whole path rather than the name in a folder of its own choosing.
    bool proposesFileWhereItIs = false;
};

// A sheet of paper and how it lies, as a page set-up offers them.
struct PrintPageSetup {
    std::string paper;  // the paper's name: "Letter", "A4", "Legal", ...
    // Its size in points (1/72 inch), for a paper without a name of its own.
    int32_t widthPoints = 0;
    int32_t heightPoints = 0;
    bool landscape = false;
    bool operator==(const PrintPageSetup&) const = default;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box; texts are UTF-8 here (converted from the program's
    // 8-bit texts at the boundary).
    virtual MessageAnswer Message(const std::string& text, const std::string& caption,
                                  MessageButtons buttons, MessageIcon icon) = 0;
    // A message with an OK button only, and whether it was on the screen:
    // one refused while another window's dialog runs (a note naming that
    // window shows instead) was not, and the brewer has not read it.
    virtual bool Tell(const std::string& text, const std::string& caption, MessageIcon icon)
    {
        Message(text, caption, MessageButtons::Ok, icon);
        return true;
    }

    // Paths chosen by the user, or nothing when cancelled. The open dialog
    // accepts a name that does not exist; the save dialog answers the name
    // with the extension added by the file dialogs' one rule
    // (WithSaveExtension), and asks before overwriting that file.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> BrowseFolder(const std::string& title, const std::string& startFolder) = 0;

    // A Windows colour word (0x00BBGGRR) chosen, or nothing when cancelled.
    virtual std::optional<uint32_t> ChooseColour(uint32_t initial) = 0;

    // The paper and orientation of a printout that goes to a file, chosen
    // starting from `initial`, or nothing when cancelled.
    virtual std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup& initial) = 0;
    // The logic's request to end the program (posted, so it takes effect when
    // control returns to the event loop).
    virtual void RequestQuit() = 0;
};

}  // namespace kettrel
