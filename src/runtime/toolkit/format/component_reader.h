// Reads and checks one component whose theme elements have been expanded.
#pragma once

#include <functional>
#include <string>

#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/format/element.h"

namespace tarvexo {

struct FoundComponent {
    ItemName name;
    const WidgetDesc& description;
};

// Finds "name" or "Package.name" for the element that mentions it, or throws PackageError.
using ComponentFinder = std::function<FoundComponent(const std::string& name, const UiElement& user)>;

WidgetDesc ReadComponent(UiElement root, const ComponentFinder& findComponent);

}  // namespace tarvexo
