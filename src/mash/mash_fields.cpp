#include "mash/mash_fields.h"

#include <algorithm>

#include "mash/mash_arithmetic.h"

namespace kettrel {

FormField MashTemperatureField(int ctrl, bool fahrenheit, int32_t maxShown, int32_t readLength)
{
    return IntegerField(ctrl, 0, maxShown, 1, "%d")
        .ReadLength(readLength)
        .Converted(
            [fahrenheit](float f) {
                return fahrenheit ? f : static_cast<float>(std::max(0, FahrenheitToMashCelsius(WholeOf(f))));
            },
            [fahrenheit](float shown) {
                return fahrenheit ? shown : static_cast<float>(CelsiusEntryToFahrenheit(shown));
            })
        .Colours(kEditableEntryColours);
}

}  // namespace kettrel
