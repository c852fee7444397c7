// The application object: it applies the device and engine settings, registers everything that the game declares,
// starts the managers and enters the first scene.
#pragma once

#include "framework/core/app/n_application.h"

namespace tarvexo {

class ProjectApplication final : public NApplication {
public:
    // Made on first use; null once the application is quitting.
    static ProjectApplication* Instance();

    void Init() override;
    void Enable() override;

    // Full resolution or 0.85 of it, and 60 frames a second or 30. Both are kept in the device settings.
    bool IsHDMode() const { return isHDMode; }
    void SetIsHDMode(bool on);
    bool IsHFRMode() const { return isHFRMode; }
    void SetIsHFRMode(bool on);

    // This process is the first run on this data folder.
    bool isNewInstall = false;

private:
    // The steps of Enable, in their order.
    void InitHDMode();
    void InitHFRMode();
    void StartUpMgr();
    void AfterInitDefine();
    void SetHighDefinitionMode(bool on);
    void SetHighFrameRateMode(bool on);
    void StartUpGameMain();

    static inline Handle<ProjectApplication> m_instance;
    bool isHDMode = true;
    bool isHFRMode = true;
};

}  // namespace tarvexo
