// Finds the table bundle, Base64(AES(JSON object of table name to rows)), and decodes it once per process. A
// downloaded copy is preferred to the built-in one; if it does not decode it is logged, deleted and passed over.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/io/json.h"

namespace tarvexo {

struct JsonConfigParser {
    // The built-in bundle is read before ParseConfig returns, so every table loads within one call.
    static constexpr bool IsSyncLoadMode = true;

    // The resource path of the built-in bundle, which the build encrypts with the default deployment's key.
    static std::string BuiltInAssetPath();
    // Where the login keeps the bundle of that version name.
    static std::filesystem::path DownloadedPath(const std::string& version);

    // The rows of one table; null when there is no usable bundle, which is logged, or it lacks the table.
    static const Json* ParseConfig(const std::string& configName);
    // After a table failed: deletes the bundle in use if it was downloaded, so that the next start does without it.
    static void DiscardDownloadedCopy();
    // Where a table, or one of its rows (from 0), comes from, for a person to find it: a file and line for a table
    // read from a folder, the bundle and the row's number otherwise.
    static std::string PlaceOf(const std::string& configName, std::optional<std::size_t> row = std::nullopt);

    // For development: takes the bundle from the project tree below the working folder. Throws when that fails.
    static void IOLoadConfig();
    // For tools and tests: these rows take the place of the bundle's table from the next load on.
    static void ReplaceTable(const std::string& configName, Json rows);
    // The same for every "<table name>.json" in the folder. Throws, naming the file, for one that is no JSON array.
    static void ReplaceTables(const std::filesystem::path& folder);
};

}  // namespace tarvexo
