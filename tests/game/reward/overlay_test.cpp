/*
 * Drives the overlays that lie above the game: the interstitial countdown, the progress tips and
 * the cash window. The tests set limits in the tables, open the overlays through messages or their
 * controllers, tap the buttons and read the texts back. Time matters throughout, so Skip jumps
 * over cool-downs that Wait would have to sit out.
 */
#include "framework/core/app/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/overlay/pp_card_physical.h"
#include "game/reward/overlay/pp_card_window_ctrl.h"
#include "game/reward/overlay/pp_tips.h"
#include "game/reward/reward_game.h"
#include "runtime/engine/canvas/canvas_image.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

class RewardOverlay : public RewardGame {
protected:
    std::string Countdown() { return Text("Interstital/Text_tip"); }

    // One full round of opening and closing, which is what the countdown to the interstitial
    // counts.
    void CloseAPopup() {
        SendToScreens(UICtrlMsg::PPcardUI_Open);
        Tap("PPCardUI/btn_close");
    }
};

TEST_F(RewardOverlay, EveryThirdCloseCountsDownToAnInterstitialOnceTheCoolDownHasPassed) {
    tables.SetCommon("InterstitialCoolTime", 60);
    Start();
    CloseAPopup();
    CloseAPopup();
    EXPECT_EQ(Countdown(), "");
    CloseAPopup();
    EXPECT_EQ(Countdown(), "3");
    Wait(1.2);
    PPTips::Instance().OtherInterstital();
    // A restarted countdown would be back at 3.
    EXPECT_EQ(Countdown(), "1") << "a second request joins the running countdown";
    Tap("Host/interstitial/btn_close");
    EXPECT_EQ(Countdown(), "");
    EXPECT_FALSE(IsOpen("CommonMaskUI"));
    EXPECT_EQ(Prefs().InterstitialLimit(), 1);

    // These three closes fall within the 60 seconds, so neither they nor the direct request bring
    // a countdown, and they leave no close count behind.
    for (int i = 0; i < 3; ++i) CloseAPopup();
    PPTips::Instance().OtherInterstital();
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(Prefs().InterstitialCloseTime(), 0);
    Skip(61);
    // With the cool-down over, one direct request is enough. It does not need three closes.
    PPTips::Instance().OtherInterstital();
    EXPECT_EQ(Countdown(), "3");
}

TEST_F(RewardOverlay, TheTipsShowProgressAndEveryButtonLiftsTheMask) {
    tables.SetColumn("PpCardCondition", "paypalAccount", 50);
    tables.SetCommon("diamondRedeemCondition", 4);
    Start();
    PPTips& tips = PPTips::Instance();
    GpCardCtrl::Instance().AddToHeldBalance(12.5f);
    Prefs().SetAllActiveDays(3);

    tips.Open();
    EXPECT_EQ(Text("PPCardTips1/text"), "$12.5 / $50");
    // 12.5 / 50 is exactly 0.25 in a float, so the comparison needs no tolerance.
    EXPECT_EQ(tips.Object().Require<CanvasImage>("PPCardTips1/bg1/slider/img").fillAmount, 0.25f);
    Tap("PPCardTips1/btn_redeem");
    WaitForText("Please Collect $50 To Redeem.");
    tips.OpenDiaTip();
    // This tip measures active days, 3 stored against the 4 of the table, and not the balance.
    EXPECT_EQ(Text("DiamonsTip/text"), "3 / 4");
    Tap("DiamonsTip/btn_how");
    Tap("Tip_window/btn_ok");
    tips.Open();
    Tap("PPCardTips1/btn_close");
    tips.OpenDiaTip();
    Tap("DiamonsTip/btn_close");
    PPCardPhysical::OpenUI();
    Tap("dialog/btn_cashOut");
    Tap("notice/btn_ok");
    // Each overlay was left by a different button, and none may leave its text or the mask behind.
    for (const char* text : {"$12.5 / $50", "3 / 4", "active day", "Physical Card", "by post"})
        EXPECT_FALSE(Shows(text)) << text;
    WaitForClosed("CommonMaskUI");
}

TEST_F(RewardOverlay, TheCashWindowPaysLocallyAndKeepsItsInterval) {
    const std::string collect = "Panel/btn_collect";
    tables.SetConstant("GpCardConst", "paypalIntervalTime", 60);
    Start();
    PPCardWindowCtrl& window = ModuleMgr::Ctrl<PPCardWindowCtrl>();
    Prefs().SetGpCardRewardCount(2);
    window.OpenUI();
    EXPECT_EQ(Text("Panel/text_pp_value"), "+$1.25");
    Network(false);
    Wait(0.2);
    window.Free();
    EXPECT_TRUE(Shows("Network Error, Please Check Network And Try Later."));
    Network(true);
    WaitUntil([] { return ZqLoginInfoCtrl::isConnected; }, "the relogin");
    Tap(collect);
    // The button locks with the payment, so one opening pays once.
    EXPECT_FALSE(CanTap(collect));
    EXPECT_EQ(window.CurReward(), kDrawnAmount);
    Wait(2);
    window.OpenUI();
    // Only about 2 of the 60 seconds have passed, so the window opens without an amount.
    EXPECT_EQ(Text("Panel/text_pp_value"), "");

    Skip(61);
    window.OpenUI();
    Videos("skip");
    Tap(collect);
    // A skipped video pays nothing and leaves the button usable, and its notice is gone about a
    // second later.
    WaitForText("Watch video loading, Please try again.");
    Wait(1.1);
    EXPECT_FALSE(Shows("Watch video loading"));
    EXPECT_EQ(window.CurReward(), kDrawnAmount);
    Videos("complete");
    Tap(collect);
    WaitUntil([&] { return window.CurReward() == 2 * kDrawnAmount; }, "the reward");
    // The balance has grown by two rewards, yet no payment message has gone to the server.
    EXPECT_TRUE(Payments().empty());
}

}  // namespace
}  // namespace tarvexo
