// The recipe file (*.rec), read into a fresh document, then written and read
// again, and compared with the recipe's reference copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "document_fuzz.h"
#include "fuzz_scratch.h"
#include "model/document_files.h"
#include "model/settings.h"

namespace {

constexpr const char* kRecipeName = "recipe.rec";

struct Document {
    kettrel::CurrentRecipe recipe;
    kettrel::RecipeSnapshot snapshot;
    kettrel::CurrentSession session;
    kettrel::SessionSnapshot sessionSnapshot;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kRecipeName, data, size);

    SettingsBlock block;
    block.defaultGrainTemp = 72.0f;
    block.tunThermalMass = 0.3f;
    LiveSettings live;
    live.defaultGrainTemp = block.defaultGrainTemp;
    auto doc = std::make_unique<Document>();
    ExtraRecord picked;
    NewSession(doc->recipe, doc->snapshot, doc->session, doc->sessionSnapshot, block, live, picked);
    SetText(doc->recipe.name, "before");
    const std::vector<uint8_t> before = EncodeRecipeFile(doc->recipe);

    const DocumentRead result = ReadRecipeFile(JoinPath(scratch.Path(), kRecipeName), doc->recipe);
    if (result == DocumentRead::NotFound)
        std::abort();  // the file is there and readable
    if (result == DocumentRead::Damaged) {
        if (EncodeRecipeFile(doc->recipe) != before)
            std::abort();  // a refused file leaves the document alone
        return 0;
    }
    const CurrentRecipe& r = doc->recipe;
    for (const int32_t count : {r.hopCount, r.grainCount, r.extraCount})
        if (count < 0 || count > kRecipeListCapacity)
            std::abort();

    // What was read writes back as it was, but for the corrections; and
    // what is written reads again.
    const std::vector<uint8_t> again = EncodeRecipeFile(r);
    fuzz::RequireSameDocumentBytes(again, data, size, r, false);
    auto second = std::make_unique<Document>();
    if (!DecodeRecipeFile(again, second->recipe))
        std::abort();

    (void)RecipeUnchanged(doc->recipe, doc->snapshot, live);
    return 0;
}
