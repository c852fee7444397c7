// Where the login keeps what it caches from the server, inside the player's data folder.
#pragma once

#include <filesystem>

#include "framework/res/path_util.h"

namespace tarvexo {

struct PathConst {
    static constexpr const char* kOperationConfigName = "OperationConfig";

    static std::filesystem::path ConfigDir() { return std::filesystem::path(PathUtil::RawDataPath()) / "Data/Config"; }
    static std::filesystem::path ConfigFile(const std::string& name) { return ConfigDir() / (name + ".bytes"); }
    static std::filesystem::path OperationConfigPath() { return ConfigFile(kOperationConfigName); }
};

}  // namespace tarvexo
