/*
 * Passes loads by path to ResourcesLoader, keeps the two caches and runs the start-up of the
 * permanent assets. InitPermanentAssets gives its table to LoadPipelineMgr, which stores each
 * asset through AddCache and then calls OnPermanentAssetsLoaded. The table has to be filled before
 * that, or the completion message goes out at once with nothing loaded.
 */
#include "framework/res/res_mgr.h"

#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/graphics/graphics_mgr.h"
#include "framework/res/bundles/ab_pak.h"
#include "framework/res/load_pipeline_mgr.h"
#include "framework/res/resources_loader.h"
#include "runtime/engine/resources/resources.h"

namespace tarvexo {
namespace {

std::unique_ptr<AssetLoader> m_loader;

std::vector<std::string> PathsOf(const std::map<std::string, AssetPtr>& cache) {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : cache) paths.push_back(path);
    return paths;
}

}  // namespace

ResMgr::ResMgr() = default;
ResMgr::~ResMgr() = default;

AssetLoader& ResMgr::Loader() {
    if (!m_loader) m_loader = Create<AssetLoader>();
    return *m_loader;
}

void ResMgr::DisposeLoader() {
    if (!m_loader) return;
    m_loader->Dispose();
    Retire(std::move(m_loader));
}

void ResMgr::Dispose() {
    BaseMgr::Dispose();
    DisposeLoader();
    assetsCacheDict.clear();
    assetsDynamicCacheDict.clear();
}

void ResMgr::InitAssets() {
    AppDispatcher::Instance().Dispatch(AppMsg::System_AssetsInitComplete);
}

void ResMgr::InitPermanentAssets() {
    LoadPipelineMgr::Instance().LoadPermanentAssets(permanentAssetDict, {this, &ResMgr::OnPermanentAssetsLoaded});
}

void ResMgr::OnPermanentAssetsLoaded() {
    // Both run after the assets are in the static cache and before the message, so its listeners
    // find graphics and audio set up.
    GraphicsMgr::Instance().InitPermanentGraphics();
    AudioMgr::Instance().InitPermanentAudioClip();
    AppDispatcher::Instance().Dispatch(AppMsg::System_PermanentAssetsInitComplete);
}

void ResMgr::LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) {
    ResourcesLoader::Instance().LoadAsset(path, kind, std::move(callback), isSync);
}

AssetPtr ResMgr::SyncLoadAsset(const std::string& path, AssetKind kind) {
    return ResourcesLoader::Instance().SyncLoadAsset(path, kind);
}

void ResMgr::AddCache(const std::string& path, AssetPtr asset) {
    // Changes nothing for a path already present, so replacing an asset takes a DelCache first.
    assetsCacheDict.emplace(path, std::move(asset));
}

void ResMgr::DelCache(const std::string& path) {
    // A cached null counts as present, so the error means that the path was never stored or is
    // already gone.
    if (assetsCacheDict.erase(path) == 0) LogUtil::LogError("[ResMgr]Del Cache Asset Is Null:" + path);
}

SceneObject* ResMgr::GetInCacheGameObject(const std::string& path) const {
    // Throws for a path that is not cached; an asset of another type reaches InstanceOf as null.
    return InstanceOf(GetInCache<Template>(path));
}

std::vector<std::string> ResMgr::GetCacheAssetsInfo() const {
    return PathsOf(assetsCacheDict);
}

void ResMgr::AddDynamicCache(const std::string& path, AssetPtr asset) {
    assetsDynamicCacheDict.emplace(path, std::move(asset));
}

void ResMgr::DelDynamicCache(const std::string& path) {
    if (assetsDynamicCacheDict.erase(path) == 0) LogUtil::LogError("[ResMgr]Del Dynamic Asset Cache Is Null:" + path);
}

std::vector<std::string> ResMgr::GetDynamicAssetsCacheInfo() const {
    return PathsOf(assetsDynamicCacheDict);
}

// A cached null is returned like any asset; only a missing path throws. The reference is good
// until that entry is erased.
const AssetPtr& ResMgr::Require(const Cache& cache, const std::string& path) {
    const auto entry = cache.find(path);
    if (entry == cache.end()) throw std::out_of_range("the asset " + path + " is not cached");
    return entry->second;
}

Wait ResMgr::GCAssets(bool isSystemGC) {
    if (isSystemGC) malloc_trim(0);
    return Resources::UnloadUnused();
}

void ResMgr::UnloadAssetObj(const AssetPtr& asset) {
    Resources::Unload(asset);
}

ResMgr::PakAndAssetName ResMgr::GetPakAndAssetName(const std::string& path) {
    // For "ui/hero/icon" the asset name is "icon". Without a slash rfind gives npos, and adding 1
    // wraps to 0, so the whole path is the name.
    return {GetABPakName(path), path.substr(path.rfind('/') + 1)};
}

std::string ResMgr::GetABPakName(const std::string& path) {
    return ABPakUtil::GetABPak(path);
}

}  // namespace tarvexo
