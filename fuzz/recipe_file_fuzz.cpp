// The recipe file (*.rec), read into a fresh document: what is read writes
// back as it was but for the read's corrections, and the change test runs
// over it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "document_fuzz.h"
#include "model/document_files.h"
#include "model/settings.h"
#include "recipe/recipe_snapshot.h"

namespace {

using namespace kettrel;

struct Document {
    CurrentRecipe recipe;
    RecipeSnapshot snapshot;
    CurrentSession session;
    SessionSnapshot sessionSnapshot;
};

LiveSettings Live()
{
    LiveSettings live;
    live.defaultGrainTemp = 72.0f;
    return live;
}

// A new document named "before", made once: each input starts from a copy.
const Document& Fresh()
{
    static const std::unique_ptr<Document> fresh = [] {
        SettingsBlock block;
        block.defaultGrainTemp = 72.0f;
        block.tunThermalMass = 0.3f;
        auto doc = std::make_unique<Document>();
        NewSession(doc->recipe, doc->snapshot, doc->session, doc->sessionSnapshot, block, Live());
        SetText(doc->recipe.name, "before");
        return doc;
    }();
    return *fresh;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Document& fresh = Fresh();
    static const auto doc = std::make_unique<Document>();
    CurrentRecipe& r = doc->recipe;
    r = fresh.recipe;
    doc->snapshot = fresh.snapshot;

    if (!DecodeRecipeFile(std::span<const uint8_t>(data, size), r)) {
        // A refused file leaves the document alone: the name and the counts,
        // the first fields a read takes, are still the new document's.
        if (TextOf(r.name) != "before" || r.hopCount != 0 || r.grainCount != 0 || r.extraCount != 0)
            std::abort();
        return 0;
    }
    for (const int32_t count : {r.hopCount, r.grainCount, r.extraCount})
        if (count < 0 || count > kRecipeListCapacity)
            std::abort();

    // What was read writes back as it was, but for the corrections.
    fuzz::RequireSameDocumentBytes(EncodeRecipeFile(r), data, size, r, false);

    (void)RecipeUnchanged(r, doc->snapshot, Live());
    return 0;
}
