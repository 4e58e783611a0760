#pragma once
// The brew-day time line window without its window: a stop watch with a log.
// Start asks for a first comment and opens a running line that shows the
// clock and the time since the start at every tick; a double-click on the
// running line stamps it with the time and a comment and opens a new one;
// Stop ends the recording, and a later Start resumes it with the same start.
// A stopped time line can be saved, loaded for reading (no more recording
// until the window closes), commented afresh and printed.
//
// The time comes from a Clock, the ticks and the comment dialog from the
// window (TimeLinePorts), so the form runs in tests without waiting.

#include <string>
#include <vector>

#include "calculators/time_line.h"
#include "model/tool_form.h"

namespace kettrel {

class Clock;
class Prompts;
struct ProgramFolders;

// What the time line needs of its window.
class TimeLinePorts {
public:
    // The comment dialog over the window, showing `comment` first; true on
    // OK, with the text given in `comment`.
    virtual bool AskComment(std::string& comment) = 0;
    // A tick every second, each routed to the form as a click on
    // TimeLineForm::Ctrl::Tick, until StopTicks.
    virtual void StartTicks() = 0;
    virtual void StopTicks() = 0;

protected:
    ~TimeLinePorts() = default;
};

class TimeLineForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int List = 1209;  // a click on it: the selected line double-clicked
        static constexpr int Start = 10066;
        static constexpr int Stop = 10067;
        static constexpr int Load = 1212;
        static constexpr int Save = 1211;
        static constexpr int Print = 414;
        static constexpr int Ok = 999;
        static constexpr int Tick = 1000;  // no control: the timer
    };
    // The list's tab stops in dialog units.
    static constexpr int kTabStops[] = {38, 76};

    TimeLineForm(TimeLineState& state, ProgramFolders& folders, Prompts& prompts, const Clock& clock,
                 TimeLinePorts& ports, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;
    FormUpdate Ok() override;
    // Escape and the close box; while recording only once the brewer agrees
    // to stop.
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    FormUpdate Start();
    FormUpdate Tick();
    FormUpdate CommentLine();
    FormUpdate Stop();
    FormUpdate Load();
    FormUpdate Save();
    FormUpdate Close(int result);
    bool AgreeToStop();
    int32_t Now() const;
    void ShowList(FormUpdate& update, int row) const;
    void ShowButtons(FormUpdate& update) const;

    TimeLineState& s_;
    ProgramFolders& folders_;
    Prompts& prompts_;
    const Clock& clock_;
    TimeLinePorts& ports_;
    // The list's lines as shown.
    std::vector<std::string> lines_;
    // The text handed to and from the comment dialog.
    std::string comment_;
};

// The comment dialog: one line of at most 1021 characters (a longer comment
// read from a file is kept whole).
class TimeLineCommentForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Comment = 1210;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr std::size_t kCommentLimit = 1021;

    TimeLineCommentForm(std::string& comment, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Ok() override;

private:
    std::string& comment_;
};

}  // namespace kettrel
