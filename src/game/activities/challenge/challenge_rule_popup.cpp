/*
 * A dialog whose only behaviour is its exit button; the controller ties it to its open message.
 */
#include "game/activities/challenge/challenge_rule_popup.h"

#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "ui/G008_dailychallenge.h"

namespace tarvexo {

class ChallengeRuleUI final : public ScreenView<G008_dailychallenge::com_dailyChallengeRule> {
public:
    ChallengeRuleUI() : ScreenView(UIInfo::Dialog()) {}

private:
    void OnBind() override { ui->btn_exit->OnClick({this, &ChallengeRuleUI::CtrlCloseUI}); }
};

// No close message is given here; the view closes itself through CtrlCloseUI.
ChallengeRuleUICtrl::ChallengeRuleUICtrl() : ScreenCtrl(UICtrlMsg_Logic::ChallengeRuleUI_Open) {}

}  // namespace tarvexo
