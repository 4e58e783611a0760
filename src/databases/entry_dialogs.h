#pragma once
// The entry dialogs of the six databases and the stock dialogs of the four
// that keep stock. The maintenance dialogs open them on a copy of a record
// (a fresh one for New) and take the record back into their table only when
// the dialog answers 1 (OK); 0 (Cancel) leaves the record as it was handed in.
//
// Each opens over context.owner; the context's help answers the Help buttons,
// its printer chooser the Print buttons and its prompts the stock dialogs'
// question. What each dialog does is its form's (malt_entry_form.h and the
// rest, stock_form.h).

namespace kettrel {

struct WindowContext;
struct MaltRecord;
struct HopRecord;
struct ExtraRecord;
struct YeastRecord;
struct WaterProfileRecord;
struct StyleRecord;

// ---- Malts, hops and extras
int RunMaltEntryDialog(const WindowContext& context, MaltRecord& record);
int RunHopEntryDialog(const WindowContext& context, HopRecord& record);
int RunExtraEntryDialog(const WindowContext& context, ExtraRecord& record);

// ---- Yeasts, water profiles and styles
int RunYeastEntryDialog(const WindowContext& context, YeastRecord& record);
int RunWaterProfileEntryDialog(const WindowContext& context, WaterProfileRecord& record);
// Titled by the style set in use.
int RunStyleEntryDialog(const WindowContext& context, StyleRecord& record);

// ---- Stock: the amount in stock, shown and changed in the units of the settings
int RunMaltInventoryDialog(const WindowContext& context, MaltRecord& record);
int RunHopInventoryDialog(const WindowContext& context, HopRecord& record);
int RunExtraInventoryDialog(const WindowContext& context, ExtraRecord& record);
int RunYeastInventoryDialog(const WindowContext& context, YeastRecord& record);

}  // namespace kettrel
