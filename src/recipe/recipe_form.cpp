/*
 * Drives the recipe window and the session's ingredient page from one form. The constructor binds
 * the name, size, boil and efficiency fields to the recipe in `parts`, and `Open` fills everything
 * else from that recipe: unit labels, style, grain and hop lists, totals, colour and mash. `Open`
 * must run before any command; `Reopen`, New and Open run it again after the recipe is replaced.
 * Clicks, spins and field changes write straight into `recipe_`, then recompute gravity, IBU,
 * colour and mash water in a fixed order. Dialogs, pages and the swatch go through `ports_`. Open
 * pages are tracked in `state_` flags that notices clear, and the form's kind, seen through
 * `Session()`, decides which commands exist and what Cancel puts back.
 */
#include "recipe/recipe_form.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "databases/pick_state.h"
#include "mash/simple_mash.h"
#include "mash/step_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "model/bitterness.h"
#include "model/colour_table.h"
#include "model/current_recipe.h"
#include "model/document_files.h"
#include "base/file_io.h"
#include "base/file_names.h"
#include "model/gravity.h"
#include "model/grain_bill.h"
#include "model/open_page_guard.h"
#include "model/settings.h"
#include "model/swatch_colour.h"
#include "model/units.h"
#include "model/window_file.h"
#include "recipe/efficiency_warning.h"
#include "recipe/extras_page_form.h"
#include "recipe/ingredient_lines.h"
#include "recipe/recipe_colour.h"
#include "recipe/recipe_files.h"
#include "recipe/recipe_recompute.h"
#include "recipe/recipe_snapshot.h"
#include "recipe/style_guideline.h"
#include "recipe/yeast_water_page_form.h"
#include "model/numeric_fields.h"
#include "base/prompts.h"

