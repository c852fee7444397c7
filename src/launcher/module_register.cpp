// Every model, controller and screen controller of the game. A module adds its listeners when it is made, so the
// order of these lists is the order in which the listeners of one message run.
#include "framework/core/app/module_mgr.h"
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
#include "launcher/app_register.h"

// + includes: reward core
#include "game/reward/core/zq_global_ctrl.h"

// + includes: cash card
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "game/reward/overlay/pp_card_window_ctrl.h"
#include "game/reward/popups/cash_card_popups.h"
#include "game/reward/popups/phone_popup.h"

// + includes: cash redeem
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/cashout/cash_out_results.h"
#include "game/reward/cashout/daily_email.h"
#include "game/reward/cashout/offer_countdown.h"
#include "game/reward/cashout/offer_email.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"

// + includes: puzzle

// + includes: battle
#include "game/activities/revive/revive_offer.h"
#include "game/puzzle/battle/battle_ctrl.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/game_over/game_over_screen.h"
#include "game/puzzle/pause/pause_screen.h"

// + includes: screens
#include "game/screens/broadcast/broadcast_bar.h"
#include "game/screens/broadcast/broadcast_model.h"
#include "game/screens/diamonds/diamond_popups.h"
#include "game/screens/ranking/ranking_screen.h"
#include "game/screens/rate_us/rate_us.h"
#include "game/screens/receive/level_up_popups.h"
#include "game/screens/receive/prop_offer.h"
#include "game/screens/settings/settings_screen.h"
#include "game/screens/skins/skin_screen.h"
#include "game/screens/banners/banners.h"
#include "game/screens/common/hint_offer.h"
#include "game/screens/common/masks.h"
#include "game/screens/common/toasts.h"
#include "game/screens/main/home.h"
#include "game/screens/reward/congratulation.h"
#include "game/screens/reward/fly_in.h"
#include "game/screens/top_bar/top_bar.h"

// + includes: redeem
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/orders/order_email.h"
#include "game/redeem/orders/order_list.h"
#include "game/redeem/orders/order_notices.h"
#include "game/redeem/orders/order_records.h"
#include "game/redeem/pages/balance_ctrl.h"
#include "game/redeem/pages/zq_invite_ctrl.h"
#include "game/redeem/pages/zq_redeem_ctrl.h"
#include "game/redeem/invite/invite_screen.h"
#include "game/redeem/invite/referral_code.h"
#include "game/redeem/invite/wake_up.h"
#include "game/redeem/popup/gift_card_popup.h"
#include "game/redeem/server/gift_wallet.h"
#include "game/redeem/server/redeem_ctrl.h"
#include "game/redeem/server/redeem_login.h"
#include "game/redeem/server/redeem_models.h"
#include "game/redeem/server/redeem_screen.h"

// + includes: activities
#include "game/activities/check_in/check_in.h"
#include "game/activities/hub/activity_hub.h"
#include "game/activities/login_bonus/login_bonus.h"
#include "game/activities/offer_wall/offer_wall.h"
#include "game/activities/offline/offline_income.h"
#include "game/activities/sign_in/sign_in.h"
#include "game/activities/treasure/treasure_gift.h"
#include "game/activities/five_day/five_day_panel.h"
#include "game/activities/challenge/challenge_rule_popup.h"
#include "game/activities/challenge/daily_challenge_ctrl.h"
#include "game/activities/christmas/christmas_ctrl.h"
#include "game/activities/christmas/christmas_model.h"
#include "game/activities/piggybank/bank_guidance.h"
#include "game/activities/piggybank/bank_level_up.h"
#include "game/activities/piggybank/piggy_bank.h"
#include "game/activities/raffle/raffle_ctrl.h"
#include "game/activities/raffle/raffle_model.h"
#include "game/activities/raffle/raffle_popups.h"
#include "game/activities/raffle/raffle_screen.h"
#include "game/activities/slot/slot_show.h"
#include "game/activities/spin/spin.h"
#include "game/activities/tasks/task_achievement_ctrl.h"
#include "game/activities/tasks/task_screen.h"

