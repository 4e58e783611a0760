/*
 * Drives the brewing session window. It shows the recipe's and the session's figures in the
 * header, sends each button either to a document command (New, Open, Save, Pick Recipe, Finalize,
 * date) or to opening one of the session's pages, and takes the notices the pages send back as
 * clicks when they close. Its shared state is parts_ (recipe, session, their snapshots and the
 * mash working state), the pageOpen_ flags and ready_, which mutes TextChanged while fields are
 * filled. Document commands are refused while an editing page is open. Open() ends by recomputing
 * the mash and taking both snapshots, so DocumentChanged measures later edits against what was
 * just loaded or created.
 */
#include "session/session_form.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "base/byte_codec.h"
#include "base/clock.h"
#include "base/prompts.h"
#include "databases/finalize_record.h"
#include "databases/pick_state.h"
#include "mash/mash_state.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "mash/step_mash.h"
#include "model/bitterness.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/open_page_guard.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/units.h"
#include "model/water_usage.h"
#include "recipe/efficiency_warning.h"
#include "recipe/recipe_colour.h"
#include "recipe/recipe_recompute.h"
#include "recipe/recipe_snapshot.h"
#include "recipe/style_guideline.h"
#include "session/bottling_page_form.h"
#include "session/session_dates.h"
#include "session/session_figures.h"
#include "session/session_notes_form.h"
#include "session/session_save.h"
#include "water/water_adjustment.h"