namespace kettrel {

namespace {

using C = RecipeForm::Ctrl;

// The most characters the name field takes.
constexpr std::size_t kNameCharacters = 79;

// Maps the three recipe type radio buttons to their stored values. `CheckChoice` reads it from
// value to button and `ChoiceOf` from button to value.
constexpr RadioChoice kRecipeTypes[] = {
    {C::AllGrain, kRecipeAllGrain}, {C::Partial, kRecipePartialMash}, {C::Extract, kRecipeExtract}};

// What the session's ingredient page does not have: the file commands and
// the mash button belong to the recipe window.
constexpr int kSessionUnavailable[] = {C::New, C::Open, C::Save, C::SaveAs, C::MashSchedule};

// The commands that write or replace the recipe: they wait until no page
// holds edits it has not taken yet.
constexpr int kDocumentCommands[] = {C::New, C::Open, C::Save, C::SaveAs, C::SaveAsRecipe};

// The controls that only the initialisation enables and disables by
// availability; the others follow the recipe as well.
constexpr int kAlwaysByAvailability[] = {C::YeastAndWater, C::ExtrasAndNotes, C::PreBoil, C::SwatchButton,
                                         C::Print};

// Colours of the display-only totals, the style guideline fields and the two ingredient lists,
// handed out by `OtherControlColours`.
constexpr ControlColours kOtherColours[] = {
    {C::OriginalGravity, kNonEditableNumericsColours}, {C::Plato, kNonEditableNumericsColours},
    {C::TotalIbu, kNonEditableNumericsColours},        {C::Colour, kNonEditableNumericsColours},
    {C::GrainWeight, kNonEditableNumericsColours},     {C::HopWeight, kNonEditableNumericsColours},
    {kStyleGuideSetId, kStyleGuidelinesColours},       {kStyleCategoryId, kStyleGuidelinesColours},
    {kStyleNameId, kStyleGuidelinesColours},           {kStyleOgMinId, kStyleGuidelinesColours},
    {kStyleOgMaxId, kStyleGuidelinesColours},          {kStyleIbuMinId, kStyleGuidelinesColours},
    {kStyleIbuMaxId, kStyleGuidelinesColours},         {kStyleColourMinId, kStyleGuidelinesColours},
    {kStyleColourMaxId, kStyleGuidelinesColours},      {C::GrainList, kIngredientListBoxColours},
    {C::HopList, kIngredientListBoxColours},
};

// Thin wrapper so the numeric texts below all go through `FloatFieldText` with a printf-style
// format such as "%0.1f".
std::string FloatText(const char* format, float value)
{
    return FloatFieldText(format, value);
}

// Shared by batch and wort size. The recipe stores gallons, and the two converters show and read
// the value in the display unit the settings pick. The lambdas hold `live` by reference, so each
// conversion uses the settings of that moment, and `live` must outlive the field. A typed value
// below 1 becomes 1.
FormField SizeField(int ctrl, const LiveSettings& live)
{
    return NumberField(ctrl, 1.0f, kRecipeSizeShownMax, 0.5f, "%0.1f")
        .ReadLength(8)
        .Floor(1.0f)
        .Converted([&live](float gallons) { return GallonsToDisplay(gallons, live); },
                   [&live](float shown) { return DisplayToGallons(shown, live); })
        .Colours(kEditableEntryColours);
}

struct GrainColumn {
    int ctrl;
    GrainSortKey key;
};
// The percent column sorts by weight, since a grain's share follows its weight, so both headings
// give the same order.
constexpr GrainColumn kGrainColumns[] = {
    {C::WeightColumn, GrainSortKey::Weight}, {C::PercentColumn, GrainSortKey::Weight},
    {C::ColourColumn, GrainSortKey::Colour}, {C::MaltNameColumn, GrainSortKey::Name},
    {C::OriginColumn, GrainSortKey::Origin}, {C::GravityColumn, GrainSortKey::Gravity},
};
struct HopColumn {
    int ctrl;
    HopSortKey key;
};
// Hop list headings and the key each sorts by; `SortColumn` looks a click up in these two tables.
constexpr HopColumn kHopColumns[] = {
    {C::BoilColumn, HopSortKey::Boil},       {C::AmountColumn, HopSortKey::Amount},
    {C::IbuColumn, HopSortKey::Ibu},         {C::AlphaColumn, HopSortKey::Alpha},
    {C::HopNameColumn, HopSortKey::Name},    {C::FormColumn, HopSortKey::Form},
};

}  // namespace

// On the recipe window every control counts as available except `SaveAsRecipe` and `CancelButton`.
bool RecipeCommandAvailable(int ctrl)
{
    return ctrl != C::SaveAsRecipe && ctrl != C::CancelButton;
}

// On the session's page every control is available except those in `kSessionUnavailable`.
bool SessionIngredientCommandAvailable(int ctrl)
{
    return std::find(std::begin(kSessionUnavailable), std::end(kSessionUnavailable), ctrl) ==
           std::end(kSessionUnavailable);
}

// Every command goes through this test first, so a control of the other kind's form does nothing
// even if it is clicked.
bool RecipeForm::Available(int ctrl) const
{
    return Session() ? SessionIngredientCommandAvailable(ctrl) : RecipeCommandAvailable(ctrl);
}

std::span<const ControlColours> RecipeForm::OtherControlColours()
{
    return kOtherColours;
}

// Builds the recipe window's form, with the mash owner that `RecipeMashOwner()` gives.
RecipeForm::RecipeForm(const RecipeDocumentParts& parts, Prompts& prompts, RecipeWindowPorts& ports)
    : RecipeForm(parts, prompts, ports, RecipeFormKind::RecipeWindow, RecipeMashOwner())
{
}

// The session's frame has a Cancel button; the recipe window's frame passes 0 for it. Each field
// is bound to the recipe member that takes its value.
RecipeForm::RecipeForm(const RecipeDocumentParts& parts, Prompts& prompts, RecipeWindowPorts& ports,
                       RecipeFormKind kind, MashOwner& mashOwner)
    : Form(parts.live, kind == RecipeFormKind::SessionIngredients
                           ? Frame{C::Exit, C::CancelButton, C::Help, kSessionHelpTopic, 0}
                           : Frame{C::Exit, 0, C::Help, kHelpTopic, 0}),
      kind_(kind),
      parts_(parts),
      recipe_(parts.recipe),
      prompts_(prompts),
      ports_(ports),
      mashOwner_(mashOwner)
{
    // `live` is only used while the fields are built; `SizeField` keeps a reference to
    // `parts.live`.
    const LiveSettings& live = parts.live;
    AddText(TextField(C::Name, kNameCharacters).Colours(kEditableEntryColours));
    AddField(SizeField(C::BatchSize, live), recipe_.batchSize);
    AddField(SizeField(C::WortSize, live), recipe_.wortSize);
    // The arrows step down from any time above 0, and a time they take
    // below 0 becomes 0: 5 minutes step down to 0, where they stay.
    AddField(IntegerField(C::BoilTime, 5, kMaxBoilMinutes, 5, "%d")
                 .SpinWithin(-4, kMaxBoilMinutes)
                 .Floor(0)
                 .ReadLength(4)
                 .Colours(kEditableEntryColours),
             recipe_.boilMinutes);
    // Efficiency is stored as a fraction and shown as a percent: a stored 0.72 shows "72", and a
    // typed 3 is raised to 5 and stored as 0.05.
    AddField(NumberField(C::Efficiency, 5.0f, 100.0f, 1.0f, "%0.0f")
                 .ReadLength(6)
                 .Floor(5.0f)
                 .Converted([](float fraction) { return fraction * 100.0f; },
                            [](float percent) { return percent / 100.0f; })
                 .Colours(kEditableEntryColours),
             recipe_.efficiency);
}

RecipeForm::~RecipeForm() = default;

// ---------------------------------------------------------------- opening

FormUpdate RecipeForm::Open()
{
    // Collects every control change of the opening, returned as one update.
    FormUpdate u;
    const LiveSettings& live = parts_.live;
    // The session's recipe always comes from its file or a picked recipe.
    const bool fromFile = recipe_.documentOpenedFromFile == 1 || Session();
    // An open session mash page keeps its working copy and water: they hold
    // what the brewer typed there, which its OK makes the session's. Loaded
    // from the record, they would be lost while the page still showed them.
    const bool loadMash = !(Session() && ports_.SessionMashPageOpen());
    // Only the session keeps a copy of the recipe as it is at opening, for `CloseSessionPage` to
    // put back on Cancel.
    if (Session()) {
        pageOpening_ = std::make_unique<SessionPageOpening>();
        KeepSessionPageOpening(recipe_, *pageOpening_);
    }
    // The colour and the gravity lock start cleared; the colour is filled in below only for a
    // recipe from a file.
    state_.recipeColourSrm = 0.0f;
    state_.gravityLock = 0;

    parts_.pickDialogs.ResetFilters();

    // The style set in force now; `PickStyle` later reads `currentStyleSetIsBjcp`, which the pick
    // dialog may change.
    state_.styleSetAtOpen = live.styleSetIsBjcp;
    parts_.currentStyleSetIsBjcp = state_.styleSetAtOpen;
    state_.grainSort = {};
    state_.hopSort = {};
    // Only the recipe window reloads its water usage and clears the simple mash's dough-in; the
    // session's recipe keeps its own.
    if (!Session()) {
        ports_.ReloadWaterUsage();
        recipe_.simpleMash.doughIn = {};
    }
    // -1 means no row is selected; the first rows are selected below once the lists are filled.
    state_.grainSelectedRow = -1;
    state_.hopSelectedRow = -1;

    ShowUnitLabels(u);
    // Method #2 has no potential to show.
    parts_.shared.grainListView = live.efficiencyMethod < 2 && live.grainListView == 0 ? kGrainListPotentialView
                                                                                         : kGrainListExtractView;
    // The potential view button is greyed under efficiency method 2, matching the view chosen
    // above.
    u.Enable(C::PotentialView, live.efficiencyMethod < 2);
    ShowGrainView(u);

    // Both locks start off at each opening. A scaling base of 0 means none is taken yet, so the
    // next batch size change takes the size before it.
    u.Check(C::LockToBatchSize, false);
    state_.lockIngredientsToBatchSize = 0;
    state_.scalingBaseBatchSize = 0.0f;
    u.Check(C::GravityLock, false);

    // A new recipe has no style to show; `NewCommand` clears the guideline fields instead.
    if (fromFile)
        ShowStyle(u);
    PutText(C::Name, std::string(TextOf(recipe_.name)), u);
    // For a new recipe, when the setting ties the two sizes, the wort size copies the batch size
    // before either field is shown.
    if (live.wortSizeEqualsBatchSize != 0 && !fromFile)
        recipe_.wortSize = recipe_.batchSize;
    ShowField(C::WortSize, u);
    ShowField(C::BatchSize, u);
    ShowField(C::BoilTime, u);
    // A new recipe takes the default efficiency, and the gravity lock starts from that same value.
    if (!fromFile) {
        recipe_.efficiency = parts_.block.defaultEfficiency;
        state_.gravityLockEfficiency = recipe_.efficiency;
    }

    // The grain total comes first, since the list fill and the weight text below read it.
    TotalGrainWeight(recipe_);
    // Passing false selects nothing, because the selection is still -1 here.
    if (recipe_.grainCount > 0)
        FillGrains(u, false);
    RecomputeIbu(u);
    ShowRecipeType(u);
    const bool wortFollows = live.wortSizeEqualsBatchSize != 0;
    u.Enable(C::WortSize, !wortFollows);
    u.Enable(C::WortSizeLabel, !wortFollows);

    // A recipe from a file gets its gravity worked out from its grains first, so the refilled
    // lists, the shown gravity and the colour all use it.
    if (fromFile) {
        UpdateRecipeOriginalGravity(recipe_, parts_.grainBill, live, recipe_.grainCount);
        if (recipe_.grainCount > 0)
            RefillGrains(u);
        if (recipe_.hopCount > 0)
            FillHops(u);
        ShowOriginalGravity(u);
        state_.recipeColourSrm = RecipeColour(recipe_, live, recipe_.grainCount);
        PutText(C::Colour, FloatText("%0.1f", ColorToDisplay(state_.recipeColourSrm, live)), u);
        // The step mash is recalculated from the grain weight in the mash and from the simple mash
        // working copy, unless an open session mash page holds that copy.
        if (recipe_.useStepMash != 0) {
            TotalMashGrainWeight(recipe_);
            if (loadMash)
                LoadSimpleMashWorkingCopy(recipe_.simpleMash, parts_.mash, recipe_.mash);
            RecalcRecipeMash(recipe_, parts_.mash, live, mashOwner_);
        }
    }

    // The first line of each non-empty list starts selected, so the line buttons enabled next have
    // a line to act on.
    if (recipe_.grainCount > 0) {
        state_.grainSelectedRow = 0;
        u.SelectRow(C::GrainList, 0);
    }
    if (recipe_.hopCount > 0) {
        state_.hopSelectedRow = 0;
        u.SelectRow(C::HopList, 0);
    }
    EnableIngredientButtons(u);
    ShowGrainWeight(u);
    ShowHopWeight(u);

    // The IBU/HBU buttons appear only when the setting shows HBU. The hop column heading and the
    // HBU or MBU caption then follow the shared view.
    const bool hbu = live.showHbu != 0;
    u.Show(C::IbuView, hbu);
    u.Show(C::HbuView, hbu);
    u.Enable(C::IbuView, hbu);
    u.Enable(C::HbuView, hbu);
    if (hbu) {
        u.Check(C::IbuView, parts_.shared.hopBitternessView == kHopBitternessIbuView);
        u.Check(C::HbuView, parts_.shared.hopBitternessView != kHopBitternessIbuView);
        u.PutText(C::IbuColumn, HopBitternessHeading(parts_.shared.hopBitternessView, live));
        u.PutText(C::HbuView, live.hbuNotMbu != 0 ? "HBU" : "MBU");
    }

    // Only the recipe window takes a snapshot, after everything is loaded, so `RecipeChanged`
    // compares against the recipe as opened; the session uses `pageOpening_` instead.
    if (!Session())
        TakeRecipeSnapshot(recipe_, parts_.snapshot, parts_.mash, parts_.spikes, live, mashOwner_);
    // An open swatch window takes its alpha from the settings again.
    if (state_.colourSwatchOpen)
        ports_.ColourSwatchChanged(state_.recipeColourSrm, true);
    PaintSwatch(u);
    for (const int ctrl : kAlwaysByAvailability)
        u.Enable(ctrl, Available(ctrl));
    EnableMashSchedule(u);
    // The working copy is loaded again here for every kind of mash; the earlier load covered only
    // a step mash being recalculated.
    if (loadMash)
        LoadSimpleMashWorkingCopy(recipe_.simpleMash, parts_.mash, recipe_.mash);
    // The session rederives its mash water directly. `RederiveMash` would instead hand the whole
    // session to `RecomputeSession`.
    if (Session())
        RederiveMashWater(recipe_, parts_.mash, parts_.spikes, live, mashOwner_);
    else
        RederiveMash();
    // Remembers the batch size so that `Changed` can pass `BatchSizeChanged` the size from before
    // the edit.
    batchGallons_ = recipe_.batchSize;
    return u;
}

void RecipeForm::ShowUnitLabels(FormUpdate& u)
{
    const LiveSettings& live = parts_.live;
    const bool us = live.usFluidUnits != 0;
    const bool pro = live.professionalMode != 0;
    // For example, US units in professional mode give "(bbl)", and metric outside professional
    // mode gives "(L)".
    const char* unit = us ? (pro ? "(bbl)" : "(GAL)") : (pro ? "(hL)" : "(L)");
    u.PutText(C::BatchSizeLabel, std::string("Batch Size ") + unit);
    u.PutText(C::WortSizeLabel, std::string("Wort Size ") + unit);

    const bool pounds = live.grainUnits != 0;
    u.PutText(C::WeightColumn, pounds ? "Lbs." : "kg");
    u.PutText(C::GrainWeightLabel, pounds ? "LBS" : "kg");
    u.PutText(C::GrainMore, pounds ? "+Lbs" : "+kg");
    u.PutText(C::GrainLess, pounds ? "-Lbs" : "-kg");

    struct HopUnits {
        const char* column;
        const char* total;
        const char* more;
        const char* less;
    };
    static constexpr HopUnits kOunces{"Oz.", "Oz", "+Oz", "-Oz"};
    static constexpr HopUnits kPounds{"Lbs.", "Lbs", "+Lbs", "-Lbs"};
    static constexpr HopUnits kGrams{"g", "g", "+g", "-g"};
    static constexpr HopUnits kKilograms{"kg", "kg", "+kg", "-kg"};
    // A non-zero `hopUnits` picks the imperial set, and professional mode the larger unit: pounds
    // instead of ounces, kilograms instead of grams.
    const HopUnits& hop = live.hopUnits != 0 ? (pro ? kPounds : kOunces) : (pro ? kKilograms : kGrams);
    u.PutText(C::AmountColumn, hop.column);
    u.PutText(C::HopWeightLabel, hop.total);
    u.PutText(C::HopMore, hop.more);
    u.PutText(C::HopLess, hop.less);

    // `colourUnit` 0 shows SRM; any other value shows EBC.
    const bool srm = live.colourUnit == 0;
    u.PutText(C::ColourColumn, srm ? "Color L~" : "Color EBC");
    u.PutText(C::ColourLabel, srm ? "Est. SRM" : "Est. EBC");
    u.PutText(C::ColourUnitLabel, srm ? "(SRM)" : "(EBC)");
}

void RecipeForm::ShowRecipeType(FormUpdate& u)
{
    // `mashed` is false only for an extract recipe, which has no efficiency to show or lock.
    CheckChoice(u, kRecipeTypes, recipe_.recipeType);
    const bool mashed = recipe_.recipeType != kRecipeExtract;
    // A type value past extract matches none of the buttons, and the efficiency controls are left
    // as they were.
    if (recipe_.recipeType > kRecipeExtract)
        return;
    u.Enable(C::Efficiency, mashed);
    u.Enable(C::GravityLock, mashed);
    u.Enable(C::EfficiencyLabel, mashed);
    // An extract recipe shows an empty efficiency field while still keeping its stored value.
    if (mashed)
        ShowField(C::Efficiency, u);
    else
        PutText(C::Efficiency, "", u);
    EnableMashSchedule(u);
}

// ---------------------------------------------------------------- commands

const char* RecipeForm::OwnEditingPage() const
{
    // Only the form's own pages are checked, in this order: yeast and water, extras, then mash.
    // The first one open gives its caption, and nullptr means none is open.
    if (state_.yeastWaterPageOpen)
        return Session() ? YeastWaterPageForm::kSessionCaption : YeastWaterPageForm::kRecipeCaption;
    if (state_.extrasPageOpen)
        return Session() ? ExtrasPageForm::kSessionCaption : ExtrasPageForm::kRecipeCaption;
    if (state_.mashPageOpen)
        return state_.mashPageStep ? StepMashForm::kRecipeTitle : SimpleMashForm::kRecipeTitle;
    return nullptr;
}

const char* RecipeForm::OpenEditingPage() const
{
    // Adds the session's own mash page, which only the document commands wait for.
    if (const char* own = OwnEditingPage())
        return own;
    // The session's own mash page holds typing in the recipe's schedule and
    // water too, which the ingredient page's Save As would write.
    if (Session() && ports_.SessionMashPageOpen())
        return recipe_.useStepMash ? StepMashForm::kSessionTitle : SimpleMashForm::kSessionTitle;
    return nullptr;
}

bool RecipeForm::CloseRefusedWhilePageOpen()
{
    // When the refusal was shown, the page that holds the edits is brought forward, checked in the
    // same order as `OwnEditingPage`, and the close stops.
    if (!RefusedWhilePageOpen(OwnEditingPage(), prompts_))
        return false;
    if (state_.yeastWaterPageOpen)
        ports_.ShowPage(RecipePage::YeastAndWater);
    else if (state_.extrasPageOpen)
        ports_.ShowPage(RecipePage::ExtrasAndNotes);
    else
        ports_.ShowMashPage();
    return true;
}

FormUpdate RecipeForm::Clicked(int ctrl)
{
    FormUpdate u;
    // An unavailable control does nothing and changes nothing.
    if (!Available(ctrl))
        return u;
    // New, Open and the saves are refused while any page, including the session's mash page, holds
    // edits not yet taken.
    if (std::find(std::begin(kDocumentCommands), std::end(kDocumentCommands), ctrl) != std::end(kDocumentCommands) &&
        RefusedWhilePageOpen(OpenEditingPage(), prompts_))
        return u;
    if (const RadioChoice* type = ChoiceOf(kRecipeTypes, ctrl)) {
        ChangeRecipeType(type->value, u);
        return u;
    }
    // A click on a style type radio button changes nothing. The buttons are checked again to match
    // the style's own type, undoing the click.
    if (std::find(kStyleTypeRadioIds.begin(), kStyleTypeRadioIds.end(), ctrl) != kStyleTypeRadioIds.end()) {
        // The type buttons only show the style's type.
        const StyleGuidelineTexts texts = StyleShow(recipe_.style, parts_.live);
        for (const int radio : kStyleTypeRadioIds)
            u.Check(radio, radio == texts.checkedRadio);
        return u;
    }
    // Column heading clicks, then grain and then hop commands, each claim a control; the first
    // that handles it ends the click.
    if (SortColumn(ctrl, u) || GrainCommand(ctrl, u) || HopCommand(ctrl, u))
        return u;
    switch (ctrl) {
    case C::GravityLock:
        // Toggling the lock also takes the current efficiency as the one
        // `FillGrainsWithGravityLock` keeps the gravity at.
        state_.gravityLock = state_.gravityLock == 0 ? 1 : 0;
        u.Check(C::GravityLock, state_.gravityLock != 0);
        state_.gravityLockEfficiency = recipe_.efficiency;
        break;
    case C::LockToBatchSize:
        state_.lockIngredientsToBatchSize = state_.lockIngredientsToBatchSize == 0 ? 1 : 0;
        u.Check(C::LockToBatchSize, state_.lockIngredientsToBatchSize != 0);
        break;
    case C::PickStyle:
        PickStyle(u);
        break;
    case C::PotentialView:
        ChooseGrainView(kGrainListPotentialView, u);
        break;
    case C::ExtractView:
        ChooseGrainView(kGrainListExtractView, u);
        break;
    case C::IbuView:
        ChooseHopView(kHopBitternessIbuView, u);
        break;
    case C::HbuView:
        ChooseHopView(kHopBitternessHbuView, u);
        break;
    case C::Save:
        SaveCommand(false);
        break;
    case C::SaveAs:
        SaveCommand(true);
        break;
    case C::YeastAndWater:
        OpenPage(RecipePage::YeastAndWater);
        break;
    case C::ExtrasAndNotes:
        OpenPage(RecipePage::ExtrasAndNotes);
        break;
    case C::MashSchedule:
        OpenMashPage();
        break;
    case C::PreBoil:
        ports_.RunPreBoil();
        break;
    case C::Print:
        // The outputs print the name as it is typed now. (The session's
        // page puts its name back on Cancel with the rest of the recipe.)
        TakeName();
        ports_.PrintOrExport();
        break;
    case C::Swatch:
    case C::SwatchButton:
        OpenColourSwatch();
        break;
    // New and Open return their own updates, which already hold the refilled window.
    case C::New:
        return NewCommand();
    case C::Open:
        return OpenCommand();
    case C::SaveAsRecipe:
        SaveAsRecipeFile();
        break;
    // The close box closes the session's page keeping its edits, though with result 0; on the
    // recipe window it acts as Cancel.
    case kCloseBoxCommand:
        return Session() ? CloseSessionPage(0, true) : Cancel();
    default:
        break;
    }
    return u;
}

FormUpdate RecipeForm::RowSelected(int list, int row)
{
    // Only records the row. Commands and refills use it, and -1 stays until a row is picked.
    if (list == C::GrainList)
        state_.grainSelectedRow = row;
    else if (list == C::HopList)
        state_.hopSelectedRow = row;
    return {};
}

FormUpdate RecipeForm::Spun(int ctrl, int direction)
{
    // Before the step, the current batch size is the base `BatchSizeChanged` scales from.
    if (ctrl == C::BatchSize)
        state_.scalingBaseBatchSize = recipe_.batchSize;
    return Form::Spun(ctrl, direction);
}

void RecipeForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::Efficiency:
        EfficiencyChanged(u);
        break;
    case C::WortSize:
        WortSizeChanged(u);
        break;
    case C::BatchSize:
        // Passes the size before this change, then records the new one for the next change.
        BatchSizeChanged(batchGallons_, u);
        batchGallons_ = recipe_.batchSize;
        break;
    case C::BoilTime:
        // The boil time changes nothing else of the recipe until the next
        // hop change; the session's water follows it.
        if (Session())
            RederiveMash();
        break;
    default:
        break;
    }
}

