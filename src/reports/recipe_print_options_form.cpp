/*
 * Keeps the recipe print options dialog's state without a window: each method returns a FormUpdate
 * of check marks and enables for the window to apply, and changes the caller's RecipePrintOptions
 * at once. Open snapshots the options, then fills in checks, the chart sub-options, the scale and
 * the output enables, in that order. Clicked flips one flag or output choice, rebuilds the enables
 * and resends them all from the enabled_ map. Cancel copies the snapshot back into the caller's
 * options. The tables below map each check box or scale button to the flag or value it stands for.
 */
#include "reports/recipe_print_options_form.h"

#include <array>

#include "base/prompts.h"

namespace kettrel {

namespace {

using C = RecipePrintOptionsForm::Ctrl;

// Passed to the Form frame as the help topic for the Help button.
constexpr int32_t kHelpTopic = 2096;

struct FlagBox {
    int ctrl;
    RecipePrintOption option;
};

// The check boxes that each toggle one flag, in the order they are set on opening.
constexpr FlagBox kToggles[] = {
    {C::StyleGuidelines, kRecipeStyleGuidelines}, {C::MashSchedule, kRecipeMashSchedule},
    {C::NotesAndAwards, kRecipeNotesAndAwards},   {C::FormulaSpecifics, kRecipeFormulaSpecifics},
    {C::WaterProfile, kRecipeWaterProfile},       {C::PreBoilSpecifics, kRecipePreBoilSpecifics},
    {C::MashGraph, kRecipeMashGraph},             {C::FineTempLines, kRecipeFineTempLines},
    {C::SolidFill, kRecipeSolidFill},             {C::DecoctionSpikes, kRecipeDecoctionSpikes},
    {C::InfusionSpikes, kRecipeInfusionSpikes},
};

// The mash chart's sub-options, which follow the MashGraph flag both on opening and when MashGraph
// is clicked.
constexpr std::array<int, 4> kGraphOptions = {C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes};

// A scale radio button and the exact graphScale value it stores; ShowScale compares with == on
// floats.
struct ScaleButton {
    int ctrl;
    float scale;
};
// Tested in this order for the button that shows the scale.
constexpr ScaleButton kScales[] = {{C::Scale125, 1.0f}, {C::Scale100, 0.75f}, {C::Scale75, 0.5f}, {C::Scale50, 0.25f}};

// Linear search of kToggles; nullptr tells Clicked that the control is not a flag box.
const FlagBox* ToggleOf(int ctrl)
{
    for (const FlagBox& box : kToggles) {
        if (box.ctrl == ctrl)
            return &box;
    }
    return nullptr;
}

// Any nonzero value counts as on, so a stored 2 flips to 0, not 1.
void Toggle(uint8_t& flag)
{
    flag = flag == 0 ? 1 : 0;
}

}  // namespace

// atOpen_ copies the options here and again in Open, so Cancel restores whatever Open last saw.
RecipePrintOptionsForm::RecipePrintOptionsForm(RecipePrintOptions& options, bool mashableGrain,
                                               const std::string& programFolder, Prompts& prompts,
                                               const LiveSettings& live)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}),
      options_(options),
      atOpen_(options),
      mashable_(mashableGrain),
      programFolder_(programFolder),
      prompts_(prompts)
{
}

// Only records enables in enabled_; nothing reaches the window until ShowEnables runs.
void RecipePrintOptionsForm::EnableGraphOptions()
{
    for (const int ctrl : kGraphOptions)
        Set(ctrl, On(kRecipeMashGraph));
}

// Enables everything a mode may use, then each output mode turns controls off, so later blocks
// override earlier ones. Example: labels with an HTML file first disables the chart sub-options,
// and the HTML block keeps them off because it requires !labels. The printer, text file and
// clipboard choices stay enabled in every case.
void RecipePrintOptionsForm::InitOutputs(FormUpdate& update)
{
    const bool textFile = On(kRecipeExportToTextFile);
    const bool htmlFile = On(kRecipeExportToHtmlFile);
    const bool clipboard = On(kRecipeCopyToClipboard);
    const bool labels = On(kRecipeAsCompetitionLabels);
    const bool form = On(kRecipeAsCompetitionForm);
    // The printer is the fallback: it is checked exactly when none of the three export flags is
    // set.
    update.Check(C::PrintToPrinter, !textFile && !htmlFile && !clipboard);
    Set(C::HtmlThemes, false);
    update.Check(C::CompetitionForm, form);
    update.Check(C::TextFile, textFile);
    update.Check(C::HtmlFile, htmlFile);
    update.Check(C::Clipboard, clipboard);
    update.Check(C::CompetitionLabels, labels);
    for (const int ctrl : {C::CompetitionForm, C::HtmlFile, C::CompetitionLabels})
        Set(ctrl, true);
    for (const ScaleButton& s : kScales)
        Set(s.ctrl, true);
    Set(C::MashSchedule, mashable_);
    Set(C::MashGraph, mashable_);
    // With the mash chart off, the sub-options keep the enable EnableGraphOptions gave them.
    if (On(kRecipeMashGraph)) {
        for (const int ctrl : kGraphOptions)
            Set(ctrl, mashable_);
    }
    for (const int ctrl : {C::StyleGuidelines, C::PreBoilSpecifics, C::FormulaSpecifics, C::NotesAndAwards,
                           C::WaterProfile})
        Set(ctrl, true);
    if (labels) {
        for (const ScaleButton& s : kScales)
            Set(s.ctrl, false);
        for (const int ctrl : {C::MashGraph, C::MashSchedule, C::PreBoilSpecifics, C::FormulaSpecifics,
                               C::NotesAndAwards, C::WaterProfile})
            Set(ctrl, false);
        for (const int ctrl : kGraphOptions)
            Set(ctrl, false);
    }
    if (htmlFile) {
        Set(C::HtmlThemes, true);
        for (const ScaleButton& s : kScales)
            Set(s.ctrl, false);
        for (const int ctrl : kGraphOptions)
            Set(ctrl, On(kRecipeMashGraph) && !labels);
    }
    if (clipboard || textFile) {
        for (const ScaleButton& s : kScales)
            Set(s.ctrl, false);
        Set(C::MashGraph, false);
        for (const int ctrl : kGraphOptions)
            Set(ctrl, false);
    }
    if (form) {
        for (const int ctrl : {C::MashGraph, C::PreBoilSpecifics, C::FormulaSpecifics, C::NotesAndAwards})
            Set(ctrl, false);
        for (const int ctrl : kGraphOptions)
            Set(ctrl, false);
    }
    Set(C::PrintToPrinter, true);
    Set(C::TextFile, true);
    Set(C::Clipboard, true);
}

