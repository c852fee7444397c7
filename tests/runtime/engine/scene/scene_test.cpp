/*
 * Drives the engine frame by frame and checks which component hooks ran, in what order, and what
 * state the scene was left in. A recording component appends the name of each hook it receives to
 * a list owned by the fixture, while a scriptable one runs actions supplied by the test, so the
 * scene can be changed from inside a hook. Tests advance time with Step or Wait, then take the
 * list and compare it. The last ones query poses, searches, sibling order and camera conversions
 * directly.
 */
#include "runtime/engine/scene/scene.h"

#include <gmock/gmock.h>

#include "runtime/engine/scene/camera.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}

private:
    void OnCreated() override { calls_.push_back("created"); }
    void OnEnabled() override { calls_.push_back("enabled"); }
    void OnStart() override { calls_.push_back("start"); }
    void OnFrame() override { calls_.push_back("frame"); }
    void OnLateFrame() override { calls_.push_back("late"); }
    void OnDisabled() override { calls_.push_back("disabled"); }
    void OnDestroyed() override { calls_.push_back("destroyed"); }
    void OnFocusChanged(bool focused) override { calls_.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { calls_.push_back("quit"); }

    // Held by reference, so the list must outlive the component, which still writes to it while
    // being destroyed.
    Calls& calls_;
};

struct Script : Component {
    void OnFrame() override { frame(); }
    void OnFixedStep() override { ++fixedSteps; }
    void OnQuit() override { quit(); }
    void OnDestroyed() override { destroyed(); }
    void Count() { ++count; }

    // Tests leave some of these unset and still run frames, so calling an empty Action has to do
    // nothing.
    Action frame;
    Action quit;
    Action destroyed;
    int count = 0;
    int fixedSteps = 0;
};

class SceneTest : public EngineFixture {
protected:
    // The list is a member of this class and dies before the base fixture does. Shutting the
    // engine down here lets the last hooks write to it while it still exists.
    void TearDown() override { GetEngine().Shutdown(); }
    // Leaves the list empty, so each expectation sees just the hooks that ran since the previous
    // call.
    Calls Take() { return std::exchange(calls, {}); }
    static Script& MakeScript(SceneObject* parent = nullptr) {
        return SceneObject::Make("script", parent).AddComponent<Script>();
    }

    Calls calls;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTest, HooksFollowTheLifeOfTheObjectAndItsParent) {
    SceneObject& parent = SceneObject::Make("parent");
    const Handle<Recorder> recorder = SceneObject::Make("child", &parent).AddComponent<Recorder>(calls);
    EXPECT_THAT(Take(), ElementsAre("created", "enabled"));

    // No frame has run yet, so start is still owed. It waits for the first frame in which the
    // parent is active and then comes after enabled and before frame.
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("disabled"));
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("enabled", "start", "frame", "late"));

    // Switching a component takes effect at once, so both hooks precede the frame, and start is
    // not repeated. Destroy only dooms the object: it still gets one frame and late frame before
    // it is disabled and destroyed.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    parent.Destroy();
    EXPECT_TRUE(recorder && recorder->Object().IsDoomed());
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("disabled", "enabled", "frame", "late", "disabled", "destroyed"));
    EXPECT_FALSE(recorder);
}

TEST_F(SceneTest, AComponentMadeDuringAFrameHasStartedByItsEnd) {
    Script& script = MakeScript();
    // The newcomer appears while frame hooks are running. It is started within that same step but
    // gets its first frame and late frame in the next one.
    script.frame = {&script, [&] { SceneObject::Make("newcomer").AddComponent<Recorder>(calls); }};
    Step();
    EXPECT_THAT(Take(), ElementsAre("created", "enabled", "start"));
    // Stops the script from making a second newcomer, which would add its own hooks to the list.
    script.SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("frame", "late"));
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObjectAndADestructionHookMayChangeTheTree) {
    Script& script = MakeScript();
    const Handle<SceneObject> object = script.Object();
    const Handle<SceneObject> rescued = SceneObject::Make("rescued", object.Get());
    const Handle<SceneObject> bystander = SceneObject::Make("bystander");
    // The object has to stay usable until the handler returns: its name is read after both Destroy
    // calls.
    script.frame = {&script, [&] {
                        script.Destroy();
                        object->Destroy();
                        calls.push_back(object->Name());
                    }};
    script.destroyed = {&script, [&] {
                            // Moving the child to the root while its old parent is being destroyed
                            // takes it out of the doomed subtree, so it is the one root left at
                            // the end.
                            rescued->SetParent(nullptr);
                            bystander->Destroy();
                            // A child added to an object that is already going still gets a full
                            // life: created and enabled, then disabled and destroyed along with
                            // its parent.
                            SceneObject::Make("late", object.Get()).AddComponent<Recorder>(calls);
                        }};
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("script", "created", "enabled", "disabled", "destroyed"));
    EXPECT_FALSE(object || bystander);
    EXPECT_THAT(Scene::Roots(), ElementsAre(rescued.Get()));
}

