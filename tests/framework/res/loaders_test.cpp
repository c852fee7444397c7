/*
 * Loads small files, written by the fixture, through a loader and checks when callbacks arrive and
 * which cache keeps the result. Loaders note the paths they are asked for, ResMgr holds the shared
 * caches, and LoadPipelineMgr spreads a preload over frames. Time moves by Step, so an expectation
 * placed before a Step proves that the work was done inside the call itself. Callbacks are tied to
 * an owner, and one whose owner has gone is dropped.
 */
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/res/dynamic_asset_loader.h"
#include "framework/res/load_pipeline_mgr.h"
#include "framework/res/res_mgr.h"
#include "runtime/engine/scene/scene.h"
#include "support/network_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadersTest : public NetworkFixture {
protected:
    LoadersTest() {
        WriteAsset("Notes/a.txt", "alpha");
        // The path is the key to load by, while the name turns up in the scene as "Crate(Clone)".
        WriteAsset("templates/loaders.xml", R"(<templates><template path="Test/Crate" name="Crate"/></templates>)");
        pipeline.Init();
    }

    // Writes the files and returns the matching table, keyed without the extension: Notes(2)
    // writes Notes/0.txt and Notes/1.txt and returns the keys Notes/0 and Notes/1.
    AssetTable Notes(int count) {
        AssetTable table;
        for (int number = 0; number < count; ++number) {
            WriteAsset("Notes/" + std::to_string(number) + ".txt", "note");
            table["Notes/" + std::to_string(number)] = UAssetType::TextAsset;
        }
        return table;
    }

    // The actions made here share one counter, so a refused preload shows as a count that has not
    // moved.
    Action Count() {
        return {&owner, [this] { ++completions; }};
    }

    ResMgr& res = ResMgr::Instance();
    LoadPipelineMgr& pipeline = LoadPipelineMgr::Instance();
    AssetLoader loader;
    Tracked owner;
    int completions = 0;
};

TEST_F(LoadersTest, ACallbackComesAtOnceOrLaterAndAlsoForAMissingAsset) {
    std::vector<std::string> texts;
    const LoadedTextAssetFunc keep{
        &owner, [&](const std::shared_ptr<TextAsset>& text) { texts.push_back(text ? text->Text() : "null"); }};
    ExpectError("[ResourcesLoader]Load Asset Is Null:Notes/absent");
    loader.LoadTextAsset("Notes/absent", keep);
    // With true as the last argument the callback runs before the call returns, so "alpha" is
    // recorded ahead of the asset requested first.
    loader.LoadTextAsset("Notes/a", keep, true);
    EXPECT_THAT(texts, ElementsAre("alpha"));
    Step(3);

    EXPECT_THAT(texts, ElementsAre("alpha", "null"));
    // A path is noted when it is requested, found or not, but a plain load leaves the shared cache
    // empty.
    EXPECT_THAT(loader.LoadedPaths(), ElementsAre("Notes/absent", "Notes/a"));
    EXPECT_THAT(res.GetCacheAssetsInfo(), IsEmpty());
}

TEST_F(LoadersTest, ObjectsAreAlwaysNewInstancesAndNoneIsMadeForAnOwnerThatHasGone) {
    auto screen = std::make_unique<Tracked>();
    // The owner is destroyed before the load finishes, so neither the callback nor the object may
    // appear.
    loader.LoadGameObject("Test/Crate", {screen.get(), [] { FAIL(); }});
    screen.reset();
    Step(3);
    EXPECT_EQ(Scene::Find("Crate(Clone)"), nullptr);

    loader.Release();
    SceneObject* first = loader.GetCacheGameObject("Test/Crate");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Scene::Find("Crate(Clone)"), first);
    EXPECT_NE(loader.GetCacheGameObject("Test/Crate"), first);
    EXPECT_NE(loader.SyncLoadGameObject("Test/Crate"), first);
    // The path names a template, so asking for it as text gives null.
    EXPECT_EQ(loader.SyncLoadTextAsset("Test/Crate"), nullptr);
    // Four requests for the same path leave a single entry.
    EXPECT_THAT(loader.LoadedPaths(), ElementsAre("Test/Crate"));
}

