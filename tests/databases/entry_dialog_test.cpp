// The entry dialogs as windows: that each template fits its form (every
// control the form names is there and shows what the form says), the frame
// the binder gives them, typing through real edits, the text limits the
// binder sets, and the water calculators the water dialog runs. Their rules
// are the forms' tests.

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/print_device.h"
#include "databases/database_tables.h"
#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "databases/malt_entry_form.h"
#include "databases/water_entry_form.h"
#include "model/extract_yield.h"
#include "model/ingredient_records.h"
#include "model/water_ions.h"
#include "model/window_placement.h"
#include "support/german_locale.h"
#include "support/recording_print_device.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// One row per entry dialog: a name for failure messages, how to run it with a context, and what
// its window must show (title, help topic, position slot, and one field's text).
struct Dialog {
    const char* name;
    std::function<int(const WindowContext&)> run;
    const char* title;
    int32_t topic;
    std::size_t slot;
    // A field and the text the dialog shows in it.
    int field;
    // The text as formatted by the dialog, leading spaces and fixed decimals included, not as
    // stored.
    const char* shown;
};

class EntryDialogTest : public WindowTest {
protected:
    // Fills each record with values whose display differs from their stored form, such as
    // potential 1.037 shown as " 1.037", alpha 3.555 as "3.56", pH 8.123 as "8.12" and category 7
    // as "07".
    EntryDialogTest()
    {
        SetText(malt.name, "Maris Otter");
        malt.name[30] = 'x';
        malt.type = kMaltTypeGrain;
        malt.mustMash = 1;
        malt.potential = 1.037f;
        malt.color = 3.456f;
        malt.moisture = 3.0f;
        malt.maxInBatch = 100.0f;
        malt.fineGrindYield = 80.0f;
        malt.coarseGrindYield = 78.5f;
        // Derives the remaining yield figures from the values above, so the dialog opens
        // consistent with its own computation; the tests below expect the fine as-is yield to show
        // "  77.7" from this.
        RecomputeMaltYields(malt);
        SetText(hop.name, "Saaz");
        hop.alpha = 3.555f;
        hop.viabilityAndForm = 0x21;
        hop.storageFactor = 15.0f;
        SetText(yeast.name, "California Ale");
        // Longer than the seven characters the field otherwise takes, so this catalog number tests
        // that a longer stored text stays whole.
        SetText(yeast.catalogNumber, "WLP001-LONGER");
        // A multi-line text kept with its CR LF pair; the yeast row expects the dialog to show it
        // unchanged.
        SetText(yeast.flavors, "Clean\r\nCrisp");
        yeast.optimumTemp = 66.666f;
        SetText(extra.name, "Irish Moss");
        // Eighty characters fill this field, so the text test can show that a further typed
        // character is refused.
        SetText(extra.useIn, std::string(80, 'u'));
        extra.time = 15;
        SetText(water.name, "Dortmund");
        water.calcium = 225.25f;
        water.ph = 8.123f;
        SetText(style.styleName, "American Pale Ale");
        style.categoryNumber = 7;
        style.colorMin = 3.456f;
    }

    // Passes `help` so every Help click lands in the fixture's TopicRecorder.
    WindowContext Context() { return ContextOf(state, prompts, &help); }

    // The lambdas capture `this`, so each run edits the fixture's own records, which later checks
    // read back.
    std::vector<Dialog> Dialogs()
    {
        return {
            {"malt", [this](const WindowContext& c) { return RunMaltEntryDialog(c, malt); },
             "Grain/Extract/Sugar/Other Entry", 8001, kSlotMaltTypeEntryDialog, 4019, " 1.037"},
            {"hop", [this](const WindowContext& c) { return RunHopEntryDialog(c, hop); }, "Hop Entry", 8003,
             kSlotHopTypeEntryDialog, 3125, "3.56"},
            {"yeast", [this](const WindowContext& c) { return RunYeastEntryDialog(c, yeast); }, "Yeast Entry", 8005,
             kSlotYeastTypeEntryDialog, 5101, "Clean\r\nCrisp"},
            {"extra", [this](const WindowContext& c) { return RunExtraEntryDialog(c, extra); },
             "Extra Engredients and Agents", 8013, kSlotExtraEntryDialog, 5212, "15"},
            {"water", [this](const WindowContext& c) { return RunWaterProfileEntryDialog(c, water); },
             "Water Profile Entry", 8009, kSlotWaterTypeEntryDialog, 2014, "8.12"},
            {"style", [this](const WindowContext& c) { return RunStyleEntryDialog(c, style); }, "AHA Style Entry", 8011,
             kSlotStyleEntryDialog, 6134, "07"},
        };
    }

