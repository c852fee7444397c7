/*
 * Puts the dynamic cache in front of the base loader; SyncLoadAsset also fills it, while LoadAsset
 * just reads it.
 */
#include "framework/res/dynamic_asset_loader.h"

#include <utility>

namespace tarvexo {

void DynamicAssetLoader::LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) {
    // Calls back before returning, even with a cached null.
    if (ResMgr::Instance().HasDynamicCache(path)) return callback(GetInDynamicCache<Asset>(path));
    AssetLoader::LoadAsset(path, kind, std::move(callback), isSync);
}

AssetPtr DynamicAssetLoader::SyncLoadAsset(const std::string& path, AssetKind kind) {
    if (ResMgr::Instance().HasDynamicCache(path)) return GetInDynamicCache<Asset>(path);
    // Asked before the load, so it tells whether the static cache already had the path; such an
    // asset is not stored twice.
    const bool isStatic = ResMgr::Instance().HasCache(path);
    AssetPtr asset = AssetLoader::SyncLoadAsset(path, kind);
    if (!isStatic) AddDynamicAssetCache(path, asset);
    return asset;
}

void DynamicAssetLoader::AddDynamicAssetCache(const std::string& path, AssetPtr asset) {
    ResMgr::Instance().AddDynamicCache(path, std::move(asset));
}

void DynamicAssetLoaderComponent::OnDestroyed() {
    if (loader) loader->Release();
}

}  // namespace tarvexo
