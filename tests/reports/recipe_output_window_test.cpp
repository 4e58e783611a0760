/*
 * Drives the recipe print-or-export command end to end through the modal options dialog. Each test
 * queues testing::ExpectModal callbacks before Run(), and these callbacks click controls while the
 * dialog is open. SetUp copies the US home all-grain fixture into the shared state. Run wraps that
 * state, the prompts and the fake clipboard in a WindowContext and calls RunRecipePrintOrExport.
 * Each test then checks the stored options, the clipboard and the file requests, and checks that
 * no queued modal was left unconsumed.
 */
#include "reports/recipe_output_window.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "reports/recipe_print_options_form.h"
#include "support/fake_clipboard.h"
#include "support/report_fixtures.h"
#include "support/window_test_ui.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = RecipePrintOptionsForm::Ctrl;
using testing::FakeClipboard;

class RecipeOutputWindowTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        testing::RecipeReportFixture f = testing::UsHomeAllGrain();
        state.recipe = f.recipe;
        state.liveSettings = f.live;
        state.recipePrintOptions = f.options;
        // The fixture's evaporation rate goes into the default water usage, not into the recipe.
        state.defaultWaterUsage.evaporationRate = f.evaporationRate;
    }
    void Run()
    {
        // The clipboard is passed by pointer, so a report copied to it lands in the fake, where
        // texts counts the writes.
        WindowContext context{.state = state, .prompts = prompts, .clipboard = &clipboard};
        RunRecipePrintOrExport(context, 0);
    }

    FakeClipboard clipboard;
};

// A control id that the dialog doesn't have reads as disabled instead of dereferencing null.
bool Enabled(QWidget* dialog, int ctrl)
{
    QWidget* control = FindControl(dialog, ctrl);
    return control != nullptr && control->isEnabled();
}

TEST_F(RecipeOutputWindowTest, TheOptionsDialogChoosesTheClipboardAndTheReportGoesThere)
{
    bool printerEnabled = false;
    bool okBeforeChoice = false;
    bool okAfterChoice = false;
    // The callback runs only once the dialog goes modal inside Run(), so it must be queued first,
    // and PendingModals() of 0 afterwards proves it was consumed.
    testing::ExpectModal([&](QWidget* dialog) {
        // The printout is there, and chosen until another output is.
        printerEnabled = Enabled(dialog, C::PrintToPrinter);
        okBeforeChoice = Enabled(dialog, C::Ok);
        testing::Click(dialog, C::Clipboard);
        okAfterChoice = Enabled(dialog, C::Ok);
        testing::Click(dialog, C::Ok);
    });
    Run();
    EXPECT_EQ(testing::PendingModals(), 0);
    EXPECT_TRUE(printerEnabled);
    EXPECT_TRUE(okBeforeChoice);
    EXPECT_TRUE(okAfterChoice);
    EXPECT_EQ(state.recipePrintOptions.options[kRecipeCopyToClipboard], 1);
    EXPECT_EQ(clipboard.texts, 1);
    // rfind with position 0 is a prefix test: the report must open with the recipe name, a blank
    // line and the heading, all with CRLF line ends.
    EXPECT_EQ(clipboard.text.rfind("Summer Pale Ale\r\n\r\nA Kettrel Recipe Report\r\n", 0), 0u);
}

TEST_F(RecipeOutputWindowTest, CancelLeavesTheOptionsAndWritesNothing)
{
    const RecipePrintOptions before = state.recipePrintOptions;
    testing::ExpectModal([](QWidget* dialog) {
        testing::Click(dialog, C::CompetitionLabels);
        testing::Click(dialog, C::TextFile);
        testing::Click(dialog, C::Cancel);
    });
    Run();
    // Comparing the encoded bytes makes every stored field count, not only the ones the clicks
    // touched.
    EXPECT_EQ(EncodeRecipePrintOptions(state.recipePrintOptions), EncodeRecipePrintOptions(before));
    EXPECT_EQ(clipboard.texts, 0);
    EXPECT_TRUE(prompts.fileRequests.empty());
}

TEST_F(RecipeOutputWindowTest, HtmlThemesOpensTheThemeDialogOverTheOptions)
{
    QWidget* themesOwner = nullptr;
    QWidget* optionsDialog = nullptr;
    QString themesTitle;
    testing::ExpectModal([&](QWidget* dialog) {
        optionsDialog = dialog;
        // The theme dialog's expectation is queued inside the outer callback, so it is waiting
        // when HtmlThemes opens a second modal; clicking its control 2 ends it.
        testing::ExpectModal([&](QWidget* themes) {
            themesOwner = themes->parentWidget();
            themesTitle = themes->windowTitle();
            testing::Click(themes, 2);
        });
        // The button belongs to the HTML output.
        testing::Click(dialog, C::HtmlFile);
        testing::Click(dialog, C::HtmlThemes);
        testing::Click(dialog, C::Cancel);
    });
    Run();
    EXPECT_EQ(testing::PendingModals(), 0);
    EXPECT_EQ(themesTitle, "HTML Theme Settings");
    EXPECT_NE(themesOwner, nullptr);
    // The theme dialog's parent must be the options dialog itself, not merely some window.
    EXPECT_EQ(themesOwner, optionsDialog);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
