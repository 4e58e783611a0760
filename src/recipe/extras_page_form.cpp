/*
 * Backs the extras and notes page. Open clamps the recipe's extra count and saves the list, count,
 * notes and awards in a Backup, then fills every control. Clicked's list commands edit
 * recipe_.extras in place and call ShowList. ShowList refills the list, reselects selectedRow_ and
 * sets the buttons. selectedRow_ is the cursor every list command reads. New and Edit reach their
 * dialogs through ExtrasPagePorts. Ok stores the two texts and drops the backup, and Cancel
 * restores from it while it exists.
 */
#include "recipe/extras_page_form.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "base/byte_codec.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "recipe/ingredient_lines.h"
#include "recipe/recipe_form.h"
#include "recipe/style_guideline.h"

namespace kettrel {

namespace {

using C = ExtrasPageForm::Ctrl;

// Amounts step by this much in the entry's own measure.
constexpr double kAmountStep = 0.05;

// The style type radios of this page: "Ale/Lager (mixed)" has its own id.
constexpr std::array<int, 5> kTypeRadios = {kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId,
                                            kStyleMeadRadioId, kExtrasPageStyleMixedRadioId};

int PageRadio(int recipeWindowRadio)
{
    // The recipe window's mixed radio maps to this page's own id. Every other id passes unchanged,
    // so the checked style lands on one of kTypeRadios.
    return recipeWindowRadio == kStyleMixedRadioId ? kExtrasPageStyleMixedRadioId : recipeWindowRadio;
}

struct Column {
    int ctrl;
    ExtraSortKey key;
};
// Maps each heading to its sort key. Clicked scans these before the buttons, so a heading click
// never reaches the switch.
constexpr Column kColumns[] = {{C::NameColumn, ExtraSortKey::Name},
                               {C::TypeColumn, ExtraSortKey::Type},
                               {C::TimeColumn, ExtraSortKey::Time},
                               {C::AmountColumn, ExtraSortKey::Amount}};

}  // namespace

// What Cancel puts back.
struct ExtrasPageForm::Backup {
    // Sized like the recipe's list, and fully copied back on Cancel. Only the first `count` rows
    // are filled from the recipe.
    RecipeExtraList extras{};
    int32_t count = 0;
    FixedText<4028> notes{};
    FixedText<4028> awards{};
};

ExtrasPageForm::ExtrasPageForm(CurrentRecipe& recipe, const LiveSettings& live, ExtrasPagePorts& ports,
                               RecipeFormKind owner)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}),
      recipe_(recipe),
      ports_(ports),
      session_(owner == RecipeFormKind::SessionIngredients)
{
    AddText(TextField(C::Name, 0).Colours(kNonEditableTextColours));
    AddText(TextField(C::BatchSize, 0).Colours(kNonEditableNumericsColours));
    for (const int ctrl : kStyleGuidelineEditIds)
        AddText(TextField(ctrl, 0).Colours(kStyleGuidelinesColours));
    AddText(LinesField(C::Notes, kTextBytes).Colours(kNoteEntryColours));
    AddText(LinesField(C::Awards, kTextBytes).Colours(kNoteEntryColours));
}

ExtrasPageForm::~ExtrasPageForm() = default;