    MaltRecord malt;
    HopRecord hop;
    YeastRecord yeast;
    ExtraRecord extra;
    WaterProfileRecord water;
    StyleRecord style;
    TopicRecorder help;
};

// Every control a form names is in its template (the binder would warn of a
// missing one), OK without an edit leaves the record as it was, Help shows
// the dialog's topic, Print prints on the context's printer, Cancel answers
// 0 and OK remembers the position in the dialog's slot.
TEST_F(EntryDialogTest, EveryDialogFitsItsFormAndHasItsFrame)
{
    // Counts printer dialogs; every Print builds a fresh ForwardingPrinterChooser that reports to
    // this one, so the count grows across all six dialogs.
    RecordingPrinterChooser printers;
    WindowContext context = Context();
    context.printers = [&printers](QWidget*) { return std::make_unique<ForwardingPrinterChooser>(printers); };
    state.liveSettings.rememberWindowPositions = 1;
    // Encodes all six records to bytes, so the final comparison also covers fields no dialog
    // shows.
    const auto bytes = [this] {
        return std::vector<std::vector<uint8_t>>{
            EncodeToBytes(malt, EncodeMaltRecord),   EncodeToBytes(hop, EncodeHopRecord),
            EncodeToBytes(yeast, EncodeYeastRecord), EncodeToBytes(extra, EncodeExtraRecord),
            EncodeToBytes(water, EncodeWaterProfileRecord), EncodeToBytes(style, EncodeStyleRecord)};
    };
    const auto before = bytes();
    for (const Dialog& dialog : Dialogs()) {
        help.topics.clear();
        // Taken per dialog, so each Print must add exactly one printer dialog.
        const int printed = printers.dialogs;
        EXPECT_EQ(RunDriven([&] { return dialog.run(context); },
                            [&](QWidget* d) {
                                // Checked inside the script, while the dialog is still up.
                                EXPECT_EQ(d->windowTitle().toStdString(), dialog.title) << dialog.name;
                                EXPECT_EQ(ControlText(d, dialog.field), dialog.shown) << dialog.name;
                                Click(d, kEntryHelpButton);
                                Click(d, kEntryPrintButton);
                                ClickCancel(d);
                            }),
                  0)
            << dialog.name;
        EXPECT_EQ(help.topics, (std::vector<int32_t>{dialog.topic})) << dialog.name;
        // Exactly one printer dialog per Print click, taken from the context rather than the
        // system.
        EXPECT_EQ(printers.dialogs, printed + 1) << dialog.name;
        EXPECT_EQ(state.windowPositions.slots[dialog.slot].right, 0) << dialog.name << ": Cancel remembers nothing";

        // Return pressed on the OK button has to accept the dialog just as a click would,
        // answering 1.
        EXPECT_EQ(RunDriven([&] { return dialog.run(context); },
                            [](QWidget* d) { PressKey(d, kEntryOkButton, Qt::Key_Return); }),
                  1)
            << dialog.name;
        EXPECT_NE(state.windowPositions.slots[dialog.slot].right, 0) << dialog.name;
    }
    // Six OK runs without edits must leave every record byte as it was, even though OK writes
    // values back.
    EXPECT_EQ(bytes(), before);
}

// Without a printer of the context's own, Print goes through the printer
// dialog: with no printer set up, a PDF file is asked for.
TEST_F(EntryDialogTest, PrintAsksForThePrinterOverTheDialog)
{
    // With a real printer the system print dialog would open, and no script answers it.
    if (HasPrinters())
        GTEST_SKIP() << "a printer is set up here: the system print dialog would open";
    prompts.pageSetupAnswers = {PrintPageSetup{}};  // the page set-up: OK as offered
    // The PDF path prompt is given no path, which ends the printout; the dialog itself still has
    // to be cancelled.
    prompts.pathAnswers = {std::nullopt};
    EXPECT_EQ(RunDriven([&] { return RunHopEntryDialog(Context(), hop); },
                        [](QWidget* d) {
                            Click(d, kEntryPrintButton);
                            ClickCancel(d);
                        }),
              0);
    // Only one file request: the page setup answer above must not lead to a second prompt.
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].extension, "pdf");
}

