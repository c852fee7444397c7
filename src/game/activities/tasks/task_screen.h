// The list of daily tasks and achievements. A finished one is claimed for a video, in diamonds or, while the gift
// switch is on, in cash-card value.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class TaskAchievenmentUI;
struct ZQTaskVO;

class TaskAchievenmentUICtrl final : public ScreenCtrl<TaskAchievenmentUI> {
public:
    TaskAchievenmentUICtrl();
    void Init() override;
    void CloseUI(const Payload& args = {}) override;
    // For an opening that the player did not ask for: it waits behind the popups of a start.
    void OpenInTurn();

    void DiaTaskEvent(const ZQTaskVO& task);
    void PPTaskEvent(const ZQTaskVO& task);

private:
    void AddListener() override;
    void UpdataTaskUI();
    // The claim is recorded as soon as the video has been watched, while `pay` is still flying in.
    void ClaimForVideo(const ZQTaskVO& task, void (*pay)(const ZQTaskVO&));
};

}  // namespace tarvexo
