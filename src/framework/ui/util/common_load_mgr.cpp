/*
 * Looks up shared icons and shows avatars, with defaults to fall back on. ShowHead marks the
 * loader with the icon it wants, then GetHeadNTextureOrUrl delivers a picture, a default url, or
 * first one and then the other.
 */
#include "framework/ui/util/common_load_mgr.h"

#include <memory>
#include <utility>

#include "framework/net/http/download_util.h"
#include "framework/res/res_mgr.h"
#include "runtime/io/text.h"
#include "runtime/toolkit/ui_package.h"
#include "runtime/toolkit/widgets/loader.h"

namespace tarvexo {
namespace {

// Kept in a loader's data: the avatar that it is meant to show.
struct WantedHead {
    std::string icon;
};

}  // namespace

std::string CommonLoadMgr::LoadGamePlixUrl(const std::string& name) const {
    // The module package wins when both hold the name.
    const std::string url = UiPackage::ItemUrl("A001_commonModule", name);
    return url.empty() ? UiPackage::ItemUrl("A000_common", name) : url;
}

std::string CommonLoadMgr::GetFlag(const std::string& flag) const {
    // "US" becomes "nation_us".
    const std::string url = LoadGamePlixUrl("nation_" + ToLower(flag));
    return url.empty() ? LoadGamePlixUrl("nation_default") : url;
}

void CommonLoadMgr::GetHeadNTextureOrUrl(const std::string& icon, TextureCallback onTexture, const UrlCallback& onUrl) {
    // Shared, because the download may deliver after this function has returned.
    const auto hasArrived = std::make_shared<bool>(false);
    const auto deliver = [hasArrived, onTexture = std::move(onTexture)](const PictureRef& picture) {
        *hasArrived = true;
        onTexture(picture);
    };
    if (!icon.empty()) DownloadUtil::Instance().DownloadImage(icon, {this, deliver}, true);
    // Skipped when the picture came during the call, or the default would replace it.
    if (!*hasArrived) onUrl(LoadGamePlixUrl("icon_defaultHead"));
}

void CommonLoadMgr::ShowHead(Loader& loader, const std::string& icon) {
    loader.data = WantedHead{icon};
    const auto showTexture = [&loader, icon](const PictureRef& picture) {
        const auto* wanted = loader.data.As<WantedHead>();
        // A loader may have been given another icon meanwhile; a late picture for the old one is
        // dropped.
        if (wanted != nullptr && wanted->icon == icon) loader.SetTexture(picture);
    };
    GetHeadNTextureOrUrl(icon, {&loader, showTexture}, {&loader, &Loader::SetUrl});
}

PictureRef CommonLoadMgr::SyncLoadSprite(const std::string& path) const {
    const auto sprite = ResMgr::Instance().SyncLoadSprite(path);
    return sprite ? Picture::Find(sprite->PictureName()) : nullptr;
}

}  // namespace tarvexo