namespace kettrel {

namespace {

using C = SessionForm::Ctrl;

// The most characters each of the two brewer name fields takes.
constexpr std::size_t kBrewerNameCharacters = 252;
// The caption of every message box this form raises.
constexpr const char* kMessageCaption = "Kettrel";

// Asked by New and Open before they replace the document, and only when DocumentChanged reports a
// change.
constexpr const char* kNewOpenQuestion = "The current recipe has been modified!\nDo you want to save the changes?";
constexpr const char* kCloseQuestion =
    "The current brew session entry has been modified!\nDo you want to save the changes?";
// Asked before FinalizeSessionInventory runs; any answer but Yes stops the command.
constexpr const char* kFinalizeQuestion =
    "Do you really want to finalize inventory amounts at this time?\n\nThis will subtract the brewing session "
    "ingredient amounts from your current\ningredients database(s).";
constexpr const char* kFinalizedText = "Database(s) successfully updated!";
// Shown instead of the question once the session's inventoryFinalized flag is set.
constexpr const char* kAlreadyFinalizedText =
    "This Brewing Session has already been finalized!\n\nYou may only finalize a brewing session 1 time...";

// The three recipe-type radio buttons, each paired with the recipe type value it shows; the
// buttons only display the type, they never set it.
constexpr RadioChoice kRecipeTypes[] = {
    {C::AllGrain, kRecipeAllGrain}, {C::Extract, kRecipeExtract}, {C::Partial, kRecipePartialMash}};

// One page and the control id of the button that opens it.
struct PageButton {
    SessionPage page;
    int ctrl;
};
// Searched by value in both directions by ButtonOf and PageOfButton and walked by EnableButtons,
// so its order need not follow SessionPage.
constexpr PageButton kPageButtons[] = {
    {SessionPage::Ingredients, C::Ingredients}, {SessionPage::Fermentation, C::Fermentation},
    {SessionPage::Mash, C::MashSchedule},       {SessionPage::Efficiency, C::EfficiencyPage},
    {SessionPage::Bottling, C::Bottling},       {SessionPage::Notes, C::Notes},
    {SessionPage::Inventory, C::Inventory},     {SessionPage::WaterNeeded, C::WaterNeeded},
    {SessionPage::WaterProfile, C::WaterProfile},
};

// The captions of the pages' windows, in the order New and Open close them;
// none for the inventory analysis, which edits nothing. The mash page's is
// the simple mash window's.
constexpr const char* kEditingPageCaptions[kSessionPageCount] = {
    "Kettrel Brewing Session / Recipe Formulation and Modification",
    "Brewing Session - Fermentation Specifics",
    SimpleMashForm::kSessionTitle,
    "Efficiency Calculator",
    BottlingPageForm::kCaption,
    SessionNotesForm::kCaption,
    nullptr,
    "Brewing Session - Water Needed",
    "Brewing Session - Water Profile Calculator",
};

// The commands that save or replace the document, or take it from the stock.
constexpr int kDocumentCommands[] = {C::New, C::Open, C::Save, C::SaveAs, C::PickRecipe, C::Finalize};

// Colours of the read-only header figures and the style guideline fields, handed out through
// OtherControlColours.
constexpr ControlColours kOtherColours[] = {
    {C::Name, kNonEditableTextColours},
    {C::BrewDate, kNonEditableTextColours},
    {C::Efficiency, kNonEditableNumericsColours},
    {C::BatchSize, kNonEditableNumericsColours},
    {C::EstimatedOg, kNonEditableNumericsColours},
    {C::EstimatedPlato, kNonEditableNumericsColours},
    {C::ActualOg, kNonEditableNumericsColours},
    {C::ActualOgPlato, kNonEditableNumericsColours},
    {C::ActualFg, kNonEditableNumericsColours},
    {C::ActualFgPlato, kNonEditableNumericsColours},
    {C::Ibu, kNonEditableNumericsColours},
    {C::Colour, kNonEditableNumericsColours},
    {C::AlcoholByWeight, kNonEditableNumericsColours},
    {C::AlcoholByVolume, kNonEditableNumericsColours},
    {C::Adf, kNonEditableNumericsColours},
    {C::Rdf, kNonEditableNumericsColours},
    {C::BoilTime, kNonEditableNumericsColours},
    {kStyleGuideSetId, kStyleGuidelinesColours},
    {kStyleCategoryId, kStyleGuidelinesColours},
    {kStyleNameId, kStyleGuidelinesColours},
    {kStyleOgMinId, kStyleGuidelinesColours},
    {kStyleOgMaxId, kStyleGuidelinesColours},
    {kStyleIbuMinId, kStyleGuidelinesColours},
    {kStyleIbuMaxId, kStyleGuidelinesColours},
    {kStyleColourMinId, kStyleGuidelinesColours},
    {kStyleColourMaxId, kStyleGuidelinesColours},
};

// The text an SG field would hold for sg: a throwaway EditField is filled by SetFieldSg, so header
// gravities follow the same settings and format as editable ones.
std::string SgText(float sg, const LiveSettings& live)
{
    EditField field;
    SetFieldSg(field, sg, 4, live);
    return field.text;
}

// The same as SgText for a Plato figure, through SetFieldPlato.
std::string PlatoText(float plato, const LiveSettings& live)
{
    EditField field;
    SetFieldPlato(field, plato, 4, live);
    return field.text;
}

}  // namespace

std::span<const ControlColours> SessionForm::OtherControlColours()
{
    return kOtherColours;
}

// The button of a page, or 0 when the table has no entry for it.
int SessionForm::ButtonOf(SessionPage page)
{
    for (const PageButton& b : kPageButtons) {
        if (b.page == page)
            return b.ctrl;
    }
    return 0;
}

// The page a control opens; nullopt for any control not in the table, which is how Clicked tells
// page buttons from the rest.
std::optional<SessionPage> SessionForm::PageOfButton(int ctrl)
{
    for (const PageButton& b : kPageButtons) {
        if (b.ctrl == ctrl)
            return b.page;
    }
    return std::nullopt;
}

SessionForm::SessionForm(const SessionFormParts& parts, Prompts& prompts, SessionWindowPorts& ports,
                         MashOwner& mashOwner, const Clock& clock)
    : Form(parts.live, Frame{C::Exit, 0, C::Help, kHelpTopic, 0}),
      parts_(parts),
      prompts_(prompts),
      ports_(ports),
      mashOwner_(mashOwner),
      clock_(clock)
{
    // Only the two brewer names are editable text fields here; everything else in the header is
    // written by the form.
    AddText(TextField(C::HeadBrewer, kBrewerNameCharacters).Colours(kEditableEntryColours));
    AddText(TextField(C::AssistantBrewer, kBrewerNameCharacters).Colours(kEditableEntryColours));
}

std::optional<SessionPage> SessionForm::EditingPage() const
{
    // The first page in SessionPage order that is open and has a caption; the inventory analysis,
    // whose caption is null, is skipped, so an open analysis does not block document commands or
    // closing.
    for (int i = 0; i < kSessionPageCount; ++i) {
        const auto page = static_cast<SessionPage>(i);
        if (PageOpen(page) && kEditingPageCaptions[i] != nullptr)
            return page;
    }
    return std::nullopt;
}

const char* SessionForm::OpenEditingPage() const
{
    // The caption named in the refusal message. For the mash page it depends on which window was
    // opened: the step mash title when mashPageStep_ is set.
    const std::optional<SessionPage> page = EditingPage();
    if (!page)
        return nullptr;
    if (*page == SessionPage::Mash && mashPageStep_)
        return StepMashForm::kSessionTitle;
    return kEditingPageCaptions[Index(*page)];
}

bool SessionForm::Loaded() const
{
    // Open and Pick Recipe set this flag to 1 and New clears it, so it marks a document with a
    // recipe in it.
    return parts_.recipe.documentOpenedFromFile != 0;
}

bool SessionForm::IsExtract() const
{
    return parts_.recipe.recipeType == kRecipeExtract;
}

bool SessionForm::DocumentChanged() const
{
    // The recipe is asked first; the session only when the recipe is as it was.
    if (!RecipeUnchanged(parts_.recipe, parts_.recipeSnapshot, parts_.live))
        return true;
    return !SessionUnchanged(parts_.session, parts_.sessionSnapshot);
}

// ---------------------------------------------------------------- opening

FormUpdate SessionForm::Open()
{
    // Fills the header from the document. A loaded document has its figures recomputed and shown;
    // a new one gets default water usage, names and brew date. Either way it ends with buttons
    // enabled and the mash settled.
    FormUpdate u;
    const SessionFormParts& s = parts_;
    CurrentRecipe& recipe = s.recipe;
    CurrentSession& session = s.session;
    const LiveSettings& live = s.live;
    // Kept false until the end, so the PutText calls into the name fields below are not read back
    // into the session by TextChanged.
    ready_ = false;

    // A session that starts from nothing gets the bottling defaults, with the recipe's batch size
    // in each packaging line.
    if (!Loaded())
        ResetBottlingDefaults(session, recipe.batchSize);
    ShowLabels(u);
    CheckChoice(u, kRecipeTypes, 0xFF);
    s.pickDialogs.ResetFilters();
    s.currentStyleSetIsBjcp = live.styleSetIsBjcp;

    if (Loaded()) {
        // OG comes first because the IBU total is worked from it as an SG: 52 points gives 1 +
        // 52/1000 = 1.052.
        UpdateRecipeOriginalGravity(recipe, s.grainBill, live, recipe.grainCount);
        const IbuRecipeContext context{live, s.grainBill, s.ibuCalculator, s.ibuFactors};
        IbuRecipeTotal(recipe, 0, 1.0f + recipe.ogPoints / 1000.0f, context);
        ShowBrewDate(u);
        PutText(C::HeadBrewer, std::string(TextOf(session.headBrewer)), u);
        PutText(C::AssistantBrewer, std::string(TextOf(session.assistantBrewer)), u);
        PutText(C::Name, std::string(TextOf(recipe.name)), u);
        ShowRecipeType(u);
        ShowStyle(u);
        ShowRecipeFigures(u);
        ShowMeasuredFigures(u);
        ShowEfficiency(u);
        ShowColour(u);
    } else {
        // The water usage starts from the defaults file in the program folder, and the session
        // gets its own copy.
        LoadWaterUsage(s.folders.programFolder, s.defaultWaterUsage);
        session.waterUsage = s.defaultWaterUsage;
        TotalGrainWeight(recipe);
        WaterUsageRecord& usage = session.waterUsage;
        usage.grainWeight = recipe.totalGrainWeight;
        // The dough-in water over 4 becomes the mash water, so 12 gives 3. The ratio is dough-in
        // over grain weight, so 12 over 10 gives 1.2; with no grain the ratio stays at the default
        // rather than dividing by zero.
        usage.mashWater = recipe.simpleMash.doughInWater / 4.0f;
        if (recipe.totalGrainWeight != 0.0f)
            usage.mashRatio = recipe.simpleMash.doughInWater / recipe.totalGrainWeight;
        usage.boilMinutes = static_cast<float>(recipe.boilMinutes);

        // The brewer names start from the settings block.
        session.headBrewer = s.block.brewerName;
        session.assistantBrewer = s.block.assistantBrewerName;
        PutText(C::HeadBrewer, std::string(TextOf(session.headBrewer)), u);
        PutText(C::AssistantBrewer, std::string(TextOf(session.assistantBrewer)), u);
        // Today, or tomorrow when the setting asks for it.
        const CalendarDate today = DefaultBrewingDate(clock_, live.sessionDateTomorrow == 1);
        session.brewDay = static_cast<int16_t>(today.day);
        session.brewMonth = static_cast<int16_t>(today.month);
        session.brewYear = static_cast<int16_t>(today.year);
        ShowBrewDate(u);
    }
    EnableButtons(u);
    // Last of all, so the snapshots taken inside include everything Open computed and the document
    // counts as unchanged.
    SettleMash();
    ready_ = true;
    return u;
}

void SessionForm::SettleMash()
{
    const SessionFormParts& s = parts_;
    // Order matters: mash grain weight, working copy, recalculation, then the recipe snapshot and
    // the session snapshot. Snapshots taken before the recalculation would make its derived mash
    // values look like edits.
    TotalMashGrainWeight(s.recipe);
    LoadSimpleMashWorkingCopy(s.recipe.simpleMash, s.mash, s.recipe.mash);
    RecalcRecipeMash(s.recipe, s.mash, s.live, mashOwner_);
    TakeRecipeSnapshot(s.recipe, s.recipeSnapshot, s.mash, s.session.spikes, s.live, mashOwner_);
    TakeSessionSnapshot(s);
}

// ---------------------------------------------------------------- the header

void SessionForm::ShowLabels(FormUpdate& u)
{
    const LiveSettings& live = parts_.live;
    u.PutText(C::BatchSizeLabel, BatchSizeLabel(live));
    // A colourUnit of 0 labels colour in SRM; any other value labels it in EBC.
    const bool srm = live.colourUnit == 0;
    u.PutText(C::ColourLabel, srm ? "Est. SRM" : "Est. EBC");
    u.PutText(C::ColourUnitLabel, srm ? "(SRM)" : "(EBC)");
}

void SessionForm::ShowRecipeType(FormUpdate& u)
{
    CheckChoice(u, kRecipeTypes, parts_.recipe.recipeType);
}

void SessionForm::ShowStyle(FormUpdate& u)
{
    ShowStyleGuideline(StyleShow(parts_.recipe.style, parts_.live), u);
}

void SessionForm::ShowRecipeFigures(FormUpdate& u)
{
    const CurrentRecipe& recipe = parts_.recipe;
    const LiveSettings& live = parts_.live;
    // The batch size in display units to one decimal; the estimated OG is rebuilt from the
    // recipe's points and shown both as SG and as Plato.
    PutText(C::BatchSize, FloatFieldText("%0.1f", GallonsToDisplay(recipe.batchSize, live)), u);
    PutText(C::BoilTime, IntFieldText("%d", recipe.boilMinutes), u);
    const float estimatedOg = 1.0f + recipe.ogPoints / 1000.0f;
    PutText(C::EstimatedOg, SgText(estimatedOg, live), u);
    PutText(C::EstimatedPlato, PlatoText(SgToPlato(estimatedOg), live), u);
    PutText(C::Ibu, FloatFieldText("%0.1f", recipe.totalIbu), u);
}

void SessionForm::ShowMeasuredFigures(FormUpdate& u)
{
    CurrentSession& session = parts_.session;
    const LiveSettings& live = parts_.live;
    // SessionAlcoholByVolume also writes the alcohol by weight into the session through its
    // reference, so the ABW field must be filled after this call.
    const float abv =
        SessionAlcoholByVolume(session, session.measuredOg, session.measuredFg, session.alcoholByWeight, live);
    PutText(C::AlcoholByVolume, FloatFieldText("%0.2f", abv), u);
    PutText(C::AlcoholByWeight, FloatFieldText("%0.2f", session.alcoholByWeight), u);
    PutText(C::Adf, FloatFieldText("%0.1f", SessionApparentDegree(session)), u);
    PutText(C::Rdf, FloatFieldText("%0.1f", SessionRealDegree(session, live)), u);
    PutText(C::ActualOg, SgText(session.measuredOg, live), u);
    PutText(C::ActualOgPlato, PlatoText(SgToPlato(session.measuredOg), live), u);
    PutText(C::ActualFg, SgText(session.measuredFg, live), u);
    PutText(C::ActualFgPlato, PlatoText(SgToPlato(session.measuredFg), live), u);
}

void SessionForm::ShowColour(FormUpdate& u)
{
    const CurrentRecipe& recipe = parts_.recipe;
    const LiveSettings& live = parts_.live;
    PutText(C::Colour, FloatFieldText("%0.1f", ColorToDisplay(RecipeColour(recipe, live, recipe.grainCount), live)),
            u);
}

// The efficiency of the recorded wort, once there is grain and a recorded
// volume; otherwise the figure stays as it was.
void SessionForm::ShowEfficiency(FormUpdate& u)
{
    // The recorded OG and the volume brought back to kettle terms give the efficiency. It is
    // stored in the session as a fraction and shown as a whole percent, so 0.72 shows as 72.
    const CurrentRecipe& recipe = parts_.recipe;
    CurrentSession& session = parts_.session;
    if (recipe.grainCount <= 0 || IsExtract() || session.recordedVolume == 0.0f)
        return;
    const float volume = SessionVolumeAtKettle(session, parts_.live);
    SessionEfficiencyPoints points;
    session.actualEfficiency =
        ComputeSessionEfficiency(recipe, session, parts_.live, session.recordedOg, volume, points);
    PutText(C::Efficiency, FloatFieldText("%0.0f", session.actualEfficiency * 100.0f), u);
}

void SessionForm::ShowBrewDate(FormUpdate& u)
{
    const CurrentSession& session = parts_.session;
    CalendarDate date{session.brewYear, session.brewMonth, session.brewDay, 0};
    PutText(C::BrewDate, FormatLongDate(date), u);
}

// Every button by the document: a new session has only its date, names and
// Pick Recipe; a loaded one its pages, but an extract recipe no mash or
// efficiency, and a finalized one no second finalizing.
void SessionForm::EnableButtons(FormUpdate& u)
{
    // An extract recipe still enables its mash and efficiency buttons when it has mashable grain;
    // only the header efficiency field goes by the recipe type.
    const CurrentRecipe& recipe = parts_.recipe;
    const bool loaded = Loaded();
    const bool mashable = loaded && HasMashableGrain(recipe, recipe.grainCount);
    for (const PageButton& b : kPageButtons) {
        // The mash and efficiency pages need mashable grain; every other page needs only a loaded
        // document.
        const bool needsMash = b.page == SessionPage::Mash || b.page == SessionPage::Efficiency;
        u.Enable(b.ctrl, needsMash ? mashable : loaded);
    }
    u.Enable(C::Finalize, loaded && parts_.session.inventoryFinalized == 0);
    u.Enable(C::Save, loaded);
    u.Enable(C::Print, loaded);
    const bool efficiency = loaded && !IsExtract();
    u.Enable(C::Efficiency, efficiency);
    u.Enable(C::EfficiencyLabel, efficiency);
    // With no efficiency to show, the field is blanked rather than left holding a previous
    // document's figure.
    if (!efficiency)
        PutText(C::Efficiency, "", u);
}

void SessionForm::TextChanged(int ctrl, Cause, FormUpdate&)
{
    // Typing in a name field goes straight into the session, but only once Open has finished
    // filling the fields.
    if (!ready_)
        return;
    const std::string_view text = TakenText(ctrl);
    if (ctrl == C::HeadBrewer)
        SetText(parts_.session.headBrewer, text);
    else if (ctrl == C::AssistantBrewer)
        SetText(parts_.session.assistantBrewer, text);
}

void SessionForm::TakeNames()
{
    // Copies both name fields into the session before any save, so the saved names match what is
    // on screen.
    CurrentSession& session = parts_.session;
    SetText(session.headBrewer, TakenText(C::HeadBrewer));
    SetText(session.assistantBrewer, TakenText(C::AssistantBrewer));
}

// ---------------------------------------------------------------- commands

FormUpdate SessionForm::Clicked(int ctrl)
{
    // Page buttons are never refused here: they open a page or bring an open one forward.
    if (const std::optional<SessionPage> page = PageOfButton(ctrl))
        return PageCommand(*page);
    // Only the listed document commands are refused while an editing page is open; Print and the
    // date picker stay available.
    if (std::find(std::begin(kDocumentCommands), std::end(kDocumentCommands), ctrl) != std::end(kDocumentCommands) &&
        RefusedWhilePageOpen(OpenEditingPage(), prompts_))
        return {};
    switch (ctrl) {
    case C::New:
        return NewCommand();
    case C::Open:
        return OpenCommand();
    case C::Save:
    case C::SaveAs:
        SaveCommand(ctrl == C::SaveAs);
        return {};
    case C::Print:
        ports_.PrintOrExport();
        return {};
    case C::PickRecipe:
        return PickRecipeCommand();
    case C::PickDate:
        return PickDateCommand();
    case C::Finalize:
        return FinalizeCommand();
    // The pages report their closing and OK as clicks carrying these notice ids.
    case kSessionIngredientsClosedNotice:
    case kSessionFermentationOkNotice:
    case kSessionFermentationClosedNotice:
    case kSessionBottlingCancelledNotice:
    case kSessionNotesClosedNotice:
    case kSessionInventoryClosedNotice:
    case kSessionWaterNeededClosedNotice:
    case kSessionWaterProfileOtherClosedNotice:
    case kSessionWaterProfileClosedNotice:
    case kSessionBottlingKeptNotice:
    case kSessionEfficiencyClosedNotice:
    case kSessionEfficiencyOkNotice:
        return PageNotice(ctrl);
    // A page asking for the button states again, for example after the grain changed.
    case kSessionMashButtonsNotice: {
        FormUpdate u;
        EnableButtons(u);
        return u;
    }
    default:
        break;
    }
    // Clicking a type button redraws the recipe's own type, undoing the click.
    if (ChoiceOf(kRecipeTypes, ctrl) != nullptr) {
        // The type buttons only show the recipe's type.
        FormUpdate u;
        ShowRecipeType(u);
        return u;
    }
    return Form::Clicked(ctrl);
}

bool SessionForm::SaveChangesFirst(const char* question, bool askMethod)
{
    // Returns true when the command may go on. An unchanged document and a No answer go on without
    // saving; Cancel stops. Yes saves in the mode of the last Save or Save As, through
    // parts_.saveAs.
    if (!DocumentChanged())
        return true;
    switch (prompts_.Message(question, kMessageCaption, MessageButtons::YesNoCancel, MessageIcon::Warning)) {
    case MessageAnswer::Cancel:
        return false;
    case MessageAnswer::Yes:
        if (askMethod)
            WarnSessionEfficiencyMethodOnSave(parts_.recipe, parts_.live, prompts_);
        TakeNames();
        // A save that did not happen (a cancelled dialog, a failed write)
        // stops the command: nothing is lost.
        return SaveSessionCommand(parts_, prompts_, parts_.saveAs != 0, mashOwner_) == SessionSaveResult::Saved;
    default:
        return true;
    }
}

void SessionForm::SaveCommand(bool saveAs)
{
    // The mode is remembered in parts_.saveAs so that later save questions from New, Open and
    // Close save the same way.
    TakeNames();
    parts_.saveAs = saveAs ? 1 : 0;
    WarnSessionEfficiencyMethodOnSave(parts_.recipe, parts_.live, prompts_);
    SaveSessionCommand(parts_, prompts_, saveAs, mashOwner_);
}

void SessionForm::CloseAllPages()
{
    // Asks the window ports to close each page marked open, then clears every flag.
    for (int i = 0; i < kSessionPageCount; ++i) {
        const auto page = static_cast<SessionPage>(i);
        if (pageOpen_[Index(page)])
            ports_.ClosePage(page);
    }
    pageOpen_.fill(false);
}

FormUpdate SessionForm::NewCommand()
{
    // Asks about saving, closes every page, blanks the header figures, resets the document with
    // NewSession and runs Open(), which takes the not-loaded branch because the flag is cleared
    // first.
    if (!SaveChangesFirst(kNewOpenQuestion, true))
        return {};
    CloseAllPages();
    ready_ = false;
    const SessionFormParts& s = parts_;
    const LiveSettings& live = s.live;
    s.session.filePath.clear();

    FormUpdate u;
    PutText(C::Name, "", u);
    CheckChoice(u, kRecipeTypes, 0xFF);
    PutText(C::BatchSize, FloatFieldText("%0.1f", 0.0f), u);
    PutText(C::BoilTime, IntFieldText("%d", 0), u);
    for (const int ctrl : {C::EstimatedOg, C::ActualOg, C::ActualFg})
        PutText(ctrl, SgText(0.0f, live), u);
    for (const int ctrl : {C::EstimatedPlato, C::ActualOgPlato, C::ActualFgPlato})
        PutText(ctrl, PlatoText(0.0f, live), u);
    PutText(C::Ibu, FloatFieldText("%0.1f", 0.0f), u);
    PutText(C::Colour, FloatFieldText("%0.1f", ColorToDisplay(0.0f, live)), u);
    // The previous session's alcohol and attenuation are not this one's.
    for (const int ctrl : {C::AlcoholByWeight, C::AlcoholByVolume, C::Adf, C::Rdf})
        PutText(ctrl, "", u);

    s.recipe.documentOpenedFromFile = 0;
    NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.block, live);
    ShowStyleGuideline(StyleClear(live), u);
    u.Append(Open());
    return u;
}

