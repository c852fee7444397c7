/*
 * Creates tweens, changes them through handles and advances them once a frame. The list behind
 * Playing shares ownership of each state, while a Tween only locks its pointer for the length of a
 * call, so a handle may outlive its tween and then does nothing. Begin puts every new tween in the
 * list; Insert hands one over to a sequence, which drives it from then on. Ending a tween only
 * sets a flag, and AdvanceAll clears out the list after its pass.
 */
#include "runtime/engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/engine/log.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/random.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/tween/tween_state.h"

namespace tarvexo {
namespace {

// Oldest first. Ended tweens and those taken into a sequence stay until the end of the next pass.
struct PlayingTweens : std::vector<std::shared_ptr<TweenState>> {};

PlayingTweens& Playing() {
    return ProcessWide<PlayingTweens>();
}

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween OfVector(SceneObject& object, Getter get, Setter set, Vec3 to, float seconds) {
    return Tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

// Both lambdas hold a plain reference to the object, which is also the tween's target.
Tween OfAxis(SceneObject& object, Getter get, Setter set, int axis, float to, float seconds) {
    const auto getAxis = [&object, get, axis] { return (object.*get)()[axis]; };
    const auto setAxis = [&object, get, set, axis](float value) {
        // Reads the whole vector each time and changes one axis, so MoveX and MoveY can run side
        // by side on one object.
        Vec3 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return Tween::To(object, getAxis, setAxis, to, seconds);
}

// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> PlanShake(float seconds, const ShakeOptions& options) {
    // Seeded by the frame number, so a shake repeats exactly when it is planned in the same frame
    // of another run. Two planned in one frame with equal options also match.
    RandomStream random(static_cast<std::uint64_t>(Time::FrameCount()));
    // At least two, so that one offset lies between the two resting ends. A vibrato of 10 over 0.5
    // s gives 5 jolts and 6 offsets; with fadeOut their strength falls from 1 at the first jolt to
    // 0.4 at the fourth.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
    std::vector<Vec2> offsets(jolts + 1, Vec2(0.0f));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        const float fade = options.fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1.0f;
        offsets[i] = Affine::Rotation(angle).Apply({options.strength * fade, 0.0f});
        // Roughly the opposite direction each time, give or take randomness in degrees.
        angle += 180.0f + random.Range(-options.randomness, options.randomness);
    }
    return offsets;
}

// A tween whose seek fails is ended, so it does not fail again every frame.
void SeekGuarded(TweenState& tween) {
    if (!RunGuarded([&] { tween.Seek(tween.elapsed, true); })) tween.ended = true;
}

}  // namespace

// The way in for nearly every change to a tween. On a tween that is gone or over it skips the
// change and still returns the handle, so call chains need no checks.
template <class Change>
Tween Tween::With(Change change) const {
    const auto state = state_.lock();
    if (state && state->IsLive()) change(*state);
    return *this;
}

// Nothing is applied here; the starter is only stored. The list keeps the tween going even if the
// caller drops the handle. One begun by a callback during AdvanceAll is first advanced in the next
// frame.
Tween Tween::Begin(Tracked& target, float seconds, Starter starter) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->seconds = std::max(0.0f, seconds);
    state->starter = std::move(starter);
    Playing().push_back(state);
    return Tween(state);
}

Tween Tween::Progress(Tracked& target, float seconds, std::function<void(float)> apply) {
    // There is no starting value to read, so every start gets the same function.
    return Begin(target, seconds, [apply = std::move(apply)](bool) { return apply; });
}

// A tween that applies nothing; the action sits in its completion slot, and a later OnComplete on
// this handle would replace it.
Tween Tween::DelayedCall(Tracked& target, float seconds, Action action) {
    return Begin(target, seconds, {}).OnComplete(std::move(action));
}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return OfVector(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveX(SceneObject& object, float to, float seconds) {
    return OfAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 0, to, seconds);
}

