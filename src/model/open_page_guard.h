#pragma once
// The pages of a document window (the session's ingredients, mash, water and
// bottling pages, the recipe's yeast and water, extras and mash pages) edit
// the document in place and put back what they found on Cancel. While one is
// open the document holds figures the brewer has not taken with OK yet, so a
// command that saves or replaces the document, or subtracts it from the
// stock, would act on them. Such a command is refused instead, with a
// message that names the window to close first.

#include <string>
#include <string_view>

namespace kettrel {

class Prompts;

std::string OpenPageRefusalText(std::string_view pageCaption);

// True when the command must stop: `openPageCaption` names an open page
// (nullptr: none is open), and the brewer was told to close it.
bool RefusedWhilePageOpen(const char* openPageCaption, Prompts& prompts);

}  // namespace kettrel
