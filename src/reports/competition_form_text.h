#pragma once
// The competition entry form as plain text, to a text file or the
// clipboard, for the current recipe or the current brewing session: the
// competition heading, the entrant, the style entered, short specifics of
// its own, then the report's grain bill, hops, extras, yeast, water and mash
// sections (and for a session fermentation and bottling) in the form's
// wording. Competition texts are written as typed.

#include <cstdint>
#include <string>

#include "reports/competition_texts.h"
#include "reports/recipe_text_report.h"
#include "reports/session_text_report.h"

namespace kettrel {

class Clipboard;
class Prompts;

// The recipe's form; origin kReportFromRecipeWindow names the settings'
// brewers and gives the estimated gravity, else the session's brewers, date
// and measured gravities. False, with nothing written, when the file or the
// clipboard cannot be had or the file was not written whole: the file as it
// was, and the write-error message shown (a clipboard that cannot be had is
// not reported).
bool WriteRecipeCompetitionFormText(const RecipeReportSources& sources, const CompetitionSources& competition,
                                    uint8_t origin, const std::string& path, uint8_t destination,
                                    Clipboard* clipboard, Prompts& prompts);

// The session's form. Like the session report, it brings the session's
// derived values up to date as it goes; they stay only when the form was
// written.
bool WriteSessionCompetitionFormText(const SessionReportSources& sources, const CompetitionSources& competition,
                                     const std::string& path, uint8_t destination, Clipboard* clipboard,
                                     Prompts& prompts);

}  // namespace kettrel
