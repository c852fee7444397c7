/*
 * Fills a list of known bundle names from the manifest, then counts and closes loaded bundles by
 * name. Retain notes each reference that a load takes on a dependency, and Record files those
 * notes beside the opened bundle; UnloadAB later takes the same notes out and releases them, so
 * closing one bundle can cascade to those it needed. InitAssetBundle has to run first, since with
 * an empty list GetCheckABName rejects every name.
 */
#include "framework/res/bundles/asset_bundle_mgr.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/core/util/device_const.h"
#include "framework/res/path_util.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr char kManifestAssetName[] = "AssetBundleManifest";

// Bundles that need each other would wait for each other for ever.
void RefuseCycles(const BundleManifest& manifest) {
    for (const std::string& name : manifest.AllBundles()) {
        for (const std::string& dependency : manifest.DirectDependencies(name)) {
            // When a needs b and b needs a, the full dependencies of b include a, so a is refused.
            // The first test catches a bundle that lists itself.
            if (dependency == name || std::ranges::count(manifest.AllDependencies(dependency), name) > 0) {
                throw std::runtime_error("the bundle " + name + " depends on itself");
            }
        }
    }
}

}  // namespace

void AssetBundleMgr::Dispose() {
    BaseMgr::Dispose();
    UnloadAllLoadedAB();
}

void AssetBundleMgr::InitAssetBundle(const Action& onComplete) {
    LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
    // Set first, because the manifest is itself read through GetFullLoadPath.
    m_abLoadPath = PathUtil::PlatformDataPath();
    InitAssetBundleManifest();
    onComplete();
}

void AssetBundleMgr::InitAssetBundleManifest() {
    const std::string file = GetFullLoadPath(PlatformUtil::PlatformName());
    const std::shared_ptr<Bundle> bundle = Bundle::Open(file);
    const auto text =
        std::dynamic_pointer_cast<TextAsset>(bundle ? bundle->Load(kManifestAssetName, AssetKind::Text) : nullptr);
    if (!text) throw std::runtime_error(file + " holds no bundle manifest");

    // Checked as a local, so a manifest that is refused leaves the stored one and the name list
    // unchanged.
    BundleManifest manifest = BundleManifest::Parse(text->Text());
    RefuseCycles(manifest);
    m_abManifest = std::move(manifest);
    for (const std::string& name : m_abManifest.AllBundles()) m_abPakList.insert(name);
}

std::optional<std::string> AssetBundleMgr::GetCheckABName(const std::string& name) const {
    const std::string lowered = ToLower(name);
    if (m_abPakList.contains(lowered)) return lowered;
    LogUtil::LogError("[AssetBundleMgr]GetCheckABPakName Error:" + lowered);
    return std::nullopt;
}

AssetBundleMgr::ItemPtr AssetBundleMgr::FindItem(const std::string& name) const {
    const auto entry = loadedABItemDic.find(name);
    return entry == loadedABItemDic.end() ? nullptr : entry->second;
}

AssetBundleMgr::ItemPtr AssetBundleMgr::GetLoadedAssetBundle(const std::string& name) const {
    const ItemPtr item = FindItem(name);
    return item && DependenciesToTake(name).empty() ? item : nullptr;
}

std::vector<std::string> AssetBundleMgr::GetABAllDependencies(const std::string& name) const {
    return m_abManifest.AllDependencies(name);
}

std::vector<std::string> AssetBundleMgr::DependenciesToTake(const std::string& name) const {
    const auto recorded = dependencieDic.find(name);
    if (recorded == dependencieDic.end()) return GetABAllDependencies(name);
    std::vector<std::string> missing = recorded->second;
    std::erase_if(missing, [this](const std::string& dependency) { return FindItem(dependency) != nullptr; });
    return missing;
}

std::vector<AssetBundleMgr::ItemPtr> AssetBundleMgr::GetLoadedABsInfo() const {
    std::vector<ItemPtr> items;
    for (const auto& [name, item] : loadedABItemDic) items.push_back(item);
    return items;
}

bool AssetBundleMgr::IsBeingLoaded(const std::string& name) const {
    return loadReqDic.contains(name) || loadDepABReqList.contains(name);
}

bool AssetBundleMgr::Retain(const std::string& name, std::vector<std::string>& held) {
    const ItemPtr item = FindItem(name);
    if (!item) return false;
    item->AddReferenced();
    held.push_back(name);
    return true;
}

void AssetBundleMgr::Record(const std::string& name, std::shared_ptr<Bundle> bundle, std::vector<std::string> held) {
    if (!bundle || FindItem(name)) {
        for (const std::string& dependency : held) InternalUnloadAB(dependency);
        return;
    }
    // The new item starts with no references. Its static mark is copied here, so a later
    // AddStaticAssetBundle does not reach it.
    loadedABItemDic[name] =
        std::make_shared<AssetBundleItem>(AssetBundleItem{name, std::move(bundle), IsStaticAssetBundle(name)});
    // Written even for an empty list, since UnloadAB reads the record without checking for it.
    dependencieDic[name] = std::move(held);
}

void AssetBundleMgr::UnloadAsset(const std::string& name) {
    if (const auto checked = GetCheckABName(name)) InternalUnloadAB(*checked);
}

// Leaves the count untouched when the bundle, or a dependency it recorded, is no longer in the
// table.
void AssetBundleMgr::InternalUnloadAB(const std::string& name) {
    const ItemPtr item = GetLoadedAssetBundle(name);
    if (!item) return;
    item->RemoveReferenced();
    // A count going from 2 to 1 keeps the bundle; going from 1 to 0 closes it, unless it is static
    // or queued requests still want assets from it.
    if (item->CanUnload() && !loadReqDic.contains(name)) UnloadAB(name);
}

void AssetBundleMgr::UnloadAB(const std::string& name) {
    const auto entry = loadedABItemDic.extract(name);
    if (!entry) return;
    entry.mapped()->Unload();
    const auto held = dependencieDic.extract(name);
    for (const std::string& dependency : held.mapped()) InternalUnloadAB(dependency);
}

void AssetBundleMgr::UnloadNullReferenceAB() {
    std::vector<ItemPtr> unloadABItems = GetLoadedABsInfo();
    // Static and referenced bundles drop out here, so requests waiting on them do not hold the
    // others back.
    std::erase_if(unloadABItems, [](const ItemPtr& item) { return !item->CanUnload(); });
    if (std::ranges::any_of(unloadABItems, [this](const ItemPtr& item) { return loadReqDic.contains(item->abName); }))
        return;
    for (const ItemPtr& item : unloadABItems) UnloadAB(item->abName);
}

void AssetBundleMgr::UnloadAllLoadedAB() {
    // Goes by name and ignores the counts, so a dependency may close before the bundle that needs
    // it; releasing it later finds no entry and does nothing.
    for (const ItemPtr& item : GetLoadedABsInfo()) UnloadAB(item->abName);
    LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

}  // namespace tarvexo
