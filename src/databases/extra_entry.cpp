#include "databases/extra_entry.h"

#include "shell/numeric_fields.h"

namespace kettrel {

void StoreExtraEntry(const ExtraEntryTexts& fields, ExtraRecord& extra)
{
    StoreEditedText(fields.name, extra.name, kExtraNameLimit);
    StoreEditedText(fields.useIn, extra.useIn, kExtraUseLimit);
    StoreEditedText(fields.comment, extra.comment, kExtraCommentLimit);
    if (fields.time.text != fields.time.shown) {
        EditField edit{fields.time.text};
        ReadIntField(edit, extra.time, kExtraTimeMin, kExtraTimeMax, kExtraTimeReadLength);
    }
}

}  // namespace kettrel
