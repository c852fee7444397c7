// Assets packed into one file, for content that arrives after installation. A bundle is a zip archive laid out like an
// asset root; its manifest is a JSON object from each bundle's name to the names of those it needs.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/resources/asset.h"

namespace tarvexo {

class Bundle {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    explicit Bundle(Files files) : files_(std::move(files)) {}
    // Null, with an error in the log, when the file is missing or broken.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);

    // Null when the bundle holds no such asset; throws when it is broken. Pictures are not loaded from bundles.
    AssetPtr Load(std::string_view path, AssetKind kind) const;
    std::vector<std::string> FileNames() const;

private:
    Files files_;
};

class BundleManifest {
public:
    // Throws when the text is not a manifest.
    static BundleManifest Parse(std::string_view json);

    std::vector<std::string> AllBundles() const;
    std::vector<std::string> DirectDependencies(std::string_view bundle) const;
    // Direct and indirect, each once, what is needed before what needs it.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
};

}  // namespace tarvexo
