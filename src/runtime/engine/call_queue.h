// Calls that wait for a moment on some clock. They run in order of that moment, each under the frame loop's catch, and
// may add or cancel calls as they do.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

// Frame times are floats, so a sum of them may fall this far short of a deadline that it was meant to reach.
inline constexpr double kDeadlineSlack = 1e-5;

class CallQueue {
public:
    struct Call {
        Action action;
        double due = 0.0;
        double interval = 0.0;  // 0 for once
        const Tracked* owner = nullptr;
    };

    void Add(Call call);
    // A null action means all of the owner's.
    void Cancel(const Tracked* owner, const Action* action);
    bool Contains(const Tracked* owner, const Action& action) const;
    // A repeating call runs at most once; one added meanwhile waits for the next time.
    void RunDue(double now);

private:
    // A call that is over has an empty action.
    std::vector<std::shared_ptr<Call>> calls_;
    double earliest_ = std::numeric_limits<double>::infinity();
};

}  // namespace tarvexo