FormUpdate SessionForm::OpenCommand()
{
    if (!SaveChangesFirst(kNewOpenQuestion, true))
        return {};
    // A cancelled dialog leaves the session as it is, changes and all.
    const std::optional<std::string> path = ports_.ChooseSessionToOpen();
    if (!path || path->empty())
        return {};
    const SessionFormParts& s = parts_;
    // A finalizing's version of the file is put in place before it is read;
    // one that still waits is not opened, so no window holds an older copy.
    if (!FinalizeRecordLetsSave(s.folders.programFolder, *path, prompts_))
        return {};
    // A file that cannot be read leaves the session in the window as it is:
    // an empty session in its place would overwrite the file at the next Save.
    {
        // The file is read once into scratch copies, so a read failure leaves the live document
        // untouched. Only after that are the pages closed and the file read again into the live
        // parts.
        const auto recipe = std::make_unique<CurrentRecipe>();
        const auto session = std::make_unique<CurrentSession>();
        if (const DocumentRead read = ReadSessionFile(*path, *recipe, *session, s.block);
            read != DocumentRead::Read) {
            prompts_.Message(DocumentOpenFailureText(read, *path, "brewing session"), kMessageCaption,
                             MessageButtons::Ok, MessageIcon::Warning);
            return {};
        }
    }
    CloseAllPages();
    // The second read starts from a freshly reset session rather than over the previous document's
    // fields.
    NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.block, s.live);
    if (const DocumentRead read = ReadSessionFile(*path, s.recipe, s.session, s.block);
        read != DocumentRead::Read) {
        // The file changed under us: a new session with no file, so that a
        // Save asks where to write.
        prompts_.Message(DocumentOpenFailureText(read, *path, "brewing session"), kMessageCaption,
                         MessageButtons::Ok, MessageIcon::Warning);
        NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.block, s.live);
        s.session.filePath.clear();
        s.recipe.documentOpenedFromFile = 0;
        return Open();
    }
    // The path and loaded flag are set only after a good read; Open() then takes the loaded branch
    // and snapshots the read document.
    s.session.filePath = *path;
    s.recipe.documentOpenedFromFile = 1;
    WarnSessionEfficiencyMethodOnLoad(s.recipe, s.live, prompts_);
    return Open();
}

