/*
 * Serves assets out of bundles, either over several frames or at once. Both ways first bring in
 * the bundle's dependencies, then open the bundle and record it with the manager, and take assets
 * only from what the manager reports as loaded. Over several frames, requests queue per bundle
 * name and one routine serves each queue. The manager holds the shared state, so routines test
 * their handle to it again after each wait.
 */
#include "framework/res/bundles/asset_bundle_loader.h"

#include <utility>
#include <vector>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/wait_for_threaded_task.h"
#include "runtime/engine/log.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

AssetPtr CheckAsset(AssetPtr asset, const std::string& abName, const std::string& assetName) {
    // Logs a missing asset but still passes the null on, so the caller gets an answer.
    if (!asset) LogUtil::LogError(Format("[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}", abName, assetName));
    return asset;
}

}  // namespace

std::string AssetBundleLoader::ParentRootName() const {
    return AppObjConst::LoaderGoName;
}

AssetPtr AssetBundleLoader::TakeAsset(AssetBundleItem& item, const std::string& assetName, AssetKind kind) {
    // Counted before the asset is looked for, so a request that finds nothing adds a reference
    // too.
    item.AddReferenced();
    const std::shared_ptr<Bundle>& bundle = item.GetAssetBundle();
    return CheckAsset(bundle ? bundle->Load(assetName, kind) : nullptr, item.abName, assetName);
}

// Over several frames. A routine may outlive the manager, at a restart, and then just ends.

