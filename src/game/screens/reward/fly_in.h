// The reward fly-in: seven icons fly to a counter, which counts up, and then the request's callback runs, exactly once.
// The payload of both open messages is a RewardTrasitionInfo; without one nothing opens. Fly-ins may overlap.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/screen/base_ui.h"
#include "framework/ui/screen/base_ui_ctrl.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {

class Label;

// The usual fly-in, over a dark mask. CommonConst::RewardAniStatus is true for as long as one is open.
class RewardTransitionUICtrl final : public BaseUICtrl {
public:
    void Init() override;
    void OpenUI(const Payload& args = {}) override;
    // The payload is the Handle<BaseUI> of the fly-in to close; anything else is ignored.
    void CloseUI(const Payload& args = {}) override;

    // Stops the count that is running on that counter where it stands, and notes the new one.
    void ReplaceCount(const Handle<Label>& counter, const Tween& count);

private:
    void AddListener() override;
    void OnDispose() override;
    void SetRewardConst(const Payload& param);

    std::vector<std::shared_ptr<BaseUI>> uis;
    std::vector<std::pair<Handle<Label>, Tween>> textFieldTweenerDic;
};

// A fly-in without a mask, which only keeps touches from the board.
class LogicRewardTransitionUICtrl final : public BaseUICtrl {
public:
    void OpenUI(const Payload& args = {}) override;
    // Closes the latest one.
    void CloseUI(const Payload& args = {}) override;

private:
    void AddListener() override;

    Handle<BaseUI> ui;
};

}  // namespace tarvexo