FormUpdate SessionForm::PickRecipeCommand()
{
    // Unlike New and Open, picking a recipe neither asks about saving nor closes pages; the probe
    // read below guards the live recipe the same way as in OpenCommand.
    const std::optional<std::string> path = ports_.ChooseRecipeToPick();
    if (!path || path->empty())
        return {};
    const SessionFormParts& s = parts_;
    CurrentRecipe& recipe = s.recipe;
    const LiveSettings& live = s.live;
    // A file that cannot be read changes nothing.
    {
        const auto probe = std::make_unique<CurrentRecipe>();
        if (const DocumentRead read = ReadRecipeFile(*path, *probe); read != DocumentRead::Read) {
            prompts_.Message(DocumentOpenFailureText(read, *path, "recipe"), kMessageCaption, MessageButtons::Ok,
                             MessageIcon::Warning);
            return {};
        }
    }
    if (const DocumentRead read = ReadRecipeFile(*path, recipe); read != DocumentRead::Read) {
        prompts_.Message(DocumentOpenFailureText(read, *path, "recipe"), kMessageCaption, MessageButtons::Ok,
                         MessageIcon::Warning);
        return {};
    }

    FormUpdate u;
    ShowStyle(u);
    // The grain temperature of a picked recipe comes from the settings, not the file.
    recipe.mash.grainTemp = static_cast<int32_t>(live.defaultGrainTemp);
    recipe.documentOpenedFromFile = 1;
    TotalGrainWeight(recipe);
    TotalMashGrainWeight(recipe);
    UpdateRecipeOriginalGravity(recipe, s.grainBill, live, recipe.grainCount);
    const IbuRecipeContext context{live, s.grainBill, s.ibuCalculator, s.ibuFactors};
    IbuRecipeTotal(recipe, 0, 1.0f + recipe.ogPoints / 1000.0f, context);
    // The measured OG starts at the recipe's estimate: 52 points gives 1.052.
    s.session.measuredOg = 1.0f + recipe.ogPoints / 1000.0f;

    PutText(C::Name, std::string(TextOf(recipe.name)), u);
    ShowRecipeType(u);
    ShowRecipeFigures(u);
    // The measured OG is the recipe's now; the figures that follow from it
    // show it at once.
    ShowMeasuredFigures(u);
    ShowColour(u);
    EnableButtons(u);

    // The recipe part is as read; the session part, with its new measured
    // OG, counts as changed.
    LoadSimpleMashWorkingCopy(recipe.simpleMash, s.mash, recipe.mash);
    TakeRecipeSnapshot(recipe, s.recipeSnapshot, s.mash, s.session.spikes, live, mashOwner_);
    RecalcRecipeMash(recipe, s.mash, live, mashOwner_);
    WarnPickedRecipeEfficiencyMethod(recipe, live, prompts_);
    return u;
}

