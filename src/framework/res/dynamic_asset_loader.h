// A screen's loader. It looks in the dynamic cache before the static one, and keeps there what it loads synchronously,
// until the next scene switch.
#pragma once

#include <memory>
#include <string>

#include "framework/res/asset_loader.h"
#include "framework/res/res_mgr.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class DynamicAssetLoader final : public AssetLoader {
public:
    void LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) override;
    AssetPtr SyncLoadAsset(const std::string& path, AssetKind kind) override;

    template <class T>
    std::shared_ptr<T> GetInDynamicCache(const std::string& path) const {
        return ResMgr::Instance().GetInDynamicCache<T>(path);
    }
    void AddDynamicAssetCache(const std::string& path, AssetPtr asset);
};

// Releases a loader when its scene object is destroyed, unless that is because the application quits.
class DynamicAssetLoaderComponent final : public Component {
public:
    void Set(Handle<DynamicAssetLoader> value) { loader = value; }

    void OnDestroyed() override;
    void OnQuit() override { loader.Reset(); }

private:
    Handle<DynamicAssetLoader> loader;
};

}  // namespace tarvexo