FormUpdate ExtrasPageForm::Open()
{
    FormUpdate u;
    backup_ = std::make_unique<Backup>();
    // The clamped count is written back to the recipe, so copy_n never copies more than the
    // capacity. A count of -3 becomes 0, and nothing is copied.
    recipe_.extraCount = std::clamp(recipe_.extraCount, 0, kRecipeListCapacity);
    std::copy_n(recipe_.extras.begin(), recipe_.extraCount, backup_->extras.begin());
    backup_->count = recipe_.extraCount;
    backup_->notes = recipe_.notes;
    backup_->awards = recipe_.awards;
    // Sorting and selection start over on each Open.
    sort_ = {};
    selectedRow_ = -1;

    // The session's page writes the barrel in capitals.
    const bool barrels = live_.usFluidUnits != 0 && live_.professionalMode != 0;
    // Only the session page, in professional mode with US fluid units, uses the capitalised barrel
    // label. All other cases use BatchSizeLabel.
    u.PutText(C::BatchSizeLabel, session_ && barrels ? std::string("Batch Size (BBL)") : BatchSizeLabel(live_));
    // colourUnit 0 means SRM, and any other value means EBC.
    u.PutText(C::ColourUnitLabel, live_.colourUnit == 0 ? "(SRM)" : "(EBC)");
    const StyleGuidelineTexts style = StyleShow(recipe_.style, live_);
    for (const int radio : kTypeRadios)
        u.Check(radio, radio == PageRadio(style.checkedRadio));
    PutText(C::Name, std::string(TextOf(recipe_.name)), u);
    PutText(C::BatchSize, FloatFieldText("%0.1f", GallonsToDisplay(recipe_.batchSize, live_)), u);
    for (const int ctrl : kStyleGuidelineEditIds)
        PutText(ctrl, style.TextOf(ctrl), u);
    // A non-empty list opens with its first row selected. An empty one keeps -1.
    if (recipe_.extraCount > 0)
        selectedRow_ = 0;
    ShowList(u);
    PutText(C::Notes, std::string(TextOf(recipe_.notes)), u);
    PutText(C::Awards, std::string(TextOf(recipe_.awards)), u);
    return u;
}

FormUpdate ExtrasPageForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (ctrl == C::CloseBox) {
        // The list stays as edited; the texts typed since opening are dropped.
        backup_.reset();
        u.end = 0;
        return u;
    }
    for (const Column& column : kColumns) {
        if (column.ctrl == ctrl) {
            // The list is refilled only when ExtraColumnSort reports a change. The heading click
            // then returns without touching the buttons.
            if (ExtraColumnSort(sort_, column.key, ListInUse(recipe_.extras, recipe_.extraCount)))
                ShowList(u);
            return u;
        }
    }
    // This is null when no valid row is selected, and every amount and time case checks for that.
    RecipeExtraEntry* entry = Selected();
    switch (ctrl) {
    case C::New:
        NewEntry(u);
        break;
    case C::Delete:
        DeleteEntry(u);
        break;
    case C::Edit:
        EditEntry(u);
        break;
    case C::MoreAmount:
        if (entry != nullptr) {
            // The sum is done in double and narrowed to float: 1.00 becomes 1.05. There is no
            // upper limit here.
            entry->amount = static_cast<float>(static_cast<double>(entry->amount) + kAmountStep);
            ShowList(u);
        }
        break;
    case C::LessAmount:
        // This never goes below zero. 0.04 stays 0.04 because it is less than one step.
        if (entry != nullptr && static_cast<double>(entry->amount) >= kAmountStep) {
            entry->amount = static_cast<float>(static_cast<double>(entry->amount) - kAmountStep);
            ShowList(u);
        }
        break;
    case C::MoreTime:
        // Stops at the int32 maximum, so the increment cannot overflow.
        if (entry != nullptr && entry->extra.time < std::numeric_limits<int32_t>::max()) {
            ++entry->extra.time;
            ShowList(u);
        }
        break;
    case C::LessTime:
        // The time never drops below zero.
        if (entry != nullptr && entry->extra.time >= 1) {
            --entry->extra.time;
            ShowList(u);
        }
        break;
    default:
        break;
    }
    return u;
}

FormUpdate ExtrasPageForm::RowSelected(int list, int row)
{
    if (list == C::List)
        selectedRow_ = row;
    return {};
}

RecipeExtraEntry* ExtrasPageForm::Selected()
{
    // This holds for -1, for a row past the count, and for 0 on an empty list.
    if (selectedRow_ < 0 || selectedRow_ >= recipe_.extraCount)
        return nullptr;
    return &recipe_.extras[static_cast<std::size_t>(selectedRow_)];
}

