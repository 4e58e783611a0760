#pragma once
// The papers a brewer prints on, as a printer reports them: Letter and A4,
// upright and turned, at 600 units an inch with a quarter inch a printer
// cannot reach on every side.

#include <cstdint>
#include <vector>

#include "base/print_device.h"

namespace kettrel::testing {

struct Paper {
    const char* name;
    PrintPageMetrics page;
};

inline PrintPageMetrics Sheet(int32_t width, int32_t height, bool portrait)
{
    constexpr int32_t kMargin = 150;
    PrintPageMetrics m;
    m.physicalWidth = portrait ? width : height;
    m.physicalHeight = portrait ? height : width;
    m.printableWidth = m.physicalWidth - 2 * kMargin;
    m.printableHeight = m.physicalHeight - 2 * kMargin;
    m.physicalOffsetX = kMargin;
    m.physicalOffsetY = kMargin;
    m.dotsPerInchX = 600;
    m.dotsPerInchY = 600;
    m.portrait = portrait;
    return m;
}

// Letter is 8.5 x 11 inches, A4 210 x 297 mm (4961 x 7016 units).
inline const std::vector<Paper>& Papers()
{
    static const std::vector<Paper> papers = {
        {"Letter portrait", Sheet(5100, 6600, true)},
        {"Letter landscape", Sheet(5100, 6600, false)},
        {"A4 portrait", Sheet(4961, 7016, true)},
        {"A4 landscape", Sheet(4961, 7016, false)},
    };
    return papers;
}

}  // namespace kettrel::testing
