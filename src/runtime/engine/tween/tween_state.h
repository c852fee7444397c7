// What a Tween handle points to: a timeline that shows itself at any moment, directly or through the tweens in it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/engine/tween/tween.h"

namespace tarvexo {

class TweenState {
public:
    struct Member {
        double start = 0.0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsLive() const { return !ended && target; }
    // With its delay and all its loops; infinite when it loops for ever.
    double TotalSeconds() const;
    // Shows the moment `time`, counted from before the delay. Callbacks run only on the way forward.
    void Seek(double time, bool forward);
    void AddMember(double start, std::shared_ptr<TweenState> tween);

    Handle<Tracked> target;
    std::function<std::function<void(float)>(bool relative)> starter;
    double seconds = 0.0;  // of one loop
    double delay = 0.0;
    double elapsed = 0.0;
    double lastAppendStart = 0.0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    bool isSequence = false;
    bool isMember = false;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;

private:
    bool IsReversed(long loop) const { return loopMode == LoopMode::BackAndForth && loop % 2 == 1; }
    void FinishLoopsBefore(long loop);
    void Show(double position, bool forward);
    void ShowMembers(double position, bool forward);

    std::function<void(float)> apply_;
    // In order of their start.
    std::vector<Member> members_;
    long loop_ = 0;
    bool begun_ = false;
    bool completed_ = false;
};

}  // namespace tarvexo
