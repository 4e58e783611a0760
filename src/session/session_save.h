#pragma once
// Two session commands that reach outside the session: saving it to its brew
// file (with a default name made from the brewing date and the recipe name),
// and finalizing its inventory, which takes the session's ingredient amounts
// out of the stock kept in the malt, hop, extra and yeast databases.

#include <cstdint>
#include <string>

#include "base/file_io.h"
#include "databases/finalize_record.h"

namespace kettrel {

class MashOwner;
class Prompts;
struct CurrentRecipe;
struct CurrentSession;
struct SessionDocumentParts;
struct SettingsBlock;

// The brewing date as the date-format setting writes it: 0 "03-05-2005"
// (month first), 1 "2005-03-05", 2 "05-Mar-2005"; any other setting gives an
// empty text.
std::string SessionDateText(const SettingsBlock& block, int32_t day, int32_t month, int32_t year);
std::string SessionDateText(uint8_t dateFormat, int32_t day, int32_t month, int32_t year);

// The name a first save proposes: the date text and the recipe name joined by
// '_', the name first when the name-before-date setting is on; the date text
// alone when the recipe has no name.
std::string DefaultSessionFileName(const CurrentRecipe& recipe, const CurrentSession& session,
                                   const SettingsBlock& block);

// The warning when the recipe name cannot be part of a file name (caption
// "Kettrel Warning", stop icon).
extern const char* const kSessionBadFileNameText;

enum class SessionSaveResult {
    Saved,
    Cancelled,       // the save dialog was cancelled, or No answered to writing a file gone since
    BadRecipeName,   // a first save, refused with the warning
    WriteFailed,     // the write error, or the finalizing the file waits for, was told; the session stays changed
};

// The session window's Save (`saveAs` false) and Save As. A session without a
// file gets the default name, refused when the recipe name holds a character
// a file name cannot; Save of a session with a file writes it at once,
// otherwise the session save dialog asks for the file. After a write the
// recipe and session snapshots are taken, so the session counts as saved,
// and the mash is worked out again for `owner` (the session). A save that
// writes the session's own file (Save, or a save dialog's proposal taken)
// when that file is no longer at its path (moved, renamed or deleted since
// this window read or saved it) first asks whether to write it there again,
// No the default, as finalizing does: a copy the brewer moved could
// otherwise be finalized beside it. When its folder is gone the save is
// refused, with the brewer told. Another name chosen in the save dialog is
// not asked about. A session not
// finalized is never written over its own file once that is marked
// finalized (by a finalizing behind this window): refused, with the user
// told, nothing written. A cancelled dialog or a failed write leaves the
// file path as it was before.
SessionSaveResult SaveSessionCommand(const SessionDocumentParts& parts, Prompts& prompts, bool saveAs,
                                     MashOwner& owner);

// Takes the session's grains (pounds), hops (ounces), extras (in their unit)
// and one package of its yeast out of the stock of their database records,
// never below 0. A session read from a file that is no longer at its path
// (moved, renamed or deleted since) is finalized only after the user agreed
// to have it written there again (No the default: nothing changes); when
// its folder is gone it is refused. A session read from a file whose name
// does not end in ".brw" (a dot in the recipe name once kept the extension
// off) is first
// renamed to its name with ".brw", after the user agreed and only where no
// file of that name is there, before anything else is read or written; the
// file path follows. Each finds its record as the inventory analysis does
// (session/session_inventory.h). A database it reads that is damaged or
// cannot be read stops it before anything is written: the problem is told,
// the answer is false and the session is not marked (a missing file is an
// empty database). When an ingredient has no record or its record no stock,
// the user is asked whether to wait; Yes returns false with nothing written.
// Otherwise every database with a matching record, and the session's file
// when it was read from one (marked finalized, after which the session
// counts as saved), are saved together and the session is marked
// finalized; true. When any of them cannot be saved none is, the user is
// told which could not be, the session is not marked, and the answer is
// false. A kill part way leaves a record in the program folder by which the
// next finalizing or start (CompleteInterruptedFinalizing) completes or
// undoes the saves, never leaving some done; while files of it wait (their
// folder out of reach), finalizing is refused, and it never reads a
// database before the record is settled. `steps` serves the tests.
bool FinalizeSessionInventory(const SessionDocumentParts& parts, MashOwner& owner, Prompts& prompts,
                              FileSteps& steps = SystemFileSteps());

}  // namespace kettrel
