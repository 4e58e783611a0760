/*
 * Drives SessionNotesForm through FormDriver over a session whose notes slots the fixture seeds.
 * Typed text stays in the form's controls until OK copies it into the slots, and long notes are
 * cut when copied. Print first copies the edits so that the printout sees them. Cancel restores
 * the notes as they were when the form opened, and the close box keeps only what a Print already
 * copied. A byte planted past the fifth slot's text checks that no write reaches beyond a note.
 */
#include "session/session_notes_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = SessionNotesForm::Ctrl;

// A session with notes in every slot, the fifth holding bytes after its end
// that nothing may touch.
class SessionNotesPage : public ::testing::Test {
protected:
    SessionNotesPage()
    {
        SetText(recipe->name, "Pale Ale");
        SetText(notes.slots[0], "Mashed in at 152.");
        SetText(notes.slots[1], "Krausen by morning.");
        SetText(notes.slots[4], "kept");
        // "kept" ends at index 4, so index 10 lies past the text; the tests read it back to check
        // that no write disturbs it.
        notes.slots[4][10] = 'x';
    }

    // `printable`: the build has the notes printout, which notes the mash
    // notes it was handed.
    FormDriver& Open(bool printable = true)
    {
        FormPrintout printout;
        if (printable)
            printout = [this](PrintState&, PrinterChooser&) { printed.push_back(Slot(0)); };
        // A default FormPrintout leaves Print disabled, as the last test shows.
        form = std::make_unique<SessionNotesForm>(*recipe, notes, live, printout);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }

    // The Print button as the window runs it: the form asks for the printer,
    // then prints on it.
    void Print(FormDriver& d)
    {
        // Clicking Print only raises a print request on the driver; the fixture then calls
        // form->Print itself, as the window does once it has a printer.
        const int before = d.PrintRequests();
        d.Click(C::Print);
        ASSERT_EQ(d.PrintRequests(), before + 1);
        testing::RecordingPrinterChooser printers;
        form->Print(print, printers);
    }

    std::string Slot(int i) const { return std::string(TextOf(notes.slots[static_cast<std::size_t>(i)])); }

    LiveSettings live;
    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
    SessionNotes notes;
    std::unique_ptr<SessionNotesForm> form;
    std::unique_ptr<FormDriver> driver;
    PrintState print;
    std::vector<std::string> printed;
};

TEST_F(SessionNotesPage, OpensWithTheNotesAndOkKeepsTheEditsWithTheirLineBreaks)
{
    FormDriver& d = Open();
    EXPECT_EQ(d.Text(C::Name), "Pale Ale");
    EXPECT_EQ(d.Text(C::MashNotes), "Mashed in at 152.");
    EXPECT_EQ(d.Text(C::FermentationNotes), "Krausen by morning.");
    EXPECT_EQ(d.Text(C::TastingNotes), "");
    EXPECT_TRUE(d.Enabled(C::Print));

    d.Paste(C::TastingNotes, "Malty.\r\nClean finish.");
    d.Paste(C::Problems, "Stuck sparge");
    EXPECT_EQ(Slot(2), "");  // nothing reaches the session before OK
    // Ok returns 1; Cancel and the close box return 0.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Slot(2), "Malty.\r\nClean finish.");
    EXPECT_EQ(Slot(3), "Stuck sparge");
    EXPECT_EQ(Slot(4), "kept");
    EXPECT_EQ(notes.slots[4][10], 'x');
}

TEST_F(SessionNotesPage, ALongNoteKeepsItsFirst4093Characters)
{
    FormDriver& d = Open();
    std::string text(5000, 'a');
    text[4092] = 'z';
    d.Paste(C::MashNotes, text);
    d.Ok();
    // The 5000-character paste keeps indices 0 to 4092, so the 'z' at 4092 is the last character
    // kept.
    EXPECT_EQ(Slot(0), text.substr(0, 4093));
    EXPECT_EQ(Slot(0).back(), 'z');

    // A line break cut in half keeps neither half.
    FormDriver& again = Open();
    std::string broken(4092, 'b');
    // The CR lands at index 4092, the 4093rd character; its LF would be cut, so the CR is dropped
    // too and only the 4092 b's remain.
    broken += "\r\nmore";
    again.Paste(C::MashNotes, broken);
    again.Ok();
    EXPECT_EQ(Slot(0), std::string(4092, 'b'));
}

TEST_F(SessionNotesPage, PrintKeepsTheEditsUntilCancelPutsEverythingBack)
{
    SessionNotes before = notes;
    FormDriver& d = Open();
    d.Paste(C::MashNotes, "Printed text");
    Print(d);
    EXPECT_EQ(printed, std::vector<std::string>{"Printed text"});
    EXPECT_EQ(Slot(0), "Printed text");
    // Even after a Print, Cancel brings the session back to the copy taken before the form opened,
    // stray byte included.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_TRUE(SessionNotesEqual(notes, before));
    EXPECT_EQ(notes.slots[4][10], 'x');
}

TEST_F(SessionNotesPage, TheCloseBoxKeepsWhatWasPrintedAndDropsTheRest)
{
    FormDriver& d = Open();
    d.Paste(C::MashNotes, "Printed text");
    Print(d);
    d.Paste(C::MashNotes, "Typed after");
    d.Paste(C::Problems, "Typed after");
    d.Click(C::CloseBox);
    EXPECT_EQ(d.End(), 0);
    EXPECT_EQ(Slot(0), "Printed text");
    EXPECT_EQ(Slot(3), "");

    // Without Print nothing typed reaches the session.
    FormDriver& again = Open();
    again.Paste(C::FermentationNotes, "Lost");
    again.Click(C::CloseBox);
    EXPECT_EQ(Slot(1), "Krausen by morning.");
}

TEST_F(SessionNotesPage, WithoutThePrintoutPrintLooksAndIsDisabled)
{
    FormDriver& d = Open(false);
    EXPECT_FALSE(d.Enabled(C::Print));
    d.Paste(C::MashNotes, "Not printed");
    // With no printout the click raises no request and copies nothing into the session.
    d.Click(C::Print);
    EXPECT_EQ(d.PrintRequests(), 0);
    EXPECT_EQ(Slot(0), "Mashed in at 152.");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
