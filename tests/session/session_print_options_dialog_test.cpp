// The session's print options dialog and the competition dialog over their
// forms: their templates hold the forms' controls, clicks reach the forms,
// and each answers OK or Cancel. The rules are the forms' tests.

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/current_recipe.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "recipe/competition_entry_dialog.h"
#include "session/session_print_options_dialog.h"
#include "session/session_print_options_form.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionPrintOptionsForm::Ctrl;
using E = CompetitionEntryForm::Ctrl;

// Every test starts from an all-grain recipe whose one grain has weight, so the mash sections,
// mash chart and efficiency start enabled; the extract case later changes only the malt type.
class SessionPrintOptionsDialogTest : public WindowTest {
protected:
    SessionPrintOptionsDialogTest()
    {
        state.recipe.recipeType = kRecipeAllGrain;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
    }
    // Each call builds a new context over the same fixture state and prompts, so options a dialog
    // leaves in state are what the next dialog run opens with.
    WindowContext Context() { return WindowContext{state, prompts, nullptr, nullptr, nullptr, {}, nullptr}; }
};

TEST_F(SessionPrintOptionsDialogTest, ChoosesTheOutputAndAnswersOkOrCancel)
{
    QWidget* themesOver = nullptr;
    // Set up before RunSessionPrintOptionsDialog below, which opens the dialog this handler drives
    // and checks.
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), SessionPrintOptionsForm::kCaption);
        EXPECT_TRUE(IsControlChecked(dialog, C::Printer));
        EXPECT_FALSE(IsControlEnabled(dialog, C::HtmlThemes));
        Click(dialog, C::TextFile);
        EXPECT_FALSE(IsControlChecked(dialog, C::Printer));
        // With text output chosen, the scale radios and the mash chart are disabled.
        EXPECT_FALSE(IsControlEnabled(dialog, C::Scale125));
        EXPECT_FALSE(IsControlEnabled(dialog, C::MashGraph));
        Click(dialog, C::HtmlFile);
        EXPECT_TRUE(IsControlEnabled(dialog, C::HtmlThemes));
        // Set up before the HtmlThemes click that opens the theme settings dialog; the dialog's
        // parent is recorded so the test can check it opened over the options dialog.
        ExpectModal([&](QWidget* themes) {
            EXPECT_EQ(themes->windowTitle(), "HTML Theme Settings");
            themesOver = themes->parentWidget();
            Click(themes, 2);
        });
        Click(dialog, C::HtmlThemes);
        EXPECT_EQ(themesOver, dialog);
        // Session notes starts checked, so one click clears it.
        Click(dialog, C::SessionNotes);
        EXPECT_FALSE(IsControlChecked(dialog, C::SessionNotes));
        // Cancel makes the run return 0, yet the HTML output and the cleared notes stay in the
        // session's options, as the checks after the run show.
        Click(dialog, C::Cancel);
    });
    EXPECT_EQ(RunSessionPrintOptionsDialog(Context()), 0);
    EXPECT_EQ(state.sessionPrintOptions.options[kSessionExportToHtmlFile], 1);
    EXPECT_EQ(state.sessionPrintOptions.options[kSessionNotes], 0);

    // An extract-only bill: no mash schedule, mash chart or efficiency.
    state.recipe.grains[0].malt.type = kMaltTypeExtract;
    // The second run opens with HTML output and notes off, as the first run left them; the mash
    // controls are disabled because the only grain is now extract.
    ExpectModal([](QWidget* dialog) {
        EXPECT_TRUE(IsControlChecked(dialog, C::HtmlFile));
        EXPECT_FALSE(IsControlChecked(dialog, C::SessionNotes));
        EXPECT_FALSE(IsControlEnabled(dialog, C::MashSchedule));
        EXPECT_FALSE(IsControlEnabled(dialog, C::MashGraph));
        EXPECT_FALSE(IsControlEnabled(dialog, C::EfficiencySpecifics));
        Click(dialog, C::Ok);
    });
    EXPECT_EQ(RunSessionPrintOptionsDialog(Context()), 1);
}

// Both competition dialogs are as wide as their texts: no label wraps onto a
// second line or is cut.
TEST_F(SessionPrintOptionsDialogTest, CompetitionDialogsShowEveryTextOnOneWholeLine)
{
    // Each mode opens its own dialog, so a handler is set up for each pass.
    for (const CompetitionDialogMode mode : {CompetitionDialogMode::EntryForm, CompetitionDialogMode::Labels}) {
        ExpectModal([](QWidget* dialog) {
            const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
            ASSERT_FALSE(labels.empty());
            for (const QLabel* label : labels) {
                const QFontMetrics metrics(label->font());
                // A label is whole when its contents rect is at least as wide as the text's
                // advance, and on one line when its height is under two line spacings.
                EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(label->text()))
                    << label->text().toStdString();
                EXPECT_LT(label->contentsRect().height(), 2 * metrics.lineSpacing()) << label->text().toStdString();
            }
            Click(dialog, E::Cancel);
        });
        EXPECT_EQ(RunCompetitionEntryDialog(Context(), mode), 0);
    }
}

TEST_F(SessionPrintOptionsDialogTest, CompetitionDialogsTakeTheirTexts)
{
    // A style already in the session state shows in the Style field when the dialog opens.
    state.competitionEntry.competitionStyle = "14B";
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Competition Printout - Additional Competition Information");
        EXPECT_EQ(ControlText(dialog, E::Style), "14B");
        ReplaceText(dialog, E::Name, "Spring Cup");
        Click(dialog, E::Ok);
    });
    // OK returns 1 and writes the edited name back to the state.
    EXPECT_EQ(RunCompetitionEntryDialog(Context(), CompetitionDialogMode::EntryForm), 1);
    EXPECT_EQ(state.competitionEntry.competitionName, "Spring Cup");

    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Competition Bottle Label Printout - Additional Information");
        EXPECT_EQ(FindControlIfAny(dialog, E::Name), nullptr);
        // Every labels output prints one column: the layout radios are
        // there, but neither shown nor open to a click.
        for (const int radio : {E::SingleColumn, E::ThreeColumn}) {
            // A missing radio is reported with ADD_FAILURE and skipped, so the loop still checks
            // the other radio and never dereferences null.
            QWidget* control = FindControlIfAny(dialog, radio);
            if (control == nullptr) {
                ADD_FAILURE() << "no control " << radio;
                continue;
            }
            EXPECT_FALSE(control->isVisible()) << radio;
            EXPECT_FALSE(control->isEnabled()) << radio;
        }
        ReplaceText(dialog, E::Style, "Dry Stout");
        Click(dialog, E::Cancel);
    });
    // Cancel returns 0 and discards the edited style, so the state keeps "14B".
    EXPECT_EQ(RunCompetitionEntryDialog(Context(), CompetitionDialogMode::Labels), 0);
    EXPECT_EQ(state.competitionEntry.competitionStyle, "14B");
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
