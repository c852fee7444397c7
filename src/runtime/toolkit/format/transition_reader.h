// Reads and checks a <transition>.
#pragma once

#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/format/element.h"

namespace tarvexo {

// `owner` is the panel whose children the steps move. Throws PackageError.
TransitionDesc ReadTransition(UiElement element, const WidgetDesc& owner);

}  // namespace tarvexo