void RecipeForm::OpenPage(RecipePage page)
{
    // The pages show the name, and the change test then counts it.
    TakeName();
    // Refers to the open flag of the page asked for. A page already open is only brought forward,
    // so it is never opened twice.
    bool& open = page == RecipePage::YeastAndWater ? state_.yeastWaterPageOpen : state_.extrasPageOpen;
    if (open) {
        ports_.ShowPage(page);
        return;
    }
    // The flag is set before the page opens; `PageNotice` clears it on that page's OK or close.
    open = true;
    ports_.OpenPage(page);
}

void RecipeForm::PageNotice(int notice)
{
    // OK and a plain close both end the page, so both clear its flag.
    switch (notice) {
    case kYeastWaterPageOkNotice:
    case kYeastWaterPageClosedNotice:
        state_.yeastWaterPageOpen = false;
        break;
    case kExtrasPageOkNotice:
    case kExtrasPageClosedNotice:
        state_.extrasPageOpen = false;
        break;
    default:
        break;
    }
}

void RecipeForm::OpenMashPage()
{
    if (state_.mashPageOpen) {
        ports_.ShowMashPage();
        return;
    }
    state_.mashPageOpen = true;
    // The working copy is loaded from the recipe before the page opens, so the page shows the
    // recipe's current mash.
    TotalMashGrainWeight(recipe_);
    LoadSimpleMashWorkingCopy(recipe_.simpleMash, parts_.mash, recipe_.mash);
    // Records which kind of page opened, so that `MashPageNotice` ignores a notice from the other
    // kind.
    state_.mashPageStep = recipe_.useStepMash != 0;
    if (state_.mashPageStep)
        ports_.OpenStepMashPage();
    else
        ports_.OpenSimpleMashPage();
}

