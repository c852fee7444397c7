// What a login leaves on the device for the next one: the user id, the server's configuration and the downloaded
// table bundle. Whatever cannot be read counts as absent; whatever cannot be written is logged and does no harm.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/app/protocol/records/conf_records.h"

namespace tarvexo::LoginCache {

struct OperationConfig {
    Conf conf;
    std::string hash;
};

// Drops the cached configuration and bundles when the application is newer than at the last login.
void CheckApkInstall(int versionCode);

// The first user id that this device received; a later one never replaces it.
std::optional<std::string> GetLocalUid();
void SetLocalUid(const std::string& uid);

std::optional<OperationConfig> CheckLocalOperationConfig();
void SetOperationConfig(const Conf& conf, const std::string& hash);

// The version that a bundle's address names, or nothing when that would not be a safe file name.
std::optional<std::string> BundleVersion(std::string_view url);
bool HasBundle(const std::string& url);
// False, and nothing is stored, unless `bytes` really are a bundle.
bool WriteServerConfigToLocal(const std::string& url, std::string_view bytes);

}  // namespace tarvexo::LoginCache