void RecipePrintOptionsForm::ShowFlags(FormUpdate& update)
{
    for (const FlagBox& box : kToggles)
        update.Check(box.ctrl, On(box.option));
}

// Checks only the first button whose scale equals graphScale and clears the rest; a value matching
// none leaves all four unchecked. Example: 0.5 checks Scale75.
void RecipePrintOptionsForm::ShowScale(FormUpdate& update)
{
    bool found = false;
    for (const ScaleButton& s : kScales) {
        const bool match = !found && options_.graphScale == s.scale;
        found = found || match;
        update.Check(s.ctrl, match);
    }
}

// Sends every control ever set, not only the ones changed by this call.
void RecipePrintOptionsForm::ShowEnables(FormUpdate& update)
{
    for (const auto& [ctrl, on] : enabled_)
        update.Enable(ctrl, on);
}

// EnableGraphOptions must run before InitOutputs, since InitOutputs overrides the sub-options only
// when the chart is on.
FormUpdate RecipePrintOptionsForm::Open()
{
    atOpen_ = options_;
    FormUpdate update;
    ShowFlags(update);
    EnableGraphOptions();
    ShowScale(update);
    InitOutputs(update);
    ShowEnables(update);
    return update;
}

FormUpdate RecipePrintOptionsForm::Clicked(int ctrl)
{
    FormUpdate update;
    // A flag box changes one flag and sends only its own check, plus the sub-option enables when
    // it is MashGraph.
    if (const FlagBox* box = ToggleOf(ctrl)) {
        Toggle(Flag(box->option));
        update.Check(ctrl, On(box->option));
        if (ctrl == C::MashGraph)
            EnableGraphOptions();
    } else if (ctrl == C::PrintToPrinter || ctrl == C::TextFile || ctrl == C::HtmlFile || ctrl == C::Clipboard) {
        // The output buttons act as one radio group: the clicked one's flag is set and the other
        // two cleared, so Printer clears all three.
        Flag(kRecipeExportToTextFile) = ctrl == C::TextFile ? 1 : 0;
        Flag(kRecipeExportToHtmlFile) = ctrl == C::HtmlFile ? 1 : 0;
        Flag(kRecipeCopyToClipboard) = ctrl == C::Clipboard ? 1 : 0;
        InitOutputs(update);
    } else if (ctrl == C::CompetitionForm) {
        // Turning the entry form on clears labels, and vice versa; turning either off leaves the
        // other alone.
        Toggle(Flag(kRecipeAsCompetitionForm));
        if (On(kRecipeAsCompetitionForm))
            Flag(kRecipeAsCompetitionLabels) = 0;
        InitOutputs(update);
    } else if (ctrl == C::CompetitionLabels) {
        Toggle(Flag(kRecipeAsCompetitionLabels));
        if (On(kRecipeAsCompetitionLabels))
            Flag(kRecipeAsCompetitionForm) = 0;
        InitOutputs(update);
    } else if (ctrl == C::HtmlThemes) {
        if (runThemes_)
            runThemes_();
    } else if (ctrl == C::SaveAsDefault) {
        if (prompts_.Message("Really save these settings as the recipe formulation print defaults?", "Kettrel",
                             MessageButtons::YesNoCancel, MessageIcon::Question) == MessageAnswer::Yes)
            SaveRecipePrintOptions(programFolder_, options_);
    } else {
        // Scale buttons are handled here; any other control leaves update empty and goes to
        // Form::Clicked. This path skips ShowEnables.
        for (const ScaleButton& s : kScales) {
            if (s.ctrl == ctrl) {
                options_.graphScale = s.scale;
                ShowScale(update);
            }
        }
        return update.checks.empty() ? Form::Clicked(ctrl) : update;
    }
    ShowEnables(update);
    return update;
}

// Writes into the caller's options through the reference, so even a saved default stays as saved
// while the dialog's edits are undone.
FormUpdate RecipePrintOptionsForm::Cancel()
{
    // The options as they were before this visit.
    options_ = atOpen_;
    FormUpdate update;
    update.end = 0;
    return update;
}

}  // namespace kettrel
