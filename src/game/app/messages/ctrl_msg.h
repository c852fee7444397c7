// Ids of the controller dispatcher. A message has no payload unless its line names one.
#pragma once

#include <cstdint>

namespace tarvexo::CtrlMsg {

// Login and start-up.
inline constexpr std::uint32_t Login_Succeed = 1;
// LoginCtrl rounds the server's figure up, so a wait of 2.1 arrives as 3.
inline constexpr std::uint32_t Login_ReloginWaitDelay = 2;  // int: seconds
// Sent after LoginCtrl has called ConnectLogin, so a listener must not expect to act before the
// new attempt.
inline constexpr std::uint32_t Login_ReloginWaitDelayEnd = 3;
// Replaces Login_Succeed from the second success on, so the number is at least 2.
inline constexpr std::uint32_t Login_ReloginSucceed = 4;  // int: successful logins of this run
inline constexpr std::uint32_t Preferences_Inited = 5;
inline constexpr std::uint32_t Info_Inited = 6;
inline constexpr std::uint32_t Info_Updated = 7;
inline constexpr std::uint32_t Game_StartBefore = 8;
inline constexpr std::uint32_t Game_Start = 9;

// Changes of the server's info blocks and clock.
inline constexpr std::uint32_t Module_InviteCountChange = 100;  // int: invited friends
// Carries nothing, unlike the ids before and after it, so a listener has to look the new state up.
inline constexpr std::uint32_t Module_GiftSwitchChange = 101;
inline constexpr std::uint32_t Module_RankCommissionChange = 102;  // std::vector<WakeUpCommission>
// UICtrlMsg::UpdateUI_GiftSwitch is 201 too. They do not clash, because that one travels on the
// screen dispatcher.
inline constexpr std::uint32_t ServerNewDays = 201;
inline constexpr std::uint32_t HeartBeat_UpdateServerCurrTime = 304;

// Game flow.
inline constexpr std::uint32_t NewDays = 19001;
// The server's own day change has a separate id, ServerNewDays; listening to the ids here does not
// cover it.
inline constexpr std::uint32_t NewMonth = 19002;
inline constexpr std::uint32_t ClaimTaskAchievement = 19003;
inline constexpr std::uint32_t UpdataTaskAchivenmentUI = 19004;
inline constexpr std::uint32_t BindLoginTokenFinish = 19005;
inline constexpr std::uint32_t BindMobileFinish = 19006;
inline constexpr std::uint32_t InvitedSuccess = 19007;
inline constexpr std::uint32_t DailyChallengeStart = 19008;
inline constexpr std::uint32_t DailyChallengeFinish = 19009;
inline constexpr std::uint32_t DailyChallengeWin = 19010;
inline constexpr std::uint32_t DailyChallengeLose = 19011;
inline constexpr std::uint32_t AddBroadcast = 19012;  // S2C_broadcast_data
inline constexpr std::uint32_t EnableReconect = 19013;
inline constexpr std::uint32_t EnableBroadcast = 19014;
inline constexpr std::uint32_t NextGameStartProcess = 19015;
inline constexpr std::uint32_t GameStartProcessFinish = 19016;
inline constexpr std::uint32_t OpenNormalView = 19017;
inline constexpr std::uint32_t SetRewardConst = 19018;  // RewardDefaultConst
inline constexpr std::uint32_t EnableBasicInfo = 19019;

// Raffle.
inline constexpr std::uint32_t CtrlMsg_Raffle = 19100;  // the group's base, never sent
// The group runs from here to 19111 and leaves out 19104.
inline constexpr std::uint32_t InitRafflePopupsProcess = 19101;
inline constexpr std::uint32_t NextRafflePopupsProcess = 19102;
inline constexpr std::uint32_t RafflePopupsProcessFinish = 19103;
inline constexpr std::uint32_t FreshRaffleExtraInfo = 19105;
inline constexpr std::uint32_t FreshRaffleHistoryInfo = 19106;
inline constexpr std::uint32_t BuyTicketMsg = 19107;
inline constexpr std::uint32_t FreshRaffleInfoMsg = 19108;
inline constexpr std::uint32_t GetFreeOrADTicketMsg = 19109;
inline constexpr std::uint32_t GetRaffleRewardMsg = 19110;
inline constexpr std::uint32_t FreshRaffleBasicInfo = 19111;

// Redeem.
inline constexpr std::uint32_t CtrlMsg_Redeem = 19200;  // the group's base, never sent
inline constexpr std::uint32_t FinishCardRedeem = 19201;
inline constexpr std::uint32_t RequsetRedeemRecord = 19202;
inline constexpr std::uint32_t FreshGiftCard = 19203;
inline constexpr std::uint32_t RedeemGifts = 19204;
inline constexpr std::uint32_t RedeemPayPal = 19205;
inline constexpr std::uint32_t RedeemCash = 19206;

// Popups that open on the controller dispatcher.
inline constexpr std::uint32_t OpenCheckIn = 19501;
inline constexpr std::uint32_t OpenOffline = 19502;
// UICtrlMsg::C_OpenReferralCodeUI is another message on another dispatcher; sending one does not
// send the other.
inline constexpr std::uint32_t OpenReferralCode = 19504;
inline constexpr std::uint32_t OpenSpin = 19505;
inline constexpr std::uint32_t OpenSetting = 19506;
inline constexpr std::uint32_t OpenRaffle = 19507;
inline constexpr std::uint32_t OpenRaffleRules = 19508;
// GamePlayMsg, UICtrlMsg and UICtrlMsg_Logic also put ids on the controller dispatcher, from 20080
// up. A new id here has to stay clear of those as well, or its listeners would hear both messages.
inline constexpr std::uint32_t OpenRaffleReward = 19509;

}  // namespace tarvexo::CtrlMsg
