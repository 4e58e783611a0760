/*
 * Drives the time line window on the shared TimeLineState. Each button, list double-click and
 * timer tick arrives through Clicked and returns a FormUpdate that carries the list contents, the
 * selection and the enabled buttons. lines_ mirrors the list row by row and is kept in step with
 * line.count. While recording, the last slot and the last row are the running line. That is why
 * Start adds one slot, a comment on the running line adds another, and Stop removes one. Ticks are
 * stopped around every comment dialog and restarted only if recording goes on.
 */
#include "calculators/time_line_form.h"

#include "base/clock.h"
#include "base/prompts.h"
#include "model/file_dialogs.h"

namespace kettrel {

namespace {

using C = TimeLineForm::Ctrl;

// The caption of every message box shown by this form.
constexpr const char* kCaption = "Kettrel";

}  // namespace

TimeLineForm::TimeLineForm(TimeLineState& state, ProgramFolders& folders, Prompts& prompts, const Clock& clock,
                           TimeLinePorts& ports, const LiveSettings& live)
    : ToolForm(live, 0, true), s_(state), folders_(folders), prompts_(prompts), clock_(clock), ports_(ports)
{
}

FormUpdate TimeLineForm::Open()
{
    // Everything from an earlier opening in the run is dropped, because the state outlives the
    // window.
    ClearTimeLine(s_.line);
    s_.file = {};
    s_.recording = 0;
    s_.loaded = 0;
    s_.selection = 0;
    lines_.clear();
    FormUpdate update;
    ShowList(update, -1);
    ShowButtons(update);
    return update;
}

FormUpdate TimeLineForm::Clicked(int ctrl)
{
    switch (ctrl) {
    case C::Start:
        return Start();
    case C::Stop:
        return Stop();
    case C::Tick:
        return Tick();
    case C::List:
        return CommentLine();
    case C::Load:
        return Load();
    case C::Save:
        return Save();
    case C::Ok:
        return Ok();
    default:
        return ToolForm::Clicked(ctrl);
    }
}

FormUpdate TimeLineForm::RowSelected(int list, int row)
{
    FormUpdate update;
    if (list != C::List)
        return update;
    // The running line stays the line in use while recording.
    if (s_.recording != 0) {
        // Selects the running row again and leaves s_.selection unchanged.
        update.SelectRow(C::List, s_.line.count - 1);
        return update;
    }
    s_.selection = row;
    return update;
}

FormUpdate TimeLineForm::Start()
{
    // Refuses while recording, after a load, or once count reaches 249, since recording needs a
    // running slot after the last entry inside the 250-slot table.
    if (s_.recording != 0 || s_.loaded != 0 || s_.line.count >= kTimeLineCountLimit)
        return {};
    // The timer is stopped so that no tick lands while the comment dialog is open.
    ports_.StopTicks();
    const int32_t now = Now();
    TimeLine& line = s_.line;
    if (line.count == 0) {
        // Cancelling the first comment starts nothing, and count stays 0.
        if (!ports_.AskComment(comment_))
            return {};
        line.entries[0].stamp = now;
        SetText(line.entries[0].comment, comment_);
        s_.start = now;
        s_.last = now;
        // Slot 1 becomes the running line with stamp 0 until a comment stamps it; count 2 covers
        // slot 0 and the running slot.
        line.entries[1].stamp = 0;
        line.count = 2;
        s_.selection = 1;
        lines_ = {TimeLineEntryLine(line, 0), TimeLineRunningLine(now, s_.start)};
    } else {
        // Resuming after Stop adds back the running slot that Stop removed. The start is kept from
        // slot 0 so elapsed times carry on; for example, count 3 becomes 4 and the selection
        // becomes 3.
        ++line.count;
        s_.selection = line.count - 1;
        s_.start = line.entries[0].stamp;
        s_.last = now;
        lines_.push_back(TimeLineRunningLine(now, s_.start));
    }
    s_.recording = 1;
    ports_.StartTicks();
    FormUpdate update;
    ShowList(update, s_.selection);
    ShowButtons(update);
    return update;
}

FormUpdate TimeLineForm::Tick()
{
    if (s_.recording == 0 || lines_.empty())
        return {};
    s_.last = Now();
    // Only the running row is rewritten; earlier rows keep their text.
    lines_.back() = TimeLineRunningLine(s_.last, s_.start);
    FormUpdate update;
    ShowList(update, static_cast<int>(lines_.size()) - 1);
    return update;
}

FormUpdate TimeLineForm::CommentLine()
{
    TimeLine& line = s_.line;
    // While recording only the running line takes a comment.
    const int32_t row = s_.recording != 0 ? line.count - 1 : s_.selection;
    // A row outside the count gets no comment, and neither does any row once the table holds 249
    // lines.
    if (row < 0 || row >= line.count || line.count >= kTimeLineCountLimit)
        return {};
    ports_.StopTicks();
    // The time is taken before the dialog opens, so the stamp is the moment of the double-click,
    // not of OK.
    const int32_t now = Now();
    TimeLineEntry& entry = line.entries[static_cast<std::size_t>(row)];
    // The dialog opens showing the comment the slot already has.
    comment_ = std::string(TextOf(entry.comment));
    FormUpdate update;
    if (ports_.AskComment(comment_)) {
        SetText(entry.comment, comment_);
        if (s_.recording != 0) {
            // The running slot becomes a stamped entry and a fresh running row follows it; for
            // example, with count 2 and row 1, slot 1 is stamped, count becomes 3 and the
            // selection becomes 2.
            entry.stamp = now;
            s_.last = now;
            lines_[static_cast<std::size_t>(row)] = TimeLineEntryLine(line, static_cast<std::size_t>(row));
            lines_.push_back(TimeLineFreshRunningLine(now, s_.start));
            ++line.count;
            s_.selection = row + 1;
        } else {
            // When not recording, only the comment changes; the slot keeps its stamp.
            lines_[static_cast<std::size_t>(row)] = TimeLineEntryLine(line, static_cast<std::size_t>(row));
            s_.selection = row;
        }
        ShowList(update, s_.selection);
    }
    // Ticks resume even after a cancelled dialog, as long as recording goes on.
    if (s_.recording != 0)
        ports_.StartTicks();
    return update;
}

bool TimeLineForm::AgreeToStop()
{
    return prompts_.Message("Are you sure you want to stop recording time increments and comments?", kCaption,
                            MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
}

FormUpdate TimeLineForm::Stop()
{
    // Stopping needs the brewer's confirmation.
    if (s_.recording == 0 || !AgreeToStop())
        return {};
    ports_.StopTicks();
    s_.recording = 0;
    // Drops the running row and slot so that only stamped entries remain; for example, count 3
    // becomes 2 and slot 1 is selected.
    lines_.pop_back();
    --s_.line.count;
    s_.selection = s_.line.count - 1;
    FormUpdate update;
    ShowList(update, s_.selection);
    ShowButtons(update);
    return update;
}

FormUpdate TimeLineForm::Load()
{
    if (s_.recording != 0)
        return {};
    const std::optional<std::string> path = OpenTimeLineFileDialog(folders_, prompts_);
    if (!path)
        return {};
    FileVersion version;
    // ReadTimeLineFile leaves s_.line untouched unless it answers Read, so both failure branches
    // keep the time line that is already shown.
    switch (ReadTimeLineFile(*path, s_.line, version)) {
    case TimeLineRead::NotOpened:
        prompts_.Message("File Not Found!", kCaption, MessageButtons::Ok, MessageIcon::Warning);
        return {};
    case TimeLineRead::Refused:
        prompts_.Message("This file is not a time line file, or it is damaged:\n\n" + *path +
                             "\n\nThe time line was not loaded.",
                         kCaption, MessageButtons::Ok, MessageIcon::Warning);
        return {};
    case TimeLineRead::Read:
        break;
    }
    // The stored name becomes the path just read, and the version is kept for Save's later write.
    SetText(s_.line.fileName, *path);
    s_.file = {*path, version};
    // Blocks Start until Close clears it.
    s_.loaded = 1;
    lines_.clear();
    for (int32_t i = 0; i < s_.line.count; ++i)
        lines_.push_back(TimeLineEntryLine(s_.line, static_cast<std::size_t>(i)));
    s_.selection = s_.line.count - 1;
    FormUpdate update;
    ShowList(update, s_.selection);
    ShowButtons(update);
    return update;
}

FormUpdate TimeLineForm::Save()
{
    if (s_.recording != 0)
        return {};
    // The same text goes to the save dialog and to SaveWindowFile.
    const std::string toldChanged = s_.file.ChangedSinceRead();
    const std::optional<std::string> path = SaveTimeLineFileDialog(folders_, prompts_, "", toldChanged);
    if (!path)
        return {};
    const FileSave saved = SaveWindowFile(
        s_.file, *path, toldChanged,
        [&](const FileVersion* expected, FileVersion* written) {
            // Writes the current s_.line to the chosen path, with the version arguments that
            // SaveWindowFile hands in.
            return WriteTimeLineFile(*path, s_.line, expected, written);
        },
        prompts_, kCaption);
    // Only NotWritten gets a message from this form.
    if (saved == FileSave::NotWritten) {
        prompts_.Message("The time line could not be saved:\n\n" + *path +
                             "\n\nThe file could not be written; a file that was there is unchanged.",
                         kCaption, MessageButtons::Ok, MessageIcon::Warning);
    }
    return {};
}

FormUpdate TimeLineForm::Ok()
{
    if (s_.recording != 0)
        return {};
    // The button is disabled while recording, and this check refuses the click as well.
    return Close(1);
}

FormUpdate TimeLineForm::Cancel()
{
    // A slip of Escape must not throw away the brew day being recorded.
    if (s_.recording != 0 && !AgreeToStop())
        return {};
    return Close(0);
}

FormUpdate TimeLineForm::Close(int result)
{
    // Clearing `loaded` lets the next opening record again. Ticks are stopped on every closing
    // path, and `end` carries the result.
    s_.loaded = 0;
    s_.recording = 0;
    ports_.StopTicks();
    FormUpdate update;
    update.end = result;
    return update;
}

void TimeLineForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintTimeLine(print, printers, s_.line);
}

int32_t TimeLineForm::Now() const
{
    // Clock seconds are narrowed to int32, the width of the stamps stored in the file.
    return static_cast<int32_t>(clock_.Seconds());
}

void TimeLineForm::ShowList(FormUpdate& update, int row) const
{
    // The whole list is refilled each time, then the given row is selected; Open passes -1.
    update.FillList(C::List, lines_);
    update.SelectRow(C::List, row);
}

void TimeLineForm::ShowButtons(FormUpdate& update) const
{
    const bool recording = s_.recording != 0;
    // Start is enabled only when the form is neither recording nor showing a loaded file.
    update.Enable(C::Start, !recording && s_.loaded == 0);
    update.Enable(C::Stop, recording);
    // Load, Save, Print and OK are all disabled while recording.
    for (const int ctrl : {C::Load, C::Save, C::Print, C::Ok})
        update.Enable(ctrl, !recording);
}

TimeLineCommentForm::TimeLineCommentForm(std::string& comment, const LiveSettings& live)
    : Form(live, Frame{Ctrl::Ok, Ctrl::Cancel, 0, 0, 0}), comment_(comment)
{
    // The field holds at most kCommentLimit characters.
    AddText(TextField(Ctrl::Comment, kCommentLimit));
}

FormUpdate TimeLineCommentForm::Open()
{
    FormUpdate update;
    PutText(Ctrl::Comment, comment_, update);
    return update;
}

FormUpdate TimeLineCommentForm::Ok()
{
    // The caller's string receives the text only here, before Form::Ok ends the dialog.
    comment_ = Text(Ctrl::Comment);
    return Form::Ok();
}

}  // namespace kettrel
