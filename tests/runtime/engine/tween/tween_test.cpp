/*
 * Runs tweens against a scene object on the engine's clock and checks positions, callbacks and
 * lifetimes. Callbacks add one letter each to a string, so its content gives both their order and
 * their number. Most tests wait for a part of a tween, compare the value reached and then let it
 * finish. The ease and curve tests at the end evaluate plain functions and need no engine.
 */
#include "runtime/engine/tween/tween.h"

#include <gmock/gmock.h>

#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/tween/animation_curve.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

constexpr float kTolerance = 1e-3f;

class TweenTest : public EngineFixture {
protected:
    Action Note(char mark) {
        // Unowned ties the callback to no object, so it still fires after a tween's target has
        // gone unless the tween itself is dropped.
        return Action::Unowned([this, mark] { notes += mark; });
    }
    float X() const { return object.LocalPosition().x; }
    // Linear easing keeps the expected values simple fractions of the distance.
    Tween Slide(float to, float seconds) { return Tween::LocalMoveX(object, to, seconds).SetEase(Ease::Linear); }

    // Made while the fixture is being constructed, which works because the base class, and with it
    // the engine, comes first.
    SceneObject& object = SceneObject::Make("object");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    const Tween tween = Slide(4, 1).SetDelay(0.5f).SetRelative().OnStart(Note('s')).OnComplete(Note('c'));
    Wait(0.25);
    // Moved during the delay. The relative tween must start from 10 and not 0: halfway it stands
    // at 10 + 2 = 12, and it ends at 14 without touching y.
    object.SetLocalPosition({10, 7, 0});
    Wait(0.75);
    EXPECT_NEAR(X(), 12, kTolerance);
    Wait(0.5);
    EXPECT_EQ(object.LocalPosition(), Vec3(14, 7, 0));
    EXPECT_FALSE(tween.IsAlive());
    Wait(0.5);
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderInEveryLoopHoweverLongTheFrame) {
    // One loop lasts 0.04 + 0.02 + 0.04 = 0.1 s, as the scaling runs alongside the first slide. A
    // frame of 0.3 s spans three loops, whose callbacks must still run in order, none skipped or
    // merged.
    for (const float frame : {1.0f / 60, 0.3f}) {
        notes.clear();
        Tween::Sequence(object)
            .AppendCall(Note('a'))
            .Append(Slide(-1, 0.04f).OnComplete(Note('b')))
            .Join(Tween::Scale(object, Vec3(2), 0.02f))
            .AppendWait(0.02f)
            .Append(Slide(0, 0.04f))
            .AppendCall(Note('c'))
            .SetLoops(4)
            .OnComplete(Note('!'));
        for (int i = 0; i < 30; ++i) GetEngine().Step(frame);
        EXPECT_EQ(notes, "abcabcabcabc!");
        EXPECT_EQ(X(), 0);
        EXPECT_EQ(object.LocalScale(), Vec3(2));
    }
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    const struct {
        LoopMode mode;
        float afterTwoAndAHalfSeconds;
    } cases[] = {{LoopMode::Restart, 1}, {LoopMode::BackAndForth, 6}};
    for (const auto& each : cases) {
        object.SetLocalPosition({});
        const Tween tween =
            Tween::Sequence(object).Append(Slide(2, 1)).Append(Slide(10, 1)).SetLoops(Tween::kForever, each.mode);
        Wait(2.5);
        EXPECT_NEAR(X(), each.afterTwoAndAHalfSeconds, kTolerance);
        Wait(2.0);
        EXPECT_NEAR(X(), 1, kTolerance);
        // An endless tween would go on moving the object during the next case.
        tween.Kill();
    }
    object.SetLocalPosition({});
    Slide(8, 1).SetLoops(2, LoopMode::BackAndForth);
    Wait(1.25);
    // A quarter of the way back from 8 leaves 6. The second loop then ends exactly where the first
    // began.
    EXPECT_NEAR(X(), 6, kTolerance);
    Wait(1.0);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrWhenKilledFromACallback) {
    SceneObject& doomed = SceneObject::Make("doomed");
    const Tween orphan = Tween::Move(doomed, Vec3(1), 1).OnComplete(Note('x'));
    // The sequence belongs to object, so losing the target of one part does not stop it, and its
    // call still runs.
    Tween::Sequence(object).Append(Tween::Scale(doomed, Vec3(3), 0.5f)).AppendCall(Note('a'));
    doomed.Destroy(0.1f);

    // KillAll is called by the very sequence it ends: neither the next call nor the completion may
    // follow.
    Tween::Sequence(object).AppendWait(0.8f).AppendCall(&Tween::KillAll).AppendCall(Note('y')).OnComplete(Note('z'));
    Wait(0.7);
    EXPECT_FALSE(orphan.IsAlive());
    Wait(1.0);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, TheYoungestWinsAndAFailingOneIsDropped) {
    ExpectError("bad setter");
    Tween::Progress(object, 1, [](float) { throw std::runtime_error("bad setter"); });
    // Both slides drive the same x and finish together. The one made last is applied last, so its
    // -5 stands.
    Slide(100, 1);
    Slide(-5, 1);
    Wait(1.0);
    EXPECT_EQ(X(), -5);
    // A failing tween is dropped after its first error, unlike a throwing frame hook, which is
    // called again in the next frame.
    EXPECT_EQ(CountLogged("bad setter"), 1);
}

