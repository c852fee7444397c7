/*
 * Plays a daily challenge to success while another congratulation is on show, then checks that its
 * own messages follow in turn and that the reward is paid and a cup counted.
 */
#include "game/app/app_fixture.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/session/common_global.h"
#include "game/puzzle/world/battle_data_mgr.h"

namespace tarvexo {
namespace {

using ChallengeReward = AppFixture;

TEST_F(ChallengeReward, WaitsForACongratulationThatIsAlreadyShowing) {
    giftSwitch = false;
    tables.Edit("DailyChallenge", [](Json& rows) {
        rows = Json::Parse(R"([{"id": 1, "desc": "Clear {0} rows", "param": 5, "coefficient": 1}])");
    });
    tables.SetColumn("DailyChallengeCoefficient", "reward", 70);
    Start();
    Open("DailyChallengeUI");
    Tap("DailyChallengeUI/btn_play");
    WaitFor("BattleUI");

    CommonGlobal::Instance().ShowCongratulateView(CommonGlobal::kDiamondPicture, 1, "Something else");
    // Five removed rows meet the param of 5, so the message below finds the challenge fulfilled.
    BattleDataMgr::Instance().battleData.curRemoveRow = 5;
    CtrlDispatcher::Instance().Dispatch(GamePlayMsg::UpdateDailyChallengeData);
    // The order is the point: each text must appear after the one before it has been dismissed.
    for (const char* text : {"Something else", "The challenge succeeded", "You've got 70 Diamonds"}) {
        WaitForText(text);
        Tap("CommonCongratulationUI/btn_get");
    }
    WaitUntil([&] { return !Sent("C2S_update_credit").empty(); }, "the payment");
    EXPECT_EQ(Sent("C2S_update_credit").back()["change"], 70);
    EXPECT_EQ(Prefs().Daily_challenge_cups(), 1);
}

}  // namespace
}  // namespace tarvexo
