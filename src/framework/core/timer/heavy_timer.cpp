/*
 * Moves entries through three containers: the add calls fill toAdd_, OnFrame moves them to
 * running_ and fires them there, and toRemove_ collects the keys to drop at the next frame.
 * Pausing, resuming and the remaining time look only at running_, so they do not see a timer
 * before the first OnFrame after it was added. The prefix calls first copy the matching keys and
 * then apply the single-key call to them.
 */
#include "framework/core/timer/heavy_timer.h"

#include <algorithm>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/core/timer/timer.h"
#include "runtime/engine/time.h"

namespace tarvexo {

// During a pause its start stands in for the present, so the result stays fixed: due at 10 and
// paused at 7 leaves 3, however late it is asked.
double HeavyTimer::Entry::Left() const {
    return std::max(0.0, due - breakStart.value_or(Time::PreciseNow()));
}

bool HeavyTimer::AddTimer(const std::string& key, float duration, Handler handler, std::vector<Payload> args) {
    if (key.empty()) return false;
    if (duration <= 0) {
        handler(args);
        return false;
    }
    Queue(key, duration, false, std::move(handler), std::move(args));
    return true;
}

bool HeavyTimer::AddRepeatTimer(const std::string& key, float duration, Handler handler, std::vector<Payload> args) {
    if (key.empty()) return false;
    if (duration <= 0) {
        LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
        return false;
    }
    Queue(key, duration, true, std::move(handler), std::move(args));
    return true;
}

void HeavyTimer::Queue(const std::string& key, float duration, bool repeats, Handler handler,
                       std::vector<Payload> args) {
    // The due time counts from this call, not from the frame that moves the entry to running_.
    // Adding a key again before that frame overwrites the queued entry.
    toAdd_[key] = {duration,    repeats, std::move(handler), std::move(args), Timer::GetTriggerTime(duration),
                   std::nullopt};
}

bool HeavyTimer::RemoveTimer(const std::string& key) {
    if (!IsRunning(key)) return false;
    toRemove_.push_back(key);
    return true;
}

void HeavyTimer::BreakTimer(const std::string& key) {
    if (Entry* entry = running_.Find(key); entry && !entry->breakStart) entry->breakStart = Time::PreciseNow();
}

void HeavyTimer::ResumeTimer(const std::string& key) {
    if (Entry* entry = running_.Find(key); entry && entry->breakStart) {
        // Shifts the due time by the length of the pause: due at 10, paused at 7 and resumed at 20
        // gives 23, so 3 are left as before.
        entry->due += Time::PreciseNow() - *entry->breakStart;
        entry->breakStart.reset();
    }
}

float HeavyTimer::GetTimerLeft(const std::string& key) const {
    const Entry* entry = running_.Find(key);
    return entry ? static_cast<float>(entry->Left()) : 0.0f;
}

std::vector<std::string> HeavyTimer::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : running_) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
    for (const std::string& key : KeysWithPrefix(prefix)) BreakTimer(key);
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
    for (const std::string& key : KeysWithPrefix(prefix)) ResumeTimer(key);
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
    for (const std::string& key : KeysWithPrefix(prefix)) RemoveTimer(key);
}

float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
    const std::vector<std::string> keys = KeysWithPrefix(prefix);
    return keys.empty() ? 0.0f : GetTimerLeft(keys.front());
}

void HeavyTimer::ClearAll() {
    toAdd_.clear();
    running_.clear();
    toRemove_.clear();
}

void HeavyTimer::OnFrame() {
    for (const std::string& key : std::exchange(toRemove_, {})) running_.erase(key);
    for (auto& [key, entry] : std::exchange(toAdd_, {})) running_[key] = std::move(entry);

    // By position, because a handler may call ClearAll.
    for (std::size_t index = 0; index < running_.size(); ++index) {
        auto& [key, entry] = running_.begin()[static_cast<std::ptrdiff_t>(index)];
        if (entry.breakStart || entry.Left() > 0) continue;
        if (entry.repeats) {
            entry.due = Timer::GetTriggerTime(entry.duration);
        } else {
            // Noted before the handler runs. If the handler adds its own key again, the next frame
            // erases this entry first and then moves in the new one.
            toRemove_.push_back(key);
        }
        // The handler may empty running_, so it is called on a copy that outlives the entry.
        const Entry fired = entry;
        fired.handler(fired.args);
    }
}

}  // namespace tarvexo
