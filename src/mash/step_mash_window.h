#pragma once
// The step mash editor: a modeless top-level window (no owner) over
// StepMashForm, for the recipe or for the brewing session. The document
// window that opens it keeps it, brings it forward on a second request and
// tells it when the recipe was recalculated. However it closes, it calls
// `closed` once (the document window's notice 9001).

#include <functional>
#include <optional>
#include <string>

#include "mash/simple_mash_window.h"
#include "mash/step_mash_form.h"
#include "platform/modeless_form_dialog.h"

namespace kettrel {

class MashOwner;
class StepMashForm;
struct WindowContext;

// What the document window calls on its open editor.
class StepMashPage : public ModelessFormDialog {
public:
    using ModelessFormDialog::ModelessFormDialog;
    // The recipe was recalculated: the editor follows the mashed grain.
    virtual void GrainChanged() = 0;
};

// The editor of the recipe's step mash, placed over `opener` and shown by
// the caller.
StepMashPage* OpenRecipeStepMashPage(const WindowContext& context, QWidget* opener, std::function<void()> closed);
// The session's, with the runnings gravity and the wort pH, working for
// `session`.
StepMashPage* OpenSessionStepMashPage(const WindowContext& context, QWidget* opener, MashOwner& session,
                                      std::function<void()> closed, RunningsRefractometer refractometer = {});

// The step dialog over `over`; 1 when it ended with OK.
int RunStepNameDialog(const WindowContext& context, MashStepDialogValues& values);

// The schedule file dialogs and the step dialog, over `window`, as the step
// mash editor and the mash designer both answer them.
class StepMashDialogPorts : public StepMashPorts {
protected:
    explicit StepMashDialogPorts(FormDialog& window) : window_(window) {}
    ~StepMashDialogPorts() = default;

    std::optional<std::string> ChooseScheduleToLoad() override;
    std::optional<std::string> ChooseScheduleToSave(const std::string& suggestedName,
                                                    const std::string& changedSinceRead) override;
    bool EditStep(MashStepDialogValues& values) override;
    std::optional<float> CorrectRunningsGravity(float runningsSg) override;

private:
    FormDialog& window_;
};

}  // namespace kettrel
