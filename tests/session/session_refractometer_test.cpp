// The session's refractometer reading dialogs without their windows: each
// fills its value and memo on OK and nothing on Cancel, a memo brings its
// reading back while the value is unchanged, the searches settle on the
// session's gravities, and the measured gravities held in Plato while a
// dialog runs never reach a saved file.

#include "session/session_refractometer.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "base/numeric.h"
#include "calculators/refractometer.h"
#include "model/alcohol.h"
#include "model/current_recipe.h"
#include "model/document_files.h"
#include "model/gravity.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/refractometer_calibration.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::UseDefaultRefractometerCalibration;
using testing::RecordedPage;
using testing::RecordingPrinterChooser;
using Kind = SessionRefractometerDialog;
using Wort = RefractWortGravityForm::Ctrl;
using Fermenting = RefractFermentingGravityForm::Ctrl;
using Alcohol = RefractAlcoholForm::Ctrl;

// Formats the value to the given number of decimals, matching how the dialogs show their fields,
// so texts and stored values can be compared.
std::string Shown(float value, int decimals)
{
    return Format("%.*f", decimals, static_cast<double>(value));
}

class SessionRefractometerTest : public ::testing::Test {
protected:
    // Default calibration and four known gravities, so every dialog opens on the same values.
    SessionRefractometerTest()
    {
        UseDefaultRefractometerCalibration(live);
        session.runningsStoppedAt = 1.010f;
        session.recordedOg = 1.048f;
        session.measuredOg = 1.050f;
        session.measuredFg = 1.012f;
    }

