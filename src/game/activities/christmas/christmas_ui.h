// The Christmas event's page: the prize, the sign-in, the spin and the tasks, one below the other. The top bar's close
// button is its way out.
#pragma once

#include "framework/ui/screen/screen_view.h"
#include "game/activities/christmas/christmas_ctrl.h"
#include "runtime/engine/scene/routine.h"
#include "ui/ZQ510_ChristmasActivity.h"

namespace tarvexo {

class ChristmasActivityUI final
    : public ScreenView<ZQ510_ChristmasActivity::com_ChristmasActivity, ChristmasActivityUICtrl> {
public:
    ChristmasActivityUI();

    void UpdatePhoneValue();
    void InitSigns();
    void UpdateSignState();
    void UpdateTask();

    // While it is off, nothing on the page takes a tap.
    void SetBtnSpin(bool isActive);
    // The sign button and the tasks' buttons.
    void SetBtnEnable(bool isActive);
    // Runs the highlight to the cell that the model has drawn, then has the controller pay.
    void PlaySpin();

private:
    void OnBind() override;
    void OnOpen(const Payload& args) override;
    void Update() override;
    void OnClose() override;

    void UpdatePos(bool isFinishSign);
    void InitSpine();
    void UpdateSpinBtnState();
    void MoveHighlight(int cell);
    Routine RotateTo();

    Handle<ZQ510_ChristmasActivity::com_prize> prize;
    Handle<ZQ510_ChristmasActivity::com_christmasSign> sign;
    Handle<ZQ510_ChristmasActivity::com_LouckSpin> louck;
    Handle<ZQ510_ChristmasActivity::com_longtask> task;
    RoutineHandle spin_;
};

}  // namespace tarvexo
