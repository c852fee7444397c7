// One-shot delays in scaled time, keyed by their callback. Callbacks that are due together are collected first, so one
// of them still runs if an earlier one removes it.
#pragma once

#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class SimpleTimer final : public Component {
public:
    // An interval of 0 or less calls at once. Adding a callback that is waiting only moves its due time.
    void AddTimer(float interval, Action func);
    void RemoveTimer(const Action& func);
    // From inside a callback, it also ends this frame's pass.
    void ClearAll();

    void OnFrame() override;

private:
    struct Entry {
        Action func;
        double due;
    };

    std::vector<Entry> mIntervalDic;
    std::vector<Action> triggers;
};

}  // namespace tarvexo
