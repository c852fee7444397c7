// The three overlays that show a message and go away by themselves.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class LogicTipsUI;
class NewTipsUI;
class TipsUI;

// The toast. Its payload is the text; one that arrives while a toast shows is dropped.
class TipsUICtrl final : public ScreenCtrl<TipsUI> {
public:
    TipsUICtrl();
    void Init() override;
};

// The toast of a game in progress. A new one replaces the one that shows.
class LogicTipsUICtrl final : public ScreenCtrl<LogicTipsUI> {
public:
    LogicTipsUICtrl();
    void OpenUI(const Payload& args = {}) override;
};

// The banner that says how much a reward added towards a prize. The sender sets TarvexGlobal's NewTipsType and
// NewTipsNumber and opens it with kShowPrize.
class NewTipsUICtrl final : public ScreenCtrl<NewTipsUI> {
public:
    static constexpr int kShowPrize = 1;
    // The NewTipsType of phone fragments; any other means cash-card value.
    static constexpr int kPhonePrize = 1;

    NewTipsUICtrl();
};

}  // namespace tarvexo
