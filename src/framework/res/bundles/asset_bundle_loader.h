// Loads assets out of bundles, by bundle name and asset name, opening each bundle after those it needs. All requests
// for one bundle share one routine and are served in order. Each asset handed out holds a reference on its bundle
// until AssetBundleMgr::UnloadAsset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/singleton_mono.h"
#include "framework/res/bundles/asset_bundle_mgr.h"
#include "framework/res/typed_loads.h"

namespace tarvexo {

class AssetBundleLoader final : public SingletonMono<AssetBundleLoader>, public TypedLoads<std::string, std::string> {
public:
    // An unknown bundle calls back with null at once; one that cannot be opened is logged and calls nobody.
    void LoadAsset(const std::string& abName, const std::string& assetName, AssetKind kind, LoadedObjectFunc callback,
                   bool isSync) override;
    AssetPtr SyncLoadAsset(const std::string& abName, const std::string& assetName, AssetKind kind) override;

    // These go past the table: no dependencies, no counting.
    static std::shared_ptr<Bundle> SyncLoadSingleAB(const std::string& abName);
    static AssetPtr SyncLoadAssetFormAB(const std::string& abName, const std::string& assetName, AssetKind kind);
    static AssetPtr SyncLoadAssetFormAB(const Bundle& bundle, const std::string& assetName, AssetKind kind);

protected:
    std::string ParentRootName() const override;

private:
    using Manager = Handle<AssetBundleMgr>;

    static Routine OnGetAssetBundle(Manager mgr, std::string abName);
    static Routine OnLoadAssetBundle(Manager mgr, std::string abName);
    static Routine OnLoadDepAssetBundle(Manager mgr, std::string abName);
    // These leave `complete` false, or answer false, when a dependency is missing. `held` gets the references taken.
    static Routine OnLoadAssetBundleDependencies(Manager mgr, std::string abName, std::vector<std::string>& held,
                                                 bool& complete);
    static void SyncLoadAssetBundle(AssetBundleMgr& mgr, const std::string& abName);
    static bool SyncLoadAssetBundleDependencies(AssetBundleMgr& mgr, const std::string& abName,
                                                std::vector<std::string>& held);
    static AssetPtr TakeAsset(AssetBundleItem& item, const std::string& assetName, AssetKind kind);
};

}  // namespace tarvexo