void RecipeForm::MashPageNotice(int notice, bool fromStepPage)
{
    // A notice while no mash page is open, or from the other kind of page, is ignored.
    if (!state_.mashPageOpen || fromStepPage != state_.mashPageStep)
        return;
    // Only OK commits the working copy to the recipe; a close without OK leaves the recipe's mash
    // as it was.
    if (notice == kMashPageOkNotice)
        CommitSimpleMashWorkingCopy(parts_.mash, recipe_.mash, recipe_.simpleMash);
    state_.mashPageOpen = false;
    // The page switched the recipe to the other kind of mash: that kind's
    // page takes its place.
    if (state_.mashPageStep != (recipe_.useStepMash != 0)) {
        // When the page switched the recipe's kind of mash, the water ratio is zeroed before the
        // other kind's page opens in its place.
        recipe_.mashWaterRatio = 0.0f;
        OpenMashPage();
    }
}

void RecipeForm::OpenColourSwatch()
{
    // A swatch window already open is only brought forward; `colourSwatchOpen` guards against a
    // second one.
    if (state_.colourSwatchOpen) {
        ports_.ShowColourSwatch();
        return;
    }
    state_.colourSwatchOpen = true;
    ports_.OpenColourSwatch(state_.recipeColourSrm);
}

void RecipeForm::TakeName()
{
    // Copies the text now typed into the name field into `recipe_.name`; the field does not write
    // the recipe as it is typed.
    SetText(recipe_.name, TakenText(C::Name));
}

