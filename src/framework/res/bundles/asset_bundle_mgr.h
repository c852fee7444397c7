// The table of loaded asset bundles. A bundle counts one reference for each asset taken from it and one for each
// loaded bundle that needs it, and is unloaded when the last is released, unless it is static or still has requests.
// Assets are shared, so one that is still held outlives its bundle.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/resources/bundle.h"

namespace tarvexo {

struct AssetBundleItem {
    const std::shared_ptr<Bundle>& GetAssetBundle() const { return assetBundle; }
    void AddReferenced() { ++Referenced; }
    void RemoveReferenced() { --Referenced; }
    bool CanUnload() const { return !IsStatic && Referenced <= 0; }
    void Unload() { assetBundle.reset(); }

    std::string abName;
    std::shared_ptr<Bundle> assetBundle;
    bool IsStatic = false;
    int Referenced = 0;
};

struct ABLoadRequest {
    std::string assetName;
    AssetKind inLoadType;
    Delegate<void(const AssetPtr&)> OnLoaded;
};

class AssetBundleMgr final : public BaseMgr<AssetBundleMgr> {
public:
    using ItemPtr = std::shared_ptr<AssetBundleItem>;

    void Dispose() override;

    // Reads the manifest from the platform's data folder, then calls back. Throws when there is no usable manifest.
    void InitAssetBundle(const Action& onComplete);

    void AddStaticAssetBundle(const std::string& name) { staticAssetBundleList.insert(name); }
    bool IsStaticAssetBundle(const std::string& name) const { return staticAssetBundleList.contains(name); }

    // The name in lower case; nothing, with an error in the log, when the manifest does not list it.
    std::optional<std::string> GetCheckABName(const std::string& name) const;
    // Null unless the bundle and all that it needs are loaded.
    ItemPtr GetLoadedAssetBundle(const std::string& name) const;
    std::string GetFullLoadPath(const std::string& name) const { return m_abLoadPath + name; }
    std::vector<std::string> GetABAllDependencies(const std::string& name) const;
    std::vector<ItemPtr> GetLoadedABsInfo() const;

    // Releases one reference.
    void UnloadAsset(const std::string& name);
    // Unloads every unreferenced bundle, or none if one of them has requests waiting.
    void UnloadNullReferenceAB();
    // Static bundles too.
    void UnloadAllLoadedAB();

private:
    friend class AssetBundleLoader;

    void InitAssetBundleManifest();
    ItemPtr FindItem(const std::string& name) const;
    bool IsBeingLoaded(const std::string& name) const;
    // All that a bundle needs; for one that is loaded already, only those that were released once too often.
    std::vector<std::string> DependenciesToTake(const std::string& name) const;
    // Takes a reference on a bundle and notes it in `held`; false when it is not loaded.
    bool Retain(const std::string& name, std::vector<std::string>& held);
    // Enters a bundle that was just opened, with the dependencies that it holds a reference on. Without a bundle, or
    // when another load got there first, those references are given back instead.
    void Record(const std::string& name, std::shared_ptr<Bundle> bundle, std::vector<std::string> held);
    void InternalUnloadAB(const std::string& name);
    void UnloadAB(const std::string& name);

    std::string m_abLoadPath;
    BundleManifest m_abManifest;
    std::set<std::string> m_abPakList;
    std::set<std::string> staticAssetBundleList;
    std::map<std::string, ItemPtr> loadedABItemDic;
    std::map<std::string, std::vector<std::string>> dependencieDic;
    std::map<std::string, std::deque<ABLoadRequest>> loadReqDic;
    std::set<std::string> loadDepABReqList;
};

}  // namespace tarvexo
