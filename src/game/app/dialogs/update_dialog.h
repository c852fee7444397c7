// Tells the player of a newer version and hands the update to the host. An optional update can be put off, which lets
// the login go on; a forced one cannot.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/login/app_helper.h"

namespace tarvexo {

class UpdataUI;

class UpdataUICtrl final : public ScreenCtrl<UpdataUI> {
public:
    UpdataUICtrl();
    void Init() override;
    // Runs the cancel action, if there is one.
    void CloseUI(const Payload& args = {}) override;

    const UpdateUIData& Data() const { return uIData; }
    void OnGameUpdata();

private:
    void AddListener() override;
    void ShowNeed(const Payload& data) { Show(data.Get<UpdateUIData>()); }
    void ShowMust(const Payload& update) { Show({update.Get<Update>(), {}}); }
    void Show(const UpdateUIData& data);

    UpdateUIData uIData;
};

}  // namespace tarvexo
