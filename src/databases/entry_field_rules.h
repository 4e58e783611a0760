#pragma once
// What the entry forms of the six databases share, and the rules of the
// yeast, water profile and style entry dialogs that need no window: the
// twin temperature fields and the ordered gravity ranges.
//
// OK never stores a field the user left alone: the forms work on a copy of
// the record, change a number only when the user typed or stepped another
// value (a value typed equal to the one shown keeps the stored one exactly,
// model/form.h), and store a text only when it differs from the text shown.
// So opening and confirming a record leaves it byte for byte as it was: no
// rounding to the shown decimals, no cut of a stored text that is longer
// than the field takes when typed, and no change to the bytes after a
// text's terminator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/form.h"
#include "model/ingredient_records.h"

namespace kettrel {

// The buttons every entry dialog has; the stock dialogs have OK and Cancel.
inline constexpr int kEntryOkButton = 10060;
inline constexpr int kEntryCancelButton = 2;
inline constexpr int kEntryPrintButton = 414;
inline constexpr int kEntryHelpButton = 415;

// Characters taken from a number field (the readers take one more).
inline constexpr int32_t kEntryNumberLength = 10;

// One text field at OK.
struct EntryFieldText {
    std::string text;   // what the field holds now
    std::string shown;  // what the program put in it
};

// The text replaces `stored` when it differs from the text shown, cut to
// `limit` characters, or to the length of the text shown when that was
// longer (a longer stored text may be kept whole while edited). The bytes
// after the new terminator stay as they were.
template <std::size_t N>
bool StoreEditedText(const EntryFieldText& field, FixedText<N>& stored, std::size_t limit)
{
    if (field.text == field.shown)
        return false;
    const std::size_t keep = limit > field.shown.size() ? limit : field.shown.size();
    SetText(stored, std::string_view(field.text).substr(0, keep));
    return true;
}

// The form of an entry dialog: OK, Cancel, Print and Help with the dialog's
// help topic; its fields in the input-field colours.
class EntryForm : public Form {
protected:
    EntryForm(const LiveSettings& live, int32_t helpTopic);

    void AddEntryField(const FormField& field, float& value);
    void AddEntryField(const FormField& field, int32_t& value);
    void AddEntryText(const FormField& field);

    // OK: a text field into its record field.
    template <std::size_t N>
    void StoreText(int ctrl, FixedText<N>& stored) const
    {
        const FormField* field = FieldOf(ctrl);
        StoreEditedText(EntryFieldText{Text(ctrl), ShownText(ctrl)}, stored, field != nullptr ? field->limit : 0);
    }
    // Shows a record text in its field.
    template <std::size_t N>
    void ShowText(int ctrl, const FixedText<N>& stored, FormUpdate& update)
    {
        PutText(ctrl, std::string(TextOf(stored)), update);
    }
};

// An entry form over a copy of one record (a new one or one from the table).
template <class RecordType>
class RecordEntryForm : public EntryForm {
public:
    // The record as edited so far; after OK, as stored.
    const RecordType& Record() const { return record_; }

protected:
    RecordEntryForm(const RecordType& record, const LiveSettings& live, int32_t helpTopic)
        : EntryForm(live, helpTopic), record_(record)
    {
    }

    RecordType record_;
};

// ---------------------------------------------------------------- yeasts

// The optimum temperature's twin fields: Celsius = (F - 32) / 1.8 and
// Fahrenheit = C x 1.8 + 32.
float YeastCelsiusOf(float fahrenheit);
float YeastFahrenheitOf(float celsius);

// Bounds of the temperature fields: typed Fahrenheit 0 to 212, typed
// Celsius -17.77 to 212 (model/ingredient_records.h); the spins run to 200.
inline constexpr float kYeastTempSpinMax = 200.0f;

// Characters the yeast texts take: all their record fields hold, except the
// catalogue number, which stays as short as the list column it fills.
inline constexpr std::size_t kYeastNameLimit = 54;  // name, lab
inline constexpr std::size_t kYeastCatalogLimit = 7;
inline constexpr std::size_t kYeastFlavorsLimit = 154;
inline constexpr std::size_t kYeastCommentLimit = 158;

// ---------------------------------------------------------------- water profiles

// The ions and, at OK, the pH take up to kWaterIonMax; the pH's arrows step to 20.
inline constexpr float kWaterPhSpinMax = 20.0f;
inline constexpr std::size_t kWaterNameLimit = 26;
inline constexpr std::size_t kWaterKnownForLimit = 154;

// ---------------------------------------------------------------- styles

// The figures' bounds are the records' (model/ingredient_records.h).
// Characters the style texts take: all their record fields hold.
inline constexpr std::size_t kStyleNameLimit = 54;
inline constexpr std::size_t kStyleNoteLimit = 154;
inline constexpr std::size_t kStyleExamplesLimit = 254;

// A gravity range stays ordered under the spins: a minimum spun above its
// maximum raises the maximum to it, a maximum spun below its minimum lowers
// the minimum to it. Typed values are not ordered.
void OrderRangeAfterMinSpin(float min, float& max);
void OrderRangeAfterMaxSpin(float& min, float max);

}  // namespace kettrel
