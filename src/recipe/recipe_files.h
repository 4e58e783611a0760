#pragma once
// The texts of the recipe window's file commands: the save question that
// guards unsaved changes and the message when the recipe name cannot be a
// file name (base/file_names.h checks it).

namespace kettrel {

// Caption "Kettrel", question icon, Yes, No and Cancel.
inline constexpr const char* kRecipeModifiedQuestion =
    "The current recipe has been modified!\nDo you want to save the changes?";
// Caption "Kettrel Warning", stop icon.
inline constexpr const char* kRecipeNameInvalidText =
    "The recipe name contains invalid characters used to build the filename!\nInvalid characters include  \\   /   "
    ":   |   *\n\nRecipe names must not contain these characters.\nPlease delete them before saving the recipe.";

}  // namespace kettrel
