// The loader that asks the engine for the built-in resources. A missing one is logged here, and its callback is
// still called.
#pragma once

#include <string>

#include "framework/core/app/singleton_mono.h"
#include "framework/res/typed_loads.h"

namespace tarvexo {

struct ResLoadRequest {
    std::string assetPath;
    AssetKind assetType;
    LoadedObjectFunc OnLoaded;
};

class ResourcesLoader final : public SingletonMono<ResourcesLoader>, public PathLoads {
public:
    void LoadAsset(const std::string& path, AssetKind kind, LoadedObjectFunc callback, bool isSync) override;
    AssetPtr SyncLoadAsset(const std::string& path, AssetKind kind) override;

protected:
    std::string ParentRootName() const override;

private:
    Routine AsyncLoad(ResLoadRequest request);
};

}  // namespace tarvexo
