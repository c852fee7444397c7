// The framework's settings: first those that change at run time, then the fixed ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvexo {

enum class ChannelType : std::int32_t { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };

struct AppConst {
    static void Init();
    // Copies the version manager's facts, so the managers must have started.
    static void AfterInit();
    static void UpdateFrameRate();

    static inline std::string PackageName;
    static inline std::string PackageVersion;  // known once the launcher has read the application information
    static inline bool IsDebugVersion = true;

    // The names of the built-in and the downloaded table bundle.
    static inline std::string ConfigInternalVersion;
    static inline std::optional<std::string> ConfigServerVersion;

    static inline bool IsDevelopMode = true;
    static inline bool IsHotUpdateMode = false;
    static inline bool IsDebugMode = true;
    static inline bool IsEnableGUI = false;
    static inline bool IsEnableAssistConsole = false;
    static inline bool IsEnableAssistAppProfiler = false;
    static inline bool IsEnabledEngineProfiler = false;  // no engine profiler is built; nothing reads it
    static inline bool IsEnabledEngineDebugLog = true;
    static inline bool IsEnabledDebugLog = true;
    static inline float FrameRateTimestep = 0;

    static inline bool HasAssetPackage = true;
    static inline bool IsReleaseApp = false;
    static inline tarvexo::ChannelType ChannelType = tarvexo::ChannelType::LocalDebug;
    static inline std::vector<std::string> AppVersions;
    static inline const std::vector<std::string> DefaultAssetVersions = {"0", "0", "0"};
    static inline std::vector<std::string> LocalAssetVersions = DefaultAssetVersions;
    static inline std::vector<std::string> ServerAssetVersions = DefaultAssetVersions;

    static constexpr const char* FrameVersion = "3.0.0";
    static constexpr const char* CommonModuleVersion = "3.0.0";
    static constexpr bool IsResourcesMode_Default = true;
    static constexpr bool IsSyncLoadMode_Default = false;
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsShowNetDebugLog = false;
    static constexpr bool IsShowNetProtoDebugLog = true;
    static constexpr bool IsRunInBG = true;
    static constexpr int SleepTimeoutMode = -1;  // never
    static constexpr int VSyncCount = 0;
    static constexpr int AntiAliasing = 0;
    static constexpr int FrameRate = 30;
    static constexpr int HighFrameRate = 60;
    static constexpr float HDViewScale = 0.85f;
    static constexpr int PixelsPerUnit = 100;
    static constexpr const char* ABExtName = ".bytes";
};

}  // namespace tarvexo
