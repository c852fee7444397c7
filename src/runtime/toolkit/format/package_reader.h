// Finds package files by name, reads each once, and with it every package whose components it uses.
// The format is described in docs/ui.md.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/format/theme.h"

namespace tarvexo {

class PackageReader {
public:
    // `folder` holds the packages and theme.xml.
    explicit PackageReader(std::filesystem::path folder);

    // Another folder of packages, searched before the earlier ones.
    void AddFolder(const std::filesystem::path& folder);
    bool Exists(const std::string& name) const { return FindFile(name).has_value(); }
    // The names of all packages in all folders, sorted.
    std::vector<std::string> Names() const;

    // Throws PackageError.
    std::shared_ptr<const PackageDesc> Read(const std::string& name);

private:
    class Reading;

    std::optional<std::filesystem::path> FindFile(const std::string& name) const;
    const UiTheme& Theme();

    std::vector<std::filesystem::path> folders_;
    std::optional<UiTheme> theme_;
    std::map<std::string, std::shared_ptr<const PackageDesc>> packages_;
    std::set<std::string> beingRead_;
};

}  // namespace tarvexo
