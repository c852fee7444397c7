// Knows which files hold each kind of asset and turns them into assets, wherever the files come from.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "runtime/engine/resources/asset.h"

namespace tarvexo {

struct AssetFile {
    // For messages.
    std::string name;
    // At most that many bytes from the start. It may be kept and called later.
    std::function<std::string(std::size_t limit)> read;
};

using AssetFileFinder = std::function<std::optional<AssetFile>(const std::string& relativePath)>;

// Null when `find` has no file for it; throws, naming the file, when it is broken. Pictures are not handled here.
AssetPtr DecodeAsset(const std::string& path, AssetKind kind, const AssetFileFinder& find);

// The first asset that `load` finds for `kind`, trying every kind in order for AssetKind::Any.
AssetPtr FirstOfKind(AssetKind kind, const std::function<AssetPtr(AssetKind)>& load);

}  // namespace tarvexo
