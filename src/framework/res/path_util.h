// The folder roots on the device. Each ends in "/".
#pragma once

#include <filesystem>
#include <string>

namespace tarvexo {

struct PathUtil {
    // The player's data folder.
    static std::string RawDataPath();
    static std::string ProjectPath();
    static std::string StreamingAssetsPath();
    // Where updatable assets live: the streaming assets in develop mode, otherwise the player's data folder.
    static std::string DataPath();
    // "www/<platform>/", alone and below DataPath.
    static std::string PlatformSubDataPath();
    static std::string PlatformDataPath();

    static std::string FileProtoStreamingAssetsPath();
    static std::string FileProtoPlatformDataPath();
};

struct IOUtil {
    // The folder itself stays.
    static void DeleteTargetFolderTheAllFileAndFolder(const std::filesystem::path& path);
};

}  // namespace tarvexo
