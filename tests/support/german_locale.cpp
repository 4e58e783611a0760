#include "support/german_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "support/temp_folder.h"

namespace kettrel::testing {

namespace {

bool TrySystemLocales()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"}) {
        if (std::setlocale(LC_ALL, name) != nullptr)
            return true;
    }
    return false;
}

// Compiled once per test program, kept until it ends.
bool TryCompiledLocale()
{
    static std::unique_ptr<TempFolder> folder;
    static bool tried = false;
    if (!tried) {
        tried = true;
        folder = std::make_unique<TempFolder>();
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder->File("de_DE.UTF-8") + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder->File("de_DE.UTF-8/LC_NUMERIC")))
            return false;
        setenv("LOCPATH", folder->Path().c_str(), 1);
    }
    return std::getenv("LOCPATH") != nullptr && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

}  // namespace

GermanLocale::GermanLocale()
{
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous_ = current != nullptr ? current : "C";
    active_ = TrySystemLocales() || TryCompiledLocale();
}

GermanLocale::~GermanLocale()
{
    std::setlocale(LC_ALL, previous_.c_str());
}

}  // namespace kettrel::testing
