#pragma once
// Recipe files (*.rec) and session files (*.brw): the recipe, and for a
// session its own fields, as raw little-endian bytes in one fixed order, with
// no header, version or checksum. The two formats share the recipe's fields;
// the session file puts the session's fields among them and ends with the
// extension record. Only the file name's extension tells the kinds apart.
//
// Each file is read and written whole in one operation. A file is taken only
// when its length is exactly what its three list counts (0 to 25 each) make
// it; anything else is refused before the document is touched, since the
// layout itself cannot tell a damaged file from a good one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/current_recipe.h"
#include "model/current_session.h"

namespace kettrel {

class Prompts;
struct SettingsBlock;

// Sizes with empty lists; each list entry adds its entry size.
inline constexpr std::size_t kRecipeFileBaseSize = 25093;
inline constexpr std::size_t kSessionFileBaseSize = 53454;

// Bytes the entries in use add to either file.
std::size_t DocumentListBytes(int32_t hopCount, int32_t grainCount, int32_t extraCount);

// The file images. The session file carries the extension record as it is in
// the session; WriteSessionFile brings it up to date first.
std::vector<uint8_t> EncodeRecipeFile(const CurrentRecipe& recipe);
std::vector<uint8_t> EncodeSessionFile(const CurrentRecipe& recipe, const CurrentSession& session);

// The byte ranges (offset, length) of the figures a read holds to the range
// their window fields take, in a file with these list counts.
std::vector<std::pair<std::size_t, std::size_t>> HeldFigureBytes(int32_t hopCount, int32_t grainCount,
                                                                 int32_t extraCount, bool session);

// Decode a whole file image into the document and make the corrections a
// read makes (see ReadRecipeFile, ReadSessionFile). False, with nothing
// changed, unless the image is exactly one file of its kind.
bool DecodeRecipeFile(std::span<const uint8_t> bytes, CurrentRecipe& recipe);
bool DecodeSessionFile(std::span<const uint8_t> bytes, CurrentRecipe& recipe, CurrentSession& session,
                       const SettingsBlock& block);

enum class DocumentRead {
    Read,
    NotFound,    // no path, or no file by that name
    Unreadable,  // the file is there but cannot be opened or read (a folder, no permission)
    Damaged,     // wrong length or a list count outside 0 to 25: damaged, or a file of another kind
};

// Reads a recipe file into the recipe (its stored fields and step mash; the
// working fields and the rest of each list keep their values) and keeps the
// version of the file read (CurrentRecipe::fileVersion). The caller
// makes a new recipe (or session) first and reports a failure; nothing is
// changed unless the file is read. Every whole number and float of the file
// is read by its field list (DocumentFields and the records' lists), which
// names beside each either the range it is held to or why it is read as
// stored: a figure a window edits (the recipe's, its entries' and the
// database records' copies in them, the mash schedules') comes in within what
// its field takes, put at the nearer end; a figure the windows work out again
// when they open (the gravity, the bitterness, the infusion amounts) or that
// nothing shows (reserved words, the stock copies) is read as it is. A figure
// that is not a number (or is infinite) is 0, put into its range. After the
// read: a simple mash of type 0 is single step, the efficiency method and
// step-mash flag come out of their shared byte, and every grain's yields
// follow its potential again. A file the program wrote reads back as it was.
DocumentRead ReadRecipeFile(const std::string& path, CurrentRecipe& recipe);

// The same for a session file, which also fills the session (and its
// fileVersion), its figures held
// by the same rule (the session window works out its water figures again when
// it opens). Besides the recipe's corrections: the tun thermal mass is the
// setting's, the sparge gallons follow the quarts, and the extension record's
// values are taken into the session (see CopySessionValuesFromExtension).
DocumentRead ReadSessionFile(const std::string& path, CurrentRecipe& recipe, CurrentSession& session,
                             const SettingsBlock& block);

// Whether the session file at `path` is marked finalized, read cheaply (the
// mark alone is looked at); `version`: the version of what was read. A file
// that is not there or cannot be read as one session file is not.
bool SessionFileFinalized(const std::string& path, FileVersion& version);

// What the user is told when a chosen document file could not be read
// (`kind`: "recipe", "brewing session"): "File Not Found!" when it is not
// there, else why it was not opened.
std::string DocumentOpenFailureText(DocumentRead result, const std::string& path, const char* kind);

// Write the files through a temporary file, so a failed write leaves the
// previous file as it was. A failure is shown to the user with the write-error
// message and answered false; the document in memory is then unchanged.
// Writing a session file first copies the session's values into its
// extension record. Saving over the document's own file passes `expected`,
// the version of it the document was read from or last saved to: a file no
// longer that version (another window or a finalizing saved it since) is not
// replaced, and the user is told (DocumentChangedSinceReadText). After a
// write the recipe's `written`, and the session's fileVersion, hold the
// version written.
bool WriteRecipeFile(const std::string& path, const CurrentRecipe& recipe, Prompts& prompts,
                     const FileVersion* expected = nullptr, FileVersion* written = nullptr);
bool WriteSessionFile(const std::string& path, const CurrentRecipe& recipe, CurrentSession& session,
                      Prompts& prompts, const FileVersion* expected = nullptr);
std::string DocumentChangedSinceReadText(const std::string& path);

// The text of the write-error message (caption "Kettrel", exclamation icon).
extern const char* const kDocumentWriteErrorText;
// Shows it: a document, report, page or printout file could not be written.
void ShowWriteError(Prompts& prompts);

// Codecs of the session's own records, as the session file stores them.
std::vector<uint8_t> EncodeSessionFermentationRecord(const SessionFermentationRecord& record);
SessionFermentationRecord DecodeSessionFermentationRecord(
    std::span<const uint8_t, kSessionFermentationRecordSize> bytes);
std::vector<uint8_t> EncodeSessionBottlingRecord(const SessionBottlingRecord& record);
SessionBottlingRecord DecodeSessionBottlingRecord(std::span<const uint8_t, kSessionBottlingRecordSize> bytes);
std::vector<uint8_t> EncodeSessionExtensionRecord(const SessionExtensionRecord& record);
void DecodeSessionExtensionRecord(std::span<const uint8_t, kSessionExtensionRecordSize> bytes,
                                  SessionExtensionRecord& record);

}  // namespace kettrel
