#pragma once
// The bottling page's two calculators, modal over context.owner: each shows
// its figures for the request and ends with 1 (OK: the request holds the
// result) or 0 (Cancel, Escape, the close box: nothing changed).

namespace kettrel {

struct CarbonationRequest;
struct WindowContext;

int RunNaturalCarbonationDialog(const WindowContext& context, CarbonationRequest& request);
int RunForcedCarbonationDialog(const WindowContext& context, CarbonationRequest& request);

}  // namespace kettrel