FormUpdate SessionForm::PickDateCommand()
{
    // With no brew date yet (day, month and year all 0), today's default is set and shown first,
    // so the picker opens on it. The picker's date is taken only when it returns true.
    CurrentSession& session = parts_.session;
    FormUpdate u;
    if (session.brewDay == 0 && session.brewMonth == 0 && session.brewYear == 0) {
        const CalendarDate today = DefaultBrewingDate(clock_, parts_.live.sessionDateTomorrow == 1);
        session.brewDay = static_cast<int16_t>(today.day);
        session.brewMonth = static_cast<int16_t>(today.month);
        session.brewYear = static_cast<int16_t>(today.year);
        ShowBrewDate(u);
    }
    CalendarDate date{session.brewYear, session.brewMonth, session.brewDay, 0};
    if (ports_.PickBrewingDate(date)) {
        session.brewDay = static_cast<int16_t>(date.day);
        session.brewMonth = static_cast<int16_t>(date.month);
        session.brewYear = static_cast<int16_t>(date.year);
        ShowBrewDate(u);
    }
    return u;
}

FormUpdate SessionForm::FinalizeCommand()
{
    // Finalizing happens once per session. The button is disabled only after
    // FinalizeSessionInventory reports success, so a failed attempt may be tried again.
    FormUpdate u;
    if (parts_.session.inventoryFinalized != 0) {
        prompts_.Message(kAlreadyFinalizedText, kMessageCaption, MessageButtons::Ok, MessageIcon::Warning);
        return u;
    }
    if (prompts_.Message(kFinalizeQuestion, kMessageCaption, MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes)
        return u;
    if (FinalizeSessionInventory(parts_, mashOwner_, prompts_)) {
        prompts_.Message(kFinalizedText, kMessageCaption, MessageButtons::Ok, MessageIcon::Information);
        u.Enable(C::Finalize, false);
    }
    return u;
}

// ---------------------------------------------------------------- pages

FormUpdate SessionForm::PageCommand(SessionPage page)
{
    // An open page is brought forward. Without a loaded document no page opens. Otherwise each
    // page gets its working state ready before the port opens it.
    if (PageOpen(page)) {
        ports_.ShowPage(page);
        return {};
    }
    if (!Loaded())
        return {};
    const SessionFormParts& s = parts_;
    if (page == SessionPage::Mash) {
        TotalMashGrainWeight(s.recipe);
        LoadSimpleMashWorkingCopy(s.recipe.simpleMash, s.mash, s.recipe.mash);
        // Decides which mash window the port opens and which window's notices MashPageNotice
        // accepts.
        mashPageStep_ = s.recipe.useStepMash != 0;
    } else if (page == SessionPage::Fermentation) {
        // The fermentation page edits this copy; only its OK notice writes the copy back into the
        // session.
        fermentationCopy_ = s.session.fermentation;
    } else if (page == SessionPage::Efficiency) {
        // The efficiency and water-needed pages work from freshly computed mash water totals.
        ComputeMashWaterTotals(s);
    }
    if (page == SessionPage::Bottling) {
        // The backup first: a page closed without OK drops the default date too.
        bottlingBackup_ = s.session.bottling;
        FillDefaultBottlingDate(s.session);
    }
    if (page == SessionPage::WaterNeeded)
        ComputeMashWaterTotals(s);
    if (page == SessionPage::WaterProfile) {
        // The water profile page starts with the current sparge water, the mash water in gallons
        // from the working simple mash and dough-in, and the recipe's water profile as its target.
        TakeSessionSpargeWater(s.session);
        s.session.mashWaterGallons =
            SessionMashWaterGallons(s.recipe, s.session, s.mash.simpleMashWorkingCopy, s.recipe.mash.doughInWater);
        s.session.waterWork.target = s.recipe.water;
    }
    // Marked open before the port opens the page, so notices the page sends are heard.
    pageOpen_[Index(page)] = true;
    ports_.OpenPage(page, mashPageStep_);
    return {};
}

void SessionForm::MashPageNotice(int notice, bool fromStepPage)
{
    // Notices are ignored unless the mash page is open and they come from the kind of window that
    // was opened. OK commits the working simple mash into the recipe.
    const std::size_t mash = Index(SessionPage::Mash);
    if (!pageOpen_[mash] || fromStepPage != mashPageStep_)
        return;
    const SessionFormParts& s = parts_;
    if (notice == kSessionMashOkNotice)
        CommitSimpleMashWorkingCopy(s.mash, s.recipe.mash, s.recipe.simpleMash);
    pageOpen_[mash] = false;
    // The page switched the session to the other kind of mash: that kind's
    // page takes its place, and the mash water is derived afresh.
    if (mashPageStep_ != (s.recipe.useStepMash != 0)) {
        // The flag is cleared above, so PageCommand opens the other kind's window instead of just
        // showing the old one.
        s.recipe.mashWaterRatio = 0.0f;
        PageCommand(SessionPage::Mash);
    }
}

FormUpdate SessionForm::PageNotice(int notice)
{
    // Each closing notice clears its page's flag and redraws whatever the page could have changed.
    FormUpdate u;
    switch (notice) {
    case kSessionIngredientsClosedNotice:
        pageOpen_[Index(SessionPage::Ingredients)] = false;
        // The ingredients page can change every recipe figure and the grain, so the whole header
        // and the buttons are redrawn after a recompute.
        ports_.RecomputeSession();
        PutText(C::Name, std::string(TextOf(parts_.recipe.name)), u);
        ShowRecipeType(u);
        ShowStyle(u);
        ShowRecipeFigures(u);
        ShowEfficiency(u);
        ShowColour(u);
        EnableButtons(u);
        break;
    case kSessionFermentationOkNotice:
        // The closing notice follows.
        parts_.session.fermentation = fermentationCopy_;
        // The measured gravities just committed change the alcohol and attenuation shown.
        ShowMeasuredFigures(u);
        break;
    case kSessionFermentationClosedNotice:
        pageOpen_[Index(SessionPage::Fermentation)] = false;
        ShowMeasuredFigures(u);
        break;
    case kSessionBottlingKeptNotice:
        // Bottling kept: the page's edits stay in the session as written.
        pageOpen_[Index(SessionPage::Bottling)] = false;
        break;
    case kSessionBottlingCancelledNotice:
        // Heard once, from the open page.
        if (pageOpen_[Index(SessionPage::Bottling)])
            parts_.session.bottling = bottlingBackup_;
        pageOpen_[Index(SessionPage::Bottling)] = false;
        break;
    case kSessionNotesClosedNotice:
        pageOpen_[Index(SessionPage::Notes)] = false;
        break;
    case kSessionInventoryClosedNotice:
        pageOpen_[Index(SessionPage::Inventory)] = false;
        break;
    case kSessionWaterNeededClosedNotice:
        pageOpen_[Index(SessionPage::WaterNeeded)] = false;
        // The sparge water the page was left with (typed, or put back by
        // Cancel) is the water work's at once, as a recompute makes it: an
        // open water profile page's totals, Save and Print work with it.
        TakeSessionSpargeWater(parts_.session);
        ShowEfficiency(u);
        break;
    case kSessionWaterProfileClosedNotice:
    case kSessionWaterProfileOtherClosedNotice:
        pageOpen_[Index(SessionPage::WaterProfile)] = false;
        break;
    case kSessionEfficiencyOkNotice:
        pageOpen_[Index(SessionPage::Efficiency)] = false;
        // Only OK redraws the efficiency; a plain close leaves the header figure as it was.
        ShowEfficiency(u);
        break;
    case kSessionEfficiencyClosedNotice:
        pageOpen_[Index(SessionPage::Efficiency)] = false;
        break;
    default:
        break;
    }
    return u;
}

// ---------------------------------------------------------------- closing

FormUpdate SessionForm::Close(int result)
{
    // A page closed now would drop what was typed into it unasked: the
    // brewer closes it first, with OK or Cancel, as before a save.
    if (RefusedWhilePageOpen(OpenEditingPage(), prompts_)) {
        // The pages stay usable under the message: the brewer may have
        // closed every one meanwhile.
        if (const std::optional<SessionPage> page = EditingPage())
            ports_.ShowPage(*page);
        return {};
    }
    // Once no editing page is open, the remaining pages close before the save question. Cancel, or
    // a save that did not complete, returns an empty update and the window stays open.
    CloseAllPages();
    if (DocumentChanged()) {
        switch (prompts_.Message(kCloseQuestion, kMessageCaption, MessageButtons::YesNoCancel, MessageIcon::Warning)) {
        case MessageAnswer::Cancel:
            return {};
        case MessageAnswer::Yes:
            TakeNames();
            // Unsaved work keeps the window open.
            if (SaveSessionCommand(parts_, prompts_, parts_.saveAs != 0, mashOwner_) != SessionSaveResult::Saved)
                return {};
            break;
        default:
            break;
        }
    }
    ready_ = false;
    // The path is cleared on the way out; end carries the result, 1 from Ok and 0 from Cancel.
    parts_.session.filePath.clear();
    FormUpdate u;
    u.end = result;
    return u;
}

FormUpdate SessionForm::Ok()
{
    return Close(1);
}

FormUpdate SessionForm::Cancel()
{
    return Close(0);
}

}  // namespace kettrel
