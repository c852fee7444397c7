// What this build says about itself, read once at boot from the resource "Preset/VersionMgr/AppInfo".
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/app/app_const.h"

namespace tarvexo {

struct AppInfoConst {
    static inline std::string AppName;
    static inline tarvexo::ChannelType ChannelType =
        tarvexo::ChannelType::LocalDebug;  // the host channel overwrites it
    static inline std::string ChannelName;
    static inline bool IsRelease = false;
    static inline std::string AppVersion;  // dotted
    static inline std::int64_t BundleVersionCode = 0;
};

struct AppInfoParser {
    // Throws, naming the resource, when it is missing or malformed. An absent key gives an empty value.
    static void InitAppInfoConst();

    static void Init() { InitAppInfoConst(); }
    static void InitDefine() { InitAppInfoConst(); }
    static void AfterInitDefine() {}  // nothing is left to do once the constants are read
};

}  // namespace tarvexo
