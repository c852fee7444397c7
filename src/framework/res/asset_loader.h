// One owner's view of the resource manager. It answers from the static cache when it can; otherwise it loads, without
// caching, and writes the path down so that the owner can later drop what it loaded. The loads themselves
// (SyncLoadGameObject, LoadTextAsset, ...) are in typed_loads.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/res/typed_loads.h"

namespace tarvexo {

class AssetLoader : public Tracked, public PathLoads {
public:
    static constexpr bool IsResourcesMode = true;
    static constexpr bool IsSyncMode = false;

    void LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) override;
    AssetPtr SyncLoadAsset(const std::string& path, AssetKind kind) override;

    // By a kind known only at run time. Generic is ignored and never calls back; GameObject gives the template.
    void LoadTypeAsset(const std::string& path, UAssetType type, LoadedObjectFunc callback, bool isSync = false);
    AssetPtr SyncLoadTypeAsset(const std::string& path, UAssetType type);

    // From the static cache, after loading it into there if need be. A missing asset is logged only the first time.
    template <class T>
    std::shared_ptr<T> GetCache(const std::string& path, UAssetType type) {
        EnsureCached(path, type);
        return GetInCache<T>(path);
    }
    // A new instance of the cached template.
    SceneObject* GetCacheGameObject(const std::string& path);
    template <class T>
    std::shared_ptr<T> GetInCache(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(Cached(path));
    }

    void AddLoadedPath(const std::string& path) { loadedPaths.push_back(path); }
    const std::vector<std::string>& LoadedPaths() const { return loadedPaths; }

    // Takes every path written down out of the static cache; one that is not in it is logged.
    void ClearCache();
    // These two forget the paths and leave the caches alone.
    void Release() { loadedPaths.clear(); }
    void Dispose() { Release(); }

private:
    static AssetPtr Cached(const std::string& path);
    void EnsureCached(const std::string& path, UAssetType type);

    std::vector<std::string> loadedPaths;
};

}  // namespace tarvexo
