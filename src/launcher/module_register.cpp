// Every model, controller and screen controller of the game. A module adds its listeners when it is made, so the
// order of these lists is the order in which the listeners of one message run.
#include "framework/core/app/module_mgr.h"
#include "game/activities/challenge/challenge_rule_popup.h"
#include "game/activities/challenge/daily_challenge_ctrl.h"
#include "game/activities/check_in/check_in.h"
#include "game/activities/christmas/christmas_ctrl.h"
#include "game/activities/christmas/christmas_model.h"
#include "game/activities/five_day/five_day_panel.h"
#include "game/activities/hub/activity_hub.h"
#include "game/activities/login_bonus/login_bonus.h"
#include "game/activities/offer_wall/offer_wall.h"
#include "game/activities/offline/offline_income.h"
#include "game/activities/piggybank/bank_guidance.h"
#include "game/activities/piggybank/bank_level_up.h"
#include "game/activities/piggybank/piggy_bank.h"
#include "game/activities/raffle/raffle_ctrl.h"
#include "game/activities/raffle/raffle_model.h"
#include "game/activities/raffle/raffle_popups.h"
#include "game/activities/raffle/raffle_screen.h"
#include "game/activities/revive/revive_offer.h"
#include "game/activities/sign_in/sign_in.h"
#include "game/activities/slot/slot_show.h"
#include "game/activities/spin/spin.h"
#include "game/activities/tasks/task_achievement_ctrl.h"
#include "game/activities/tasks/task_screen.h"
#include "game/activities/treasure/treasure_gift.h"
#include "game/app/dialogs/privacy_notice.h"
#include "game/app/dialogs/reconnect_dialog.h"
#include "game/app/dialogs/sign_in_dialog.h"
#include "game/app/dialogs/update_dialog.h"
#include "game/app/loading/loading_screen.h"
#include "game/app/loading/wait_screen.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/login/login_model.h"
#include "game/app/session/channel_msg_common_ctrl.h"
#include "game/app/session/heart_beat_ctrl.h"
#include "game/app/session/info_ctrl.h"
#include "game/app/session/info_model.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/session/user_session_ctrl.h"
#include "game/app/startup/game_start_ctrls.h"
#include "game/app/startup/start_popup_queue.h"
#include "game/puzzle/battle/battle_ctrl.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/game_over/game_over_screen.h"
#include "game/puzzle/pause/pause_screen.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/invite/invite_screen.h"
#include "game/redeem/invite/referral_code.h"
#include "game/redeem/invite/wake_up.h"
#include "game/redeem/orders/order_email.h"
#include "game/redeem/orders/order_list.h"
#include "game/redeem/orders/order_notices.h"
#include "game/redeem/orders/order_records.h"
#include "game/redeem/pages/balance_ctrl.h"
#include "game/redeem/pages/zq_invite_ctrl.h"
#include "game/redeem/pages/zq_redeem_ctrl.h"
#include "game/redeem/popup/gift_card_popup.h"
#include "game/redeem/server/gift_wallet.h"
#include "game/redeem/server/redeem_ctrl.h"
#include "game/redeem/server/redeem_login.h"
#include "game/redeem/server/redeem_models.h"
#include "game/redeem/server/redeem_screen.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "game/reward/cashout/cash_out_results.h"
#include "game/reward/cashout/daily_email.h"
#include "game/reward/cashout/offer_countdown.h"
#include "game/reward/cashout/offer_email.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/overlay/pp_card_window_ctrl.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "game/reward/popups/cash_card_popups.h"
#include "game/reward/popups/phone_popup.h"
#include "game/screens/banners/banners.h"
#include "game/screens/broadcast/broadcast_bar.h"
#include "game/screens/broadcast/broadcast_model.h"
#include "game/screens/common/hint_offer.h"
#include "game/screens/common/masks.h"
#include "game/screens/common/toasts.h"
#include "game/screens/diamonds/diamond_popups.h"
#include "game/screens/main/home.h"
#include "game/screens/ranking/ranking_screen.h"
#include "game/screens/rate_us/rate_us.h"
#include "game/screens/receive/level_up_popups.h"
#include "game/screens/receive/prop_offer.h"
#include "game/screens/reward/congratulation.h"
#include "game/screens/reward/fly_in.h"
#include "game/screens/settings/settings_screen.h"
#include "game/screens/skins/skin_screen.h"
#include "game/screens/top_bar/top_bar.h"
#include "launcher/app_register.h"

