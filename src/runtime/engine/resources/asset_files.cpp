/*
 * Looks up relative paths in an ordered, process-wide list of root folders. Find stops at the
 * first root that has the file, so earlier roots override later ones, while List reports the
 * matches of every root, including the same relative path twice.
 */
#include "runtime/engine/resources/asset_files.h"

#include <algorithm>

#include "runtime/engine/process_wide.h"
#include "runtime/io/asset_paths.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

struct AssetRoots {
    std::vector<fs::path> folders{AssetDir(), BuiltAssetDir()};
};

}  // namespace

const std::vector<fs::path>& AssetFiles::Roots() {
    return ProcessWide<AssetRoots>().folders;
}

void AssetFiles::SetExtraRoots(const std::vector<fs::path>& roots) {
    // Assigning a fresh value first brings back the two default folders, so a second call replaces
    // the earlier extra roots instead of adding to them.
    auto& folders = (ProcessWide<AssetRoots>() = {}).folders;
    folders.insert(folders.begin(), roots.begin(), roots.end());
}

std::optional<fs::path> AssetFiles::Find(std::string_view relativePath) {
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        const auto file = PathInside(root, relativePath);
        if (file && fs::is_regular_file(*file, ignored)) return file;
    }
    return std::nullopt;
}

std::vector<AssetFiles::Entry> AssetFiles::List(std::string_view folder, std::string_view extension) {
    std::vector<Entry> entries;
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        // An index, because push_back may invalidate iterators. Sorting from here on leaves the
        // earlier roots' entries in front.
        const auto first = std::ssize(entries);
        for (const auto& item : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (item.path().extension() != extension || !item.is_regular_file()) continue;
            entries.push_back({item.path(), item.path().lexically_relative(root / folder)});
        }
        std::ranges::sort(entries.begin() + first, entries.end(), {}, &Entry::relative);
    }
    return entries;
}

}  // namespace tarvexo
