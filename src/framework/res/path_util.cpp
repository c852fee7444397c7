/*
 * Composes folder strings from the device's folders, the develop switch and the platform name, the
 * longer ones built from the shorter, and empties a folder on request.
 */
#include "framework/res/path_util.h"

#include <vector>

#include "framework/core/app/app_const.h"
#include "framework/core/util/device_const.h"
#include "runtime/engine/device.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr char kFileProtocol[] = "file:///";
constexpr char kAssetFolderName[] = "www";

// Joining with an empty name adds a separator if there is none: "/data" becomes "/data/", and
// "/data/" stays as it is.
std::string WithSlash(const std::filesystem::path& folder) {
    return (folder / "").string();
}

}  // namespace

std::string PathUtil::RawDataPath() {
    return WithSlash(Device::PersistentFolder());
}

std::string PathUtil::ProjectPath() {
    return WithSlash(Device::InstallFolder());
}

std::string PathUtil::StreamingAssetsPath() {
    return WithSlash(Device::StreamingFolder());
}

std::string PathUtil::DataPath() {
    return AppConst::IsDevelopMode ? StreamingAssetsPath() : RawDataPath();
}

std::string PathUtil::PlatformSubDataPath() {
    return Format("{0}/{1}/", kAssetFolderName, PlatformUtil::PlatformName());
}

std::string PathUtil::PlatformDataPath() {
    return DataPath() + PlatformSubDataPath();
}

std::string PathUtil::FileProtoStreamingAssetsPath() {
    return kFileProtocol + StreamingAssetsPath();
}

std::string PathUtil::FileProtoPlatformDataPath() {
    return kFileProtocol + PlatformDataPath();
}

void IOUtil::DeleteTargetFolderTheAllFileAndFolder(const std::filesystem::path& path) {
    // The listing is read to the end before anything is removed, so the iterator does not walk a
    // folder that this loop is changing. A folder that cannot be opened throws.
    const std::vector<std::filesystem::directory_entry> entries(std::filesystem::directory_iterator(path), {});
    for (const auto& entry : entries) std::filesystem::remove_all(entry.path());
}

}  // namespace tarvexo
