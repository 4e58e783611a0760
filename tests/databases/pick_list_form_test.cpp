#include "databases/pick_list_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "databases/database_list_fixture.h"
#include "support/scripted_prompts.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

class PositionLog : public DatabaseListWindow {
public:
    void RememberPosition() override { ++remembered; }
    void FocusList() override { ++focused; }
    int remembered = 0;
    int focused = 0;
};

class PickListFormTest : public DatabaseListTest {
protected:
    PickListFormTest()
    {
        state.liveSettings.hopStorageTemp = 60.0f;
        WriteTable(Path(kHopDatabaseFileName),
                   std::vector<HopRecord>{PickHop("Saaz", "CZ", 3.5f, kHopFormWhole, 0),
                                          PickHop("Cascade", "US", 5.5f, kHopFormPellet, 4),
                                          PickHop("Magnum", "DE", 13.0f, kHopFormPellet, 1)});
    }

    static const FormUpdate::List* ListIn(const FormUpdate& update)
    {
        return update.lists.empty() ? nullptr : &update.lists.back();
    }

    ScriptedPrompts prompts;
    PositionLog window;
};

// A filter, a heading or the in-stock box refills the list with no line
// selected and gives the list the keyboard back: Pick then picks nothing
// the brewer did not choose.
TEST_F(PickListFormTest, AFilterRefillsTheListAndTitlesIt)
{
    PickListForm form(PickKind::Hop, PicksOf(state), prompts, window);
    FormRouter router(form);
    const int list = PickListId(PickKind::Hop);

    const FormUpdate opening = router.Open();
    ASSERT_NE(ListIn(opening), nullptr);
    EXPECT_EQ(FirstFields(ListIn(opening)->lines), "Cascade Magnum Saaz ");
    EXPECT_EQ(opening.title, "Hop Pick - All Hops");

    router.Selected(list, 2);
    const FormUpdate pellets = router.Clicked(1202);
    ASSERT_NE(ListIn(pellets), nullptr);
    EXPECT_EQ(FirstFields(ListIn(pellets)->lines), "Cascade Magnum ");
    ASSERT_EQ(pellets.rows.size(), 1u);
    EXPECT_EQ(pellets.rows[0].row, -1);
    EXPECT_EQ(pellets.title, "Hop Pick - Pellet Hops");
    EXPECT_EQ(window.focused, 1);

    for (const int refill : {1605, PickListForm::Ctrl::InStockOnly}) {  // alpha, in stock
        router.Selected(list, 0);
        const FormUpdate update = router.Clicked(refill);
        ASSERT_EQ(update.rows.size(), 1u);
        EXPECT_EQ(update.rows[0].row, -1);
    }
    EXPECT_EQ(window.focused, 3);
    const FormUpdate pick = router.Clicked(PickListForm::Ctrl::Pick);
    EXPECT_FALSE(pick.end);
    EXPECT_FALSE(form.Picked<HopRecord>());
    router.Clicked(PickListForm::Ctrl::Cancel);
    EXPECT_EQ(form.Result(), -1);
}

TEST_F(PickListFormTest, AHopToolPickStaysOpenOnTheLineAndADoubleClickPicksOnlyARecord)
{
    std::vector<std::string> toolSaw;
    PickListForm form(PickKind::Hop, PicksOf(state), prompts, window, kHopPickToHopAgeing,
                      [&](HopPickTool tool, const HopRecord& hop) {
                          EXPECT_EQ(tool, HopPickTool::HopAgeing);
                          // The position is remembered before the tool opens.
                          EXPECT_EQ(window.remembered, 1);
                          toolSaw.push_back(std::string(TextOf(hop.name)));
                      });
    FormRouter router(form);
    const int list = PickListId(PickKind::Hop);
    router.Open();
    router.Selected(list, 1);
    const FormUpdate picked = router.Clicked(list);  // the double-click
    EXPECT_FALSE(picked.end);
    EXPECT_EQ(toolSaw, (std::vector<std::string>{"Magnum"}));
    ASSERT_EQ(picked.rows.size(), 1u);
    EXPECT_EQ(picked.rows[0].row, 1);
    // The lines stand as they were: the list box is not loaded again, which
    // would throw away where the user scrolled to.
    EXPECT_TRUE(picked.lists.empty());

    // A line past the list shows no record: the double-click does nothing.
    router.Selected(list, 5);
    EXPECT_FALSE(router.Clicked(list).end);
    EXPECT_EQ(toolSaw.size(), 1u);
    EXPECT_EQ(window.remembered, 1);

    // The close box ends the pick with nothing picked.
    EXPECT_EQ(router.Clicked(PickListForm::Ctrl::CloseBox).end, 0);
    EXPECT_EQ(form.Result(), -1);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