namespace tarvexo {

void ModuleMgrRegister::AutoRegisterModel() {
    ModuleMgr& modules = ModuleMgr::Instance();
    // + ChristmasActivityModel
    modules.AddModel<ChristmasActivityModel>();
    modules.AddModel<PrivacyPolicyModel>();
    // + BankHelpModel
    modules.AddModel<BankHelpModel>();
    // + BankLevelUpModel
    modules.AddModel<BankLevelUpModel>();
    // + BattleModel
    modules.AddModel<BattleModel>();
    // + DailyChallengeModel
    modules.AddModel<DailyChallengeModel>();
    // + GameOverModel
    modules.AddModel<GameOverModel>();
    // + InputTipsModel
    modules.AddModel<InputTipsModel>();
    // + LeveltraModel
    modules.AddModel<LeveltraModel>();
    // + MainModel
    modules.AddModel<MainModel>();
    // + OfferWallModel
    modules.AddModel<OfferWallModel>();
    // + OfflineModel
    modules.AddModel<OfflineModel>();
    // + OpenSeverRewadsModel
    modules.AddModel<OpenSeverRewadsModel>();
    // + PauseModel
    modules.AddModel<PauseModel>();
    // + PiggyBankModel
    modules.AddModel<PiggyBankModel>();
    // + RankModel
    modules.AddModel<RankModel>();
    // + ReceivePropModel
    modules.AddModel<ReceivePropModel>();
    // + ReceiveSkinModel
    modules.AddModel<ReceiveSkinModel>();
    // + ReceiveModel
    modules.AddModel<ReceiveModel>();
    // + RenewalModel
    modules.AddModel<RenewalModel>();
    // + SkinModel
    modules.AddModel<SkinModel>();
    // + SpinModel
    modules.AddModel<SpinModel>();
    // + TreasureGiftModel
    modules.AddModel<TreasureGiftModel>();
    modules.AddModel<InfoModel>();
    modules.AddModel<LoginModel>();
    // + ActivityModel
    modules.AddModel<ActivityModel>();
    // + RedeemMainModel
    modules.AddModel<RedeemMainModel>();
    // + AWSWalletModel
    modules.AddModel<AWSWalletModel>();
    // + BroadcastModel
    modules.AddModel<BroadcastModel>();
    // + CheckInModel
    modules.AddModel<CheckInModel>();
    // + RaffleModel
    modules.AddModel<RaffleModel>();
    // + GiftCardModel
    modules.AddModel<GiftCardModel>();
    // + PayPalCardModel
    modules.AddModel<PayPalCardModel>();
    // + SignInModel
    modules.AddModel<SignInModel>();
    // + TaskAchievementConfigModel
    modules.AddModel<TaskAchievementConfigModel>();
}

void ModuleMgrRegister::AutoRegisterCtrl() {
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.AddCtrl<TarvexGlobalInitCtrl>();
    modules.AddCtrl<UserSessionCtrl>();
    modules.AddCtrl<HeartBeatCtrl>();
    modules.AddCtrl<InfoCtrl>();
    modules.AddCtrl<LoginCtrl>();
    modules.AddCtrl<StatisticCtrl>();
    modules.AddCtrl<ChannelMsg_CommonCtrl>();
    modules.AddCtrl<CommonInitCtrl>();
    modules.AddCtrl<StartPopupQueue>();
    modules.AddCtrl<PreferencesDataReadyCtrl>();
    // + RaffleCtrl
    modules.AddCtrl<RaffleCtrl>();
    // + RedeemCtrl
    modules.AddCtrl<RedeemCtrl>();
    // + TaskAchievementCtrl
    modules.AddCtrl<TaskAchievementCtrl>();
    // + AwsCardCtrl
    modules.AddCtrl<AwsCardCtrl>();
    // + ZqGlobalCtrl
    modules.AddCtrl<ZqGlobalCtrl>();
    // + ZqLoginInfoCtrl
    modules.AddCtrl<ZqLoginInfoCtrl>();
    // + ZqUIToolCtrl
    modules.AddCtrl<ZqUIToolCtrl>();
    // + PropLimitCtrl
    modules.AddCtrl<PropLimitCtrl>();
    // + GpCardCtrl
    modules.AddCtrl<GpCardCtrl>();
    // + ZqInviteCtrl
    modules.AddCtrl<ZqInviteCtrl>();
    // + PPCardCtrl
    modules.AddCtrl<PPCardCtrl>();
    // + ZqRedeemCtrl
    modules.AddCtrl<ZqRedeemCtrl>();
    // + BalanceCtrl
    modules.AddCtrl<BalanceCtrl>();
    // + PPCardWindowCtrl
    modules.AddCtrl<PPCardWindowCtrl>();
}

void ModuleMgrRegister::AutoRegisterUICtrl() {
    ModuleMgr& modules = ModuleMgr::Instance();
    // + ChristmasActivityUICtrl
    modules.AddUICtrl<ChristmasActivityUICtrl>();
    modules.AddUICtrl<PrivacyPolicyUICtrl>();
    // + AWSUICtrl
    modules.AddUICtrl<AWSUICtrl>();
    // + BankGuidanceFourUICtrl
    modules.AddUICtrl<BankGuidanceFourUICtrl>();
    // + BankGuidanceOneUICtrl
    modules.AddUICtrl<BankGuidanceOneUICtrl>();
    // + BankGuidanceThreeUICtrl
    modules.AddUICtrl<BankGuidanceThreeUICtrl>();
    // + BankGuidanceTwoUICtrl
    modules.AddUICtrl<BankGuidanceTwoUICtrl>();
    // + BankHelpUICtrl
    modules.AddUICtrl<BankHelpUICtrl>();
    // + BankLevelUpUICtrl
    modules.AddUICtrl<BankLevelUpUICtrl>();
    // + BattleUICtrl
    modules.AddUICtrl<BattleUICtrl>();
    // + BigDiamonsUICtrl
    modules.AddUICtrl<BigDiamonsUICtrl>();
    // + BigPPUICtrl
    modules.AddUICtrl<BigPPUICtrl>();
    // + CareerUICtrl
    modules.AddUICtrl<CareerUICtrl>();
    // + ComboUICtrl
    modules.AddUICtrl<ComboUICtrl>();
    // + ChallengeRuleUICtrl
    modules.AddUICtrl<ChallengeRuleUICtrl>();
    // + DailyChallengeUICtrl
    modules.AddUICtrl<DailyChallengeUICtrl>();
    // + DiamonsUICtrl
    modules.AddUICtrl<DiamonsUICtrl>();
    // + GameOverUICtrl
    modules.AddUICtrl<GameOverUICtrl>();
    // + HolderUICtrl
    modules.AddUICtrl<HolderUICtrl>();
    // + InputTipsUICtrl
    modules.AddUICtrl<InputTipsUICtrl>();
    // + IphoneUICtrl
    modules.AddUICtrl<IphoneUICtrl>();
    // + LeveltraUICtrl
    modules.AddUICtrl<LeveltraUICtrl>();
    // + MainUICtrl
    modules.AddUICtrl<MainUICtrl>();
    // + OfferWallUICtrl
    modules.AddUICtrl<OfferWallUICtrl>();
    // + OfflineUICtrl
    modules.AddUICtrl<OfflineUICtrl>();
    // + OpenSeverRewadsUICtrl
    modules.AddUICtrl<OpenSeverRewadsUICtrl>();
    // + PauseUICtrl
    modules.AddUICtrl<PauseUICtrl>();
    // + PiggyBankUICtrl
    modules.AddUICtrl<PiggyBankUICtrl>();
    // + PPCardUICtrl
    modules.AddUICtrl<PPCardUICtrl>();
    // + RankUICtrl
    modules.AddUICtrl<RankUICtrl>();
    // + ReceivePropUICtrl
    modules.AddUICtrl<ReceivePropUICtrl>();
    // + ReceiveSkinUICtrl
    modules.AddUICtrl<ReceiveSkinUICtrl>();
    // + ReceiveUICtrl
    modules.AddUICtrl<ReceiveUICtrl>();
    // + RenewalUICtrl
    modules.AddUICtrl<RenewalUICtrl>();
    // + LogicRewardTransitionUICtrl
    modules.AddUICtrl<LogicRewardTransitionUICtrl>();
    // + SkinUICtrl
    modules.AddUICtrl<SkinUICtrl>();
    // + SlotUICtrl
    modules.AddUICtrl<SlotUICtrl>();
    // + SpinUICtrl
    modules.AddUICtrl<SpinUICtrl>();
    // + LogicTipsUICtrl
    modules.AddUICtrl<LogicTipsUICtrl>();
    // + TreasureGiftUICtrl
    modules.AddUICtrl<TreasureGiftUICtrl>();
    // + ActivityUICtrl
    modules.AddUICtrl<ActivityUICtrl>();
    // + AWSEmailUICtrl
    modules.AddUICtrl<AWSEmailUICtrl>();
    // + AWSFailUICtrl
    modules.AddUICtrl<AWSFailUICtrl>();
    // + RedeemMainUICtrl
    modules.AddUICtrl<RedeemMainUICtrl>();
    // + AWSOopsUICtrl
    modules.AddUICtrl<AWSOopsUICtrl>();
    // + AWSRedeemSuccessUICtrl
    modules.AddUICtrl<AWSRedeemSuccessUICtrl>();
    // + AWSSuccessTipUICtrl
    modules.AddUICtrl<AWSSuccessTipUICtrl>();
    // + AWSWalletUICtrl
    modules.AddUICtrl<AWSWalletUICtrl>();
    // + BasicInfoUICtrl
    modules.AddUICtrl<BasicInfoUICtrl>();
    // + BroadcastUICtrl
    modules.AddUICtrl<BroadcastUICtrl>();
    // + CheckInUICtrl
    modules.AddUICtrl<CheckInUICtrl>();
    // + CommonMaskUICtrl
    modules.AddUICtrl<CommonMaskUICtrl>();
    // + CommonCongratulationUICtrl
    modules.AddUICtrl<CommonCongratulationUICtrl>();
    // + CommonCongratulationRedeemUICtrl
    modules.AddUICtrl<CommonCongratulationRedeemUICtrl>();
    modules.AddUICtrl<GameLoadingUICtrl>();
    modules.AddUICtrl<LoginUICtrl>();
    modules.AddUICtrl<ReconnectUICtrl>();
    modules.AddUICtrl<UpdataUICtrl>();
    // + WaterMaskUICtrl
    modules.AddUICtrl<WaterMaskUICtrl>();
    // + InviteUICtrl
    modules.AddUICtrl<InviteUICtrl>();
    // + ReferralCodeUICtrl
    modules.AddUICtrl<ReferralCodeUICtrl>();
    modules.AddUICtrl<LoadingUICtrl>();
    // + NewTipsUICtrl
    modules.AddUICtrl<NewTipsUICtrl>();
    // + AwsinputEmailUICtrl
    modules.AddUICtrl<AwsinputEmailUICtrl>();
    // + DailyActivityUICtrl
    modules.AddUICtrl<DailyActivityUICtrl>();
    // + EmailDescUICtrl
    modules.AddUICtrl<EmailDescUICtrl>();
    // + PaypalByTimerUICtrl
    modules.AddUICtrl<PaypalByTimerUICtrl>();
    // + PaypalinputEmailUICtrl
    modules.AddUICtrl<PaypalinputEmailUICtrl>();
    // + RedeemFailUICtrl
    modules.AddUICtrl<RedeemFailUICtrl>();
    // + RedeemSuccessUICtrl
    modules.AddUICtrl<RedeemSuccessUICtrl>();
    // + LotteryRankUICtrl
    modules.AddUICtrl<LotteryRankUICtrl>();
    // + RaffleRewardPopUICtrl
    modules.AddUICtrl<RaffleRewardPopUICtrl>();
    // + RaffleRulesUICtrl
    modules.AddUICtrl<RaffleRulesUICtrl>();
    // + RaffleUICtrl
    modules.AddUICtrl<RaffleUICtrl>();
    // + TicketBannerUICtrl
    modules.AddUICtrl<TicketBannerUICtrl>();
    // + FeedBackUICtrl
    modules.AddUICtrl<FeedBackUICtrl>();
    // + FullRateUICtrl
    modules.AddUICtrl<FullRateUICtrl>();
    // + RateUsUICtrl
    modules.AddUICtrl<RateUsUICtrl>();
    // + GiftWalletUICtrl
    modules.AddUICtrl<GiftWalletUICtrl>();
    // + RedeemLoginUICtrl
    modules.AddUICtrl<RedeemLoginUICtrl>();
    // + RedeemUICtrl
    modules.AddUICtrl<RedeemUICtrl>();
    // + RewardTransitionUICtrl
    modules.AddUICtrl<RewardTransitionUICtrl>();
    // + SignInUICtrl
    modules.AddUICtrl<SignInUICtrl>();
    // + TaskAchievenmentUICtrl
    modules.AddUICtrl<TaskAchievenmentUICtrl>();
    // + TipsUICtrl
    modules.AddUICtrl<TipsUICtrl>();
    // + WakeUpRuleUICtrl
    modules.AddUICtrl<WakeUpRuleUICtrl>();
    // + WakeUpUICtrl
    modules.AddUICtrl<WakeUpUICtrl>();
}

}  // namespace tarvexo
