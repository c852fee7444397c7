/*
 * Serves blocking and coroutine loads of engine resources through one null check, so both paths
 * log a missing asset and still hand the null on.
 */
#include "framework/res/resources_loader.h"

#include <utility>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/debug/log_util.h"
#include "runtime/engine/resources/resources.h"

namespace tarvexo {
namespace {

AssetPtr CheckAsset(AssetPtr asset, const std::string& path) {
    if (!asset) LogUtil::LogError("[ResourcesLoader]Load Asset Is Null:" + path);
    return asset;
}

}  // namespace

void ResourcesLoader::LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) {
    // The synchronous path calls back before returning and starts no coroutine.
    if (isSync) return callback(SyncLoadAsset(path, kind));
    // The request owns copies of the path and callback, because the caller's path reference may be
    // gone when the coroutine resumes.
    StartRoutine(AsyncLoad({path, kind, std::move(callback)}));
}

AssetPtr ResourcesLoader::SyncLoadAsset(const std::string& path, AssetKind kind) {
    return CheckAsset(Resources::Load(path, kind), path);
}

std::string ResourcesLoader::ParentRootName() const {
    return AppObjConst::LoaderGoName;
}

Routine ResourcesLoader::AsyncLoad(ResLoadRequest request) {
    const auto load = Resources::LoadAsync(request.assetPath, request.assetType);
    const Wait loaded = Wait::For(load);
    co_await loaded;
    request.OnLoaded(CheckAsset(load->asset, request.assetPath));
}

}  // namespace tarvexo
