/*
 * Implements the session print options form, which maps its check boxes to bytes of the run's
 * SessionPrintOptions through the tables below and applies each click to those options at once.
 * Open checks each toggle and the stored scale, then runs the enabling rules. Clicked flips a
 * toggle, stores a scale, switches the output flags, toggles the competition layouts, opens the
 * theme editor or saves the defaults. Every change to the output or layout flags re-runs
 * SetPrintOutputChecks, which enables everything first and then disables what the chosen output
 * and layout cannot have.
 */
#include "session/session_print_options_form.h"

#include <array>
#include <iterator>
#include <utility>

#include "base/prompts.h"
#include "model/current_recipe.h"
#include "recipe/recipe_recompute.h"

namespace kettrel {

namespace {

using C = SessionPrintOptionsForm::Ctrl;

// Pairs a check box with the index of the byte in options_.options that it flips between 0 and 1.
struct Toggle {
    int ctrl;
    std::size_t option;
};

// The boxes that toggle one option each: sections, charts, the mash chart's
// options.
constexpr Toggle kToggles[] = {
    {C::StyleGuidelines, kSessionStyleGuidelines},
    {C::PreBoilSpecifics, kSessionPreBoilSpecifics},
    {C::FormulaSpecifics, kSessionFormulaSpecifics},
    {C::WaterProfile, kSessionWaterProfile},
    {C::NotesAndAwards, kSessionNotesAndAwards},
    {C::MashSchedule, kSessionMashSchedule},
    {C::WaterProfileAnalysis, kSessionWaterProfileAnalysis},
    {C::WaterNeeded, kSessionWaterNeeded},
    {C::EfficiencySpecifics, kSessionEfficiencySpecifics},
    {C::FermentationSpecifics, kSessionFermentationSpecifics},
    {C::BottlingSpecifics, kSessionBottlingKeggingSpecifics},
    {C::InventoryAnalysis, kSessionInventoryAnalysis},
    {C::SessionNotes, kSessionNotes},
    {C::MashGraph, kSessionMashGraph},
    {C::WaterProfileGraph, kSessionWaterProfileGraph},
    {C::FineTempLines, kSessionFineTempLines},
    {C::SolidFill, kSessionSolidFill},
    {C::DecoctionSpikes, kSessionDecoctionSpikes},
    {C::InfusionSpikes, kSessionInfusionSpikes},
};

// The mash chart's own options; outside SetPrintOutputChecks they follow only the mash chart's
// flag.
constexpr int kMashChartOptions[] = {C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes};
constexpr int kCharts[] = {C::MashGraph, C::WaterProfileGraph};

struct ScaleChoice {
    int ctrl;
    float scale;
};
// The radio named Scale125 stores 1.0 and Scale50 stores 0.25; CheckScale compares these floats
// exactly, so only one of these four values shows a check.
constexpr ScaleChoice kScales[] = {{C::Scale125, 1.0f}, {C::Scale100, 0.75f}, {C::Scale75, 0.5f}, {C::Scale50, 0.25f}};

// Every section but the style guidelines: what the labels go without.
constexpr int kSectionsBeyondStyle[] = {C::PreBoilSpecifics,     C::FormulaSpecifics,      C::NotesAndAwards,
                                        C::WaterProfile,         C::MashSchedule,          C::WaterProfileAnalysis,
                                        C::WaterNeeded,          C::FermentationSpecifics, C::BottlingSpecifics,
                                        C::InventoryAnalysis,    C::SessionNotes,          C::EfficiencySpecifics};
// The sections the entry form goes without.
constexpr int kSectionsBeyondForm[] = {C::PreBoilSpecifics,  C::FormulaSpecifics, C::NotesAndAwards,
                                       C::WaterProfileAnalysis, C::WaterNeeded,   C::InventoryAnalysis,
                                       C::SessionNotes,      C::EfficiencySpecifics};
// The sections that need nothing of the grain bill.
constexpr int kPlainSections[] = {C::StyleGuidelines,      C::PreBoilSpecifics,  C::FormulaSpecifics,
                                  C::NotesAndAwards,       C::WaterProfile,      C::WaterProfileAnalysis,
                                  C::WaterNeeded,          C::FermentationSpecifics, C::BottlingSpecifics,
                                  C::InventoryAnalysis,    C::SessionNotes};

// Gives every listed control the same enabled state; a later call may override it.
void EnableAll(FormUpdate& u, std::span<const int> ctrls, bool on)
{
    for (const int ctrl : ctrls)
        u.Enable(ctrl, on);
}

void EnableScales(FormUpdate& u, bool on)
{
    for (const ScaleChoice& s : kScales)
        u.Enable(s.ctrl, on);
}

}  // namespace

// Keeps references to the options, recipe, folder and prompts, so each must outlive the form; the
// frame ties OK, Cancel and Help to this form's help topic.
SessionPrintOptionsForm::SessionPrintOptionsForm(SessionPrintOptions& options, const CurrentRecipe& recipe,
                                                 const std::string& programFolder, const LiveSettings& live,
                                                 Prompts& prompts, std::function<void()> htmlThemes)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}),
      options_(options),
      recipe_(recipe),
      programFolder_(programFolder),
      prompts_(prompts),
      htmlThemes_(std::move(htmlThemes))
{
}

