// Which elements make widgets, which attributes each kind of widget has, and what their values may be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/toolkit/format/description.h"

namespace tarvexo {

std::optional<WidgetKind> FindWidgetKind(std::string_view tag);
// The name of the toolkit's class for it.
std::string_view WidgetClassName(WidgetKind kind);

// Throws PackageError, naming `place`, for an attribute that the kind lacks or a value it cannot take. Empty text
// is always allowed and stands for the default. Colours and pictures are checked when they are first used.
void CheckAttribute(WidgetKind kind, std::string_view name, std::string_view value, const std::string& place);

}  // namespace tarvexo
