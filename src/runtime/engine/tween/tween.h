// Changes a value over time. A tween plays by itself from the next tween pass and ends silently with its target.
// `Tween` is a cheap handle: drop it or keep it; on an empty or ended one every operation does nothing.
// Of several tweens on one property the youngest wins.
//
//     Tween::Move(block, to, 0.3f).SetEase(Ease::OutBounce).OnComplete({this, &Board::Settle});
//     Tween::Sequence(box).Append(Tween::Scale(box, big, 0.1f)).AppendWait(1).AppendCall(done).SetLoops(4);
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/math.h"
#include "runtime/engine/tween/ease.h"

namespace tarvexo {

class SceneObject;
class TweenState;

enum class LoopMode { Restart, BackAndForth };

struct ShakeOptions {
    float strength = 1.0f;
    int vibrato = 10;          // jolts a second
    float randomness = 90.0f;  // degrees by which a jolt may stray from straight back
    bool fadeOut = true;
};

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // ---- Any value (float, double, Vec2, Vec3, Color). The default ease is OutQuad.

    // `get` is read when the tween begins, after its delay or at its place in a sequence.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(Tracked& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        return Begin(target, seconds, [get, set, to](bool relative) -> Applier {
            const T from = get();
            const T end = relative ? Sum(from, to) : to;
            return [set, from, end](float t) { set(t == 1.0f ? end : Lerp(from, end, t)); };
        });
    }

    template <class T, class Setter>
    static Tween Value(Tracked& target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        if constexpr (std::is_integral_v<T>) {
            const auto setRounded = [set](double value) { set(static_cast<T>(value + (value < 0 ? -0.5 : 0.5))); };
            return Value(target, static_cast<double>(from), static_cast<double>(to), seconds, setRounded);
        } else {
            const auto get = [from] { return from; };
            return To(target, get, std::move(set), to, seconds);
        }
    }

    // `apply` gets the eased progress, from 0 to 1.
    static Tween Progress(Tracked& target, float seconds, std::function<void(float)> apply);
    static Tween DelayedCall(Tracked& target, float seconds, Action action);

    // ---- Scene objects

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveX(SceneObject& object, float to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMoveX(SceneObject& object, float to, float seconds);
    static Tween LocalMoveY(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween ScaleX(SceneObject& object, float to, float seconds);
    static Tween ScaleY(SceneObject& object, float to, float seconds);
    // To these local angles as written: 0 to 720 turns twice.
    static Tween Rotate(SceneObject& object, Vec3 to, float seconds);
    // Ends where it began.
    static Tween Shake(SceneObject& object, float seconds, const ShakeOptions& options);

    // ---- Sequences. A tween that is added belongs to the sequence from then on; one whose target has gone is skipped.

    static Tween Sequence(Tracked& target);
    Tween Append(const Tween& tween) const;
    // Starts together with what was last appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(Action action) const;
    Tween InsertCall(float atSeconds, Action action) const;

    // ---- Settings, before it begins or is added to a sequence

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // How often it plays in all, or kForever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // The end value is an offset from the start.
    Tween SetRelative() const;
    // Ignores the time scale.
    Tween SetUnscaled() const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // ---- Control

    Tween Pause() const;
    Tween Play() const;
    // Stops where it is, without the completion callback.
    void Kill() const;
    // Jumps to the end and completes; an endless tween is killed instead.
    void Complete() const;
    bool IsAlive() const;
    bool IsPlaying() const;

    static void KillAllOf(const Tracked& target);
    static bool IsTweening(const Tracked& target);
    static void KillAll();

    // For the frame loop.
    static void AdvanceAll();

private:
    using Applier = std::function<void(float)>;
    using Starter = std::function<Applier(bool relative)>;

    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    static Tween Begin(Tracked& target, float seconds, Starter starter);
    template <class Change>
    Tween With(Change change) const;

    template <class T>
    static T Sum(const T& a, const T& b) {
        return a + b;
    }
    static Color Sum(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

    std::weak_ptr<TweenState> state_;
};

}  // namespace tarvexo
