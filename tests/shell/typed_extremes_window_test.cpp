// Whatever a brewer can type the file keeps: every number field of the
// recipe window, the session window and each of their pages, found through
// the field table of the form behind each window, is typed at the largest
// and the smallest value it takes, in every unit system; the document is
// saved, opened again in a fresh program and saved once more. The field
// shows what it showed before the save (a page what it shows when opened
// again: a metric figure need not show as typed), and the two files are the
// same bytes. The fields of a window are typed in their table's order and
// again in the reverse order, so that a field another one follows (a
// gravity and its degrees Plato) is the last typed once.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/document_files.h"
#include "model/form_field.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "session/bottling_page_form.h"
#include "session/session_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/document_visits_ui.h"
#include "support/fake_clock.h"
#include "support/held_figures.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using R = RecipeForm::Ctrl;
using S = SessionForm::Ctrl;

// The unit choices, with the hop weights and the pressure following the
// volumes' system.
struct Units {
    const char* name;
    uint8_t us;
    uint8_t professional;
};
constexpr Units kUnits[] = {{"US", 1, 0}, {"USProfessional", 1, 1}, {"Metric", 0, 0}, {"MetricProfessional", 0, 1}};

enum class Kind : uint8_t { Recipe, Session };

// A window to type in: the document window itself (button 0) or the page
// its button opens.
struct Page {
    const char* name;
    int button;
};

constexpr Page kRecipePages[] = {
    {"Recipe", 0}, {"Yeast and water", R::YeastAndWater}, {"Extras and notes", R::ExtrasAndNotes},
    {"Mash", R::MashSchedule}};
constexpr Page kSessionPages[] = {
    {"Session", 0},           {"Ingredients", S::Ingredients},    {"Mash", S::MashSchedule},
    {"Water needed", S::WaterNeeded}, {"Water profile", S::WaterProfile}, {"Efficiency", S::EfficiencyPage},
    {"Fermentation", S::Fermentation}, {"Bottling", S::Bottling},     {"Notes", S::Notes}};

bool IsNumber(const FormField& field)
{
    return !field.IsText();
}

// The smallest value a field takes that stands for a figure: many take 0
// for "none" (a rest, a volume not yet measured), which the windows fill in
// when they open; those are typed at their step.
float Smallest(const FormField& field)
{
    return field.typedMin != 0.0f ? field.typedMin : field.step;
}

// A session brewing an all-grain pale ale by the efficiency method of the
// settings, every packaging line in use: the first and the last primed,
// the middle one forced, so that each line's fields are open to typing on
// one line at least.
std::unique_ptr<RecipeAndSession> Brew(bool stepMash, uint8_t efficiencyMethod)
{
    auto doc = NewRecipeAndSession();
    doc->recipe = *BurtonPaleAle(stepMash, efficiencyMethod);
    doc->recipe.mash.thermalMass = kSampleTunThermalMass;
    SessionBottlingRecord& b = doc->session.bottling;
    b.bottledOn = b.keggedOn = b.servingTanksOn = 1;
    b.natural = {1, 0, 1};
    b.beerGallons = {2.0f, 2.0f, 1.0f};
    b.co2Volumes = 2.4f;
    doc->session.measuredOg = 1.050f;
    doc->session.measuredFg = 1.012f;
    doc->session.fermentation.primaryTempF = 68;
    doc->session.fermentation.secondaryTempF = 65;
    return doc;
}

// What a pass leaves: each typed field's text, and the file saved.
struct Typed {
    std::map<int, std::string> shown;
    std::vector<uint8_t> file;
};