void RecipeForm::ChangeRecipeType(uint8_t type, FormUpdate& u)
{
    // The type changes the efficiency controls and the mash button, so both are shown again before
    // the mash water is rederived.
    recipe_.recipeType = type;
    ShowRecipeType(u);
    RederiveMash();
}

void RecipeForm::EfficiencyChanged(FormUpdate& u)
{
    // Keeps efficiency within 5% to 100%: a stored 1.2 becomes 1.0, and the field is shown again
    // so it agrees with the recipe.
    const float clamped = std::clamp(recipe_.efficiency, 0.05f, 1.0f);
    if (clamped != recipe_.efficiency) {
        recipe_.efficiency = clamped;
        ShowField(C::Efficiency, u);
    }
    if (recipe_.grainCount > 0) {
        // Without the lock, the grains are refilled at the new efficiency. With it, they are
        // filled keeping the gravity at `gravityLockEfficiency`, and the grain weight and mash are
        // shown and derived again after that fill.
        if (state_.gravityLock == 0) {
            FillGrains(u, true);
        } else {
            FillGrainsWithGravityLock(u);
            ShowGrainWeight(u);
            RederiveMash();
        }
    }
    // The IBU depends on the recipe's gravity, so it is recomputed after the grain fill and before
    // the hop lines that show it.
    if (recipe_.hopCount > 0) {
        RecomputeIbu(u);
        FillHops(u);
    }
    // The session's other windows work out from the recipe too, so the session is recomputed at
    // the end.
    if (Session())
        ports_.RecomputeSession();
}

void RecipeForm::WortSizeChanged(FormUpdate& u)
{
    // The grains are filled before the IBU, which reads the recipe's gravity through `RecipeSg`,
    // and the hop lines are filled last so they show the new values.
    if (recipe_.grainCount > 0)
        FillGrains(u, true);
    if (recipe_.hopCount > 0)
        RecomputeIbu(u);
    UpdateColour(u);
    if (recipe_.hopCount > 0)
        FillHops(u);
    RederiveMash();
}

void RecipeForm::BatchSizeChanged(float gallonsBefore, FormUpdate& u)
{
    // The base is taken only when none is held, so a spin's base, or the first size before several
    // unscaled changes, is kept.
    if (state_.scalingBaseBatchSize == 0.0f)
        state_.scalingBaseBatchSize = gallonsBefore;
    // With the sizes tied, the wort size follows the batch size and is shown again.
    if (parts_.live.wortSizeEqualsBatchSize != 0) {
        recipe_.wortSize = recipe_.batchSize;
        ShowField(C::WortSize, u);
    }
    if (recipe_.grainCount > 0)
        FillGrains(u, true);
    if (recipe_.hopCount > 0)
        RecomputeIbu(u);
    // With the lock, the ingredients are scaled from the base to the new size, for example from 5
    // to 10 gallons. The base then goes back to 0, so the next change starts from the size then in
    // force.
    if (state_.lockIngredientsToBatchSize != 0) {
        ScaleToBatchSize(state_.scalingBaseBatchSize, recipe_.batchSize, u);
        u.SelectRow(C::GrainList, state_.grainSelectedRow);
        u.SelectRow(C::HopList, state_.hopSelectedRow);
        state_.scalingBaseBatchSize = 0.0f;
    } else if (recipe_.hopCount > 0) {
        FillHops(u);
    }
    UpdateColour(u);
    RederiveMash();
}

void RecipeForm::ScaleToBatchSize(float oldGallons, float newGallons, FormUpdate& u)
{
    const LiveSettings& live = parts_.live;
    // The session scales through its own window. The recipe window scales the recipe directly,
    // with the settings for unit handling.
    const bool scaled = Session() ? ports_.ScaleSession(oldGallons, newGallons)
                                  : kettrel::ScaleRecipeToBatchSize(recipe_, oldGallons, newGallons, live);
    // A scale that did not happen leaves every field and list as it was.
    if (!scaled)
        return;
    if (live.wortSizeEqualsBatchSize == 0)
        ShowField(C::WortSize, u);
    // Fills grains, then IBU, then refills grains, then fills hops, so each step reads the gravity
    // and amounts the step before set.
    if (recipe_.grainCount > 0)
        FillGrains(u, false);
    if (recipe_.hopCount > 0)
        RecomputeIbu(u);
    if (recipe_.grainCount > 0)
        RefillGrains(u);
    if (recipe_.hopCount > 0)
        FillHops(u);
    PutText(C::Colour, FloatText("%0.1f", ColorToDisplay(RecipeColour(recipe_, live, recipe_.grainCount), live)),
            u);
    // The totals are worked out again from the scaled amounts before the weights are shown.
    TotalGrainWeight(recipe_);
    TotalMashGrainWeight(recipe_);
    ShowGrainWeight(u);
    ShowHopWeight(u);
}

