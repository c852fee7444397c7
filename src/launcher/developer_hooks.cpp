/*
 * Lets the framework's developer components read a table value, open two of the game's screens and
 * count a watched video. LinkDeveloperComponents, which LinkFeatures calls during the start, hands
 * one shared DeveloperHooks object to the framework. The object keeps no state of its own: each
 * hook asks the game's singletons for what it needs at the moment it is called.
 */
#include "launcher/developer_hooks.h"

#include <memory>

#include "framework/core/event/dispatchers.h"
#include "framework/platform/developer/test_components.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/reward_records.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"

namespace tarvexo {
namespace {

constexpr int kFirstDailyMoneyRow = 1;

class DeveloperHooks final : public developer::GameHooks {
public:
    float FirstDailyRedeemMoney() const override {
        return DailyMoneyVOModel::Instance().RequireVO(kFirstDailyMoneyRow).redeemMoney;
    }

    void OpenRedeemEmailScreen(const std::string& type, float reward, bool isFirst) override {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AwsinputEmailUI_Open,
                                              Reward{.type = type, .reward = reward, .isFirst = isFirst});
    }

    void CountWatchedVideo() override { GpCardCtrl::Instance().VideoTime(); }

    // It pays nothing, so the counter stays where it is.
    void OpenRewardFlyIn() override {
        // The same amount goes out as old and new value: a credit of 250 is sent as 250 to 250.
        const auto diamonds = static_cast<double>(PreferencesMgr::Instance().credit);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI,
                                              RewardTrasitionInfo{.lastValue = diamonds, .newValue = diamonds});
    }
};

}  // namespace

void LinkDeveloperComponents() {
    // The framework shares ownership through its base type, so the concrete class can stay private
    // to this namespace.
    developer::SetGameHooks(std::make_shared<DeveloperHooks>());
}

}  // namespace tarvexo
