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

// The pick dialogs are centred over the page: the recipe's, or the
// session's.
constexpr int32_t kOverRecipePage = 11;
constexpr int32_t kOverSessionPage = 12;

class YeastWaterPage final : public ModelessFormDialog, private YeastWaterPagePorts {
public:
    YeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed,
                   RecipeFormKind owner, std::function<void()> waterChanged)
        : ModelessFormDialog(context, opener, std::move(closed)),
          state_(context.state),
          session_(owner == RecipeFormKind::SessionIngredients),
          waterChanged_(std::move(waterChanged)),
          form_(context.state.recipe, context.state.liveSettings, *this)
    {
        Ui::Recipe4Dialog().setupUi(this);
        if (session_)
            setWindowTitle(QStringLiteral("Brewing Session / Recipe Formulation - Yeast and Water"));
        Bind(form_, session_ ? kSlotBatch4Dialog : kSlotRecipe4Dialog);
    }

private:
    template <class Pick>
    bool RunPick(Pick pick)
    {
        state_.placementOwner = session_ ? kOverSessionPage : kOverRecipePage;
        const WindowContext& c = Context();
        static const ScreenColourBrushes kNone;
        const ScreenColourBrushes& brushes = c.colours != nullptr ? *c.colours : kNone;
        return pick(state_, c.prompts, c.help, brushes, session_ ? PickOpener::Other : PickOpener::Recipe, this) != -1;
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

    void WaterChanged() override
    {
        if (waterChanged_)
            waterChanged_();
    }

    ProgramState& state_;
    bool session_;
    std::function<void()> waterChanged_;
    YeastWaterPageForm form_;
};

}  // namespace

QWidget* CreateYeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed,
                              RecipeFormKind owner, std::function<void()> waterChanged)
{
    return new YeastWaterPage(context, opener, std::move(closed), owner, std::move(waterChanged));
}

}  // namespace kettrel