void RecipeForm::PickStyle(FormUpdate& u)
{
    // A cancelled pick leaves the style and target IBU unchanged.
    const std::optional<StyleRecord> picked = ports_.PickStyle();
    if (!picked)
        return;
    recipe_.style = *picked;
    // The set the style was picked from: the pick dialog may have switched
    // away from the set in use when the window opened.
    SetStyleSetFlag(recipe_.style, parts_.currentStyleSetIsBjcp != 0 ? 1 : 0);
    ShowStyle(u);
    const StyleRecord& style = recipe_.style;
    // The target IBU is the middle of the style's range: 20 to 40 gives `WholeOf(30.0)`.
    recipe_.targetIbu = WholeOf(style.ibuMin + (style.ibuMax - style.ibuMin) / 2.0f);
}

void RecipeForm::ShowStyle(FormUpdate& u)
{
    ShowStyleGuideline(StyleShow(recipe_.style, parts_.live), u);
}

void RecipeForm::ClearStyle(FormUpdate& u)
{
    ShowStyleGuideline(StyleClear(parts_.live), u);
}

// ---------------------------------------------------------------- recomputation

float RecipeForm::RecipeSg() const
{
    // Turns gravity points into specific gravity: 50 points give 1.050.
    return 1.0f + recipe_.ogPoints / 1000.0f;
}

void RecipeForm::FillGrains(FormUpdate& u, bool select)
{
    GrainListFill fill = FillGrainList(recipe_, parts_.grainBill, parts_.shared.grainListView, parts_.live);
    u.FillList(C::GrainList, std::move(fill.lines));
    u.PutText(C::OriginalGravity, std::move(fill.sgText));
    u.PutText(C::Plato, std::move(fill.platoText));
    // Reselects only when the caller asks and a row is selected; -1 means none.
    if (select && state_.grainSelectedRow > -1)
        u.SelectRow(C::GrainList, state_.grainSelectedRow);
}

void RecipeForm::FillGrainsWithGravityLock(FormUpdate& u)
{
    GrainListFill fill = FillGrainListWithGravityLock(recipe_, parts_.grainBill, state_.gravityLockEfficiency,
                                                      parts_.shared.grainListView, parts_.live);
    u.FillList(C::GrainList, std::move(fill.lines));
    u.PutText(C::OriginalGravity, std::move(fill.sgText));
    u.PutText(C::Plato, std::move(fill.platoText));
    // Unlike `FillGrains`, this always puts the selection back when there is one.
    if (state_.grainSelectedRow > -1)
        u.SelectRow(C::GrainList, state_.grainSelectedRow);
}

void RecipeForm::RefillGrains(FormUpdate& u)
{
    u.FillList(C::GrainList, RefillGrainList(recipe_, parts_.grainBill, parts_.shared.grainListView, parts_.live));
}

void RecipeForm::FillHops(FormUpdate& u)
{
    u.FillList(C::HopList, HopLines(recipe_, parts_.shared.hopBitternessView, parts_.live));
}

void RecipeForm::RecomputeIbu(FormUpdate& u)
{
    const IbuRecipeContext context{parts_.live, parts_.grainBill, parts_.ibuCalculator, parts_.ibuFactors};
    // Stores the total in the recipe and shows it with "%4.1f"; `ShowTotalIbu` uses "%0.1f"
    // instead.
    IbuRecipeTotal(recipe_, 0, RecipeSg(), context);
    u.PutText(C::TotalIbu, FloatText("%4.1f", recipe_.totalIbu));
}

void RecipeForm::UpdateColour(FormUpdate& u)
{
    // The SRM value is kept in `state_` for the swatch and the swatch window, and is shown
    // converted to the colour unit in use.
    state_.recipeColourSrm = RecipeColour(recipe_, parts_.live, recipe_.grainCount);
    PutText(C::Colour, FloatText("%0.1f", ColorToDisplay(state_.recipeColourSrm, parts_.live)), u);
    PaintSwatch(u);
}

void RecipeForm::PaintSwatch(FormUpdate& u) const
{
    // An open swatch window is told the new colour; false marks the change as not from the
    // settings, unlike the call in `Open`.
    if (state_.colourSwatchOpen)
        ports_.ColourSwatchChanged(state_.recipeColourSrm, false);
    u.PaintSwatch(C::Swatch,
                  SwatchColourOfSrm(parts_.colorTable, state_.recipeColourSrm, LiveSwatchLook(parts_.live)));
}

void RecipeForm::ShowOriginalGravity(FormUpdate& u)
{
    EditField field;
    // Specific gravity and Plato both come from the same `ogPoints`, through one reused field.
    SetFieldSg(field, RecipeSg(), 4, parts_.live);
    u.PutText(C::OriginalGravity, field.text);
    SetFieldPlato(field, SgToPlato(RecipeSg()), 4, parts_.live);
    u.PutText(C::Plato, field.text);
}

void RecipeForm::ShowGrainWeight(FormUpdate& u)
{
    const float pounds = recipe_.totalGrainWeight;
    // The total is kept in pounds and shown in kilograms for metric: 10 pounds show as about 4.54.
    const float shown = parts_.live.grainUnits != 0 ? pounds : pounds * kGramsPerPoundF / 1000.0f;
    u.PutText(C::GrainWeight, FloatText("%0.2f", shown));
}

void RecipeForm::ShowHopWeight(FormUpdate& u)
{
    // The hop total is kept in ounces and converted to the hop unit in use.
    u.PutText(C::HopWeight, FloatText("%0.3f", OuncesToDisplay(recipe_.totalHopWeight, parts_.live)));
}

void RecipeForm::ShowTotalIbu(FormUpdate& u)
{
    u.PutText(C::TotalIbu, FloatText("%0.1f", recipe_.totalIbu));
}

void RecipeForm::RederiveMash()
{
    // On the session's page the whole session is recomputed, which covers its mash water.
    if (Session()) {
        ports_.RecomputeSession();
        return;
    }
    // On the recipe window the mash water is rederived, and an open mash page is told so it can
    // show the new values.
    RederiveMashWater(recipe_, parts_.mash, parts_.spikes, parts_.live, mashOwner_);
    if (state_.mashPageOpen)
        ports_.MashRecalculated();
}

void RecipeForm::EnableMashSchedule(FormUpdate& u)
{
    // The session's page has no mash button; the session window's follows.
    if (Session())
        return;
    // The mash button is enabled only while the recipe has grain that can be mashed.
    u.Enable(C::MashSchedule,
             Available(C::MashSchedule) && HasMashableGrain(recipe_, recipe_.grainCount));
}

