/*
 * Fills the hooks through which lower layers call features they do not include. ChannelServices
 * answers the channel layer from the game's models and controllers, while the FeatureLinks
 * functions are plain lambdas that forward to one target each. LinkFeatures installs them all, and
 * MainLauncher::Main calls it before the launcher component starts the application.
 */
#include "launcher/link_features.h"

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel_game_services.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/tasks/task_achievement_ctrl.h"
#include "game/app/login/login_model.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/world/board_links.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/overlay/pp_tips.h"
#include "launcher/developer_hooks.h"

namespace tarvexo {
namespace {

// Holds no data: the answers come from the models, preferences and tables at the time of the call,
// so a new login or changed setting shows without linking again.
class ChannelServices final : public ChannelGameServices {
public:
    bool IsNewUser() const override { return LoginModel::Instance().isNewUser; }
    double InterstitialSwitch() const override { return OrEmpty(InfoModel::Instance().basic()).IDP; }
    ShareLinkPair ShareLinks() const override {
        // Each level of the login data passes through OrEmpty before its member is read. The pair
        // is then built by position, whatsapp first and more second.
        const auto& links = OrEmpty(OrEmpty(OrEmpty(LoginModel::Instance().loginData).conf).share_links);
        return {links.whatsapp, links.more};
    }
    float DailyInterstitialLimit() const override { return CommonVOModel::Value("InterstitialLimit"); }
    int InterstitialsShownToday() const override { return PreferencesMgr::Instance().InterstitialLimit(); }
    void SetInterstitialsShownToday(int count) override { PreferencesMgr::Instance().SetInterstitialLimit(count); }
    // Takes the detour over FeatureLinks instead of calling PPTips, so it works only once
    // LinkFeatures has assigned that link.
    void StartInterstitialCountdown() override { FeatureLinks::startInterstitialCountdown(); }
    void ShowTips(const std::string& text) override { CommonGlobal::Instance().ShowTips(text); }
};

}  // namespace

void LinkFeatures() {
    ChannelMgr::SetGameServices(std::make_shared<ChannelServices>());

    LinkDeveloperComponents();
    LinkBoard();

    // The lambdas capture nothing. A reference to the controller kept here could outlive the
    // controller it points to.
    FeatureLinks::payCashCard = [](float amount) { GpCardCtrl::Instance().FetchReward(amount); };
    FeatureLinks::payGiftCard = [](float amount) { AwsCardCtrl::Instance().AWSFetchReward(amount); };
    FeatureLinks::ipCountry = [] { return ZqGlobalCtrl::Instance().IpCountry(); };
    FeatureLinks::startInterstitialCountdown = [] { PPTips::Instance().OtherInterstital(); };

    // This model is looked up in ModuleMgr, so the link can be used only after
    // ModuleMgrRegister::AutoRegisterModel has added it.
    FeatureLinks::currentTasks = [] { return ModuleMgr::Model<TaskAchievementConfigModel>().CurrentTasks(); };
}

}  // namespace tarvexo
