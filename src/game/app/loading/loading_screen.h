// The loading screen. It also brings up the network-error dialog when the table bundle is slow to arrive.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class LoadingUI;

class LoadingUICtrl final : public ScreenCtrl<LoadingUI> {
public:
    LoadingUICtrl();
    void Init() override;

private:
    void AddListener() override;
    void SetProgress(const Payload& percent);
    void OnConfigInitFailed(const Payload& message);
    void StartDownloadWatch();
    void StopDownloadWatch();
    void OnDownloadSlow();
};

}  // namespace tarvexo