// A program in the given units with the sample tun, over a folder that
// holds the document's file.
class Program {
public:
    Program(const Units& units, const std::string& folder) : folder_(folder)
    {
        state_->programFolder = folder + "/";
        DefaultSystemSettings(state_->settingsBlock);
        SettingsBlock& block = state_->settingsBlock;
        block.tunThermalMass = kSampleTunThermalMass;
        block.usFluidUnits = units.us;
        block.fahrenheit = units.us;
        block.grainUnits = units.us;
        block.hopUnits = units.us;
        block.co2PressureUnits = units.us;
        block.professionalMode = units.professional;
        ApplySystemSettings(SystemSettingsPartsOf(*state_), true);
    }
    ~Program()
    {
        prompts_.messageAnswers = {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No};
        for (QPointer<QWidget>& window : windows_) {
            if (!window.isNull())
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
    }

    const LiveSettings& Live() const { return state_->liveSettings; }

    // The document window opened on the file, as its Open command leaves it.
    QWidget* Open(Kind kind, const std::vector<uint8_t>& file)
    {
        ProgramState& s = *state_;
        const std::string path = folder_ + (kind == Kind::Recipe ? "/brew.rec" : "/brew.brw");
        EXPECT_TRUE(WriteFileSafely(path, file));
        QWidget* window = nullptr;
        if (kind == Kind::Recipe) {
            NewRecipe(s.recipe, s.recipeSnapshot, s.settingsBlock, s.liveSettings);
            EXPECT_EQ(ReadRecipeFile(path, s.recipe), DocumentRead::Read);
            s.recipe.documentOpenedFromFile = 1;
            s.recipe.filePath = path;
            window = CreateRecipeWindow(Context(), [] {});
        } else {
            NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.settingsBlock, s.liveSettings);
            EXPECT_EQ(ReadSessionFile(path, s.recipe, s.session, s.settingsBlock), DocumentRead::Read);
            s.recipe.documentOpenedFromFile = 1;
            s.session.filePath = path;
            window = CreateSessionWindow(Context(), {}, clock_);
        }
        window->show();
        windows_.emplace_back(window);
        document_ = window;
        path_ = path;
        return window;
    }

    // The page's window: the document window, or the window its button opens.
    FormDialog* OpenPage(const Page& page)
    {
        if (page.button == 0)
            return dynamic_cast<FormDialog*>(document_.data());
        std::set<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                before.insert(top);
        Click(document_, page.button);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && before.count(top) == 0) {
                windows_.emplace_back(top);
                return dynamic_cast<FormDialog*>(top);
            }
        }
        ADD_FAILURE() << page.name << " did not open";
        return nullptr;
    }

    // The page's OK (none for the document window).
    void Leave(FormDialog* page)
    {
        if (page != document_.data() && page->BoundForm()->Buttons().ok != 0)
            Click(page, page->BoundForm()->Buttons().ok);
    }

    // The page left with OK, then Save: the file.
    std::vector<uint8_t> LeaveAndSave(FormDialog* page)
    {
        Leave(page);
        Click(document_, R::Save);
        return FileBytes(path_);
    }

private:
    WindowContext Context() { return WindowContext{*state_, prompts_, nullptr, nullptr, nullptr, {}, nullptr}; }

    std::string folder_;
    std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
    ScriptedPrompts prompts_;
    FakeClock clock_{2005, 3, 15};
    std::vector<QPointer<QWidget>> windows_;
    QPointer<QWidget> document_;
    std::string path_;
};

// The number fields of the window's table that the brewer can type in.
std::vector<const FormField*> TypableNumbers(FormDialog* window)
{
    std::vector<const FormField*> fields;
    for (const FormField& field : window->BoundForm()->Fields()) {
        if (!IsNumber(field))
            continue;
        auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(window, field.ctrl));
        if (edit == nullptr)
            edit = EditOf(FindControlIfAny(window, field.ctrl));
        if (edit != nullptr && edit->isVisibleTo(window) && edit->isEnabled() && !edit->isReadOnly())
            fields.push_back(&field);
    }
    return fields;
}

// The file with the step schedule left out while it is not in use: a save
// works the schedule not in use out again from the mash water, which the
// simple mash page works out anew when it opens.
std::vector<uint8_t> StepMashLeftOut(Kind kind, const std::vector<uint8_t>& file)
{
    auto doc = NewRecipeAndSession();
    const SettingsBlock block = SampleSettingsBlock();
    const bool read = kind == Kind::Recipe ? DecodeRecipeFile(file, doc->recipe)
                                           : DecodeSessionFile(file, doc->recipe, doc->session, block);
    if (!read || doc->recipe.useStepMash != 0)
        return file;
    doc->recipe.mash = RecipeMash{};
    return kind == Kind::Recipe ? EncodeRecipeFile(doc->recipe) : EncodeSessionFile(doc->recipe, doc->session);
}