void SessionPrintOptionsForm::EnableMashGraphOptions(FormUpdate& u)
{
    EnableAll(u, kMashChartOptions, On(kSessionMashGraph));
}

// With nothing to mash, the mash schedule, mash chart and efficiency boxes are disabled, and the
// chart's options as well while the chart is on; with the chart off its options keep their earlier
// state.
void SessionPrintOptionsForm::EnableMashPrintOptions(FormUpdate& u)
{
    const bool mashable = HasMashableGrain(recipe_, recipe_.grainCount);
    for (const int ctrl : {C::MashSchedule, C::MashGraph, C::EfficiencySpecifics})
        u.Enable(ctrl, mashable);
    if (On(kSessionMashGraph))
        EnableAll(u, kMashChartOptions, mashable);
}

// Each step may override what an earlier one enabled.
void SessionPrintOptionsForm::SetPrintOutputChecks(FormUpdate& u)
{
    const bool text = On(kSessionExportToTextFile);
    const bool html = On(kSessionExportToHtmlFile);
    const bool clipboard = On(kSessionCopyToClipboard);
    const bool form = On(kSessionAsCompetitionForm);
    const bool labels = On(kSessionAsCompetitionLabels);

    // The printer is the output whenever none of the three export flags is set.
    u.Check(C::Printer, !text && !html && !clipboard);
    // HTML Themes starts disabled and is enabled below only for HTML output.
    u.Enable(C::HtmlThemes, false);
    u.Check(C::AsCompetitionForm, form);
    u.Check(C::TextFile, text);
    u.Check(C::HtmlFile, html);
    u.Check(C::Clipboard, clipboard);
    u.Check(C::AsCompetitionLabels, labels);
    // Everything is first enabled as for a plain printout; each block below then disables what its
    // output or layout cannot have, so the blocks must stay after these enables.
    for (const int ctrl : {C::AsCompetitionForm, C::HtmlFile, C::AsCompetitionLabels, C::Clipboard})
        u.Enable(ctrl, true);
    EnableScales(u, true);
    u.Enable(C::WaterProfileGraph, true);
    EnableMashPrintOptions(u);
    EnableAll(u, kPlainSections, true);
    // Labels keep only the style guidelines: no scale, charts, chart options or other sections.
    if (labels) {
        EnableScales(u, false);
        EnableAll(u, kCharts, false);
        EnableAll(u, kMashChartOptions, false);
        EnableAll(u, kSectionsBeyondStyle, false);
    }
    if (html) {
        u.Enable(C::HtmlThemes, true);
        EnableScales(u, false);
        // Even with HTML, the chart's options stay off while the form or labels layout is on,
        // because those blocks turn charts off.
        EnableAll(u, kMashChartOptions, On(kSessionMashGraph) && !form && !labels);
    }
    // Text and clipboard output draw nothing, so no scale and no charts.
    if (text || clipboard) {
        EnableScales(u, false);
        EnableAll(u, kCharts, false);
        EnableAll(u, kMashChartOptions, false);
    }
    if (form) {
        EnableAll(u, kCharts, false);
        EnableAll(u, kMashChartOptions, false);
        EnableAll(u, kSectionsBeyondForm, false);
    }
    // The printer and text file radios are enabled in every case.
    u.Enable(C::Printer, true);
    u.Enable(C::TextFile, true);
}

