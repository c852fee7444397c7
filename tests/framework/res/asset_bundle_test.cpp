/*
 * Writes small zip bundles and a manifest to disk and checks how AssetBundleMgr counts references
 * while AssetBundleLoader takes assets out of them, either at once or over several frames.
 * Loaded() gives a snapshot of the counts, and texts gathers the answers to asynchronous requests
 * in the order they arrive. Unloading, static bundles, damaged files and disposal are each checked
 * against those two. The last test needs no files and maps asset paths to bundle names.
 */
#include <filesystem>
#include <map>

#include "framework/core/app/app_const.h"
#include "framework/res/bundles/ab_pak.h"
#include "framework/res/bundles/asset_bundle_loader.h"
#include "framework/res/path_util.h"
#include "runtime/io/zip.h"
#include "support/network_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Counts = std::map<std::string, int>;

// "a" needs "b", which needs "c"; "d" needs "c" too. Each holds the text "note" with its own name.
class AssetBundleTest : public NetworkFixture {
protected:
    AssetBundleTest() {
        AppConst::IsDevelopMode = false;
        std::filesystem::create_directories(PathUtil::PlatformDataPath());
        for (const char* name : {"a", "b", "c", "d"})
            WriteZip(PathUtil::PlatformDataPath() + name, {{"note.txt", name}});
        UseManifest(R"({"a":["b"],"b":["c"],"c":[],"d":["c"]})");
    }

    void UseManifest(const std::string& manifest) {
        WriteZip(PathUtil::PlatformDataPath() + "android", {{"AssetBundleManifest.json", manifest}});
        mgr.InitAssetBundle([] {});
    }

    void Request(const std::string& bundle, const std::string& asset = "note") {
        loader.LoadTextAsset(bundle, asset, {&owner, [this](const std::shared_ptr<TextAsset>& text) {
                                                 // A failed load is recorded too, as "null", so a
                                                 // missing answer can be told from an empty result.
                                                 texts.push_back(text ? text->Text() : "null");
                                             }});
    }

    Counts Loaded() const {
        Counts counts;
        // A bundle at 0 is still loaded and stays in the map; an unloaded one has no entry.
        for (const auto& item : mgr.GetLoadedABsInfo()) counts[item->abName] = item->Referenced;
        return counts;
    }

    AssetBundleMgr& mgr = AssetBundleMgr::Instance();
    AssetBundleLoader& loader = AssetBundleLoader::Instance();
    Tracked owner;
    std::vector<std::string> texts;
};

TEST_F(AssetBundleTest, DependenciesStayExactlyAsLongAsSomethingNeedsThem) {
    EXPECT_EQ(loader.SyncLoadTextAsset("A", "note")->Text(), "a");
    EXPECT_EQ(loader.SyncLoadTextAsset("d", "note")->Text(), "d");
    // Loading a adds two references to c, one for each bundle above it in the chain, and d adds
    // the third. Unloading a takes both back, so c drops from 3 to 1 and b disappears. The capital
    // "A" is found as "a".
    EXPECT_EQ(Loaded(), (Counts{{"a", 1}, {"b", 1}, {"c", 3}, {"d", 1}}));

    mgr.UnloadAsset("a");
    EXPECT_EQ(Loaded(), (Counts{{"c", 1}, {"d", 1}}));
    mgr.UnloadAsset("d");
    EXPECT_THAT(Loaded(), IsEmpty());
}

TEST_F(AssetBundleTest, OverlappingRequestsShareTheirBundlesAndCountLikeSynchronousOnes) {
    ExpectError("[AssetBundleLoader]Loaded Asset Is Null:a->absent");
    Request("a");
    Request("a", "absent");
    Request("d");
    Request("c");
    EXPECT_THAT(texts, IsEmpty());
    StepUntil([&] { return texts.size() == 4; });

    // Dependencies are counted once per loaded bundle and not per request, so b stays at 1 while a
    // reaches 2. The request with the absent asset counts as well. c has the 3 from its dependents
    // plus 1 for its own request.
    EXPECT_EQ(Loaded(), (Counts{{"a", 2}, {"b", 1}, {"c", 4}, {"d", 1}}));
    // The answers for c and d may come at different points; just the order of the two requests to
    // a is checked.
    std::erase_if(texts, [](const std::string& text) { return text == "c" || text == "d"; });
    EXPECT_THAT(texts, ElementsAre("a", "null"));
}

