// The elements (<define>) and text styles (<style>) that a package may use, and their expansion into the toolkit's
// own elements. A package starts from the shared theme and may add to it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/toolkit/format/element.h"

namespace tarvexo {

class UiTheme {
public:
    // Takes a <define> or a <style>; false for any other element.
    bool Add(UiElement element);
    bool Defines(const std::string& tag) const { return definitions_.contains(tag); }

    // Nothing when the element's "if" or "unless" drops it. What a definition adds is given the place of its use,
    // so that errors name the line that its user can mend.
    std::optional<UiElement> Expand(UiElement element) const { return Expand(std::move(element), "plain", 0); }

private:
    std::optional<UiElement> Expand(UiElement element, std::string textStyle, int depth) const;
    void ApplyStyle(const std::string& name, Attributes& attributes, const UiElement& user) const;

    std::map<std::string, UiElement> definitions_;
    std::map<std::string, Attributes> styles_;
};

}  // namespace tarvexo
