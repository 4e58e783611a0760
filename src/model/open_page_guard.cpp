#include "model/open_page_guard.h"

#include "base/prompts.h"

namespace kettrel {

std::string OpenPageRefusalText(std::string_view pageCaption)
{
    std::string text = "Please close the \"";
    text += pageCaption;
    text += "\" window first.\n\nIts changes are not taken yet: OK keeps them, Cancel puts them back.";
    return text;
}

bool RefusedWhilePageOpen(const char* openPageCaption, Prompts& prompts)
{
    if (openPageCaption == nullptr)
        return false;
    prompts.Message(OpenPageRefusalText(openPageCaption), "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

}  // namespace kettrel