void RecipeForm::EnableIngredientButtons(FormUpdate& u)
{
    // A full list takes no more: New is greyed rather than refused silently.
    u.Enable(C::GrainNew, Available(C::GrainNew) && recipe_.grainCount < kRecipeListCapacity);
    u.Enable(C::HopNew, Available(C::HopNew) && recipe_.hopCount < kRecipeListCapacity);
    for (const int ctrl : GrainButtonIds())
        u.Enable(ctrl, recipe_.grainCount > 0 && Available(ctrl));
    for (const int ctrl : HopButtonIds())
        u.Enable(ctrl, recipe_.hopCount > 0 && Available(ctrl));
}

// ---------------------------------------------------------------- views and sorts

void RecipeForm::ShowGrainView(FormUpdate& u)
{
    // The shared view decides which button is checked and the heading of the gravity column.
    const uint8_t view = parts_.shared.grainListView;
    u.Check(C::PotentialView, view == kGrainListPotentialView);
    u.Check(C::ExtractView, view != kGrainListPotentialView);
    u.PutText(C::GravityColumn, GrainValueHeading(view, parts_.live));
}

void RecipeForm::ChooseGrainView(uint8_t view, FormUpdate& u)
{
    // The view is kept in `parts_.shared` and survives this form. The list is refilled in the new
    // view with the selection kept.
    parts_.shared.grainListView = view;
    ShowGrainView(u);
    RefillGrains(u);
    u.SelectRow(C::GrainList, state_.grainSelectedRow);
}

void RecipeForm::ChooseHopView(uint8_t view, FormUpdate& u)
{
    uint8_t& shown = parts_.shared.hopBitternessView;
    // Clicking the view already shown checks the buttons again, undoing the click's toggle, and
    // refills nothing.
    if (shown == view) {
        // The button stays as the view is.
        u.Check(C::IbuView, shown == kHopBitternessIbuView);
        u.Check(C::HbuView, shown != kHopBitternessIbuView);
        return;
    }
    shown = view;
    // The selection goes back to the first line, or to none when the list is empty.
    state_.hopSelectedRow = -1;
    FillHops(u);
    if (recipe_.hopCount > 0) {
        state_.hopSelectedRow = 0;
        u.SelectRow(C::HopList, 0);
    }
    u.Check(C::IbuView, view == kHopBitternessIbuView);
    u.Check(C::HbuView, view != kHopBitternessIbuView);
    u.PutText(C::IbuColumn, HopBitternessHeading(view, parts_.live));
}

