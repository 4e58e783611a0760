// The window of the recipe's yeast and water page: its template over
// YeastWaterPageForm.

#include "recipe/yeast_water_page_window.h"

#include <utility>

#include "databases/pick_dialogs.h"
#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "platform/screen_colours.h"
#include "recipe/yeast_water_page_form.h"
#include "shell/program_state.h"
#include "ui_recipe4dialog.h"

namespace kettrel {

namespace {

// The pick dialogs are centred over the recipe window's pages.
constexpr int32_t kOverRecipePage = 11;

class YeastWaterPage final : public ModelessFormDialog, private YeastWaterPagePorts {
public:
    YeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          state_(context.state),
          form_(context.state.recipe, context.state.liveSettings, *this)
    {
        Ui::Recipe4Dialog().setupUi(this);
        Bind(form_, kSlotRecipe4Dialog);
    }

private:
    template <class Pick>
    bool RunPick(Pick pick)
    {
        state_.placementOwner = kOverRecipePage;
        const WindowContext& c = Context();
        static const ScreenColourBrushes kNone;
        const ScreenColourBrushes& brushes = c.colours != nullptr ? *c.colours : kNone;
        return pick(state_, c.prompts, c.help, brushes, PickOpener::Recipe, this) != -1;
    }
    bool PickYeast(YeastRecord& picked) override
    {
        if (!RunPick(YeastPickDialogProc))
            return false;
        picked = state_.pickedYeastRecord;
        return true;
    }
    bool PickWater(WaterProfileRecord& picked) override
    {
        if (!RunPick(WaterPickDialogProc))
            return false;
        picked = state_.pickedWaterProfileRecord;
        return true;
    }

    ProgramState& state_;
    YeastWaterPageForm form_;
};

}  // namespace

QWidget* CreateYeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed)
{
    return new YeastWaterPage(context, opener, std::move(closed));
}

}  // namespace kettrel