// Edits a type button, a text, a number and a spin control before cancelling, so every kind of
// control is shown to write only on OK.
TEST_F(EntryDialogTest, CancelLeavesTheRecordAsItWasAfterEdits)
{
    const auto before = EncodeToBytes(malt, EncodeMaltRecord);
    EXPECT_EQ(RunDriven([&] { return RunMaltEntryDialog(Context(), malt); },
                        [](QWidget* d) {
                            Click(d, MaltEntryForm::Ctrl::Extract);
                            ReplaceText(d, MaltEntryForm::Ctrl::Name, "Golden Promise");
                            ReplaceText(d, MaltEntryForm::Ctrl::Potential, "1.040");
                            SpinUp(d, MaltEntryForm::Ctrl::MaxInBatch);
                            ClickCancel(d);
                        }),
              0);
    // Byte-for-byte equal, so no edit reached the record before Cancel.
    EXPECT_EQ(EncodeToBytes(malt, EncodeMaltRecord), before);
}

// The malt dialog's controls do what its form says: labels, hidden and
// greyed controls, checks, and what typing and arrows change.
TEST_F(EntryDialogTest, TheMaltTemplateShowsTheLayoutOfTheType)
{
    using Ctrl = MaltEntryForm::Ctrl;
    EXPECT_EQ(RunDriven([&] { return RunMaltEntryDialog(Context(), malt); },
                        [](QWidget* d) {
                            EXPECT_TRUE(IsControlChecked(d, Ctrl::Grain));
                            EXPECT_TRUE(IsControlChecked(d, Ctrl::MustMashYes));
                            // Choosing Sugar hides the must-mash controls, relabels the third
                            // by-type label, shows "N/A" for moisture and greys the fine dry
                            // yield.
                            Click(d, Ctrl::Sugar);
                            for (const int id : {Ctrl::MustMashLabel, Ctrl::MustMashYes, Ctrl::MustMashNo})
                                EXPECT_FALSE(FindControl(d, id)->isVisibleTo(d)) << id;
                            EXPECT_FALSE(IsControlChecked(d, Ctrl::Grain));
                            EXPECT_EQ(ControlText(d, Ctrl::ByTypeLabels[2]), "% Rdx Sugar");
                            EXPECT_EQ(ControlText(d, Ctrl::Moisture), "N/A");
                            EXPECT_FALSE(IsControlEnabled(d, Ctrl::FineDry));
                            // Other brings the must-mash controls back and shows the fine as-is
                            // yield computed from the record again.
                            Click(d, Ctrl::Other);
                            EXPECT_TRUE(FindControl(d, Ctrl::MustMashYes)->isVisibleTo(d));
                            EXPECT_TRUE(IsControlEnabled(d, Ctrl::FineAsIs));
                            EXPECT_EQ(ControlText(d, Ctrl::FineAsIs), "  77.7");
                            // One step down from the stored 100 gives 99.75, so this field steps
                            // by 0.25.
                            SpinDown(d, Ctrl::MaxInBatch);
                            EXPECT_EQ(ControlText(d, Ctrl::MaxInBatch), "99.75");
                            ClickOk(d);
                        }),
              1);
    // OK stores both the last type chosen and the spun value.
    EXPECT_EQ(malt.type, kMaltTypeOther);
    EXPECT_EQ(malt.maxInBatch, 99.75f);
}

