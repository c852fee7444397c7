// Loads a table of assets into the static cache, a few each frame: the permanent assets at start-up, and each scene's
// preload. A missing asset counts as loaded. An empty table completes inside the call.
#pragma once

#include <map>
#include <string>

#include "framework/core/app/base_mgr.h"
#include "framework/res/asset_loader.h"
#include "runtime/engine/scene/routine.h"

namespace tarvexo {

class LoadPipelineMgr final : public BaseMgr<LoadPipelineMgr> {
public:
    using VoidPreLoadDelegate = Delegate<void(int curCount, int totalCount)>;

    void Init() override;

    // One at a time, and an id not again until it is unloaded: such a request is logged and never completes.
    void PreLoad(int preLoadId, AssetLoader& loader, const AssetTable& preLoadAssetDict, VoidPreLoadDelegate onProgress,
                 Action onComplete);
    void UnloadPreLoad(int preLoadId);
    int GetCurrPreLoadId() const { return currPreLoadId; }

    // May run beside a preload.
    void LoadPermanentAssets(const AssetTable& permanentAssets, Action onComplete);

private:
    using OnceLoaded = Delegate<void(const std::string& path, const AssetPtr& asset)>;

    static Routine LoadInBatches(Handle<AssetLoader> loader, AssetTable table, int batchSize, OnceLoaded onLoaded);

    // The two walks differ only in their loader and in what they report.
    Routine OnStartPreLoad(AssetLoader& loader, const AssetTable& assets);
    Routine OnStartLoadPermanent(const AssetTable& assets);
    void OnOncePreLoadComplete(const std::string& path, const AssetPtr& asset);
    void AllPreLoadComplete();
    void OnOnceLoadPermanentComplete(const std::string& path, const AssetPtr& asset);
    void AllLoadPermanentComplete();

    int frameMaxLoadCount = 1;

    std::map<int, Handle<AssetLoader>> preLoaderDic;
    bool isPreLoading = false;
    int currPreLoadId = 0;
    int totalPreLoadCount = 0;
    int preLoadCompleteCount = 0;
    VoidPreLoadDelegate onPreLoadCB;
    Action onPreLoadComplete;

    int totalLoadPermanentCount = 0;
    int loadPermanentCompleteCount = 0;
    Action onAllLoadPermanentComplete;
};

}  // namespace tarvexo