TEST_F(LoadersTest, AMissingAssetIsCachedAsNothingAndLoggedOnce) {
    ExpectError("Load Asset Is Null:Audio/absent");
    EXPECT_EQ(loader.GetCache<AudioClip>("Audio/absent", UAssetType::AudioClip), nullptr);
    EXPECT_EQ(ResMgr::Loader().SyncLoadAudioClip("Audio/absent"), nullptr);
    // The path is already held, as null, and adding a real asset under it does not replace that
    // entry.
    res.AddCache("Audio/absent", res.SyncLoadTextAsset("Notes/a"));

    EXPECT_EQ(res.GetInCache("Audio/absent"), nullptr);
    EXPECT_EQ(CountLogged("Audio/absent"), 1);
}

TEST_F(LoadersTest, AScreensLoaderFillsTheDynamicCacheOnly) {
    DynamicAssetLoader screenLoader;
    const auto text = screenLoader.SyncLoadTextAsset("Notes/a");
    // The same pointer comes back, so the second load was served from the dynamic cache.
    EXPECT_EQ(screenLoader.SyncLoadTextAsset("Notes/a"), text);
    EXPECT_THAT(screenLoader.LoadedPaths(), ElementsAre("Notes/a"));
    EXPECT_FALSE(res.HasCache("Notes/a"));

    res.ClearDynamicCache();
    // Unlike the synchronous load above, GetCache leaves the asset in both caches.
    screenLoader.GetCache<TextAsset>("Notes/a", UAssetType::TextAsset);
    EXPECT_TRUE(res.HasCache("Notes/a") && res.HasDynamicCache("Notes/a"));

    // Written down twice, cached once.
    ExpectError("[ResMgr]Del Cache Asset Is Null:Notes/a");
    screenLoader.ClearCache();
    EXPECT_FALSE(res.HasCache("Notes/a"));
}

TEST_F(LoadersTest, APreloadStartsFiveLoadsAFrameAndReportsEach) {
    std::vector<int> progress;
    // Progress is a whole percentage: the first of 12 gives 1 * 100 / 12 = 8, the last 100.
    pipeline.PreLoad(1, loader, Notes(12),
                     {&owner, [&](int done, int total) { progress.push_back(done * 100 / total); }}, Count());
    std::vector<std::size_t> started;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        started.push_back(loader.LoadedPaths().size());
    }
    Step(3);

    // The first frame starts nothing, then 12 files go out as 5, 5 and 2.
    EXPECT_THAT(started, ElementsAre(0, 5, 10, 12));
    EXPECT_EQ(progress.size(), 12u);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(res.GetCacheAssetsInfo().size(), 12u);
    pipeline.UnloadPreLoad(1);
    EXPECT_THAT(res.GetCacheAssetsInfo(), IsEmpty());
}

TEST_F(LoadersTest, APreloadIsRefusedWhileAnotherRunsOrItsIdIsLoaded) {
    const AssetTable table = Notes(1);
    pipeline.PreLoad(1, loader, table, {}, Count());
    ExpectError("[LoadPipelineMgr]Error:PreLoading Now");
    pipeline.PreLoad(2, loader, table, {}, Count());
    Step(6);
    ExpectError("[LoadPipelineMgr]Error:Repeat PreLoad 1");
    // Id 1 counts as loaded until it is unloaded, so even an empty table is refused.
    pipeline.PreLoad(1, loader, {}, {}, Count());
    EXPECT_EQ(completions, 1);

    pipeline.UnloadPreLoad(1);
    // An empty table has nothing to wait for and completes inside the call, without a Step.
    pipeline.PreLoad(1, loader, {}, {}, Count());
    EXPECT_EQ(completions, 2);
}

TEST_F(LoadersTest, ACompletionMayStartTheNextPreload) {
    const AssetTable table = Notes(2);
    // The outer preload is empty, so its completion runs while that call is still on the stack.
    // The pipeline must have stopped counting it as running by then, or the inner preload would be
    // refused.
    pipeline.PreLoad(0, loader, {}, {}, {&owner, [&] { pipeline.PreLoad(1, loader, table, {}, Count()); }});
    Step(6);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadersTest, PermanentAssetsAreAnnouncedEvenWhenOneIsMissing) {
    AppDispatcher::Instance().AddListener(AppMsg::System_PermanentAssetsInitComplete, {&owner, Count()});
    res.SetPermanentAssets({{"Notes/a", UAssetType::TextAsset}, {"Notes/absent", UAssetType::TextAsset}});
    ExpectError("Load Asset Is Null:Notes/absent");
    res.InitPermanentAssets();
    Step(6);

    EXPECT_EQ(completions, 1);
    // The missing asset keeps an entry too.
    EXPECT_THAT(res.GetCacheAssetsInfo(), ElementsAre("Notes/a", "Notes/absent"));
}

}  // namespace
}  // namespace tarvexo