Tween Tween::MoveY(SceneObject& object, float to, float seconds) {
    return OfAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 1, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return OfVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(SceneObject& object, float to, float seconds) {
    return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(SceneObject& object, float to, float seconds) {
    return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return OfVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::ScaleX(SceneObject& object, float to, float seconds) {
    return OfAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, to, seconds);
}

Tween Tween::ScaleY(SceneObject& object, float to, float seconds) {
    return OfAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, to, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 to, float seconds) {
    return OfVector(object, &SceneObject::LocalAngles, &SceneObject::SetLocalAngles, to, seconds);
}

// The resting place and the offsets are taken when the starter runs, not when the shake is
// created, so a delayed shake starts from where the object is by then.
Tween Tween::Shake(SceneObject& object, float seconds, const ShakeOptions& options) {
    const auto starter = [&object, seconds, options](bool) -> Applier {
        return [&object, rest = object.LocalPosition(), offsets = PlanShake(seconds, options)](float t) {
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // Stops one short of the end so that from + 1 exists. With 6 offsets t = 1 gives place
            // 5, from 4 and a fraction of 1: the last offset, which is zero, so the object ends at
            // rest.
            const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const Vec2 offset = Lerp(offsets[from], offsets[from + 1], place - static_cast<float>(from));
            object.SetLocalPosition(rest + Vec3(offset, 0.0f));
        };
    };
    // Linear, so that the jolts are evenly spaced in time.
    return Begin(object, seconds, starter).SetEase(Ease::Linear);
}

// Starts with no length and grows as parts are added. Linear, because any other ease would warp
// the timing of its members.
Tween Tween::Sequence(Tracked& target) {
    return Begin(target, 0.0f, {}).SetEase(Ease::Linear).With([](TweenState& state) { state.isSequence = true; });
}

// Does nothing if the tween is gone or already belongs to a sequence.
Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    const auto member = tween.state_.lock();
    if (!member || member->isMember) return *this;
    // It must not play by itself in place of a sequence that has ended.
    if (!IsAlive()) tween.Kill();
    return With([&](TweenState& state) {
        // Reached only when this handle is still alive. A sequence cannot hold itself.
        if (!state.isSequence || &state == member.get()) throw std::logic_error("only a sequence holds other tweens");
        state.AddMember(atSeconds, member);
    });
}

// The empty wait moves the append point to the current end, and Join then inserts there.
Tween Tween::Append(const Tween& tween) const {
    return AppendWait(0.0f).Join(tween);
}

// Starts together with whatever was appended last, or at 0 if nothing was.
Tween Tween::Join(const Tween& tween) const {
    const auto state = state_.lock();
    return Insert(state ? static_cast<float>(state->lastAppendStart) : 0.0f, tween);
}

// On a sequence 2 s long, AppendWait(0.5) leaves the append point at 2 and the length at 2.5. A
// Join after it starts at 2, beside the wait, and an Append at 2.5.
Tween Tween::AppendWait(float seconds) const {
    return With([seconds](TweenState& state) {
        state.lastAppendStart = state.seconds;
        state.seconds += seconds;
    });
}

// Built inside With, so for a sequence that is over no call is created and the action is dropped.
Tween Tween::AppendCall(Action action) const {
    return With([&](TweenState& state) { Append(DelayedCall(*state.target, 0.0f, std::move(action))); });
}

Tween Tween::InsertCall(float atSeconds, Action action) const {
    return With([&](TweenState& state) { Insert(atSeconds, DelayedCall(*state.target, 0.0f, std::move(action))); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([ease](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([seconds](TweenState& state) { state.delay = std::max(0.0f, seconds); });
}

// A count of 0 becomes 1; negative counts are stored as given.
Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([count, mode](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopMode = mode;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& state) { state.relative = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.unscaled = true; });
}

// Holds one action, as OnUpdate and OnComplete do: setting another replaces the first.
Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

// AdvanceAll passes over a paused tween without adding time, so Play carries on from the same
// point.
Tween Tween::Pause() const {
    return With([](TweenState& state) { state.paused = true; });
}

Tween Tween::Play() const {
    return With([](TweenState& state) { state.paused = false; });
}

// Leaves the animated value where it is and does not run the completion action. The state stays in
// the list until the next pass clears it.
void Tween::Kill() const {
    With([](TweenState& state) { state.ended = true; });
}

// Jumps to the end of all loops. A member is left alone, since its sequence decides its time.
void Tween::Complete() const {
    With([](TweenState& state) {
        if (state.isMember) return;
        state.elapsed = state.TotalSeconds();
        // A tween without a finite length has no end to seek to, so it just stops where it is.
        if (std::isfinite(state.elapsed)) SeekGuarded(state);
        state.ended = true;
    });
}

bool Tween::IsAlive() const {
    const auto state = state_.lock();
    return state && state->IsLive();
}

// Looks at this tween's own flag, not at that of a sequence holding it.
bool Tween::IsPlaying() const {
    return IsAlive() && !state_.lock()->paused;
}

// Only sets flags, so a callback may call it during a pass. It looks through the list alone, which
// members of a sequence leave at the end of the next pass.
void Tween::KillAllOf(const Tracked& target) {
    for (const auto& tween : Playing()) {
        if (tween->target == &target) tween->ended = true;
    }
}

bool Tween::IsTweening(const Tracked& target) {
    return std::ranges::any_of(Playing(), [&](const auto& tween) { return !tween->ended && tween->target == &target; });
}

// Empties the list first, then flags each state, because handles and a pass under way can still
// hold them.
void Tween::KillAll() {
    for (const auto& tween : std::exchange(Playing(), {})) tween->ended = true;
}

// Call once per frame, after Time::Advance has set the deltas.
void Tween::AdvanceAll() {
    PlayingTweens& playing = Playing();
    if (playing.empty()) return;
    // A copy, because callbacks start and kill tweens.
    for (const auto& tween : PlayingTweens(playing)) {
        // Tested here for each tween, because an earlier callback in the same pass may have paused
        // it or put it in a sequence.
        if (tween->isMember || tween->paused) continue;
        tween->elapsed += tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
        SeekGuarded(*tween);
    }
    // Runs on the real list, so tweens begun during the pass are kept and those killed in it are
    // dropped.
    std::erase_if(playing, [](const auto& tween) { return tween->isMember || !tween->IsLive(); });
}

}  // namespace tarvexo
