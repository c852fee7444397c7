// What the logical scenes share: an index that is also the preload id, a table of assets to preload, and a loader of
// their own that anybody may use, as `MainScene::Loader()`.
#pragma once

#include "framework/core/app/base_scene.h"
#include "framework/core/app/singleton.h"
#include "framework/res/asset_loader.h"
#include "framework/res/load_pipeline_mgr.h"

namespace tarvexo {

template <int Index>
class PreloadScene : public BaseScene {
public:
    // Made on first use, and anew after the scene has been disposed.
    static AssetLoader& Loader() { return SharedLoader::Instance().loader; }

    int SceneIdx() const override { return Index; }
    int PreLoadId() const override { return Index; }
    AssetLoader* GetLoader() override { return &Loader(); }
    void Dispose() override {
        if (SharedLoader::HasInstance()) SharedLoader::Instance().Dispose();
    }

protected:
    void PreLoad(LoadPipelineMgr::VoidPreLoadDelegate onProgress, Action onComplete) {
        LoadPipelineMgr::Instance().PreLoad(Index, Loader(), preLoadAssets, std::move(onProgress),
                                            std::move(onComplete));
    }
    void OnLeave() override {
        StopListening();
        LoadPipelineMgr::Instance().UnloadPreLoad(Index);
    }

    AssetTable preLoadAssets;

private:
    struct SharedLoader final : Singleton<SharedLoader> {
        AssetLoader loader;
    };
};

}  // namespace tarvexo
