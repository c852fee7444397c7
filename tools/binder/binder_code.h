// Writes the C++ code of a UI package: a class for each component and the binder that registers them.
#pragma once

#include <string>

#include "runtime/toolkit/format/description.h"

namespace tarvexo {

// The text depends only on what code can see (names, kinds, pages, URLs), never on geometry or looks.
struct BinderCode {
    std::string header;
    std::string source;
};

BinderCode WriteBinderCode(const PackageDesc& package);

}  // namespace tarvexo