namespace tarvexo {

// The position of a line is part of the behaviour: sorting the list or moving an entry changes
// which listeners run first. Leaving a model out still compiles, so a new model needs its line
// added by hand.
void ModuleMgrRegister::AutoRegisterModel() {
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.AddModel<ChristmasActivityModel>();
    modules.AddModel<PrivacyPolicyModel>();
    modules.AddModel<BankHelpModel>();
    modules.AddModel<BankLevelUpModel>();
    modules.AddModel<BattleModel>();
    modules.AddModel<DailyChallengeModel>();
    modules.AddModel<GameOverModel>();
    modules.AddModel<InputTipsModel>();
    modules.AddModel<LeveltraModel>();
    modules.AddModel<MainModel>();
    modules.AddModel<OfferWallModel>();
    modules.AddModel<OfflineModel>();
    modules.AddModel<OpenSeverRewadsModel>();
    modules.AddModel<PauseModel>();
    modules.AddModel<PiggyBankModel>();
    modules.AddModel<RankModel>();
    modules.AddModel<ReceivePropModel>();
    modules.AddModel<ReceiveSkinModel>();
    modules.AddModel<ReceiveModel>();
    modules.AddModel<RenewalModel>();
    modules.AddModel<SkinModel>();
    modules.AddModel<SpinModel>();
    modules.AddModel<TreasureGiftModel>();
    // ChannelServices reads the interstitial switch from this model's basic().
    modules.AddModel<InfoModel>();
    // ChannelServices asks this model whether the user is new and takes the share links from its
    // loginData.
    modules.AddModel<LoginModel>();
    modules.AddModel<ActivityModel>();
    modules.AddModel<RedeemMainModel>();
    modules.AddModel<AWSWalletModel>();
    modules.AddModel<BroadcastModel>();
    modules.AddModel<CheckInModel>();
    modules.AddModel<RaffleModel>();
    modules.AddModel<GiftCardModel>();
    modules.AddModel<PayPalCardModel>();
    modules.AddModel<SignInModel>();
    // FeatureLinks::currentTasks fetches this model from ModuleMgr at each call, so the link
    // depends on this entry.
    modules.AddModel<TaskAchievementConfigModel>();
}

// Holds the controllers that are not tied to the UI list below. As with the models, a new entry
// goes where its listeners should run relative to the others, not where its name would sort.
void ModuleMgrRegister::AutoRegisterCtrl() {
    ModuleMgr& modules = ModuleMgr::Instance();
    // As the first entry, its listeners come before those of the other controllers in this list
    // for any message they share.
    modules.AddCtrl<TarvexGlobalInitCtrl>();
    modules.AddCtrl<UserSessionCtrl>();
    modules.AddCtrl<HeartBeatCtrl>();
    modules.AddCtrl<InfoCtrl>();
    // Stands after UserSessionCtrl, HeartBeatCtrl and InfoCtrl, so for a message it shares with
    // one of them its own listener runs later.
    modules.AddCtrl<LoginCtrl>();
    modules.AddCtrl<StatisticCtrl>();
    modules.AddCtrl<ChannelMsg_CommonCtrl>();
    modules.AddCtrl<CommonInitCtrl>();
    modules.AddCtrl<StartPopupQueue>();
    modules.AddCtrl<PreferencesDataReadyCtrl>();
    modules.AddCtrl<RaffleCtrl>();
    modules.AddCtrl<RedeemCtrl>();
    modules.AddCtrl<TaskAchievementCtrl>();
    // The target of FeatureLinks::payGiftCard, which ends in this controller's AWSFetchReward.
    modules.AddCtrl<AwsCardCtrl>();
    // The target of FeatureLinks::ipCountry.
    modules.AddCtrl<ZqGlobalCtrl>();
    modules.AddCtrl<ZqLoginInfoCtrl>();
    modules.AddCtrl<ZqUIToolCtrl>();
    modules.AddCtrl<PropLimitCtrl>();
    // Reached from two sides besides its own listeners: FeatureLinks::payCashCard calls its
    // FetchReward, and the developer hooks call its VideoTime.
    modules.AddCtrl<GpCardCtrl>();
    modules.AddCtrl<ZqInviteCtrl>();
    modules.AddCtrl<PPCardCtrl>();
    modules.AddCtrl<ZqRedeemCtrl>();
    modules.AddCtrl<BalanceCtrl>();
    // As the last entry, its listeners run after those of the other controllers in this list for
    // any message they share.
    modules.AddCtrl<PPCardWindowCtrl>();
}

// A screen controller need not have a model of the same name: BattleUICtrl has BattleModel in the
// first list, while ComboUICtrl has no counterpart there. Adding a screen can therefore take one
// line or two.
void ModuleMgrRegister::AutoRegisterUICtrl() {
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.AddUICtrl<ChristmasActivityUICtrl>();
    modules.AddUICtrl<PrivacyPolicyUICtrl>();
    modules.AddUICtrl<AWSUICtrl>();
    modules.AddUICtrl<BankGuidanceFourUICtrl>();
    modules.AddUICtrl<BankGuidanceOneUICtrl>();
    modules.AddUICtrl<BankGuidanceThreeUICtrl>();
    modules.AddUICtrl<BankGuidanceTwoUICtrl>();
    modules.AddUICtrl<BankHelpUICtrl>();
    modules.AddUICtrl<BankLevelUpUICtrl>();
    modules.AddUICtrl<BattleUICtrl>();
    // Not the same type as DiamonsUICtrl a few lines below; each needs its own entry.
    modules.AddUICtrl<BigDiamonsUICtrl>();
    modules.AddUICtrl<BigPPUICtrl>();
    modules.AddUICtrl<CareerUICtrl>();
    modules.AddUICtrl<ComboUICtrl>();
    modules.AddUICtrl<ChallengeRuleUICtrl>();
    modules.AddUICtrl<DailyChallengeUICtrl>();
    modules.AddUICtrl<DiamonsUICtrl>();
    modules.AddUICtrl<GameOverUICtrl>();
    modules.AddUICtrl<HolderUICtrl>();
    modules.AddUICtrl<InputTipsUICtrl>();
    modules.AddUICtrl<IphoneUICtrl>();
    modules.AddUICtrl<LeveltraUICtrl>();
    modules.AddUICtrl<MainUICtrl>();
    modules.AddUICtrl<OfferWallUICtrl>();
    modules.AddUICtrl<OfflineUICtrl>();
    modules.AddUICtrl<OpenSeverRewadsUICtrl>();
    modules.AddUICtrl<PauseUICtrl>();
    modules.AddUICtrl<PiggyBankUICtrl>();
    modules.AddUICtrl<PPCardUICtrl>();
    modules.AddUICtrl<RankUICtrl>();
    modules.AddUICtrl<ReceivePropUICtrl>();
    modules.AddUICtrl<ReceiveSkinUICtrl>();
    modules.AddUICtrl<ReceiveUICtrl>();
    modules.AddUICtrl<RenewalUICtrl>();
    // A separate type from RewardTransitionUICtrl further down. Both are registered, and for a
    // message both listen to, this one runs first.
    modules.AddUICtrl<LogicRewardTransitionUICtrl>();
    modules.AddUICtrl<SkinUICtrl>();
    modules.AddUICtrl<SlotUICtrl>();
    modules.AddUICtrl<SpinUICtrl>();
    // A separate type from TipsUICtrl and NewTipsUICtrl, which follow later in the list.
    modules.AddUICtrl<LogicTipsUICtrl>();
    modules.AddUICtrl<TreasureGiftUICtrl>();
    modules.AddUICtrl<ActivityUICtrl>();
    // Easily confused with AwsinputEmailUICtrl below, which is another type with its own entry.
    modules.AddUICtrl<AWSEmailUICtrl>();
    modules.AddUICtrl<AWSFailUICtrl>();
    modules.AddUICtrl<RedeemMainUICtrl>();
    modules.AddUICtrl<AWSOopsUICtrl>();
    modules.AddUICtrl<AWSRedeemSuccessUICtrl>();
    modules.AddUICtrl<AWSSuccessTipUICtrl>();
    modules.AddUICtrl<AWSWalletUICtrl>();
    modules.AddUICtrl<BasicInfoUICtrl>();
    modules.AddUICtrl<BroadcastUICtrl>();
    modules.AddUICtrl<CheckInUICtrl>();
    modules.AddUICtrl<CommonMaskUICtrl>();
    modules.AddUICtrl<CommonCongratulationUICtrl>();
    modules.AddUICtrl<CommonCongratulationRedeemUICtrl>();
    // A separate type from LoadingUICtrl, which is registered a few lines later.
    modules.AddUICtrl<GameLoadingUICtrl>();
    // The screen controller, as opposed to LoginCtrl in the second list and RedeemLoginUICtrl
    // further down this one.
    modules.AddUICtrl<LoginUICtrl>();
    modules.AddUICtrl<ReconnectUICtrl>();
    modules.AddUICtrl<UpdataUICtrl>();
    modules.AddUICtrl<WaterMaskUICtrl>();
    modules.AddUICtrl<InviteUICtrl>();
    modules.AddUICtrl<ReferralCodeUICtrl>();
    modules.AddUICtrl<LoadingUICtrl>();
    modules.AddUICtrl<NewTipsUICtrl>();
    modules.AddUICtrl<AwsinputEmailUICtrl>();
    modules.AddUICtrl<DailyActivityUICtrl>();
    modules.AddUICtrl<EmailDescUICtrl>();
    modules.AddUICtrl<PaypalByTimerUICtrl>();
    modules.AddUICtrl<PaypalinputEmailUICtrl>();
    modules.AddUICtrl<RedeemFailUICtrl>();
    modules.AddUICtrl<RedeemSuccessUICtrl>();
    modules.AddUICtrl<LotteryRankUICtrl>();
    modules.AddUICtrl<RaffleRewardPopUICtrl>();
    modules.AddUICtrl<RaffleRulesUICtrl>();
    modules.AddUICtrl<RaffleUICtrl>();
    modules.AddUICtrl<TicketBannerUICtrl>();
    modules.AddUICtrl<FeedBackUICtrl>();
    modules.AddUICtrl<FullRateUICtrl>();
    modules.AddUICtrl<RateUsUICtrl>();
    modules.AddUICtrl<GiftWalletUICtrl>();
    modules.AddUICtrl<RedeemLoginUICtrl>();
    modules.AddUICtrl<RedeemUICtrl>();
    modules.AddUICtrl<RewardTransitionUICtrl>();
    modules.AddUICtrl<SignInUICtrl>();
    // Spelled differently from TaskAchievementCtrl and TaskAchievementConfigModel above, so a
    // search for their spelling does not find this entry.
    modules.AddUICtrl<TaskAchievenmentUICtrl>();
    modules.AddUICtrl<TipsUICtrl>();
    modules.AddUICtrl<WakeUpRuleUICtrl>();
    modules.AddUICtrl<WakeUpUICtrl>();
}

}  // namespace tarvexo
