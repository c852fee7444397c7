// Tables as they are edited: one JSON file each, named after its table.
#pragma once

#include <filesystem>

#include "runtime/io/json.h"

namespace tarvexo {

// An object from table name to rows, sorted by name. Throws, naming the file, when one is not JSON.
Json ReadTableFolder(const std::filesystem::path& folder);

}  // namespace tarvexo
