/*
 * Holds the files of a zip archive in memory, loads assets from them, and works out which bundles
 * need which. Open reads every file up front, so Load never returns to the archive; it gives
 * DecodeAsset a finder over the map and so follows the same folders and extensions as the asset
 * roots. The manifest is separate: Parse fills a map of names that the dependency queries walk.
 */
#include "runtime/engine/resources/bundle.h"

#include <functional>
#include <set>

#include "runtime/engine/log.h"
#include "runtime/engine/resources/asset_decoder.h"
#include "runtime/io/json.h"
#include "runtime/io/zip.h"

namespace tarvexo {

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    try {
        const ZipReader archive(file);
        Files files;
        for (const std::string& name : archive.Names()) {
            // Names that end in a slash are the archive's folder entries and have no content.
            if (!name.ends_with('/')) files[name] = archive.Read(name);
        }
        return std::make_shared<Bundle>(std::move(files));
    } catch (const ZipError& error) {
        Log::Error(file.string() + ": " + error.what());
        return nullptr;
    }
}

AssetPtr Bundle::Load(std::string_view path, AssetKind kind) const {
    const AssetFileFinder find = [this](const std::string& name) -> std::optional<AssetFile> {
        const auto found = files_.find(name);
        if (found == files_.end()) return std::nullopt;
        // The reader owns a copy of the bytes, so it may outlive the bundle. A limit beyond the
        // end, such as npos, gives the whole file.
        return AssetFile{name, [bytes = found->second](std::size_t limit) { return bytes.substr(0, limit); }};
    };
    return FirstOfKind(kind, [&](AssetKind each) { return DecodeAsset(std::string(path), each, find); });
}

std::vector<std::string> Bundle::FileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) names.push_back(name);
    return names;
}

BundleManifest BundleManifest::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    BundleManifest manifest;
    for (const auto& [bundle, needs] : root.AsObject()) {
        // Made before the loop, so that a bundle that needs nothing is still listed by AllBundles.
        auto& names = manifest.dependencies_[bundle];
        for (const Json& name : needs.AsArray()) names.push_back(name.AsString());
    }
    return manifest;
}

std::vector<std::string> BundleManifest::AllBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, needs] : dependencies_) names.push_back(name);
    return names;
}

std::vector<std::string> BundleManifest::DirectDependencies(std::string_view bundle) const {
    const auto found = dependencies_.find(bundle);
    return found == dependencies_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string> ordered;
    // Starting with the bundle itself keeps it out of its own result when the needs form a circle.
    std::set<std::string> seen{std::string(bundle)};
    const std::function<void(std::string_view)> visit = [&](std::string_view name) {
        for (const std::string& needed : DirectDependencies(name)) {
            if (!seen.insert(needed).second) continue;
            // Going deeper before adding the name puts needs first: if A needs B and B needs C,
            // the result for A is C, B.
            visit(needed);
            ordered.push_back(needed);
        }
    };
    visit(bundle);
    return ordered;
}

}  // namespace tarvexo
