// Looks up the pictures that all screens share, as URLs for a Loader.
#pragma once

#include <string>

#include "framework/core/app/base_mgr.h"
#include "runtime/engine/draw/picture.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class Loader;

class CommonLoadMgr final : public BaseMgr<CommonLoadMgr> {
public:
    using TextureCallback = Delegate<void(const PictureRef&)>;
    using UrlCallback = Delegate<void(const std::string&)>;

    // From "A001_commonModule", else from "A000_common"; empty when neither has it.
    std::string LoadGamePlixUrl(const std::string& name) const;
    // By country code in either case; the default flag for an unknown one.
    std::string GetFlag(const std::string& flag) const;

    // A cached avatar goes to `onTexture` at once. Otherwise `onUrl` gets the default head at once, and `onTexture`
    // the avatar when it arrives.
    void GetHeadNTextureOrUrl(const std::string& icon, TextureCallback onTexture, const UrlCallback& onUrl);
    // The same, shown in a loader. A later call for that loader wins, so it suits a list's reused cells.
    void ShowHead(Loader& loader, const std::string& icon);

    // Null when there is none.
    PictureRef SyncLoadSprite(const std::string& path) const;
};

}  // namespace tarvexo
