#pragma once
// Finding a dialog's controls by their numeric id and working them.
//
// Every control of a dialog template (.ui) that the code touches carries its
// id in the dynamic property "ctrlId". A search covers the window and all its
// child widgets, but not other windows parented to it (a dialog it opened),
// so ids need only be unique within one window. Asking for an id the window
// does not have is a programming error: it is reported as a Qt warning
// starting "kettrel:" (the window tests fail on it) and does nothing.
//
// Texts are the program's Windows-1252 texts; multi-line edits show CR LF as
// line breaks. A text set by the program reaches the edit's change notice
// exactly as a user's edit does, even when the text is unchanged.

#include <QString>

#include <functional>
#include <string>
#include <string_view>


class QDialog;
class QLineEdit;
class QWidget;

namespace kettrel {

inline constexpr const char* kCtrlIdProperty = "ctrlId";

// The id of a control, or -1 when it has none.
int CtrlIdOf(const QWidget* control);

// The control with the id, or nullptr (and a warning) when there is none.
QWidget* FindControl(QWidget* window, int ctrlId);
template <class T>
T* FindControl(QWidget* window, int ctrlId)
{
    return qobject_cast<T*>(FindControl(window, ctrlId));
}
// The same without the warning, for code that asks whether a control exists.
QWidget* FindControlIfAny(QWidget* window, int ctrlId);

void EnableControl(QWidget* window, int ctrlId, bool enabled);
bool IsControlEnabled(QWidget* window, int ctrlId);
void ShowControl(QWidget* window, int ctrlId, bool visible);

// Check boxes and radio buttons. Unchecking a radio button works even in an
// exclusive group.
void CheckControl(QWidget* window, int ctrlId, bool checked);
bool IsControlChecked(QWidget* window, int ctrlId);
// Checks one radio button of the ids first..last and unchecks the others.
void CheckRadioButton(QWidget* window, int firstId, int lastId, int checkedId);

// The text of an edit (single or multi-line, or the edit of a spin edit),
// label, button, group box or combo box.
void SetControlText(QWidget* window, int ctrlId, std::string_view text);
std::string ControlText(QWidget* window, int ctrlId);

// The single-line edit of a control: the control itself or a spin edit's.
QLineEdit* EditOf(QWidget* control);
// Sets an edit's text so that its change notice always goes out.
void SetEditText(QLineEdit* edit, const QString& text);

// A push button, check box or radio button clicked by the user (or by a
// program click()); checking it with CheckControl does not count.
void OnClicked(QWidget* window, int ctrlId, std::function<void()> onClick);

// Runs a dialog modal to its parent window (other windows stay usable, the
// windows it stands on stay open: running_dialogs.h) and answers its result
// code.
int RunModal(QDialog& dialog);

}  // namespace kettrel
