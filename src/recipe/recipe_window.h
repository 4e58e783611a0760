#pragma once
// The recipe window: a modeless top-level window (no owner) over
// RecipeForm, made by the main window for New Recipe and Open Recipe after
// it has prepared the current recipe. It closes itself when the form ends
// it (OK, Exit, Escape, the close box, the main window's shutdown), and then
// calls `closed`, which tells the main window.

#include <functional>

class QWidget;

namespace kettrel {

class WindowRegistry;
struct WindowContext;

// The window, shown by the caller. `context.owner` is ignored: the window
// has no owner.
QWidget* CreateRecipeWindow(const WindowContext& context, std::function<void()> closed);

// New Recipe and Open Recipe make the window; its closing sends the main
// window the recipe's closed notice.
void RegisterRecipeWindow(WindowRegistry& registry);

}  // namespace kettrel
