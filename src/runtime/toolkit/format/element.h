// A package's XML as a tree of values, which theme elements can be expanded in before its meaning is checked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/toolkit/format/description.h"

namespace tarvexo {

struct UiElement {
    // A <when on="..."> child.
    struct When {
        std::string on;
        Attributes attributes;
    };

    // The text between an element's tags becomes its attribute "text", and size="w,h" becomes "w" and "h".
    // Throws PackageError.
    static UiElement ReadFile(const std::filesystem::path& file);

    // Removes the attribute and gives its value; empty when there was none.
    std::string Take(std::string_view name);
    [[noreturn]] void Fail(const std::string& problem) const { throw PackageError(place, problem); }

    std::string tag;
    std::string place;
    Attributes attributes;
    std::vector<std::string> shownOn;  // the attribute "on", split at semicolons
    std::vector<When> whens;
    std::vector<UiElement> children;
};

}  // namespace tarvexo
