// Keeps the popups that a start brings besides CommonInitCtrl's from covering those, or each other: each waits until
// that chain has finished and the popups ahead of it have gone.
#pragma once

#include <deque>

#include "framework/core/app/base_ctrl.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class StartPopupQueue final : public BaseCtrl {
public:
    // The registered controller; throws when there is none.
    static StartPopupQueue& Instance() { return *instance; }

    // Runs `show` when it is the caller's turn, which may be now. The turn lasts until the caller's EndTurn.
    void Add(const Tracked& owner, Action show);
    // Does nothing unless it is that owner's turn.
    void EndTurn(const Tracked& owner);

private:
    struct Turn {
        const Tracked* owner;
        Action show;
    };

    void OnInit() override { instance = this; }
    void AddListener() override;
    void Next();

    static inline Handle<StartPopupQueue> instance;
    std::deque<Turn> waiting_;
    const Tracked* current_ = this;  // itself until the chain has finished
};

}  // namespace tarvexo