TEST_F(SceneTest, OneThrowingHookDoesNotStopTheOthers) {
    // The throwing component stays enabled, so it fails once in each of the three steps and is
    // logged three times, while the one made after it keeps counting.
    MakeScript().frame = [] { throw std::runtime_error("broken hook"); };
    Script& sound = MakeScript();
    sound.frame = {&sound, &Script::Count};
    ExpectError("broken hook");
    Step(3);
    EXPECT_EQ(sound.count, 3);
    EXPECT_EQ(CountLogged("broken hook"), 3);
}

TEST_F(SceneTest, InvokesAndFixedStepsFollowScaledTime) {
    Script& script = MakeScript();
    // First call after 0.5 s, then one each 0.25 s: 0.5, 0.75 and 1.0 make three within the
    // second. A fixed step of 0.02 s gives about 50, with one of leeway for rounding.
    script.InvokeRepeating({&script, &Script::Count}, 0.5f, 0.25f);
    Wait(1.0);
    EXPECT_EQ(script.count, 3);
    EXPECT_NEAR(script.fixedSteps, 50, 1);

    // At scale zero neither invokes nor fixed steps advance, yet the repeating invoke stays
    // registered.
    Time::SetScale(0.0f);
    Wait(1.0);
    EXPECT_EQ(script.count, 3);
    EXPECT_NEAR(script.fixedSteps, 50, 1);

    Time::SetScale(1.0f);
    // The delegate is built anew here, so a pending invoke is matched by target and method, not by
    // identity.
    EXPECT_TRUE(script.IsInvoking({&script, &Script::Count}));
    script.CancelInvoke({&script, &Script::Count});
    Wait(1.0);
    EXPECT_EQ(script.count, 3);
}

TEST_F(SceneTest, AnInvokeEndsWithItsComponentEvenWhenItCallsAnother) {
    Script& survivor = MakeScript();
    Script& script = MakeScript();
    const Handle<SceneObject> object = script.Object();
    // The invokes belong to script although they call survivor. Deactivating the object does not
    // hold back the one at 0.2 s, but destruction at 0.5 s cancels the one at 1.0 s, leaving a
    // count of 1.
    script.Invoke({&survivor, &Script::Count}, 0.2f);
    script.Invoke({&survivor, &Script::Count}, 1.0f);
    object->SetActive(false);
    object->Destroy(0.5f);
    // Frames last 1/60 s, so 29 of them stop just short of the 0.5 s delay and the thirtieth
    // reaches it.
    Step(29);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
    Wait(1.0);
    EXPECT_EQ(survivor.count, 1);
}

TEST_F(SceneTest, QuitTellsEveryoneBeforeAnythingGoesAndSavesWhatTheyWrite) {
    Script& first = MakeScript();
    const Handle<SceneObject> firstObject = first.Object();
    // Destroying an object from its quit hook must not remove it before the others have been told,
    // which is why second still finds it alive.
    first.quit = {&first, [&] { first.Object().Destroy(); }};
    // Written during teardown, after the quit hooks. The value survives the restart only if
    // settings are saved later than this.
    first.destroyed = [] { Settings::SetInt("goodbye", 7); };
    Script& second = MakeScript();
    second.quit = {&second, [&] { calls.push_back(firstObject ? "first lives" : "first is gone"); }};
    SceneObject::Make("recorder").AddComponent<Recorder>(calls);
    GetEngine().AtShutdown([&] { calls.push_back("service"); });
    // Drops the created and enabled entries from the setup.
    Take();

    RestartEngine();
    EXPECT_THAT(Take(), ElementsAre("blur", "first lives", "quit", "disabled", "destroyed", "service"));
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    EXPECT_EQ(Settings::GetInt("goodbye"), 7);
}

