/*
 * Starts the game with an edited money table, then calls the developer components on a bench
 * object and checks the screens, saved preferences and message that result.
 */
#include "framework/platform/developer/test_components.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/reward_records.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

using DeveloperComponents = AppFixture;

TEST_F(DeveloperComponents, ReachTheRunningGame) {
    tables.Edit("DailyMoney", [](Json& rows) { rows[0]["redeemMoney"] = 0.25; });
    Start();
    SceneObject& bench = SceneObject::Make("bench");

    const auto diamonds = Prefs().credit;
    bench.AddComponent<developer::testVideo>().zanting();
    EXPECT_TRUE(IsOpen("RewardTransitionUI"));
    WaitForClosed("RewardTransitionUI");
    EXPECT_EQ(Prefs().credit, diamonds);

    auto& rewards = bench.AddComponent<developer::test>();
    Prefs().AwsOrder().emplace_back();
    rewards.test2();
    EXPECT_EQ(Prefs().AwsOrder().back().videoTime, 100);
    Prefs().AwsOrder().clear();

    // The log listens from its construction on, so it has to exist before test1 sends the message
    // that is read back.
    MessageLog opened(UICtrlDispatcher::Instance(), {UICtrlMsg::AwsinputEmailUI_Open});
    rewards.test1();
    EXPECT_TRUE(IsOpen("AwsinputEmailUI"));
    const Reward& request = opened.payloads.at(0).Get<Reward>();
    EXPECT_EQ(request.type, "AWS");
    // 0.25 has an exact binary form, so the table's double and this float compare equal.
    EXPECT_EQ(request.reward, 0.25f);
    EXPECT_TRUE(request.isFirst);
}

}  // namespace
}  // namespace tarvexo