// Only the radio of the stored scale exactly; another scale checks none.
void SessionPrintOptionsForm::CheckScale(FormUpdate& u)
{
    // Example: graphScale 0.75 checks Scale100 only; a stored 0.6 checks none.
    for (const ScaleChoice& s : kScales)
        u.Check(s.ctrl, options_.graphScale == s.scale);
}

FormUpdate SessionPrintOptionsForm::Open()
{
    FormUpdate u;
    // Copies the labels layout option in force when the dialog opens.
    options_.labelsLayoutInUse = options_.options[kSessionLabelsLayout];
    for (const Toggle& t : kToggles)
        u.Check(t.ctrl, On(t.option));
    EnableMashGraphOptions(u);
    CheckScale(u);
    // Runs after EnableMashGraphOptions so that its disables win over those enables.
    SetPrintOutputChecks(u);
    return u;
}

void SessionPrintOptionsForm::SaveAsDefault()
{
    // Any answer but Yes, Cancel included, leaves the stored defaults alone.
    if (prompts_.Message(kSaveQuestion, "Kettrel", MessageButtons::YesNoCancel, MessageIcon::Question) !=
        MessageAnswer::Yes)
        return;
    // On a failed write the warning names the program folder joined with the options file name;
    // the run's options stay as they are either way.
    if (!SaveSessionPrintOptions(programFolder_, options_))
        prompts_.Message("The print options could not be saved as default:\n\n" + programFolder_ +
                             kSessionPrintOptionsFileName +
                             "\n\nThe file could not be written; the defaults saved before are unchanged.",
                         "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
}

FormUpdate SessionPrintOptionsForm::Clicked(int ctrl)
{
    FormUpdate u;
    // A toggle click flips its byte and checks the box to match; only the mash chart affects other
    // controls, and the output rules are not re-run.
    for (const Toggle& t : kToggles) {
        if (t.ctrl != ctrl)
            continue;
        Flag(t.option) = On(t.option) ? 0 : 1;
        u.Check(ctrl, On(t.option));
        if (ctrl == C::MashGraph)
            EnableMashGraphOptions(u);
        return u;
    }
    for (const ScaleChoice& s : kScales) {
        if (s.ctrl != ctrl)
            continue;
        options_.graphScale = s.scale;
        // Both graphScale and graphScaleCopy take the chosen value.
        options_.graphScaleCopy = s.scale;
        CheckScale(u);
        return u;
    }
    // The three export flags exclude each other: each output click sets at most one of them (none
    // for the printer) and re-runs the enabling rules.
    const auto output = [&](bool text, bool html, bool clipboard) {
        Flag(kSessionExportToTextFile) = text ? 1 : 0;
        Flag(kSessionExportToHtmlFile) = html ? 1 : 0;
        Flag(kSessionCopyToClipboard) = clipboard ? 1 : 0;
        SetPrintOutputChecks(u);
    };
    switch (ctrl) {
    case C::Printer:
        output(false, false, false);
        break;
    case C::TextFile:
        output(true, false, false);
        break;
    case C::HtmlFile:
        output(false, true, false);
        break;
    case C::Clipboard:
        output(false, false, true);
        break;
    case C::AsCompetitionForm:
    // Example: with labels on, clicking the form sets form to 1 and clears labels; clicking the
    // form again sets it to 0 and leaves labels at 0.
    case C::AsCompetitionLabels: {
        // Form and labels exclude each other.
        const bool isForm = ctrl == C::AsCompetitionForm;
        uint8_t& flag = Flag(isForm ? kSessionAsCompetitionForm : kSessionAsCompetitionLabels);
        flag = flag != 0 ? 0 : 1;
        if (flag != 0)
            Flag(isForm ? kSessionAsCompetitionLabels : kSessionAsCompetitionForm) = 0;
        SetPrintOutputChecks(u);
        break;
    }
    case C::HtmlThemes:
        // Only opens the theme editor; the returned update stays empty.
        htmlThemes_();
        break;
    case C::SaveAsDefault:
        SaveAsDefault();
        break;
    // Any other control leaves the options and the update untouched.
    default:
        break;
    }
    return u;
}

}  // namespace kettrel
