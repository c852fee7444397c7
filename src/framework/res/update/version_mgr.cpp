/*
 * Copies the built-in application facts into the manager and reads single numbers out of a version
 * that was split at its dots.
 */
#include "framework/res/update/version_mgr.h"

#include <stdexcept>

#include "framework/core/app/app_info.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

int NumberAt(const std::vector<std::string>& version, std::size_t index) {
    // Too short a version throws instead of counting as 0, so "1.0" has no third number to
    // compare.
    if (index >= version.size())
        throw std::out_of_range("the version '" + Join(version, ".") + "' has too few numbers");
    // A part that is present but no number gives 0, just as a real 0 does: "1.x.3" has the second
    // number 0.
    return ParseInt(version[index]).value_or(0);
}

}  // namespace

void VersionMgr::InitVersion() {
    AppName = AppInfoConst::AppName;
    ChannelType = AppInfoConst::ChannelType;
    ChannelName = AppInfoConst::ChannelName;
    IsRelease = AppInfoConst::IsRelease;
    AppVersion = AppInfoConst::AppVersion;
    BundleVersionCode = AppInfoConst::BundleVersionCode;
    // Split from the field set above, so it has to follow that assignment and be repeated whenever
    // AppVersion changes.
    AppVersions = Split(AppVersion, '.');
}

int VersionMgr::GetMainVersion(const std::vector<std::string>& version) {
    return NumberAt(version, 0);
}

int VersionMgr::GetSubVersion(const std::vector<std::string>& version) {
    return NumberAt(version, 1);
}

int VersionMgr::GetSmallVersion(const std::vector<std::string>& version) {
    return NumberAt(version, 2);
}

std::string VersionMgr::GetVersionJoinText(const std::vector<std::string>& version) {
    return Join(version, ".");
}

}  // namespace tarvexo
