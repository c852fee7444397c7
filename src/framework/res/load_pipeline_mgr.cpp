/*
 * Runs two kinds of load through one routine, LoadInBatches, which starts a batch of loads and
 * then waits for the next frame. Each asset that arrives goes to its kind's own method, which
 * caches it and raises a count; when the count reaches the total, the completion action runs. The
 * two kinds keep separate counters but share the batch size that Init reads.
 */
#include "framework/res/load_pipeline_mgr.h"

#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/core/timer/coroutine_mgr.h"
#include "framework/core/util/device_const.h"
#include "framework/res/res_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

void LoadPipelineMgr::Init() {
    frameMaxLoadCount = AppUtil::GetPreMaxLoadCount();
}

// The table is taken by value because the walk goes on over several frames, after the starting
// call has returned.
Routine LoadPipelineMgr::LoadInBatches(Handle<AssetLoader> loader, AssetTable table, int batchSize,
                                       OnceLoaded onLoaded) {
    co_await Wait::EndOfFrame();
    int started = 0;
    for (const auto& entry : table) {
        // With a batch size of 3 this waits before entries 0, 3 and 6, so seven assets start as 3,
        // 3 and 1. The size must not be zero.
        if (started++ % batchSize == 0) co_await Wait::EndOfFrame();
        // Either may have gone during the wait; the walk then ends without reporting the rest.
        if (!loader || !onLoaded) co_return;
        const auto arrive = [onLoaded, path = entry.first](const AssetPtr& asset) { onLoaded(path, asset); };
        loader->LoadTypeAsset(entry.first, entry.second, LoadedObjectFunc::Unowned(arrive));
    }
}

void LoadPipelineMgr::PreLoad(int preLoadId, AssetLoader& loader, const AssetTable& preLoadAssetDict,
                              VoidPreLoadDelegate onProgress, Action onComplete) {
    if (isPreLoading) return LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
    if (preLoaderDic.contains(preLoadId)) {
        return LogUtil::LogError("[LoadPipelineMgr]Error:Repeat PreLoad " + ToText(preLoadId));
    }
    currPreLoadId = preLoadId;
    LogUtil::Log("[LoadPipelineMgr]PreLoad: " + ToText(currPreLoadId));
    onPreLoadComplete = std::move(onComplete);
    // No asset will arrive to trigger completion, so it is done here; the id is not registered and
    // can be used again at once.
    if (preLoadAssetDict.empty()) return AllPreLoadComplete();

    isPreLoading = true;
    totalPreLoadCount = static_cast<int>(preLoadAssetDict.size());
    onPreLoadCB = std::move(onProgress);
    preLoaderDic[preLoadId] = loader;
    CoroutineMgr::Instance().StartRoutine(OnStartPreLoad(loader, preLoadAssetDict));
}

void LoadPipelineMgr::OnOncePreLoadComplete(const std::string& path, const AssetPtr& asset) {
    ++preLoadCompleteCount;
    ResMgr::Instance().AddCache(path, asset);
    // Three assets report (1, 3), (2, 3) and (3, 3), the last just before completion.
    onPreLoadCB(preLoadCompleteCount, totalPreLoadCount);
    if (preLoadCompleteCount == totalPreLoadCount) AllPreLoadComplete();
}

void LoadPipelineMgr::AllPreLoadComplete() {
    LogUtil::Log("[LoadPipelineMgr]AllPreLoadComplete: " + ToText(currPreLoadId));
    // Cleared before the action runs, because a PreLoad made from it would otherwise be refused.
    isPreLoading = false;
    preLoadCompleteCount = 0;
    // Taken before the call, which may start the next preload.
    std::exchange(onPreLoadComplete, {})();
}

void LoadPipelineMgr::UnloadPreLoad(int preLoadId) {
    // Frees the id even when its loader is already gone.
    const auto entry = preLoaderDic.extract(preLoadId);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->ClearCache();
    entry.mapped()->Release();
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetTable& permanentAssets, Action onComplete) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    onAllLoadPermanentComplete = std::move(onComplete);
    totalLoadPermanentCount = static_cast<int>(permanentAssets.size());
    if (permanentAssets.empty()) return AllLoadPermanentComplete();
    CoroutineMgr::Instance().StartRoutine(OnStartLoadPermanent(permanentAssets));
}

Routine LoadPipelineMgr::OnStartPreLoad(AssetLoader& loader, const AssetTable& assets) {
    return LoadInBatches(loader, assets, frameMaxLoadCount, {this, &LoadPipelineMgr::OnOncePreLoadComplete});
}

Routine LoadPipelineMgr::OnStartLoadPermanent(const AssetTable& assets) {
    return LoadInBatches(ResMgr::Loader(), assets, frameMaxLoadCount,
                         {this, &LoadPipelineMgr::OnOnceLoadPermanentComplete});
}

void LoadPipelineMgr::OnOnceLoadPermanentComplete(const std::string& path, const AssetPtr& asset) {
    // Cached before it is counted, so the completion action finds the last asset in place too.
    ResMgr::Instance().AddCache(path, asset);
    if (++loadPermanentCompleteCount == totalLoadPermanentCount) AllLoadPermanentComplete();
}

void LoadPipelineMgr::AllLoadPermanentComplete() {
    LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
    loadPermanentCompleteCount = 0;
    std::exchange(onAllLoadPermanentComplete, {})();
}

}  // namespace tarvexo