// Typing through the binder: the text being typed stays as typed while the
// yields follow each complete value; leaving the field puts back a value
// it refuses; another field typed in leaves the first.
TEST_F(EntryDialogTest, TypingKeyByKeyIsNeverFoughtAndLeavingTakesTheValue)
{
    using Ctrl = MaltEntryForm::Ctrl;
    EXPECT_EQ(RunDriven([&] { return RunMaltEntryDialog(Context(), malt); },
                        [](QWidget* d) {
                            // "15" is a complete value: it stays as typed while the as-is yield
                            // follows it away from "  77.7".
                            ReplaceText(d, Ctrl::FineDry, "15");
                            EXPECT_EQ(ControlText(d, Ctrl::FineDry), "15");
                            const std::string asIs = ControlText(d, Ctrl::FineAsIs);
                            EXPECT_NE(asIs, "  77.7");
                            // "150" is refused, so the as-is yield keeps the figure it had for
                            // "15" while the typed text is left alone.
                            TypeInto(d, Ctrl::FineDry, "0");
                            EXPECT_EQ(ControlText(d, Ctrl::FineDry), "150");
                            EXPECT_EQ(ControlText(d, Ctrl::FineAsIs), asIs);
                            // Leaving with a refused value puts back the value from before any
                            // typing, "  80.1", and the as-is yield returns with it.
                            LeaveField(d, Ctrl::FineDry);
                            EXPECT_EQ(ControlText(d, Ctrl::FineDry), "  80.1");
                            EXPECT_EQ(ControlText(d, Ctrl::FineAsIs), "  77.7");
                            EXPECT_EQ(ControlText(d, Ctrl::Potential), " 1.037");

                            // Typed over what the program shows, letter by letter.
                            ReplaceText(d, Ctrl::Potential, "1.04");
                            EXPECT_EQ(ControlText(d, Ctrl::Potential), "1.04");
                            // The fine dry yield follows each complete potential: "1.04" gives
                            // 86.6 and "1.046" gives 99.5.
                            EXPECT_EQ(ControlText(d, Ctrl::FineDry), "  86.6");
                            TypeInto(d, Ctrl::Potential, "6");
                            EXPECT_EQ(ControlText(d, Ctrl::FineDry), "  99.5");
                            LeaveField(d, Ctrl::Potential);
                            // Leaving reformats the accepted value to three decimals.
                            EXPECT_EQ(ControlText(d, Ctrl::Potential), "1.046");

                            // Refused, then another field: the first is put back
                            // to its value from before the typing.
                            ReplaceText(d, Ctrl::Moisture, "12");
                            // Typing into a second field is enough to restore the refused moisture
                            // of 12 to its earlier 3.00.
                            ReplaceText(d, Ctrl::Difference, "2");
                            EXPECT_EQ(ControlText(d, Ctrl::Moisture), "   3.00");
                            ClickOk(d);
                        }),
              1);
    // Only the accepted potential reaches the record; the refused moisture leaves the stored 3.0.
    EXPECT_EQ(malt.potential, 1.046f);
    EXPECT_EQ(malt.moisture, 3.0f);
}