TEST_F(SceneTest, ReparentingKeepsEitherPose) {
    SceneObject& parent = SceneObject::Make("parent");
    parent.SetLocalPosition({10, 20, 1});
    parent.SetLocalScale(Vec3(2));
    parent.SetLocalAngles({0, 0, 90});
    SceneObject& child = SceneObject::Make("child");
    child.SetLocalPosition({1, 0, 0});

    child.SetParent(&parent, false);
    // The parent doubles (1, 0, 0) to (2, 0, 0), turns it by 90 degrees to (0, 2, 0) and moves it
    // to (10, 22, 1). Passing false keeps the local pose; the default keeps the world pose.
    ExpectNear(child.Position(), {10, 22, 1});
    child.SetParent(nullptr);
    ExpectNear(child.LocalPosition(), {10, 22, 1});
    ExpectNear(child.LocalScale(), Vec3(2));
    child.SetParent(&parent);
    ExpectNear(child.LocalPosition(), {1, 0, 0});
    ExpectNear(child.LocalAngles(), {0, 0, 0});
    // Making an object the child of its own descendant would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, SearchesAndSiblingOrder) {
    SceneObject& deep = SceneObject::Make("Canvas", &SceneObject::Make("page", &SceneObject::Make("earlier")));
    SceneObject& window = SceneObject::Make("window");
    SceneObject& canvas = SceneObject::Make("Canvas", &window);
    // The nearer match wins: this one lies one level below its root, the other two levels below a
    // root that was made first.
    EXPECT_EQ(Scene::Find("Canvas"), &canvas);
    EXPECT_EQ(Scene::Find("page/Canvas"), &deep);
    // A leading slash anchors the path at the roots, and page is not a root.
    EXPECT_EQ(Scene::Find("/page/Canvas"), nullptr);
    canvas.SetActive(false);
    EXPECT_EQ(Scene::Find("Canvas"), &deep);
    // Unlike the scene-wide search, a search from an object also finds inactive children, and it
    // accepts a step up to the parent.
    EXPECT_EQ(window.Find("Canvas/../Canvas"), &canvas);

    SceneObject& b = SceneObject::Make("b", &window);
    SceneObject& c = SceneObject::Make("c", &window);
    canvas.MoveToLast();
    EXPECT_THAT(window.Children(), ElementsAre(&b, &c, &canvas));
    c.MoveToFirst();
    EXPECT_THAT(window.Children(), ElementsAre(&c, &b, &canvas));

    window.KeepAcrossScenes();
    Scene::Load("next");
    Step();
    EXPECT_THAT(Scene::Roots(), ElementsAre(&window));
}

TEST_F(SceneTest, ACameraFarFromTheOriginConvertsBothWays) {
    SceneObject& rig = SceneObject::Make("rig");
    rig.SetLocalPosition({100, 100, 0});
    const Camera& camera = SceneObject::Make("camera", &rig).AddComponent<Camera>();
    // The view is 7.2 by 12.8 units at 100 pixels per unit, centred on the rig. One unit right and
    // two up of the centre (360, 640) is (460, 840); z passes through as depth.
    ExpectNear(camera.WorldToScreen({101, 102, 3}), {460, 840, 3});
    ExpectNear(camera.ScreenToWorld({0, 0, 0}), {96.4f, 93.6f, 0});
    ExpectNear(camera.WorldToViewport({100, 106.4f, 0}), {0.5f, 1, 0});
    // Design coordinates count y downwards, so two units up gives 640 - 200 = 440.
    ExpectNear({camera.WorldToDesign().Apply({101, 102}), 0}, {460, 440, 0});
}

}  // namespace
}  // namespace tarvexo
