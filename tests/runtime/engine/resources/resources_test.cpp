/*
 * Writes small asset files into the fixture's folders and loads them by path and kind, directly,
 * asynchronously and from a zipped bundle. A path leaves out the file's extension and the folder
 * of its kind. Loaded assets are shared through a cache, so several cases compare pointers to tell
 * a cached asset from a new one.
 */
#include "runtime/engine/resources/resources.h"

#include <gmock/gmock.h>

#include "runtime/engine/resources/bundle.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/template.h"
#include "runtime/io/zip.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ResourcesTest = EngineFixture;

TEST_F(ResourcesTest, FindsAssetsByPathAndKindInsideTheRootsOnly) {
    WriteAsset("text/Notes/hello.txt", "hi");
    WriteAsset("templates/Sprite/test.xml", R"(<template><SpriteRenderer picture="icons/diamond"/></template>)");
    WriteAsset("data/broken.json", "{");
    // Really exists on disk, so the failed load below shows that the path was refused and not that
    // the file was absent.
    WriteFileAtomic(DataFolder() / "secret.txt", "outside");

    EXPECT_EQ(Resources::Load<TextAsset>("Notes/hello")->Text(), "hi");
    // Asking for any kind finds the same object that the typed load returns.
    EXPECT_EQ(Resources::Load("Notes/hello", AssetKind::Any), Resources::Load<TextAsset>("Notes/hello"));
    // A template with a sprite renderer also serves as a sprite asset, named by its picture.
    EXPECT_EQ(Resources::Load<SpriteAsset>("Sprite/test")->PictureName(), "icons/diamond");
    EXPECT_FALSE(Resources::Load("Notes/hello", AssetKind::AudioClip));
    EXPECT_FALSE(Resources::Load<TextAsset>("../data/secret"));
    // Announced before the load that logs it.
    ExpectError("broken.json");
    EXPECT_FALSE(Resources::Load<DataAsset>("broken"));
}

TEST_F(ResourcesTest, AnAsyncLoadAnswersInALaterFrameUnlessItsOwnerHasGone) {
    WriteAsset("a.txt", "a");
    SceneObject& owner = SceneObject::Make("owner");
    auto leaver = std::make_unique<Tracked>();
    std::vector<std::string> answers;
    const auto note = [&](AssetPtr asset) { answers.push_back(asset ? asset->Name() : "none"); };
    // Even an asset that is already loaded must answer in a later frame and not inside the call.
    Resources::Load<TextAsset>("a");
    Resources::LoadAsync("a", AssetKind::Text, {&owner, note});
    Resources::LoadAsync("a", AssetKind::Text, {leaver.get(), note});
    // A failed load answers as well, with a null asset, so a caller isn't left waiting.
    Resources::LoadAsync("absent", AssetKind::Text, {&owner, note});
    leaver.reset();
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_THAT(answers, ::testing::ElementsAre("a", "none"));
}

TEST_F(ResourcesTest, UnloadingKeepsWhatIsStillHeld) {
    WriteAsset("a.txt", "a");
    WriteAsset("b.txt", "b");
    const auto held = Resources::Load<TextAsset>("a");
    // A weak pointer doesn't keep the asset, so the cache is its last holder.
    const std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("b");
    Resources::UnloadUnused();
    Step();
    EXPECT_TRUE(dropped.expired());
    // The same object comes back, not a second copy read from the file.
    EXPECT_EQ(Resources::Load<TextAsset>("a"), held);
}

TEST_F(ResourcesTest, ABundleServesItsAssetsAndItsManifestSurvivesACycle) {
    WriteZip(DataFolder() / "pack", {{"Notes/a.txt", "packed"}, {"templates/Box.xml", "<template tag=\"Packed\"/>"}});
    const auto bundle = Bundle::Open(DataFolder() / "pack");
    // The static cast relies on the asset being a text, which follows from the .txt entry, as the
    // load itself accepts any kind.
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(bundle->Load("Notes/a", AssetKind::Any))->Text(), "packed");
    EXPECT_EQ(std::static_pointer_cast<Template>(bundle->Load("Box", AssetKind::Template))->Instantiate().Tag(),
              "Packed");
    ExpectError("missing");
    EXPECT_FALSE(Bundle::Open(DataFolder() / "missing"));

    const auto manifest = BundleManifest::Parse(R"({"a": ["b", "c"], "b": ["c"], "c": ["a"]})");
    // Dependencies come before what needs them: a leads to b, b to c, and c back to a, which is
    // already visited. So c is listed first, then b, and a itself is left out.
    EXPECT_THAT(manifest.AllDependencies("a"), ::testing::ElementsAre("c", "b"));
}

}  // namespace
}  // namespace tarvexo
