#include "databases/style_entry_dialog.h"

#include <gtest/gtest.h>

#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "model/numeric.h"
#include "model/units.h"

namespace kettrel::testing {
namespace {

class StyleEntryDialogTest : public WindowTest {
protected:
    StyleEntryDialogTest()
    {
        SetText(style.categoryName, "Pale Ale");
        SetText(style.styleName, "American Pale Ale");
        style.categoryName[30] = 'r';
        style.type = kStyleTypeAle;
        style.categoryNumber = 7;
        style.subCategoryLetter = {'b', '\0', 'z'};
        style.ogMin = 1.030f;
        style.ogMax = 1.030f;
        style.fgMin = 1.0104f;
        style.fgMax = 1.015f;
        style.alcoholMin = 4.5f;
        style.alcoholMax = 6.2f;
        style.ibuMin = 20.0f;
        style.ibuMax = 40.0f;
        style.colorMin = 3.456f;
        style.colorMax = 14.0f;
        SetText(style.examples, "Sierra Nevada\r\nAnchor");
    }

    std::vector<uint8_t> Bytes(const StyleRecord& r) const { return EncodeToBytes(r, EncodeStyleRecord); }

    int Run(std::function<void(QWidget*)> drive)
    {
        return RunDriven([&] { return RunStyleEntryDialog(state, prompts, &help, nullptr, style); },
                         std::move(drive));
    }

    StyleRecord style;
    TopicRecorder help;
};

TEST_F(StyleEntryDialogTest, TitleAndColourLabelFollowTheSettings)
{
    state.liveSettings.styleSetIsBjcp = 1;
    state.liveSettings.colourUnit = 2;
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "BJCP Style Entry");
                  EXPECT_EQ(ControlText(d, 1452), "Color (EBC)");
                  ClickCancel(d);
              }),
              0);
    state.liveSettings.styleSetIsBjcp = 0;
    state.liveSettings.colourUnit = 0;
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "AHA Style Entry");
                  EXPECT_EQ(ControlText(d, 1452), "Color (SRM)");
                  ClickCancel(d);
              }),
              0);
}

TEST_F(StyleEntryDialogTest, ShowsTheStyleAndOkWithoutAnEditChangesNoByteInEveryColourUnit)
{
    style.type = kStyleTypeSake;  // no button for it
    for (uint8_t unit : {0, 1, 2}) {
        state.liveSettings.colourUnit = unit;
        const auto before = Bytes(style);
        EXPECT_EQ(Run([unit](QWidget* d) {
                      EXPECT_EQ(ControlText(d, 6134), "07");
                      EXPECT_EQ(ControlText(d, 6136), "b");
                      EXPECT_EQ(ControlText(d, 6131), "Pale Ale");
                      EXPECT_EQ(ControlText(d, 6125), "1.030");
                      EXPECT_EQ(ControlText(d, 6121), "1.010");
                      EXPECT_EQ(ControlText(d, 6115), "6.20");
                      if (unit == 0) {
                          EXPECT_EQ(ControlText(d, 6111), "3.46");
                      }
                      EXPECT_EQ(ControlText(d, 6100), "Sierra Nevada\r\nAnchor");
                      for (int id : {6129, 6128, 6126, 6127, 6137})
                          EXPECT_FALSE(IsControlChecked(d, id)) << id;
                      ClickOk(d);
                  }),
                  1);
        EXPECT_EQ(Bytes(style), before) << int{unit};
    }
}

TEST_F(StyleEntryDialogTest, CancelLeavesTheStyleAsItWas)
{
    const auto before = Bytes(style);
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 6127);
                  SpinUp(d, 6125);
                  SpinUp(d, 6134);
                  SpinUp(d, 6111);
                  ReplaceText(d, 6130, "Other");
                  ClickCancel(d);
              }),
              0);
    EXPECT_EQ(Bytes(style), before);
}

TEST_F(StyleEntryDialogTest, SpunGravitiesKeepTheirRangesOrderedAndTypedOnesDoNot)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  SpinUp(d, 6125);
                  EXPECT_EQ(ControlText(d, 6125), "1.035");
                  EXPECT_EQ(ControlText(d, 6123), "1.035");
                  ReplaceText(d, 6119, "1.012");
                  SpinDown(d, 6119);
                  EXPECT_EQ(ControlText(d, 6119), "1.007");
                  EXPECT_EQ(ControlText(d, 6121), "1.007");
                  // Typed values are not ordered.
                  ReplaceText(d, 6123, "1.020");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(style.ogMin, 1.030f + 0.005f);
    EXPECT_EQ(style.ogMax, 1.020f);
    EXPECT_EQ(style.fgMax, 1.012f - 0.005f);
    EXPECT_EQ(style.fgMin, style.fgMax);
}

TEST_F(StyleEntryDialogTest, TypeCategoryLetterAndColoursAreStoredOnOk)
{
    state.liveSettings.colourUnit = 1;
    const float shownMax = ColorToDisplay(14.0f, state.liveSettings);
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 6137);
                  ReplaceText(d, 6134, "12");
                  PressKey(d, 6136, Qt::Key_Backspace);
                  // Spun up and back: the stored colour stays exact.
                  SpinUp(d, 6111);
                  SpinDown(d, 6111);
                  SpinUp(d, 6109);
                  ReplaceText(d, 6117, "150");  // out of range: not taken
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(style.type, kStyleTypeMixed);
    EXPECT_EQ(style.categoryNumber, 12);
    EXPECT_EQ(style.subCategoryLetter, (FixedText<3>{'\0', '\0', 'z'}));
    EXPECT_EQ(style.colorMin, 3.456f);
    EXPECT_EQ(style.colorMax, DisplayToColor(std::stof(Format("%4.2f", static_cast<double>(shownMax) + 1.0)), state.liveSettings));
    EXPECT_EQ(style.alcoholMin, 4.5f);
}

TEST_F(StyleEntryDialogTest, ANewStyleSpinsItsCategoryToOne)
{
    style = StyleRecord{};
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(ControlText(d, 6134), "00");
                  SpinDown(d, 6134);
                  EXPECT_EQ(ControlText(d, 6134), "01");
                  Click(d, 415);
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(style.categoryNumber, 1);
    EXPECT_EQ(help.topics, (std::vector<int32_t>{8011}));
}

}  // namespace
}  // namespace kettrel::testing
