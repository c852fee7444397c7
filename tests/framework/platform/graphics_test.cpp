/*
 * Exercises the scene helpers on real scene objects: asset tables, object pools, shaking, skeleton
 * animation, floor lines and the world root. A test builds its objects, lets frames or seconds
 * pass with Step() or Wait() and then reads positions, parents or playing states. Where an object
 * may be destroyed the test keeps a Handle, which turns empty once the object is gone.
 */
#include <gmock/gmock.h>

#include "framework/platform/graphics/g_object_pool.h"
#include "framework/platform/graphics/graphics_mgr.h"
#include "framework/platform/graphics/shake_position.h"
#include "framework/platform/graphics/skelanim_helper.h"
#include "framework/platform/graphics/tan30_sorting_order_2d.h"
#include "framework/platform/graphics/world_space_mgr.h"
#include "framework/res/res_mgr.h"
#include "runtime/engine/visual/sprite_renderer.h"
#include "support/hosted_app_fixture.h"

namespace tarvexo {
namespace {

using GraphicsTest = HostedAppFixture;

TEST_F(GraphicsTest, ThePermanentAssetsAreSortedIntoTheirTables) {
    WriteAsset("shaders/glow.shader", "glow");
    WriteAsset("materials/gold.json", "{}");
    Boot();
    ResMgr::Instance().SetPermanentAssets({{"glow", UAssetType::Shader}, {"gold", UAssetType::Material}});
    ResMgr::Instance().InitPermanentAssets();
    Wait(0.5);
    const GraphicsMgr& graphics = GraphicsMgr::Instance();
    ASSERT_TRUE(graphics.GetShader("glow"));
    EXPECT_TRUE(graphics.GetMaterial("gold"));
    // The tables are split by type, so the name of a material must not be found among the shaders.
    EXPECT_FALSE(graphics.GetShader("gold"));
}

TEST_F(GraphicsTest, APoolReusesItsOwnCopiesButNeverADeletedOne) {
    SceneObject& shelf = SceneObject::Make("shelf");
    SceneObject& stage = SceneObject::Make("stage");
    SceneObject& coin = SceneObject::Make("coin", &stage);
    // The template's parent and the shelf play different parts: copies handed out sit beside the
    // template on the stage, and released ones move to the shelf.
    GObjectPool pool(coin, &shelf);

    SceneObject& first = pool.Get();
    const Handle<SceneObject> second = pool.Get();
    // The template is not one of the pool's copies, so releasing it must neither hide it nor put
    // it up for reuse.
    pool.Release(coin);
    pool.Release(first);
    EXPECT_TRUE(coin.IsActive());
    EXPECT_EQ(first.Parent(), &shelf);
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_EQ(first.Parent(), &stage);

    pool.ReleaseAll();
    // Both copies are idle by now. With the first deleted, the next Get() has just the second to
    // return.
    pool.DelObj(first);
    EXPECT_FALSE(pool.Contains(first));
    EXPECT_EQ(second, &pool.Get());

    // The second copy is in use again, so this has to be a new one. Released at once, it is the
    // only idle copy when ClearNotActive() runs, and the second one survives.
    const Handle<SceneObject> third = pool.Get();
    pool.Release(*third);
    pool.ClearNotActive();
    Step();
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
}

TEST_F(GraphicsTest, PoolsAreKeptApartByTheirTemplatesName) {
    SceneObject& coin = SceneObject::Make("coin");
    SceneObject& gem = SceneObject::Make("gem");
    GObjectsPool pools;
    const Handle<SceneObject> oneCoin = pools.Get(coin);
    pools.Release(*oneCoin);
    // An idle coin is waiting at this point, yet asking for a gem must produce a gem.
    const Handle<SceneObject> oneGem = pools.Get(gem);
    EXPECT_EQ(oneGem->Name(), "gem(Clone)");
    EXPECT_EQ(oneCoin, &pools.Get(coin));
    pools.ClearPool(coin);
    Step();
    EXPECT_FALSE(oneCoin);
    EXPECT_TRUE(oneGem);
}

TEST_F(GraphicsTest, AShakeFollowsTheObjectsAxisAndAlwaysReturns) {
    SceneObject& object = SceneObject::Make("shaken");
    const Vec3 start(3, 4, 0);
    object.SetLocalPosition(start);
    // Turned by 90 degrees, the object's own x axis points up. The shake below therefore changes
    // y, from 4 to about 4.45, and leaves x at 3.
    object.SetLocalAngles({0, 0, 90});
    auto& shake = object.AddComponent<ShakePosition>();
    // Without shakeData the call does nothing and no shake counts as running.
    shake.Shake();
    EXPECT_FALSE(shake.IsInShake());

    shake.shakeData = std::make_shared<ShakePositionData>();
    shake.Shake();
    Wait(0.4);
    EXPECT_NEAR(object.LocalPosition().x, 3, 0.001);
    EXPECT_NEAR(object.LocalPosition().y, 4.45, 0.05);
    // Called 0.4 seconds into a running shake, this does not keep the object away any longer: 0.2
    // seconds later it is back at the start, compared exactly so that no drift can add up.
    shake.Shake();
    Wait(0.2);
    EXPECT_EQ(object.LocalPosition(), start);

    shake.Shake();
    Wait(0.2);
    // Switching the object off in the middle of a shake ends it and puts the object back at once,
    // with no further frame.
    object.SetActive(false);
    EXPECT_FALSE(shake.IsInShake());
    EXPECT_EQ(object.LocalPosition(), start);
}

TEST_F(GraphicsTest, TheSkeletonShortcutsPlayOnceOrEndlessly) {
    WriteAsset("skeletons/waver.xml", R"(<skeleton>
        <bone name="arm"/>
        <animation name="Idle" seconds="1"><track bone="arm" angle="0:0 1:10"/></animation>
        <animation name="wave" seconds="1" plays="5"><track bone="arm" angle="0:0 1:90"/></animation>
    </skeleton>)");
    SceneObject& object = SceneObject::Make("waver");
    // There is no Skeleton on the object yet, and the shortcut has to put up with that.
    SkelanimHelper::PlayDefaultAnim(object);
    auto& skeleton = object.AddComponent<Skeleton>();
    skeleton.SetSource("waver");
    int completions = 0;
    // Kept in a variable because the same listener is needed again to remove it.
    const SkelanimHelper::Listener count{&owner, [&completions] { ++completions; }};
    SkelanimHelper::AddCompleteEvent(skeleton, count);

    SkelanimHelper::PlayDefaultAnim(object);
    // Idle lasts one second, so still playing after 2.5 seconds means that it repeats. Its repeats
    // must not count as completions either, as the final count of 1 shows.
    Wait(2.5);
    EXPECT_TRUE(SkelanimHelper::IsPlayingAnim(skeleton, "Idle"));
    // The file asks for five plays of wave, but the shortcut plays it once: 1.2 seconds later it
    // has completed.
    SkelanimHelper::FadeInPlayAnim(skeleton, "wave");
    Wait(1.2);
    EXPECT_FALSE(SkelanimHelper::IsPlayingAnim(skeleton, "Idle"));
    EXPECT_TRUE(SkelanimHelper::IsCompletedPlayingAnim(skeleton, "wave"));

    SkelanimHelper::RemoveCompleteEvent(skeleton, count);
    // Plays wave to its end a second time, now with the listener removed, so the count stays at 1.
    SkelanimHelper::ContinuePlayAnim(skeleton, 1);
    EXPECT_TRUE(SkelanimHelper::IsPlayingAnim(skeleton, "wave"));
    Wait(1.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(GraphicsTest, TheFloorLineSpansTheScaledSprite) {
    SceneObject& object = SceneObject::Make("crate");
    object.SetLocalScale(Vec3(2));
    object.AddComponent<SpriteRenderer>().size = {200, 100};
    auto& floor = object.AddComponent<Tan30SortingOrder2D>();
    floor.m_floorHeight = 0.25f;
    Step();
    // The sprite's 200 by 100 pixels are 2 by 1 units, doubled by the scale to 4 by 2. The line
    // thus runs from x -2 to 2, and the bottom edge lies at -1. The floor height is added
    // unscaled: -1 + 0.25 = -0.75.
    EXPECT_EQ(floor.FloorLine(), std::pair(Vec2(-2, -0.75f), Vec2(2, -0.75f)));
}

TEST_F(GraphicsTest, TheWorldRootKeepsLocalPlacementAndNeedsNoMask) {
    Boot();
    WorldSpaceMgr& world = WorldSpaceMgr::Instance();
    AppObjConst::WorldSpaceGo->SetPosition({10, 0, 0});
    SceneObject& tree = SceneObject::Make("tree");
    tree.SetLocalPosition({1, 2, 0});
    // Keeps the local position instead of the world position, so the root's offset is added: 10 +
    // 1 = 11.
    world.In(tree);
    EXPECT_EQ(tree.Position(), Vec3(11, 2, 0));

    // No mask has been assigned yet; the call has to be harmless then.
    EXPECT_NO_THROW(world.SetWorldMaskActive(false));
    world.worldMask = tree;
    world.SetWorldMaskActive(false);
    EXPECT_FALSE(tree.IsActive());
}

}  // namespace
}  // namespace tarvexo
