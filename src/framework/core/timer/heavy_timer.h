// Timers by text key that can be paused and asked for their remaining time. Additions and removals take effect at the
// start of this timer's next frame, removals first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/scene/component.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

class HeavyTimer final : public Component {
public:
    using Handler = Delegate<void(const std::vector<Payload>&)>;

    // Both return whether an entry was queued. With a duration of 0 or less the first calls at once and the second
    // logs an error.
    bool AddTimer(const std::string& key, float duration, Handler handler, std::vector<Payload> args = {});
    bool AddRepeatTimer(const std::string& key, float duration, Handler handler, std::vector<Payload> args = {});

    // Returns whether the key is running.
    bool RemoveTimer(const std::string& key);
    void BreakTimer(const std::string& key);
    void ResumeTimer(const std::string& key);
    bool IsRunning(const std::string& key) const { return running_.contains(key); }
    // 0 when it is not running.
    float GetTimerLeft(const std::string& key) const;

    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);
    // Of the first running key with that prefix.
    float GetTimerLeftWithPrefix(std::string_view prefix) const;

    void ClearAll();

    void OnFrame() override;

private:
    struct Entry {
        double Left() const;

        float duration = 0;
        bool repeats = false;
        Handler handler;
        std::vector<Payload> args;
        double due = 0;
        std::optional<double> breakStart;
    };

    void Queue(const std::string& key, float duration, bool repeats, Handler handler, std::vector<Payload> args);
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

    OrderedMap<std::string, Entry> toAdd_;
    OrderedMap<std::string, Entry> running_;
    std::vector<std::string> toRemove_;
};

}  // namespace tarvexo
