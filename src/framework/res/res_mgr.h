// The entry point for loads by path, and the owner of the two asset caches. Its own loads ignore the caches; most
// callers go through an AssetLoader, which consults them. In both caches the first value stored under a path stays,
// even the null of a failed load.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "framework/res/asset_loader.h"
#include "framework/res/typed_loads.h"
#include "runtime/engine/scene/routine.h"

namespace tarvexo {

class ResMgr final : public BaseMgr<ResMgr>, public PathLoads {
public:
    static constexpr bool IsResourcesMode = true;
    static constexpr bool IsSyncMode = false;

    ResMgr();
    ~ResMgr() override;

    // The loader shared by the long-lived services.
    static AssetLoader& Loader();
    static void DisposeLoader();

    void Dispose() override;

    // Dispatches System_AssetsInitComplete at once.
    void InitAssets();
    // Loads the permanent assets over a few frames, then dispatches System_PermanentAssetsInitComplete.
    void InitPermanentAssets();
    void SetPermanentAssets(AssetTable assets) { permanentAssetDict = std::move(assets); }
    const AssetTable& GetPermanentAssets() const { return permanentAssetDict; }

    void LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) override;
    AssetPtr SyncLoadAsset(const std::string& path, AssetKind kind) override;

    // The static cache: preloads and AssetLoader::GetCache.
    bool HasCache(const std::string& path) const { return assetsCacheDict.contains(path); }
    void AddCache(const std::string& path, AssetPtr asset);
    void DelCache(const std::string& path);
    // Throws for a path that is not cached.
    template <class T = Asset>
    std::shared_ptr<T> GetInCache(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(Require(assetsCacheDict, path));
    }
    SceneObject* GetInCacheGameObject(const std::string& path) const;
    std::vector<std::string> GetCacheAssetsInfo() const;

    // The dynamic cache: what the screens' loaders loaded since the last scene switch.
    bool HasDynamicCache(const std::string& path) const { return assetsDynamicCacheDict.contains(path); }
    void AddDynamicCache(const std::string& path, AssetPtr asset);
    void DelDynamicCache(const std::string& path);
    template <class T = Asset>
    std::shared_ptr<T> GetInDynamicCache(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(Require(assetsDynamicCacheDict, path));
    }
    void ClearDynamicCache() { assetsDynamicCacheDict.clear(); }
    std::vector<std::string> GetDynamicAssetsCacheInfo() const;

    // Unloads what nobody holds any more; a routine may await it. `isSystemGC` also returns freed memory to the system.
    Wait GCAssets(bool isSystemGC = false);
    void UnloadAssetObj(const AssetPtr& asset);
    // Built-in resources are not counted by path, so these two have nothing to release.
    void Unload(const std::string& /*path*/) {}
    void UnloadNullReferenceAssets() {}

    struct PakAndAssetName {
        std::string abName;
        std::string assetName;
    };
    static PakAndAssetName GetPakAndAssetName(const std::string& path);
    static std::string GetABPakName(const std::string& path);

    AssetTable permanentAssetDict;

private:
    using Cache = std::map<std::string, AssetPtr>;

    static const AssetPtr& Require(const Cache& cache, const std::string& path);
    void OnPermanentAssetsLoaded();

    Cache assetsCacheDict;
    Cache assetsDynamicCacheDict;
};

}  // namespace tarvexo