void ExtrasPageForm::NewEntry(FormUpdate& u)
{
    const int32_t count = recipe_.extraCount;
    // A full list opens no pick dialog. The New button is also disabled in this case.
    if (count >= kRecipeListCapacity)
        return;
    ExtraRecord picked{};
    if (!ports_.PickExtra(picked))
        return;
    // Before a selected row that is not the last; otherwise at the end.
    int32_t at = count;
    // With 5 rows, a selected row 0 to 3 gets the new line before it. If row 4 (the last) is
    // selected or nothing is, the line goes at 5.
    if (selectedRow_ >= 0 && selectedRow_ <= count - 2)
        at = selectedRow_;
    const auto first = recipe_.extras.begin();
    // Rows at..count-1 shift up one, and the check against capacity above leaves room for the last
    // of them. With row 2 selected in 5 rows, rows 2 to 4 move to 3 to 5.
    std::move_backward(first + at, first + count, first + count + 1);
    RecipeExtraEntry& entry = recipe_.extras[static_cast<std::size_t>(at)];
    // The vacated slot is reset first, so only `extra` comes from the pick. The amount starts at
    // zero.
    entry = RecipeExtraEntry{};
    entry.extra = picked;
    entry.amount = 0.0f;
    recipe_.extraCount = count + 1;
    // The new line becomes the selection.
    selectedRow_ = at;
    ShowList(u);
}

void ExtrasPageForm::DeleteEntry(FormUpdate& u)
{
    const int32_t count = recipe_.extraCount;
    if (selectedRow_ < 0 || selectedRow_ >= count)
        return;
    const auto first = recipe_.extras.begin();
    // Later rows shift down one, and the freed last slot is cleared. Deleting row 0 of 3 moves
    // rows 1 and 2 to 0 and 1.
    std::move(first + selectedRow_ + 1, first + count, first + selectedRow_);
    recipe_.extras[static_cast<std::size_t>(count - 1)] = RecipeExtraEntry{};
    recipe_.extraCount = count - 1;
    // The selection moves to the row above, or stays at 0. After the only row goes, it is 0 with a
    // count of 0, and Selected() returns null.
    selectedRow_ = std::max(selectedRow_ - 1, 0);
    ShowList(u);
}

void ExtrasPageForm::EditEntry(FormUpdate& u)
{
    RecipeExtraEntry* entry = Selected();
    if (entry == nullptr)
        return;
    // The edit works on a copy, and the list changes only when the port reports OK.
    RecipeExtraEntry edited = *entry;
    if (!ports_.EditExtra(edited))
        return;
    *entry = edited;
    ShowList(u);
}

void ExtrasPageForm::ShowList(FormUpdate& u) const
{
    u.FillList(C::List, ExtraLines(recipe_));
    u.SelectRow(C::List, selectedRow_);
    EnableButtons(u);
}

void ExtrasPageForm::EnableButtons(FormUpdate& u) const
{
    for (const int ctrl : ExtraButtonIds())
        u.Enable(ctrl, recipe_.extraCount > 0);
    // A full list takes no more: New is off rather than silent.
    u.Enable(C::New, recipe_.extraCount < kRecipeListCapacity);
}

FormUpdate ExtrasPageForm::Ok()
{
    // The list is already in the recipe, so only the two texts are taken here.
    SetText(recipe_.notes, TakenText(C::Notes));
    SetText(recipe_.awards, TakenText(C::Awards));
    backup_.reset();
    FormUpdate u;
    u.end = 1;
    return u;
}

FormUpdate ExtrasPageForm::Cancel()
{
    // After Ok or the close box the backup is gone, and the page then ends without restoring
    // anything.
    if (backup_ != nullptr) {
        recipe_.extras = backup_->extras;
        recipe_.extraCount = backup_->count;
        recipe_.notes = backup_->notes;
        recipe_.awards = backup_->awards;
        backup_.reset();
    }
    FormUpdate u;
    u.end = 0;
    return u;
}

}  // namespace kettrel
