// The wake-up screen draws the summary and the friend list that the info replies bring.
#include "framework/ui/screen/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "ui/C502_wakeUp.h"

namespace tarvexo {
namespace {

using WakeUp = AppFixture;

void Deliver(const InviteWakeup_summary& summary, std::vector<WakeUpCommission> friends) {
    S2C_info_data& info = CommonGlobal::Instance().InfoData();
    info.invite_wakeup = InviteWakeup{.summary = summary};
    info.rank_commision = std::move(friends);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Module_RankCommissionChange, *info.rank_commision);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Info_Updated);
}

TEST_F(WakeUp, TheScreenSumsEachFriendsPendingAndOffersWhatThereIsToWakeOrCollect) {
    Start();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenWakeUpUI);
    WaitFor("WakeUpUI");
    Wait(1);  // the server's own answer to the screen's request for the list

    Deliver({.count = 2, .total = 40, .pending = 0, .active = 2},
            {{.nick = "Ann", .commission = 25, .pending_commission = {{"credit", 20}, {"bonus", 10}}},
             {.nick = "Bob", .commission = 15}});
    Wait(0.5);
    EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_pending"), "30");
    EXPECT_EQ(Text("WakeUpUI/list_friendList/1/text_playerName"), "Bob");
    EXPECT_EQ(Text("WakeUpUI/list_friendList/1/text_pending"), "0");
    EXPECT_EQ(Text("WakeUpUI/text_activedNumber"), "0");
    EXPECT_FALSE(CanTap("WakeUpUI/btn_free"));

    const struct {
        InviteWakeup_summary summary;
        const char* asleep;
    } awake[] = {{{.count = 2, .pending = 1, .active = 2}, "0"}, {{.count = 2, .pending = 0, .active = 1}, "1"}};
    for (const auto& [summary, asleep] : awake) {
        Deliver(summary, {{.nick = "Ann"}});
        Wait(0.5);
        EXPECT_EQ(Text("WakeUpUI/text_activedNumber"), asleep);
        EXPECT_TRUE(CanTap("WakeUpUI/btn_free")) << asleep;
    }

    // The list is hidden then, and keeps its rows for the next one that has friends.
    Deliver({}, {});
    WaitForText("No friends here yet");
    const auto screen = UIMgr::Instance().GetDynamicUI("WakeUpUI")->baseUI.As<C502_wakeUp::com_wakeUp>();
    EXPECT_EQ(screen->list_friendList->ItemCount(), 1);
}

}  // namespace
}  // namespace tarvexo
