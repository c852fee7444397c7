// Finds files in the asset roots: the engine's extra roots, then the source assets, then what the build made.
// Works without an engine.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvexo {

struct AssetFiles {
    static const std::vector<std::filesystem::path>& Roots();
    static void SetExtraRoots(const std::vector<std::filesystem::path>& roots);

    // The first root's file of that relative path, such as "art/icons/diamond.svg". A path cannot leave the roots.
    static std::optional<std::filesystem::path> Find(std::string_view relativePath);

    struct Entry {
        std::filesystem::path file;
        std::filesystem::path relative;  // to the folder listed
    };
    // The files with that extension (".xml") under `folder` at any depth, root by root, sorted within each.
    static std::vector<Entry> List(std::string_view folder, std::string_view extension);
};

}  // namespace tarvexo
