// Writes the C++ header of a UI package: a class for each component and the binder that registers them.
#pragma once

#include <string>

#include "runtime/toolkit/format/description.h"

namespace tarvexo {

// The text depends only on what code can see (names, kinds, pages, URLs), never on geometry or looks.
std::string BinderHeader(const PackageDesc& package);

}  // namespace tarvexo
