/*
 * Checks that pools hand back released objects, refuse a second release and keep their counts
 * right. Plain objects and collections are reused as they are, while scene objects also move
 * between an active and a storage parent.
 */
#include <gtest/gtest.h>

#include "framework/core/util/object_pool.h"
#include "framework/core/util/u_object_pool.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using PoolsTest = EngineFixture;

TEST_F(PoolsTest, HandsOutTheLastReleasedAndNeverOneObjectTwice) {
    ObjectPool<int> pool;
    const auto a = pool.Get();
    const auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    ExpectError("already released");
    // Both objects are already free, b on top and a below it. Accepting either again would later
    // hand one object to two users.
    pool.Release(b);
    pool.Release(a);
    EXPECT_EQ(pool.countActive(), 0);

    // The last one released comes first. With both taken, the third Get has to make a new object,
    // which raises the total to 3.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    const auto fresh = pool.Get();
    EXPECT_TRUE(fresh != a && fresh != b);
    EXPECT_EQ(pool.countAll(), 3);
}

TEST_F(PoolsTest, ACollectionComesBackEmpty) {
    using Pool = DictionaryPool<std::string, int>;
    const auto used = Pool::Get();
    (*used)["key"] = 1;
    // Releasing empties the collection but keeps the object, so the next Get returns the same
    // pointer.
    Pool::Release(used);
    EXPECT_EQ(Pool::Get(), used);
    EXPECT_TRUE(used->empty());
}

TEST_F(PoolsTest, SceneObjectsMoveBetweenTheirRootsAndFreeOnesCanBeDeleted) {
    SceneObject& stage = SceneObject::Make("stage");
    SceneObject& store = SceneObject::Make("store");
    UObjectPool<ReusbleUObject> pool(SceneObject::Make("coin", &stage), &store, nullptr);
    ReusbleUObject& kept = pool.Get();
    ReusbleUObject& second = pool.Get();
    // A handle, not a reference, because it can still be asked after the object has been deleted.
    const Handle<SceneObject> spare = pool.Get().gameObject;
    EXPECT_EQ(kept.gameObject->Parent(), &stage);

    pool.ReleaseAll();
    EXPECT_EQ(spare->Parent(), &store);
    EXPECT_FALSE(spare->IsActive());
    // After ReleaseAll the object handed out first is the first to return, and it becomes active
    // again.
    EXPECT_EQ(&pool.Get(), &kept);
    EXPECT_TRUE(kept.gameObject->IsActiveInScene());

    // Destroys a free object behind the pool's back; the step lets that take effect.
    // ClearNotActive must cope with it, delete the spare and leave the one in use alone.
    second.gameObject->Destroy();
    Step();
    pool.ClearNotActive();
    Step();
    EXPECT_FALSE(spare);
    EXPECT_TRUE(pool.Contains(kept) && kept.gameObject);
}

}  // namespace
}  // namespace tarvexo
