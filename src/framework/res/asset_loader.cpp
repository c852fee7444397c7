/*
 * Puts the static cache in front of the resource manager and keeps a list of the paths it had to
 * load itself. Calls by run-time kind are translated first and then take the same route as the
 * plain ones. Only GetCache, through EnsureCached, puts anything into the cache.
 */
#include "framework/res/asset_loader.h"

#include <utility>

#include "framework/res/res_mgr.h"

namespace tarvexo {
namespace {

AssetPtr IfOfKind(AssetPtr asset, AssetKind kind) {
    // A cached asset of another kind counts as missing and gives null; it is not loaded again
    // under the kind asked for.
    return asset && (kind == AssetKind::Any || asset->Kind() == kind) ? asset : nullptr;
}

}  // namespace

void AssetLoader::LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) {
    // On a hit the callback runs before this returns, whatever isSync says, and the path is not
    // written down.
    if (ResMgr::Instance().HasCache(path)) return callback(IfOfKind(Cached(path), kind));
    ResMgr::Instance().LoadAsset(path, kind, std::move(callback), isSync);
    AddLoadedPath(path);
}

AssetPtr AssetLoader::SyncLoadAsset(const std::string& path, AssetKind kind) {
    if (ResMgr::Instance().HasCache(path)) return IfOfKind(Cached(path), kind);
    // Written down before the result is known, so a failed load is listed too, and a path loaded
    // twice appears twice.
    AddLoadedPath(path);
    return ResMgr::Instance().SyncLoadAsset(path, kind);
}

void AssetLoader::LoadTypeAsset(const std::string& path, UAssetType type, LoadedObjectFunc callback, bool isSync) {
    if (const auto kind = AssetTypeConst::EngineKind(type)) LoadAsset(path, *kind, std::move(callback), isSync);
}

AssetPtr AssetLoader::SyncLoadTypeAsset(const std::string& path, UAssetType type) {
    const auto kind = AssetTypeConst::EngineKind(type);
    return kind ? SyncLoadAsset(path, *kind) : nullptr;
}

SceneObject* AssetLoader::GetCacheGameObject(const std::string& path) {
    return InstanceOf(GetCache<Template>(path, UAssetType::Prefab));
}

void AssetLoader::ClearCache() {
    for (const std::string& path : loadedPaths) ResMgr::Instance().DelCache(path);
}

AssetPtr AssetLoader::Cached(const std::string& path) {
    return ResMgr::Instance().GetInCache(path);
}

void AssetLoader::EnsureCached(const std::string& path, UAssetType type) {
    // The load adds the path to this loader's list, which is how ClearCache later finds the entry.
    if (!ResMgr::Instance().HasCache(path)) ResMgr::Instance().AddCache(path, SyncLoadTypeAsset(path, type));
}

}  // namespace tarvexo