bool RecipeForm::SortColumn(int ctrl, FormUpdate& u)
{
    // Any click on a column heading counts as handled, even when the sort leaves the order as it
    // was. The list is refilled only when the sort reports a change.
    for (const GrainColumn& column : kGrainColumns) {
        if (column.ctrl != ctrl)
            continue;
        const GrainSortContext context{parts_.live, parts_.shared.grainListView, recipe_.ogPoints, &parts_.grainBill};
        // `ListInUse` limits the sort to the lines counted in `grainCount`.
        if (GrainColumnSort(state_.grainSort, column.key, ListInUse(recipe_.grains, recipe_.grainCount), context)) {
            RefillGrains(u);
            u.SelectRow(C::GrainList, state_.grainSelectedRow);
        }
        return true;
    }
    for (const HopColumn& column : kHopColumns) {
        if (column.ctrl != ctrl)
            continue;
        if (HopColumnSort(state_.hopSort, column.key, ListInUse(recipe_.hops, recipe_.hopCount),
                          parts_.shared.hopBitternessView)) {
            FillHops(u);
            u.SelectRow(C::HopList, state_.hopSelectedRow);
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- files and closing

bool RecipeForm::RecipeChanged() const
{
    // Compares the recipe with the snapshot taken at opening or at the last save.
    return !RecipeUnchanged(recipe_, parts_.snapshot, parts_.live);
}

bool RecipeForm::SaveChangesFirst(bool askMethod)
{
    // A name typed and not yet taken is a change like any other: every
    // close, New and Open would drop it unasked.
    TakeName();
    if (!RecipeChanged())
        return true;
    // Yes saves and returns the save's result, so a failed or cancelled save stops the close, New
    // or Open. No goes on without saving; Cancel stops.
    switch (prompts_.Message(kRecipeModifiedQuestion, "Kettrel", MessageButtons::YesNoCancel,
                             MessageIcon::Question)) {
    case MessageAnswer::Cancel:
        return false;
    case MessageAnswer::Yes:
        // Only New and Open ask this with the efficiency method warning; `Close` passes false.
        if (askMethod)
            WarnRecipeEfficiencyMethodOnSave(recipe_, parts_.live, prompts_);
        return SaveRecipeCommand();
    default:
        return true;
    }
}

bool RecipeForm::SaveRecipeCommand()
{
    TakeName();
    // Restored when the write fails, so the recipe keeps the file it had.
    const std::string pathAtStart = recipe_.filePath;
    bool known = true;
    bool provisional = false;
    // A recipe counts as named when its first character is not NUL.
    const bool named = recipe_.name[0] != '\0';
    // A new, named recipe without a path takes its name as a provisional path, so that "Pale Ale"
    // becomes the name the save dialog suggests.
    if (recipe_.documentOpenedFromFile == 0 && named) {
        if (recipe_.filePath.empty()) {
            known = false;
            recipe_.filePath = std::string(TextOf(recipe_.name));
        }
        provisional = true;
    } else if (!named) {
        known = false;
    }
    // The file the recipe was read from or last saved to: a save over it
    // replaces only that version, or, chosen in the dialog, one the brewer
    // was told has changed since.
    const WindowFile own{pathAtStart, recipe_.fileVersion};
    std::string toldChanged;
    bool write = false;
    // Plain Save of a known file writes without the dialog, but only when there is a path. Save
    // As, or an unknown file, goes through the dialog, which is told what has changed on disk.
    if (parts_.shared.recipeSaveAs == 0 && known) {
        write = !recipe_.filePath.empty();
    } else {
        toldChanged = own.ChangedSinceRead();
        if (const std::optional<std::string> path = ports_.ChooseRecipeToSave(recipe_.filePath, toldChanged)) {
            write = true;
            recipe_.filePath = *path;
        } else if (provisional) {
            recipe_.filePath.clear();
            recipe_.documentOpenedFromFile = 0;
        }
    }
    // Nothing chosen or no path: the recipe stays changed and the caller sees a failed save.
    if (!write)
        return false;
    // The file gets the mash the snapshot after the write works out. The
    // schedule not in use follows the grain and water only here, so without
    // this the file would hold it as the last snapshot left it, and the
    // next save would write it again changed.
    SettleSnapshotMash(recipe_, parts_.mash, parts_.spikes, parts_.live, mashOwner_);
    // Over its own file only while that is still the version read or last
    // saved: another window may have saved it since.
    FileVersion written;
    // The write checks that the file on disk is still the version expected, and reports the
    // version it wrote.
    if (!WriteRecipeFile(recipe_.filePath, recipe_, prompts_, own.Expected(recipe_.filePath, toldChanged), &written)) {
        // A write that failed leaves the recipe changed, so that it is not
        // lost to a close that follows, and on the file it had, with the
        // version read from it.
        recipe_.filePath = pathAtStart;
        return false;
    }
    // The written version and a new snapshot make the recipe count as unchanged and its file as
    // the one last saved.
    recipe_.fileVersion = written;
    TakeRecipeSnapshot(recipe_, parts_.snapshot, parts_.mash, parts_.spikes, parts_.live, mashOwner_);
    return true;
}

void RecipeForm::SaveCommand(bool saveAs)
{
    // The efficiency method warning comes first; a bad name then stops the save with a message and
    // writes nothing.
    WarnRecipeEfficiencyMethodOnSave(recipe_, parts_.live, prompts_);
    TakeName();
    if (HasBadFileNameChars(TextOf(recipe_.name))) {
        prompts_.Message(kRecipeNameInvalidText, "Kettrel Warning", MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    // `SaveRecipeCommand` reads this shared flag. A save from `SaveChangesFirst` reads it as the
    // last Save or Save As left it.
    parts_.shared.recipeSaveAs = saveAs ? 1 : 0;
    SaveRecipeCommand();
}

FormUpdate RecipeForm::Reopen()
{
    // The lists are rebuilt from the new recipe; what was selected is gone.
    FormUpdate u;
    // Both lists are emptied before `Open` fills them, so no line of the old recipe stays.
    u.FillList(C::GrainList, {});
    u.FillList(C::HopList, {});
    u.Append(Open());
    return u;
}

FormUpdate RecipeForm::NewCommand()
{
    // A Cancel in the save question, or a failed save, keeps the current recipe.
    if (!SaveChangesFirst(true))
        return {};
    ports_.ClosePages(false);
    const LiveSettings& live = parts_.live;
    // The recipe is reset and marked as a new one with no file, so the next save asks where to
    // write.
    NewRecipe(recipe_, parts_.snapshot, parts_.block, live);
    recipe_.documentOpenedFromFile = 0;
    recipe_.filePath.clear();
    FormUpdate u;
    // The style, gravity and colour fields are cleared before `Reopen`, because `Open` does not
    // show them for a recipe not from a file.
    ClearStyle(u);
    // A new recipe shows no gravity or colour until its first grain.
    for (const int ctrl : {C::OriginalGravity, C::Plato, C::Colour})
        PutText(ctrl, "", u);
    u.Append(Reopen());
    // These are set after `Open`, so a new recipe takes the mash water ratio and efficiency method
    // now in the settings.
    recipe_.mashWaterRatio = live.mashWaterPerGrain;
    recipe_.efficiencyMethod = live.efficiencyMethod;
    return u;
}

FormUpdate RecipeForm::OpenCommand()
{
    if (!SaveChangesFirst(true))
        return {};
    // A cancelled dialog or an empty path leaves everything as it is.
    const std::optional<std::string> path = ports_.ChooseRecipeToOpen();
    if (!path || path->empty())
        return {};
    // A file that cannot be read leaves the recipe in the window as it is:
    // an empty recipe in its place would overwrite the file at the next Save.
    const auto probe = std::make_unique<CurrentRecipe>();
    if (const DocumentRead read = ReadRecipeFile(*path, *probe); read != DocumentRead::Read) {
        prompts_.Message(DocumentOpenFailureText(read, *path, "recipe"), "Kettrel", MessageButtons::Ok,
                         MessageIcon::Warning);
        return {};
    }
    ports_.ClosePages(false);
    const LiveSettings& live = parts_.live;
    NewRecipe(recipe_, parts_.snapshot, parts_.block, live);
    // Read a second time into the window's recipe after it is reset; only a successful read ties
    // the recipe to the file.
    if (ReadRecipeFile(*path, recipe_) == DocumentRead::Read) {
        recipe_.filePath = *path;
        recipe_.documentOpenedFromFile = 1;
    } else {
        // The file changed under us: an empty recipe with no file, so that
        // a Save asks where to write instead of overwriting it.
        prompts_.Message(DocumentOpenFailureText(DocumentRead::Unreadable, *path, "recipe"), "Kettrel",
                         MessageButtons::Ok, MessageIcon::Warning);
        NewRecipe(recipe_, parts_.snapshot, parts_.block, live);
        recipe_.filePath.clear();
        recipe_.documentOpenedFromFile = 0;
    }
    WarnRecipeEfficiencyMethodOnLoad(recipe_, live, prompts_);
    FormUpdate u = Reopen();
    // The mash water ratio is zeroed after `Open` has run for the recipe read.
    recipe_.mashWaterRatio = 0.0f;
    return u;
}

FormUpdate RecipeForm::Close(int result)
{
    // A page closed now would drop what was typed into it unasked: the
    // brewer closes it first, with OK or Cancel, as before a save.
    if (CloseRefusedWhilePageOpen())
        return {};
    // Pages are closed only once none holds edits; the save question follows, and its Cancel keeps
    // the window open.
    ports_.ClosePages(true);
    if (!SaveChangesFirst(false))
        return {};
    state_.mashPageOpen = false;
    FormUpdate u;
    // Setting `end` closes the window with the given result.
    u.end = result;
    return u;
}

FormUpdate RecipeForm::Ok()
{
    TakeName();
    // The session's page keeps its edits with result 1. The recipe window closes with 1, still
    // asking about unsaved changes.
    if (Session())
        return CloseSessionPage(1, true);
    return Close(1);
}

FormUpdate RecipeForm::Cancel()
{
    // On the session's page, Cancel puts the recipe back. On the recipe window it closes with
    // result 0, still asking about unsaved changes.
    if (Session())
        return CloseSessionPage(0, false);
    return Close(0);
}

void RecipeForm::SaveAsRecipeFile()
{
    TakeName();
    // Suggests the recipe's name. The write leaves the recipe's path, version and snapshot as they
    // are.
    const std::optional<std::string> path = ports_.ChooseRecipeToSave(std::string(TextOf(recipe_.name)), {});
    if (!path || path->empty())
        return;
    WriteRecipeFile(*path, recipe_, prompts_);
}

// The session's page closes its windows; Cancel puts the recipe back as it
// was when the page opened, with the session's mash and water.
FormUpdate RecipeForm::CloseSessionPage(int result, bool keep)
{
    // What the page keeps includes what its own pages hold.
    if (keep && CloseRefusedWhilePageOpen())
        return {};
    // On keep, a page holding edits refuses the close; on Cancel the pages close without that
    // check.
    ports_.ClosePages(true);
    if (keep) {
        TakeName();
    } else if (pageOpening_) {
        RestoreSessionPageOpening(recipe_, *pageOpening_, parts_.mash, parts_.spikes, parts_.live, mashOwner_);
        ports_.RecomputeRestoredSession();
    }
    FormUpdate u;
    u.end = result;
    return u;
}

}  // namespace kettrel
