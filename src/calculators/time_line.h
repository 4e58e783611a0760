#pragma once
// The brew-day time line without its window: the recorded entries, the time
// line file (*.tml) that holds them, the list line texts and the printout.
//
// A time line file is exactly 261,759 bytes, little-endian, no header: the
// entry count, all 250 slots (a time stamp and a 1042-byte comment each),
// used or not, then the 255-byte name of the file last loaded. A file of
// another length, or whose count lies outside the table, is refused whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "model/window_file.h"

namespace kettrel {

class PrinterChooser;
struct PrintState;

inline constexpr std::size_t kTimeLineSlots = 250;
inline constexpr std::size_t kTimeLineCommentBytes = 1042;
inline constexpr std::size_t kTimeLineFileNameBytes = 255;
inline constexpr std::size_t kTimeLineEntrySize = 4 + kTimeLineCommentBytes;
inline constexpr std::size_t kTimeLineFileSize = 4 + kTimeLineSlots * kTimeLineEntrySize + kTimeLineFileNameBytes;
static_assert(kTimeLineEntrySize == 1046);
static_assert(kTimeLineFileSize == 261759);
// Recording stops taking lines at this count, so slot 249 stays free.
inline constexpr int32_t kTimeLineCountLimit = 249;

struct TimeLineEntry {
    int32_t stamp = 0;  // seconds since 1 January 1970 UTC; 0 in an empty slot
    FixedText<kTimeLineCommentBytes> comment{};
};

// What a time line file holds.
struct TimeLine {
    // The list lines: while recording the entries plus the running line.
    int32_t count = 0;
    std::array<TimeLineEntry, kTimeLineSlots> entries{};
    // The path of the file last loaded in the run.
    FixedText<kTimeLineFileNameBytes> fileName{};
};

// The time line for the whole run; the window clears it when it opens.
struct TimeLineState {
    TimeLine line;
    int32_t start = 0;  // slot 0's time stamp
    int32_t last = 0;   // the last event or tick
    int32_t selection = 0;
    uint8_t recording = 0;
    // A file was loaded: no recording until the window is closed.
    uint8_t loaded = 0;
    // The file the window loaded or last saved.
    WindowFile file;
};

void ClearTimeLine(TimeLine& line);

std::vector<uint8_t> EncodeTimeLineFile(const TimeLine& line);
// False, with `line` untouched, for bytes of another length or a count
// outside 0 to 250.
bool DecodeTimeLineFile(std::span<const uint8_t> bytes, TimeLine& line);

enum class TimeLineRead : uint8_t { Read, NotOpened, Refused };
// Reads the file into `line`, which is untouched unless the answer is Read,
// with the version of the file read.
TimeLineRead ReadTimeLineFile(const std::string& path, TimeLine& line, FileVersion& version);
// Through a temporary file (WriteFileSafely: with `expected`, only over that
// version of a file a window read; with `written`, the version written).
FileSave WriteTimeLineFile(const std::string& path, const TimeLine& line, const FileVersion* expected,
                           FileVersion* written);

// "HH:MM:SS" of a time stamp's local time of day.
std::string TimeLineClock(int32_t stamp);
// "HH:MM:SS" of a number of seconds, from 00:00:00 again after a day. The
// difference of two stamps read from a file may lie outside 32 bits.
std::string TimeLineElapsed(int64_t seconds);

// The list line of slot i: its clock, the time since slot 0 and its comment.
std::string TimeLineEntryLine(const TimeLine& line, std::size_t slot);
// The running line: the clock now and the time since the start.
std::string TimeLineRunningLine(int32_t now, int32_t start);
// The running line that follows a comment until the next tick.
std::string TimeLineFreshRunningLine(int32_t now, int32_t start);

// The entries 0 to count - 1 as in the list, with headings on every page.
void PrintTimeLine(PrintState& print, PrinterChooser& printers, const TimeLine& line);

}  // namespace kettrel
