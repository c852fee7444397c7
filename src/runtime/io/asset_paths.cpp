/*
 * Derives the folders from two macros fixed at compile time; it does not check that a folder
 * exists.
 */
#include "runtime/io/asset_paths.h"

namespace tarvexo {

std::filesystem::path SourceDir() {
    return TARVEXO_SOURCE_DIR;
}

std::filesystem::path AssetDir() {
    return SourceDir() / "assets";
}

std::filesystem::path BuiltAssetDir() {
    return std::filesystem::path(TARVEXO_BUILD_DIR) / "assets";
}

std::filesystem::path ProgramDir() {
    return std::filesystem::path(TARVEXO_BUILD_DIR) / "bin";
}

}  // namespace tarvexo