class TypedExtremes : public WindowTest, public ::testing::WithParamInterface<Units> {
protected:
    // One pass over a window: each of its number fields typed at its
    // largest (or smallest) value in the given order, the window left with
    // OK and the document saved.
    Typed TypeAndSave(Kind kind, const std::vector<uint8_t>& file, const Page& page, bool largest, bool reversed)
    {
        Program program(GetParam(), folder_.Path());
        program.Open(kind, file);
        FormDialog* window = program.OpenPage(page);
        if (window == nullptr)
            return {};
        std::vector<const FormField*> fields = TypableNumbers(window);
        if (reversed)
            std::reverse(fields.begin(), fields.end());
        for (const FormField* field : fields) {
            const float value = largest ? field->typedMax : Smallest(*field);
            ReplaceText(window, field->ctrl, QString::fromStdString(FieldText(*field, value, program.Live())));
            LeaveField(window, field->ctrl);
        }
        Typed typed;
        if (page.button == 0) {
            // The document window stays open: its figures are what it
            // shows of the values it took.
            for (const FormField* field : fields) {
                const float typedValue = largest ? field->typedMax : Smallest(*field);
                const float stored = field->toStored ? field->toStored(typedValue) : typedValue;
                const float shown = field->toShown ? field->toShown(stored) : stored;
                typed.shown[field->ctrl] = FieldText(*field, shown, program.Live());
            }
        } else {
            // A page shows what the document took when it opens again.
            program.Leave(window);
            window = program.OpenPage(page);
            if (window == nullptr)
                return {};
            for (const FormField* field : fields)
                typed.shown[field->ctrl] = ControlText(window, field->ctrl);
        }
        typed.file = program.LeaveAndSave(window);
        return typed;
    }

    // The saved file opened again: the page shows what was typed, and the
    // next save writes the same bytes.
    void ExpectKept(Kind kind, const Typed& typed, const Page& page)
    {
        Program program(GetParam(), folder_.Path());
        program.Open(kind, typed.file);
        FormDialog* window = program.OpenPage(page);
        if (window == nullptr)
            return;
        for (const auto& [ctrl, text] : typed.shown)
            EXPECT_EQ(ControlText(window, ctrl), text) << "field " << ctrl;
        const std::vector<uint8_t> again = StepMashLeftOut(kind, program.LeaveAndSave(window));
        const std::vector<uint8_t> first = StepMashLeftOut(kind, typed.file);
        ASSERT_EQ(again.size(), first.size());
        const auto differ = std::mismatch(again.begin(), again.end(), first.begin());
        EXPECT_TRUE(differ.first == again.end())
            << "the second save changed the file from byte " << (differ.first - again.begin());
    }

    void TypeEveryField(Kind kind, bool stepMash)
    {
        auto brew = Brew(stepMash, Program(GetParam(), folder_.Path()).Live().efficiencyMethod);
        const std::vector<uint8_t> file = kind == Kind::Recipe ? EncodeRecipeFile(brew->recipe)
                                                               : EncodeSessionFile(brew->recipe, brew->session);
        const std::vector<Page> pages = kind == Kind::Recipe
                                            ? std::vector<Page>(std::begin(kRecipePages), std::end(kRecipePages))
                                            : std::vector<Page>(std::begin(kSessionPages), std::end(kSessionPages));
        for (const Page& page : pages) {
            for (const bool largest : {true, false}) {
                for (const bool reversed : {false, true}) {
                    SCOPED_TRACE(std::string(page.name) + (largest ? ", largest" : ", smallest") +
                                 (reversed ? ", reversed" : ""));
                    const Typed typed = TypeAndSave(kind, file, page, largest, reversed);
                    if (typed.file.empty()) {
                        ADD_FAILURE() << "nothing saved";
                        continue;
                    }
                    ExpectKept(kind, typed, page);
                }
            }
        }
    }

    TempFolder folder_;
};

TEST_P(TypedExtremes, RecipeWithASimpleMash)
{
    TypeEveryField(Kind::Recipe, false);
}

TEST_P(TypedExtremes, RecipeWithAStepMash)
{
    TypeEveryField(Kind::Recipe, true);
}

TEST_P(TypedExtremes, SessionWithASimpleMash)
{
    TypeEveryField(Kind::Session, false);
}

TEST_P(TypedExtremes, SessionWithAStepMash)
{
    TypeEveryField(Kind::Session, true);
}

INSTANTIATE_TEST_SUITE_P(Units, TypedExtremes, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<Units>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
