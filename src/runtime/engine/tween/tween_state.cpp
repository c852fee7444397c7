/*
 * Places a tween, or a sequence of tweens, at any moment of its timeline. Seek turns a time into a
 * loop and a position inside it, and Show bends that position by the ease. The result goes to the
 * tween's own setter or, through ShowMembers, back into Seek for the members, so sequences nest. A
 * callback may end the tween, so liveness is tested again after one has run.
 */
#include "runtime/engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "runtime/engine/call_queue.h"
#include "runtime/engine/log.h"

namespace tarvexo {
namespace {

// A position at which nothing has happened yet, not even what takes no time.
constexpr double kBeforeStart = -1.0;

}  // namespace

double TweenState::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

void TweenState::AddMember(double start, std::shared_ptr<TweenState> tween) {
    tween->isMember = true;
    seconds = std::max(seconds, start + tween->TotalSeconds());
    members_.insert(std::ranges::upper_bound(members_, start, {}, &Member::start), {start, std::move(tween)});
}

void TweenState::Seek(double time, bool forward) {
    if (!IsLive() || (forward && completed_)) return;
    const double played = time - delay;
    if (played < -kDeadlineSlack) {
        if (begun_ && !forward) Show(kBeforeStart, false);
        loop_ = 0;
        completed_ = false;
        return;
    }
    if (!begun_) {
        if (!forward) return;
        begun_ = true;
        RunGuarded(onStart);
        if (!IsLive()) return;
        // Read after onStart, which may still change the start value, and only once: a rewind
        // leaves begun_ set, so later loops reuse it.
        if (starter) apply_ = starter(relative);
    }

    completed_ = time + kDeadlineSlack >= TotalSeconds();
    long loop = 0;
    double within = std::max(played, 0.0);
    // Without this case the exact end would count as a new loop: 3 loops of 2 s at time 6 give
    // loop 3 at 0, not loop 2 at its end.
    if (completed_) {
        loop = loops - 1;
        within = seconds;
    } else if (seconds > 0.0 && within >= seconds) {
        loop = static_cast<long>(within / seconds);
        within -= static_cast<double>(loop) * seconds;
    }
    if (forward) FinishLoopsBefore(loop);
    loop_ = loop;
    Show(IsReversed(loop) ? seconds - within : within, forward && !IsReversed(loop));
    if (onUpdate && IsLive()) RunGuarded(onUpdate);

    if (!completed_ || !forward || !IsLive()) return;
    // A member stays live, since its sequence may rewind and replay it.
    ended = !isMember;
    RunGuarded(onComplete);
}

// A long frame must not swallow the callbacks at the end of a sequence's loop.
void TweenState::FinishLoopsBefore(long loop) {
    // The rewind also clears completed_ in the members, without which their next forward Seek
    // would return at once.
    for (; isSequence && loop_ < loop; ++loop_) {
        if (!IsReversed(loop_)) Show(seconds, true);
        if (!IsReversed(loop_ + 1)) Show(kBeforeStart, false);
    }
}

void TweenState::Show(double position, bool forward) {
    if (!IsLive()) return;
    // An endless member makes the length infinite, which no ease can scale.
    if (isSequence && (ease == Ease::Linear || position < 0.0 || !std::isnormal(seconds))) {
        ShowMembers(position, forward);
        return;
    }
    const double progress = seconds > 0.0 ? position / seconds : (position < 0.0 ? 0.0 : 1.0);
    const float eased = ApplyEase(ease, static_cast<float>(progress));
    if (isSequence) {
        ShowMembers(eased * seconds, forward);
    } else if (apply_) {
        apply_(eased);
    }
}

void TweenState::ShowMembers(double position, bool forward) {
    if (forward) {
        // By index: a callback may add members.
        for (std::size_t i = 0; i < members_.size() && IsLive(); ++i) {
            members_[i].tween->Seek(position - members_[i].start, true);
        }
        return;
    }
    // Undone in reverse, so that the earliest start value of a property is the one that stays.
    for (const Member& member : members_ | std::views::reverse) {
        const double time = position - member.start;
        // Members already over at this position keep their end value.
        if (time < member.tween->TotalSeconds()) member.tween->Seek(time, false);
    }
}

}  // namespace tarvexo
