// The packed tables that the server plays by and hands to clients.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/io/json.h"
#include "server/server_options.h"

namespace tarvexo::server {

// The path under which bundles are published, as "<version>.json".
inline constexpr const char* kBundlePath = "/config/";

struct Bundle {
    // Throws std::runtime_error, naming the file, when one cannot be read or decoded.
    static Bundle Load(const ServerOptions& options, const CipherSettings& cipher);

    std::string version;  // the file's name without its extension
    Json tables;
    std::string text;  // Base64 of the encrypted JSON of `tables`
};

// The key and vector of the default deployment settings.
CipherSettings DefaultCipher();
// Those of a deployment settings file; the defaults stand in for members that it lacks.
CipherSettings ReadCipher(const std::filesystem::path& deploymentFile);

}  // namespace tarvexo::server
