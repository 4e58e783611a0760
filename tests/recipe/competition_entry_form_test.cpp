// The competition dialog without its window: the entry form's name and
// style, the labels' style only, OK and Cancel, and the texts' limit.

#include "recipe/competition_entry_form.h"

#include <gtest/gtest.h>

#include <string>

#include "model/settings.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = CompetitionEntryForm::Ctrl;

// Each test gets a fresh fixture: entry named "Spring Cup" with style "14B", so one test's edits
// never reach the next.
class CompetitionEntryFormTest : public ::testing::Test {
protected:
    CompetitionEntryFormTest()
    {
        entry.competitionName = "Spring Cup";
        entry.competitionStyle = "14B";
    }

    LiveSettings live;
    CompetitionEntry entry;
};

TEST_F(CompetitionEntryFormTest, EntryFormTakesNameAndStyleOnOk)
{
    CompetitionEntryForm form(entry, CompetitionDialogMode::EntryForm, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::Name), "Spring Cup");
    EXPECT_EQ(d.Text(C::Style), "14B");
    d.Replace(C::Name, "Autumn Open");
    d.Replace(C::Style, "");
    // Nothing is taken before OK.
    EXPECT_EQ(entry.competitionName, "Spring Cup");
    // The help topic depends on the mode: 2097 for the entry form, 2094 for labels.
    d.Click(C::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{2097});
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(entry.competitionName, "Autumn Open");
    EXPECT_EQ(entry.competitionStyle, "");
}

TEST_F(CompetitionEntryFormTest, LabelsTakeTheStyleOnlyAndCancelTakesNothing)
{
    CompetitionEntryForm form(entry, CompetitionDialogMode::Labels, live);
    FormDriver d(form);
    // Labels mode has no name field, which FieldOf reports as nullptr. OK in this mode therefore
    // leaves the name as it was.
    EXPECT_EQ(form.FieldOf(C::Name), nullptr);
    d.Replace(C::Style, "Dry Stout");
    d.Click(C::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{2094});
    // Cancel returns 0 and writes nothing back, so the typed style is lost and "14B" stays.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(entry.competitionStyle, "14B");

    // A second form over the same entry proves Cancel left it untouched. This time OK takes the
    // style only.
    CompetitionEntryForm again(entry, CompetitionDialogMode::Labels, live);
    FormDriver d2(again);
    d2.Replace(C::Style, "Dry Stout");
    EXPECT_EQ(d2.Ok(), 1);
    EXPECT_EQ(entry.competitionStyle, "Dry Stout");
    EXPECT_EQ(entry.competitionName, "Spring Cup");
}

TEST_F(CompetitionEntryFormTest, TextsStopAtTheirLimit)
{
    CompetitionEntryForm form(entry, CompetitionDialogMode::EntryForm, live);
    FormDriver d(form);
    // Pasting and typing 300 characters both stop at 252, so the limit holds whichever way the
    // text goes in.
    d.Paste(C::Name, std::string(300, 'n'));
    d.Type(C::Style, std::string(300, 's'));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(entry.competitionName.size(), 252u);
    EXPECT_EQ(entry.competitionStyle.size(), 252u);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
