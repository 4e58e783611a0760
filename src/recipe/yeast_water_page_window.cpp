// The window of the recipe's yeast and water page: its template over
// YeastWaterPageForm.

#include "recipe/yeast_water_page_window.h"

#include <optional>
#include <utility>

#include "databases/pick_dialogs.h"
#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "recipe/yeast_water_page_form.h"
#include "shell/program_state.h"
#include "ui_recipe4dialog.h"

namespace kettrel {

namespace {

// The dialog hosts the form and, through private inheritance, serves as its ports, which the form
// reaches through the reference it is given.
class YeastWaterPage final : public ModelessFormDialog, private YeastWaterPagePorts {
public:
    // form_ is declared last, so session_ and waterChanged_ are set before the form is built
    // around this object as its ports.
    YeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed,
                   RecipeFormKind owner, std::function<void()> waterChanged)
        : ModelessFormDialog(context, opener, std::move(closed)),
          session_(owner == RecipeFormKind::SessionIngredients),
          waterChanged_(std::move(waterChanged)),
          form_(context.state.recipe, context.state.liveSettings, *this)
    {
        // The UI is set up before Bind ties the form to the controls, with the placement slot
        // chosen by the page's kind: recipe or batch.
        Ui::Recipe4Dialog().setupUi(this);
        if (session_)
            setWindowTitle(QString::fromLatin1(YeastWaterPageForm::kSessionCaption));
        Bind(form_, session_ ? kSlotBatch4Dialog : kSlotRecipe4Dialog);
    }

private:
    // The picks remember their places in the slots of the page's kind.
    template <class Record>
    bool RunPick(std::optional<Record> (*pick)(const WindowContext&, PickOpener), Record& picked)
    {
        const std::optional<Record> record =
            pick(Context().Over(this), session_ ? PickOpener::Other : PickOpener::Recipe);
        // An empty result leaves `picked` untouched and reports no pick.
        if (!record)
            return false;
        picked = *record;
        return true;
    }
    bool PickYeast(YeastRecord& picked) override { return RunPick(kettrel::PickYeast, picked); }
    bool PickWater(WaterProfileRecord& picked) override { return RunPick(kettrel::PickWaterProfile, picked); }

    void WaterChanged() override
    {
        // An empty callback, as the recipe window's page has by default, makes the notice do
        // nothing.
        if (waterChanged_)
            waterChanged_();
    }

    bool session_;
    std::function<void()> waterChanged_;
    YeastWaterPageForm form_;
};

}  // namespace

QWidget* CreateYeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed,
                              RecipeFormKind owner, std::function<void()> waterChanged)
{
    // The page is returned unshown; the caller shows it.
    return new YeastWaterPage(context, opener, std::move(closed), owner, std::move(waterChanged));
}

}  // namespace kettrel