TEST_F(TweenTest, PauseUnscaledTimeAndComplete) {
    int value = -1;
    Time::SetScale(0.0f);
    const Tween tween =
        Tween::Value(object, 0, 100, 1, [&](int now) { value = now; }).SetEase(Ease::Linear).SetUnscaled().Pause();
    Wait(0.5);
    // A paused tween writes nothing, not even its starting value.
    EXPECT_EQ(value, -1);
    tween.Play().OnComplete(Note('c'));
    Wait(0.5);
    EXPECT_EQ(value, 50);
    tween.Complete();
    // Completing a finished tween has no effect, so the callback is noted once.
    tween.Complete();
    EXPECT_EQ(value, 100);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndComesToRest) {
    object.SetLocalPosition({5, 5, 0});
    const Tween shake = Tween::Shake(object, 1, {.strength = 0.2f, .vibrato = 100});
    float furthest = 0;
    // Samples the distance before each step until the tween ends by itself. The upper bound leaves
    // 0.001 for rounding, and the lower one rules out a shake that hardly moves.
    for (; shake.IsAlive(); Step()) furthest = std::max(furthest, glm::distance(object.LocalPosition(), Vec3(5, 5, 0)));
    EXPECT_THAT(furthest, ::testing::AllOf(::testing::Gt(0.05f), ::testing::Le(0.201f)));
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 5, 0));
}

TEST(EaseTest, CurvesByNameHaveTheirKnownValues) {
    const struct {
        const char* name;
        float t;
        float value;
    } cases[] = {{"Linear", 0.3f, 0.3f},           {"InSine", 0.5f, 0.2929f},    {"OutQuad", 0.5f, 0.75f},
                 {"in-out-cubic", 0.75f, 0.9375f}, {"OutCirc", 0.5f, 0.8660f},   {"OutBack", 0.5f, 1.0877f},
                 {"OutBounce", 0.2f, 0.3025f},     {"OutBounce", 0.5f, 0.7656f}, {"OutBounce", 0.95f, 0.9845f},
                 {"OutElastic", 0.3f, 0.875f},     {"InExpo", 0.0f, 0.0f}};
    for (const auto& each : cases)
        EXPECT_NEAR(ApplyEase(ParseEase(each.name).value(), each.t), each.value, kTolerance) << each.name;
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
    EXPECT_FALSE(ParseEase("Sideways"));
}

TEST(AnimationCurveTest, FollowsSlopesBetweenKeysAndIsFlatOutside) {
    EXPECT_NEAR(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f, kTolerance);
    // The keys are given out of order and must be sorted. With flat slopes at both, the curve is
    // 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve eased({{1, 1}, {0, 0}});
    EXPECT_NEAR(eased.Evaluate(0.25f), 0.15625f, kTolerance);
    EXPECT_EQ(eased.Evaluate(-1), 0);
    EXPECT_EQ(eased.Evaluate(2), 1);
}

}  // namespace
}  // namespace tarvexo
