/*
 * Loads the build's description from a JSON text resource and spreads it over static constants.
 * The text is parsed into a private record, whose fields are then copied to AppInfoConst, and the
 * version also to AppConst. Init and InitDefine both lead here, so calling both simply reads the
 * resource twice.
 */
#include "framework/core/app/app_info.h"

#include <stdexcept>

#include "framework/core/debug/log_util.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/io/json_record.h"

namespace tarvexo {
namespace {

constexpr const char* kResource = "Preset/VersionMgr/AppInfo";

struct AppInfoRecord {
    std::string AppName;
    tarvexo::ChannelType ChannelType = tarvexo::ChannelType::LocalDebug;
    std::string ChannelName;
    bool IsRelease = false;
    std::string AppVersion;
    std::int64_t BundleVersionCode = 0;
};
TARVEXO_RECORD(AppInfoRecord, (), (AppName, ChannelType, ChannelName, IsRelease, AppVersion, BundleVersionCode))

AppInfoRecord Parse(const std::string& text) {
    try {
        return FromJsonText<AppInfoRecord>(text);
    } catch (const JsonError& error) {
        // Rethrown with the resource's path, which the JSON error alone may not give.
        throw std::runtime_error(Format("{0}: {1}", kResource, error.what()));
    }
}

}  // namespace

void AppInfoParser::InitAppInfoConst() {
    const auto asset = Resources::Load<TextAsset>(kResource);
    if (!asset) throw std::runtime_error(Format("{0}: the resource is missing", kResource));

    // Parsing finishes before the first assignment, so malformed text leaves the constants as they
    // were.
    const AppInfoRecord info = Parse(asset->Text());
    AppInfoConst::AppName = info.AppName;
    AppInfoConst::ChannelType = info.ChannelType;
    AppInfoConst::ChannelName = info.ChannelName;
    AppInfoConst::IsRelease = info.IsRelease;
    AppInfoConst::AppVersion = info.AppVersion;
    AppInfoConst::BundleVersionCode = info.BundleVersionCode;
    AppConst::PackageVersion = info.AppVersion;
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", asset->Text());
}

}  // namespace tarvexo
