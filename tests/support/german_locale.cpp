/*
 * Switches the process's C locale to the first German UTF-8 locale name that setlocale accepts,
 * and keeps the previous locale (or "C") for the destructor to restore.
 */
#include "support/german_locale.h"

#include <clocale>

namespace kettrel::testing {

GermanLocale::GermanLocale()
{
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous_ = current != nullptr ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            active_ = true;
            break;
        }
    }
}

GermanLocale::~GermanLocale()
{
    std::setlocale(LC_ALL, previous_.c_str());
}

}  // namespace kettrel::testing
