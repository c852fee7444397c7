// The application's version facts, copied from the built-in information when the managers start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/app/app_const.h"
#include "framework/core/app/base_mgr.h"

namespace tarvexo {

class VersionMgr final : public BaseMgr<VersionMgr> {
public:
    void Init() override { InitVersion(); }
    void InitVersion();

    // The first, second and third number of a split version; 0 for one that is no number. Throws if it is absent.
    static int GetMainVersion(const std::vector<std::string>& version);
    static int GetSubVersion(const std::vector<std::string>& version);
    static int GetSmallVersion(const std::vector<std::string>& version);
    static std::string GetVersionJoinText(const std::vector<std::string>& version);

    tarvexo::ChannelType ChannelType = tarvexo::ChannelType::LocalDebug;
    std::string AppName;
    std::string ChannelName;
    bool IsRelease = false;
    std::string AppVersion;
    std::int64_t BundleVersionCode = 0;
    std::vector<std::string> AppVersions;  // AppVersion split at every "."
};

}  // namespace tarvexo