TEST_F(AssetBundleTest, StaticAndAwaitedBundlesOutliveTheirLastReference) {
    mgr.AddStaticAssetBundle("c");
    loader.SyncLoadTextAsset("d", "note");
    Request("d");
    mgr.UnloadAsset("d");
    // d has no references left, but the request above still waits for it, so it must stay.
    mgr.UnloadNullReferenceAB();
    EXPECT_EQ(Loaded(), (Counts{{"c", 1}, {"d", 0}}));

    StepUntil([&] { return !texts.empty(); });
    // The finished request took a reference of its own. Once that is given back, d can go and c
    // drops to 0, but c stays because it is static. Only UnloadAllLoadedAB() removes it too.
    mgr.GetLoadedAssetBundle("d")->RemoveReferenced();
    mgr.UnloadNullReferenceAB();
    EXPECT_EQ(Loaded(), (Counts{{"c", 0}}));
    mgr.UnloadAllLoadedAB();
    EXPECT_THAT(Loaded(), IsEmpty());
}

TEST_F(AssetBundleTest, ADependencyReleasedTooOftenIsLoadedAgain) {
    loader.SyncLoadTextAsset("d", "note");
    mgr.UnloadAsset("c");
    // d itself is still loaded, but without c it does not count as usable. Loading it again brings
    // c back at 1 and raises d from 1 to 2.
    EXPECT_EQ(mgr.GetLoadedAssetBundle("d"), nullptr);
    EXPECT_NE(loader.SyncLoadTextAsset("d", "note"), nullptr);
    EXPECT_EQ(Loaded(), (Counts{{"c", 1}, {"d", 2}}));
}

TEST_F(AssetBundleTest, AnUnknownOrJunkBundleIsLoggedAndHoldsNothing) {
    ExpectError("[AssetBundleMgr]GetCheckABPakName Error:nope");
    Request("NOPE");
    // An unknown name is answered at once, without a frame in between.
    EXPECT_THAT(texts, ElementsAre("null"));

    const std::string junkFile = PathUtil::PlatformDataPath() + "b";
    // Replaces the zip of b, so that a fails through its dependency and not through its own file.
    WriteFileAtomic(junkFile, "junk");
    ExpectError(junkFile);
    ExpectError("[AssetBundleLoader]SyncGetAssetBundle Error: a");
    EXPECT_EQ(loader.SyncLoadTextAsset("a", "note"), nullptr);

    ExpectError(junkFile);
    ExpectError("OnGetAssetBundle Error: Dependency Incomplete a");
    Request("a");
    // Waits for the log line because this failure brings no answer by then: texts still holds just
    // the first "null".
    StepUntil([&] { return CountLogged("Dependency Incomplete") > 0; });
    EXPECT_THAT(texts, ElementsAre("null"));
    // c is intact, but whatever was loaded for the failed attempts must be released with them.
    EXPECT_THAT(Loaded(), IsEmpty());

    // A cycle in the manifest is refused when it is read, before any bundle could wait for itself.
    EXPECT_THROW(UseManifest(R"({"a":["b"],"b":["a"]})"), std::runtime_error);
}

TEST_F(AssetBundleTest, ARequestEndsWithItsManager) {
    Request("a");
    mgr.Dispose();
    Step(20);
    EXPECT_THAT(texts, IsEmpty());
    // Asks for the instance anew, since mgr refers to the one that was just disposed of.
    EXPECT_THAT(AssetBundleMgr::Instance().GetLoadedABsInfo(), IsEmpty());
}

TEST(ABPakUtilTest, TheTopFolderDecidesTheBundle) {
    ABPakConst::Init();
    // Depending on the top folder, a path is cut after its second part (Prefab), sent to one
    // shared bundle (Shader, EffectLib, DynamicFont) or kept whole as a bundle of its own (Audio,
    // Effect). An unlisted folder throws.
    const std::pair<const char*, const char*> cases[] = {
        {"Prefab/Main/Button", "Prefab/Main.bytes"},
        {"Shader/Blur", "shared/staticshared.bytes"},
        {"EffectLib/Fire", "shared/effectlibshared.bytes"},
        {"DynamicFont/Heavy", "DynamicFont/DynamicFont.bytes"},
        {"Audio/click", "Audio/click.bytes"},
        {"Effect/Fire/big", "Effect/Fire/big.bytes"},
    };
    for (const auto& [path, bundle] : cases) EXPECT_EQ(ABPakUtil::GetABPak(path), bundle);
    EXPECT_THROW(ABPakUtil::GetABPak("Elsewhere/x"), std::out_of_range);
}

}  // namespace
}  // namespace tarvexo