    // Opens the dialog of `kind` as its entry point does, gravities held in
    // Plato, and returns its driver.
    FormDriver& Open(Kind kind)
    {
        // The gravities go into Plato before the form is built, as the real entry point does, so
        // the form reads them in that state.
        HoldGravitiesInPlato(session, kind);
        switch (kind) {
        case Kind::FinishingGravity:
            form = std::make_unique<SessionFinishingRefractometerForm>(session, live, "01-02-2024  Pale");
            break;
        case Kind::Alcohol:
            form = std::make_unique<SessionAlcoholRefractometerForm>(session, live, "01-02-2024  Pale");
            break;
        // Runnings, EfficiencyOg and OriginalGravity all use the wort form; the kind decides which
        // gravity it reads and writes.
        default: form = std::make_unique<SessionWortRefractometerForm>(kind, session, live, "01-02-2024  Pale");
        }
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // Puts the held gravities back as SG. Every Open needs a Close before the session is checked.
    void Close() { ReleaseGravitiesFromPlato(session); }

    LiveSettings live;
    CurrentSession session;
    std::unique_ptr<Form> form;
    std::unique_ptr<FormDriver> driver;
};

// The member pointers let one loop reach each wort dialog's gravity and its memo.
struct WortCase {
    Kind kind;
    float CurrentSession::*target;
    RefractometerMemo CurrentSession::*memo;
    const char* title;
};
constexpr WortCase kWortDialogs[] = {
    {Kind::Runnings, &CurrentSession::runningsStoppedAt, &CurrentSession::runningsRefractMemo,
     "Refractometer - Runnings Stopped At SG"},
    {Kind::EfficiencyOg, &CurrentSession::recordedOg, &CurrentSession::recordedOgRefractMemo,
     "Refractometer - Recorded Efficiency OG"},
    {Kind::OriginalGravity, &CurrentSession::measuredOg, &CurrentSession::measuredOgRefractMemo,
     "Refractometer - Recorded Original Gravity"},
};

TEST_F(SessionRefractometerTest, AWortReadingTakenWithOkComesBackOnReopening)
{
    for (const WortCase& c : kWortDialogs) {
        FormDriver& d = Open(c.kind);
        EXPECT_EQ(d.Title(), c.title);
        // It starts from the session's gravity.
        EXPECT_EQ(d.Text(Wort::Sg), Shown(session.*c.target, 5)) << c.title;
        // Leave after Replace makes the form work out the other fields from the typed value.
        d.Replace(Wort::Zeiss, "60.03");
        d.Leave(Wort::Zeiss);
        const std::string sg = d.Text(Wort::Sg);
        ASSERT_EQ(d.Ok(), 1);
        Close();
        EXPECT_EQ(Shown(session.*c.target, 5), sg) << c.title;
        // The memo keeps the net reading, 45.53 for the raw 60.03 here.
        EXPECT_EQ(Shown((session.*c.memo).netZeiss, 2), "45.53") << c.title;
        // The memo's Plato is exactly that of the stored gravity, and reopening compares against
        // it.
        EXPECT_EQ((session.*c.memo).plato, SgToPlato(session.*c.target)) << c.title;

        // The same raw reading, not one worked out again from the gravity.
        FormDriver& again = Open(c.kind);
        EXPECT_EQ(again.Text(Wort::Zeiss), "60.03") << c.title;
        EXPECT_EQ(again.Text(Wort::Sg), sg) << c.title;
        Close();

        // A gravity changed elsewhere by more than 0.001 Plato: the dialog
        // starts from it.
        session.*c.target = PlatoToSg(SgToPlato(session.*c.target) + 0.01f);
        FormDriver& moved = Open(c.kind);
        EXPECT_NE(moved.Text(Wort::Zeiss), "60.03") << c.title;
        EXPECT_EQ(moved.Text(Wort::Sg), Shown(session.*c.target, 5)) << c.title;
        Close();
    }
}

TEST_F(SessionRefractometerTest, AMemoWithANetZeissOfZeroIsNotUsed)
{
    // The first memo has no net reading, and the second has Plato 0, far from that of 1.010.
    // Neither is taken.
    const RefractometerMemo unused[] = {{SgToPlato(1.010f), 0.0f}, {0.0f, 30.0f}};
    for (const RefractometerMemo& memo : unused) {
        session.runningsRefractMemo = memo;
        FormDriver& d = Open(Kind::Runnings);
        // From the gravity: the reading wort of 1.010 gives.
        EXPECT_EQ(d.Text(Wort::Sg), "1.01000");
        // The Brix shown is the raw reading computed back from the gravity's true Plato.
        EXPECT_EQ(d.Text(Wort::Brix), Shown(BrixReadingFromTrue(SgToPlato(1.010f), live), 2));
        Close();
    }
}

TEST_F(SessionRefractometerTest, CancelWritesNothingAndLeavesTheGravitiesExactlyAsTheyWere)
{
    for (const Kind kind : {Kind::Runnings, Kind::EfficiencyOg, Kind::OriginalGravity, Kind::FinishingGravity,
                            Kind::Alcohol}) {
        // The checks below use exact equality, so any drift from the SG to Plato to SG round trip
        // would fail them.
        session.measuredOg = 1.0537f;
        session.measuredFg = 1.0113f;
        const CurrentSession before = session;
        FormDriver& d = Open(kind);
        // Picks the Brix control that the kind's form has.
        d.Replace(kind == Kind::Alcohol ? Alcohol::Brix : kind == Kind::FinishingGravity ? Fermenting::Brix
                                                                                            : Wort::Brix,
                  "9.5");
        // Escape ends the dialog as Cancel does and returns 0.
        EXPECT_EQ(d.Escape(), 0);
        Close();
        EXPECT_EQ(session.measuredOg, before.measuredOg) << static_cast<int>(kind);
        EXPECT_EQ(session.measuredFg, before.measuredFg) << static_cast<int>(kind);
        EXPECT_EQ(session.runningsStoppedAt, before.runningsStoppedAt);
        EXPECT_EQ(session.recordedOg, before.recordedOg);
        EXPECT_EQ(session.measuredFgRefractMemo.netZeiss, 0.0f);
        EXPECT_EQ(session.runningsRefractMemo.netZeiss, 0.0f);
        EXPECT_EQ(session.refractometerReadings.netZeiss, 0.0f);
        // Close has to clear both Plato flags even after a Cancel.
        EXPECT_FALSE(session.gravitiesInPlato.og || session.gravitiesInPlato.fg);
    }
}

TEST_F(SessionRefractometerTest, TheFinishingGravitySettlesOnTheMeasuredGravityAndKeepsItsReading)
{
    FormDriver& d = Open(Kind::FinishingGravity);
    EXPECT_EQ(d.Title(), "Refractometer - Recorded Finishing Gravity");
    // Inside, the finishing gravity is in degrees Plato.
    EXPECT_EQ(session.measuredFg, SgToPlato(1.012f));
    EXPECT_EQ(d.Text(Fermenting::Og), "1.05000");
    // The field shows the Plato to fewer decimals than it is stored with, so the check allows
    // 0.006.
    EXPECT_NEAR(std::stof(d.Text(Fermenting::Plato)), SgToPlato(1.012f), 0.006);
    d.Replace(Fermenting::Zeiss, "40.00");
    d.Leave(Fermenting::Zeiss);
    const float plato = std::stof(d.Text(Fermenting::Plato));
    ASSERT_EQ(d.Ok(), 1);
    // On OK the held gravity becomes the Plato shown, within the field's rounding.
    EXPECT_NEAR(session.measuredFg, plato, 0.0005);
    EXPECT_EQ(session.measuredFgRefractMemo.plato, session.measuredFg);
    EXPECT_EQ(Shown(session.measuredFgRefractMemo.netZeiss, 2), "25.50");
    Close();
    // Back as a gravity.
    EXPECT_NEAR(session.measuredFg, PlatoToSg(plato), 0.000005);
    EXPECT_EQ(session.measuredOg, 1.050f);

    // Reopened within 0.01 Plato of the memo: the reading comes back.
    const float fg = session.measuredFg;
    // 0.008 Plato is within the 0.01 allowed, so the raw 40.00 comes back.
    session.measuredFg = PlatoToSg(SgToPlato(fg) + 0.008f);
    FormDriver& again = Open(Kind::FinishingGravity);
    EXPECT_EQ(again.Text(Fermenting::Zeiss), "40.00");
    Close();
    // 0.02 Plato is beyond it, so the reading is worked out from the gravity.
    session.measuredFg = PlatoToSg(SgToPlato(fg) + 0.02f);
    FormDriver& moved = Open(Kind::FinishingGravity);
    EXPECT_NE(moved.Text(Fermenting::Zeiss), "40.00");
    Close();
}

TEST_F(SessionRefractometerTest, TheAlcoholDialogRecordsReadingsOnlyAfterAnEdit)
{
    session.useRefractometer = 1;
    FormDriver& d = Open(Kind::Alcohol);
    EXPECT_EQ(d.Title(), "Refractometer - %Alcohol, OG, Residual Extract");
    // The estimate's reading: its original extract agrees with the OG.
    EXPECT_NEAR(std::stof(d.Text(Alcohol::OriginalExtract)), SgToPlato(1.050f), 0.0055);
    EXPECT_EQ(d.Text(Alcohol::FinalSg), "1.01200");
    // OK without an edit records no readings and leaves both gravities as they were.
    ASSERT_EQ(d.Ok(), 1);
    Close();
    EXPECT_EQ(session.refractometerReadings.netZeiss, 0.0f);
    EXPECT_EQ(session.refractometerReadings.originalExtract, 0.0f);
    EXPECT_EQ(session.measuredOg, 1.050f);
    EXPECT_EQ(session.measuredFg, 1.012f);

    FormDriver& edited = Open(Kind::Alcohol);
    edited.Replace(Alcohol::Brix, "8");
    edited.Leave(Alcohol::Brix);
    const std::string oe = edited.Text(Alcohol::OriginalExtract);
    ASSERT_EQ(edited.Ok(), 1);
    Close();
    const RefractometerReadings& r = session.refractometerReadings;
    // A raw Brix of 8 gives a net Zeiss of 31.00.
    EXPECT_EQ(Shown(r.netZeiss, 2), "31.00");
    EXPECT_EQ(Shown(r.originalExtract, 3), oe);
    EXPECT_EQ(r.finalPlato, SgToPlato(1.012f));
    // The measured gravities are not written.
    EXPECT_EQ(session.measuredOg, 1.050f);
    EXPECT_EQ(session.measuredFg, 1.012f);

    // Recorded readings: the dialog starts from them.
    FormDriver& recorded = Open(Kind::Alcohol);
    EXPECT_EQ(recorded.Text(Alcohol::Brix), "8.00");
    EXPECT_EQ(recorded.Text(Alcohol::OriginalExtract), oe);
    Close();
}

TEST_F(SessionRefractometerTest, AnUnmeetableTargetEndsAtEightBrix)
{
    // No reading gives an original extract below the final gravity's.
    session.measuredOg = 1.000f;
    session.measuredFg = 1.020f;
    FormDriver& d = Open(Kind::Alcohol);
    EXPECT_EQ(d.Text(Alcohol::Brix), "8.00");
    EXPECT_EQ(d.Text(Alcohol::Zeiss), "45.50");
    Close();

    // The raw reading 8.00 itself, whatever the water reading.
    live.brixWaterReading = 1.0f;
    FormDriver& offset = Open(Kind::Alcohol);
    EXPECT_EQ(offset.Text(Alcohol::Brix), "8.00");
    Close();
}

TEST_F(SessionRefractometerTest, ASaveWhileGravitiesAreHeldInPlatoWritesGravities)
{
    CurrentRecipe recipe;
    // The encoding of the session before any hold, which every later encoding must match byte for
    // byte.
    const std::vector<uint8_t> expected = EncodeSessionFile(recipe, session);
    for (const Kind kind : {Kind::FinishingGravity, Kind::Alcohol}) {
        HoldGravitiesInPlato(session, kind);
        ASSERT_NE(session.measuredFg, 1.012f);
        // These accessors give SG even while the fields hold Plato.
        EXPECT_EQ(MeasuredOgSg(session), 1.050f);
        EXPECT_EQ(MeasuredFgSg(session), 1.012f);
        const std::vector<uint8_t> bytes = EncodeSessionFile(recipe, session);
        // Encoding while held writes the same bytes as before the hold.
        EXPECT_EQ(bytes, expected) << static_cast<int>(kind);
        CurrentRecipe readRecipe;
        CurrentSession read;
        ASSERT_TRUE(DecodeSessionFile(bytes, readRecipe, read, SettingsBlock{}));
        EXPECT_EQ(read.measuredOg, 1.050f);
        EXPECT_EQ(read.measuredFg, 1.012f);
        // Releasing the hold restores the exact gravities.
        ReleaseGravitiesFromPlato(session);
        EXPECT_EQ(session.measuredOg, 1.050f);
        EXPECT_EQ(session.measuredFg, 1.012f);
    }
}

TEST_F(SessionRefractometerTest, PrintoutsCarryTheSessionLinesAndTheDialogsTitle)
{
    const struct {
        Kind kind;
        const char* title;
    } cases[] = {
        {Kind::Runnings, "Kettrel Refractometer Tools - Runnings Stopped At SG"},
        {Kind::EfficiencyOg, "Kettrel Refractometer Tools - Recorded Efficiency OG"},
        {Kind::OriginalGravity, "Kettrel Refractometer Tools - Recorded Original Gravity"},
        {Kind::FinishingGravity, "Kettrel Refractometer Tools - Recorded Finishing Gravity"},
        {Kind::Alcohol, "Kettrel Refractometer Tools - % Alcohol, OG and Residual Extract"},
    };
    for (const auto& c : cases) {
        Open(c.kind);
        RecordingPrinterChooser printers;
        PrintState print;
        form->Print(print, printers);
        Close();
        // Printing makes one document, and it has no recorded problems.
        ASSERT_EQ(printers.recording.documents.size(), 1u);
        const RecordedPage& page = printers.recording.documents[0].pages.at(0);
        EXPECT_NE(page.FindText(c.title), nullptr) << c.title;
        EXPECT_NE(page.FindText("From A Kettrel Brewing Session:"), nullptr) << c.title;
        EXPECT_NE(page.FindText("01-02-2024  Pale"), nullptr) << c.title;
        EXPECT_TRUE(printers.recording.problems.empty());
    }
}

TEST_F(SessionRefractometerTest, ThePrintLineFollowsTheDateFormat)
{
    session.brewDay = 5;
    session.brewMonth = 3;
    session.brewYear = 2005;
    SettingsBlock block;
    // Date formats 0, 1 and 2 order the fields as month-day-year, year-month-day and day-month
    // name-year; two spaces then separate the date from the recipe name.
    const char* expected[] = {"03-05-2005  Pale Ale", "2005-03-05  Pale Ale", "05-Mar-2005  Pale Ale"};
    for (uint8_t format = 0; format < 3; ++format) {
        block.dateFormat = format;
        EXPECT_EQ(SessionRefractPrintLine(session, block, "Pale Ale"), expected[format]);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
