#pragma once
// The session's notes page without its window: the mash, fermentation and
// tasting notes and the problems of one brewing session, below the name of
// the recipe brewed.
//
// The page edits the texts and puts them into the session on OK. Print puts
// them in too (the printout shows what is on the page), so a later close box
// keeps what was printed; Cancel (and Escape) puts back all the notes as they
// were when the page opened. The close box keeps the session's notes as they
// stand and drops what was typed since. The session's fifth notes slot is
// never shown and only ever goes back to what it held.

#include <cstddef>
#include <cstdint>

#include "model/current_session.h"
#include "model/form.h"

namespace kettrel {

struct CurrentRecipe;

class SessionNotesForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 8048;
        static constexpr int MashNotes = 5309;
        static constexpr int FermentationNotes = 5310;
        static constexpr int TastingNotes = 1119;
        static constexpr int Problems = 1120;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    static constexpr int32_t kHelpTopic = 10005;
    static constexpr const char* kCaption = "Brewing Session Notes";
    // Characters a note keeps; the rest of its slot holds the terminator.
    static constexpr std::size_t kNoteCharacters = 4093;
    // The edits of notes slots 0 to 3, in slot order.
    static constexpr int kNoteEdits[] = {Ctrl::MashNotes, Ctrl::FermentationNotes, Ctrl::TastingNotes,
                                         Ctrl::Problems};

    // `printout` prints the session's notes, which hold the page's texts by then.
    SessionNotesForm(const CurrentRecipe& recipe, SessionNotes& notes, const LiveSettings& live,
                     FormPrintout printout = {});

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    // The four edits into slots 0 to 3.
    void TakeEdits();

    const CurrentRecipe& recipe_;
    SessionNotes& notes_;
    SessionNotes backup_{};
    // The page's printout of what it shows; none: Print stays disabled.
    FormPrintout printout_;
};

}  // namespace kettrel