TEST_F(EntryDialogTest, ADecimalCommaTypedKeyByKeyIsADecimalPoint)
{
    // Holds the German locale for this test's scope, so a comma is the decimal separator typed.
    GermanLocale german;
    using Ctrl = MaltEntryForm::Ctrl;
    EXPECT_EQ(RunDriven([&] { return RunMaltEntryDialog(Context(), malt); },
                        [](QWidget* d) {
                            // The comma text stays as typed while the field is being edited.
                            ReplaceText(d, Ctrl::Moisture, "6,5");
                            EXPECT_EQ(ControlText(d, Ctrl::Moisture), "6,5");
                            LeaveField(d, Ctrl::Moisture);
                            // Leaving converts it into the program's own format, with a point and
                            // two decimals.
                            EXPECT_EQ(ControlText(d, Ctrl::Moisture), "   6.50");
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(malt.moisture, 6.5f);
}

// A single-line text takes the characters of its field, or as many as the
// stored text has when that is longer; multi-line texts are cut at OK.
TEST_F(EntryDialogTest, TextFieldsTakeTheirLengthAndLongerStoredTextsStayWhole)
{
    EXPECT_EQ(RunDriven([&] { return RunYeastEntryDialog(Context(), yeast); },
                        [](QWidget* d) {
                            // The limit is the stored catalog number's 13 characters, so a 14th
                            // typed character is refused and the text stays whole.
                            TypeInto(d, 5107, "9");
                            EXPECT_EQ(ControlText(d, 5107), "WLP001-LONGER");
                            ReplaceText(d, 5107, "EC-1118-X");
                            EXPECT_EQ(ControlText(d, 5107), "EC-1118-X");
                            // This field is multi-line: Return inserts a line break, which is
                            // stored as CR LF.
                            ReplaceText(d, 5100, "Strong");
                            PressKey(d, 5100, Qt::Key_Return);
                            TypeInto(d, 5100, "fermenter");
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(TextOf(yeast.catalogNumber), "EC-1118-X");
    EXPECT_EQ(TextOf(yeast.comment), "Strong\r\nfermenter");

    // Shown short, the field takes seven characters.
    SetText(yeast.catalogNumber, "1056");
    EXPECT_EQ(RunDriven([&] { return RunYeastEntryDialog(Context(), yeast); },
                        [](QWidget* d) {
                            ReplaceText(d, 5107, "EC-1118-X");
                            EXPECT_EQ(ControlText(d, 5107), "EC-1118");
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(TextOf(yeast.catalogNumber), "EC-1118");

    // The stored 80 characters fill the field, so typing is refused; a shorter replacement is
    // accepted and stored.
    EXPECT_EQ(RunDriven([&] { return RunExtraEntryDialog(Context(), extra); },
                        [](QWidget* d) {
                            TypeInto(d, 5203, "v");
                            EXPECT_EQ(ControlText(d, 5203), std::string(80, 'u'));
                            ReplaceText(d, 5203, "In the last 15 minutes of the boil");
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(TextOf(extra.useIn), "In the last 15 minutes of the boil");
}

TEST_F(EntryDialogTest, TheWaterCalculatorsHandBackTheirFiguresAndCancelChangesNothing)
{
    using Ctrl = WaterProfileEntryForm::Ctrl;
    // A new profile has pH 0, which the alkalinity calculator shows as "   0.00" when it opens.
    water = WaterProfileRecord{};  // a new profile: pH 0
    // 100 as CaCO3 at pH 7 gives 121.89; the click on 1 hands the figures back to the main dialog.
    const auto alkalinity = [](QWidget* calc) {
        EXPECT_EQ(calc->windowTitle(), "Alkalinity As CaCO3");
        EXPECT_EQ(ControlText(calc, 1504), "   0.00");
        ReplaceText(calc, 1499, "100");
        ReplaceText(calc, 1504, "7");
        EXPECT_EQ(ControlText(calc, 1507), "121.89");
        Click(calc, 1);
    };
    // 100 of calcium hardness as CaCO3 shows 40.00 as calcium.
    const auto calcium = [](QWidget* calc) {
        EXPECT_EQ(calc->windowTitle(), "Ca Hardness As CaCO3");
        ReplaceText(calc, 1499, "100");
        EXPECT_EQ(ControlText(calc, 1506), "40.00");
        Click(calc, 1);
    };
    // Handed back unrounded, the main dialog shows 24.2 magnesium.
    const auto magnesium = [](QWidget* calc) {
        EXPECT_EQ(calc->windowTitle(), "Mg Hardness As CaCO3");
        ReplaceText(calc, 1499, "100");
        Click(calc, 1);
    };
    // Types a different figure and then closes with the click on 2; the second magnesium check
    // shows that nothing comes back.
    const auto cancelled = [](QWidget* calc) {
        ReplaceText(calc, 1499, "500");
        Click(calc, 2);
    };
    // The nested scripts answer the calculators in the order the main dialog opens them, so the
    // second magnesium calculator meets `cancelled`.
    EXPECT_EQ(RunDriven([&] { return RunWaterProfileEntryDialog(Context(), water); },
                        [](QWidget* d) {
                            Click(d, Ctrl::AlkalinityCalculator);
                            // The dialog shows 121.89 as "121.9", and the calculator's pH of 7
                            // comes back as well.
                            EXPECT_EQ(ControlText(d, Ctrl::Bicarbonate), "121.9");
                            EXPECT_EQ(ControlText(d, Ctrl::Ph), "7.00");
                            Click(d, Ctrl::CalciumHardness);
                            EXPECT_EQ(ControlText(d, Ctrl::Calcium), "40.0");
                            Click(d, Ctrl::MagnesiumHardness);
                            EXPECT_EQ(ControlText(d, Ctrl::Magnesium), "24.2");
                            Click(d, Ctrl::MagnesiumHardness);
                            EXPECT_EQ(ControlText(d, Ctrl::Magnesium), "24.2");
                            ClickOk(d);
                        },
                        {alkalinity, calcium, magnesium, cancelled}),
              1);
    // An exact match with the library's split shows the record receives the computed figure, not
    // the one-decimal text shown.
    EXPECT_EQ(water.bicarbonate, SplitAlkalinityAsCaco3(7.0f, 100.0f).bicarbonate);
    EXPECT_EQ(water.ph, 7.0f);
    // Compared as two-decimal text, because the calculator's result need not be exactly 40 as a
    // float.
    EXPECT_EQ(Format("%0.2f", static_cast<double>(water.calcium)), "40.00");
    EXPECT_EQ(Format("%0.2f", static_cast<double>(water.magnesium)), "24.20");
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