void AssetBundleLoader::LoadAsset(const std::string& abName, const std::string& assetName, AssetKind kind,
                                  LoadedObjectFunc callback, bool isSync) {
    // Here the callback runs before LoadAsset returns.
    if (isSync) return callback(SyncLoadAsset(abName, assetName, kind));
    AssetBundleMgr& mgr = AssetBundleMgr::Instance();
    const auto name = mgr.GetCheckABName(abName);
    if (!name) return callback(nullptr);

    // Must be read before the next line, whose operator[] creates the entry. The entry's presence
    // means that a routine is already serving this bundle, so later requests only join its queue.
    const bool isBeingServed = mgr.loadReqDic.contains(*name);
    mgr.loadReqDic[*name].push_back({assetName, kind, std::move(callback)});
    if (!isBeingServed) StartRoutine(OnGetAssetBundle(mgr, *name));
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine AssetBundleLoader::OnGetAssetBundle(Manager mgr, std::string abName) {
    while (mgr && mgr->loadDepABReqList.contains(abName)) co_await Wait::EndOfFrame();
    // Another request may have brought the bundle in during the wait above, so it is looked up
    // before any loading.
    if (mgr && !mgr->GetLoadedAssetBundle(abName)) co_await OnLoadAssetBundle(mgr, abName);
    if (!mgr) co_return;

    const AssetBundleMgr::ItemPtr item = mgr->GetLoadedAssetBundle(abName);
    if (!item) {
        mgr->loadReqDic.erase(abName);
        LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete " + abName);
        co_return;
    }
    // Serves one request per frame. Requests that arrive meanwhile, even from a callback, join
    // this queue and are served by the same loop.
    while (mgr && !mgr->loadReqDic[abName].empty()) {
        co_await Wait::NextFrame();
        if (!mgr) co_return;
        // Taken out of the queue before its callback runs, since the callback may add requests to
        // the same queue.
        const ABLoadRequest request = std::move(mgr->loadReqDic[abName].front());
        mgr->loadReqDic[abName].pop_front();
        // A callback that throws must not leave the bundle marked as served for ever.
        RunGuarded([&] { request.OnLoaded(TakeAsset(*item, request.assetName, request.inLoadType)); });
    }
    // No wait lies between finding the queue empty and erasing it, so no request can slip in and
    // be lost.
    if (mgr) mgr->loadReqDic.erase(abName);
}

Routine AssetBundleLoader::OnLoadAssetBundle(Manager mgr, std::string abName) {
    // Noted before the dependencies are awaited. A bundle that already has a record only gets its
    // dependencies fetched and is not opened a second time.
    const bool isRecorded = mgr->FindItem(abName) != nullptr;
    std::vector<std::string> held;
    bool complete = false;
    co_await OnLoadAssetBundleDependencies(mgr, abName, held, complete);
    if (!mgr) co_return;
    if (!complete) {
        // The dependencies retained so far go into the record even though there is no bundle to go
        // with them.
        mgr->Record(abName, nullptr, std::move(held));
        co_return;
    }
    if (isRecorded) co_return;

    // The worker thread writes into a slot that the task owns too, so the slot stays valid if this
    // routine ends first. The path is worked out beforehand, which keeps the manager out of the
    // worker, and the slot is read only after the wait.
    const auto bundle = std::make_shared<std::shared_ptr<Bundle>>();
    const auto open = [bundle, file = mgr->GetFullLoadPath(abName)] { *bundle = Bundle::Open(file); };
    const Wait worker = Wait::For(std::make_shared<WaitForThreadedTask>(open));
    co_await worker;
    if (mgr) mgr->Record(abName, *bundle, std::move(held));
}

// The two references point into the awaiting routine, which stays suspended until this one ends.
// The flag remains false if the manager goes away or a dependency can't be retained; a bundle
// without dependencies counts as complete.
Routine AssetBundleLoader::OnLoadAssetBundleDependencies(Manager mgr, std::string abName,
                                                         std::vector<std::string>& held, bool& complete) {
    const std::vector<std::string> dependencies = mgr->DependenciesToTake(abName);
    for (const std::string& dependency : dependencies) {
        if (!mgr->FindItem(dependency)) co_await OnLoadDepAssetBundle(mgr, dependency);
        // Retained one by one, right after loading; the first failure ends the walk and leaves the
        // earlier ones in the list.
        if (!mgr || !mgr->Retain(dependency, held)) co_return;
    }
    complete = true;
}

Routine AssetBundleLoader::OnLoadDepAssetBundle(Manager mgr, std::string abName) {
    // Someone else is loading it, so wait until it is recorded or that load has ended. No result
    // is returned; the caller learns it from Retain.
    if (mgr->IsBeingLoaded(abName)) {
        while (mgr && mgr->IsBeingLoaded(abName) && !mgr->FindItem(abName)) co_await Wait::EndOfFrame();
        co_return;
    }
    // While the name is listed, OnGetAssetBundle waits instead of loading the same bundle, so the
    // mark has to go once the load is over, whether it worked or not.
    mgr->loadDepABReqList.insert(abName);
    co_await OnLoadAssetBundle(mgr, abName);
    if (mgr) mgr->loadDepABReqList.erase(abName);
}

// At once

AssetPtr AssetBundleLoader::SyncLoadAsset(const std::string& abName, const std::string& assetName, AssetKind kind) {
    AssetBundleMgr& mgr = AssetBundleMgr::Instance();
    const auto name = mgr.GetCheckABName(abName);
    if (!name) return nullptr;

    if (!mgr.GetLoadedAssetBundle(*name)) SyncLoadAssetBundle(mgr, *name);
    // Asked again after the load, because a record alone doesn't prove that the bundle is usable.
    if (const auto item = mgr.GetLoadedAssetBundle(*name)) return TakeAsset(*item, assetName, kind);
    LogUtil::LogError("[AssetBundleLoader]SyncGetAssetBundle Error: " + *name);
    return nullptr;
}

// Calls itself through the dependency walk, deepest first: if A needs B and B needs C, then C is
// recorded before B and B before A.
void AssetBundleLoader::SyncLoadAssetBundle(AssetBundleMgr& mgr, const std::string& abName) {
    std::vector<std::string> held;
    if (!SyncLoadAssetBundleDependencies(mgr, abName, held)) return mgr.Record(abName, nullptr, std::move(held));
    // Keeps an existing record and opens the file only when there is none.
    if (!mgr.FindItem(abName)) mgr.Record(abName, SyncLoadSingleAB(abName), std::move(held));
}

bool AssetBundleLoader::SyncLoadAssetBundleDependencies(AssetBundleMgr& mgr, const std::string& abName,
                                                        std::vector<std::string>& held) {
    for (const std::string& dependency : mgr.DependenciesToTake(abName)) {
        // A failed load is not tested here; the Retain that follows decides.
        if (!mgr.FindItem(dependency)) SyncLoadAssetBundle(mgr, dependency);
        if (!mgr.Retain(dependency, held)) return false;
    }
    return true;
}

std::shared_ptr<Bundle> AssetBundleLoader::SyncLoadSingleAB(const std::string& abName) {
    return Bundle::Open(AssetBundleMgr::Instance().GetFullLoadPath(abName));
}

AssetPtr AssetBundleLoader::SyncLoadAssetFormAB(const std::string& abName, const std::string& assetName,
                                                AssetKind kind) {
    // Opens the file directly, without the manager's record, reference count or dependencies. This
    // handle to the bundle is dropped on return.
    const std::shared_ptr<Bundle> bundle = SyncLoadSingleAB(abName);
    return CheckAsset(bundle ? SyncLoadAssetFormAB(*bundle, assetName, kind) : nullptr, abName, assetName);
}

AssetPtr AssetBundleLoader::SyncLoadAssetFormAB(const Bundle& bundle, const std::string& assetName, AssetKind kind) {
    return bundle.Load(assetName, kind);
}

}  // namespace tarvexo
