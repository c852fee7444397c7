// Ids that open, close and refresh screens. `UICtrlMsg` holds the shared screens and the reward layer,
// `UICtrlMsg_Logic` the screens of the puzzle itself. They travel on the screen dispatcher unless a
// comment names the controller dispatcher.
#pragma once

#include <cstdint>

namespace tarvexo::UICtrlMsg {

// System dialogs.
inline constexpr std::uint32_t UpdateUI_ShowNeed = 1;  // UpdateUIData
// Takes the plain Update, where the id above takes UpdateUIData. The values 1 and 2 also exist in
// CtrlMsg, so a listener put on the controller dispatcher by mistake would hear login messages
// instead.
inline constexpr std::uint32_t UpdateUI_ShowMust = 2;  // Update
// LoginCtrl sends this when a login fails, and when a login completes only to find its link
// already gone.
inline constexpr std::uint32_t C_OpenReconnectUI = 10105;
inline constexpr std::uint32_t C_CloseReconnectUI = 10106;
// Its partner is spelled C_CloseUpdateUI, so a search for one name does not find the other.
inline constexpr std::uint32_t C_OpenUpdataUI = 10107;
inline constexpr std::uint32_t C_CloseUpdateUI = 10108;
inline constexpr std::uint32_t C_OpenLoginUI = 10125;
inline constexpr std::uint32_t C_CloseLoginUI = 10126;
inline constexpr std::uint32_t GameLoadingUI_Open = 10137;
// LoginCtrl sends this just before C_OpenReconnectUI when a login fails, so the loading screen
// does not stay up with the dialog.
inline constexpr std::uint32_t GameLoadingUI_Close = 10138;
// A separate pair from GameLoadingUI_Open and GameLoadingUI_Close; opening with one pair and
// closing with the other sends unrelated ids.
inline constexpr std::uint32_t Ctrl_LoadingOpen = 10149;
inline constexpr std::uint32_t Ctrl_LoadingClose = 10150;
inline constexpr std::uint32_t OpenReconnectFunc = 18003;   // allows the network-error dialog
inline constexpr std::uint32_t CloseReconnectFunc = 18004;  // suppresses it

// The reward layer's pages.
inline constexpr std::uint32_t UpdateUI_ShowUpdate = 151;
// CtrlMsg::Module_GiftSwitchChange belongs to the controller dispatcher and carries no value; this
// one brings the bool along.
inline constexpr std::uint32_t UpdateUI_GiftSwitch = 201;  // bool
inline constexpr std::uint32_t UpdateUI_ShowOneZqPage = 206;
inline constexpr std::uint32_t UpdateUI_closeOneZqPage = 207;
inline constexpr std::uint32_t UpdateUI_CloseAllZqPage = 208;
inline constexpr std::uint32_t UpdateUI_GiftCardUpdateCredit = 251;  // float: the balance
inline constexpr std::uint32_t UpdateUI_GiftCardUpdateFetchCount = 252;
inline constexpr std::uint32_t UpdateUI_GiftCardFetchSuccessSource = 253;
inline constexpr std::uint32_t UpdateUI_PpCardEnableList = 256;
// This id and the next both carry a bool, so mixing them up still compiles. Only the id tells the
// two states apart.
inline constexpr std::uint32_t UpdateUI_PpCardInventoryStatus = 257;  // bool
inline constexpr std::uint32_t UpdateUI_PpCardRedeemStatus = 258;     // bool
inline constexpr std::uint32_t UpdateUI_PpCardRedeemHistory = 259;
inline constexpr std::uint32_t UpdateUI_InviteConfig = 301;
inline constexpr std::uint32_t UpdateUI_InviteInfo = 302;
inline constexpr std::uint32_t UpdateUI_BeInviteStatus = 303;  // bool
// Equal to CtrlMsg::HeartBeat_UpdateServerCurrTime, which is harmless only as long as each stays
// on its own dispatcher.
inline constexpr std::uint32_t UpdateUI_RedeemCountryList = 304;
inline constexpr std::uint32_t UpdateUI_RedeemGiftList = 305;
inline constexpr std::uint32_t UpdateUI_RedeemResult = 306;  // bool
inline constexpr std::uint32_t UpdateUI_GiftBalance = 307;
inline constexpr std::uint32_t UpdateUI_CreditBalance = 308;

// Common screens.
inline constexpr std::uint32_t C_OpenBroadcastUI = 10101;
// The numbers from 10101 to 10199 are spread over several groups of this namespace, not kept
// together by group. Only 10168, 10171 to 10174 and 10186 are not taken, so look through the whole
// list before adding one.
inline constexpr std::uint32_t C_CloseBroadcastUI = 10102;
inline constexpr std::uint32_t C_OpenFeedBackUI = 10109;
inline constexpr std::uint32_t C_CloseFeedBackUI = 10110;
inline constexpr std::uint32_t C_OpenRateUsUI = 10111;
inline constexpr std::uint32_t C_CloseRateUsUI = 10112;
inline constexpr std::uint32_t C_OpenFullRateUI = 10113;
inline constexpr std::uint32_t C_CloseFullRateUI = 10114;
// UICtrlMsg_Logic::OpenLogicRewardTrasitionUI travels on the same dispatcher under its own id,
// 2000102, so a listener to this one does not hear it.
inline constexpr std::uint32_t C_OpenRewardTrasitionUI = 10129;  // RewardTrasitionInfo
inline constexpr std::uint32_t C_CloseRewardTrasitionUI = 10130;
inline constexpr std::uint32_t BasicInfoUI_Open = 10135;
inline constexpr std::uint32_t BasicInfoUI_Close = 10136;
// CongratulationRedeemUI_Open takes the same payload type, so the compiler cannot notice when one
// is sent for the other.
inline constexpr std::uint32_t CongratulationUI_Open = 10141;  // CommonCongratulateData
inline constexpr std::uint32_t CongratulationUI_Close = 10142;
// Takes the text itself, as CtrlMsg_Logic::OpenTipsUI does under another id, while NewTipsUI_Open
// takes an int.
inline constexpr std::uint32_t C_OpenTipsUI = 10151;  // std::string
inline constexpr std::uint32_t C_CloseTipsUI = 10152;
inline constexpr std::uint32_t WaterMaskUI_Open = 10153;
inline constexpr std::uint32_t WaterMaskUI_Close = 10154;
inline constexpr std::uint32_t ZQ_CommonMaskUI_Open = 10159;
inline constexpr std::uint32_t ZQ_CommonMaskUI_Close = 10160;
inline constexpr std::uint32_t CongratulationRedeemUI_Open = 101221;  // CommonCongratulateData
inline constexpr std::uint32_t CongratulationRedeemUI_Close = 101222;
// The one id of this namespace marked for the controller dispatcher, though its number lies among
// screen ids. Sent on the screen dispatcher, it would miss its listeners.
inline constexpr std::uint32_t ChangeBasicInfo = 19921133;  // controller dispatcher, int: the page
inline constexpr std::uint32_t NewTipsUI_Open = 19921134;   // int
inline constexpr std::uint32_t NewTipsUI_Close = 19921135;

// Activities.
inline constexpr std::uint32_t C_OpenCheckInUI = 10103;
inline constexpr std::uint32_t C_CloseCheckInUI = 10104;
// CtrlMsg::OpenRaffle is a different message, on the controller dispatcher. The same holds for the
// raffle's rules and reward, which have an id in both places.
inline constexpr std::uint32_t C_OpenRaffleUI = 10119;
inline constexpr std::uint32_t C_CloseRaffleUI = 10120;
inline constexpr std::uint32_t C_OpenLotteryRankUI = 10121;
inline constexpr std::uint32_t C_CloseLotteryRankUI = 10122;
inline constexpr std::uint32_t C_OpenRaffleRewardUI = 10123;
inline constexpr std::uint32_t C_CloseRaffleRewardUI = 10124;
inline constexpr std::uint32_t C_OpenTaskAchievementUI = 10127;
inline constexpr std::uint32_t C_CloseTaskAchievementUI = 10128;
inline constexpr std::uint32_t ActivityUI_Open = 10139;
inline constexpr std::uint32_t ActivityUI_Close = 10140;
inline constexpr std::uint32_t TicketBannerUI_Open = 10155;
inline constexpr std::uint32_t TicketBannerUI_Close = 10156;
inline constexpr std::uint32_t RaffleRulesUI_Open = 10157;
inline constexpr std::uint32_t RaffleRulesUI_Close = 10158;
inline constexpr std::uint32_t DailyActivityUI_Open = 10187;
inline constexpr std::uint32_t DailyActivityUI_Close = 10188;
// This pair stands apart from the other activities in number: it is followed directly by
// ChangeBasicInfo, 19921133, and the NewTipsUI pair.
inline constexpr std::uint32_t Iphone12UI_Open = 19921131;
inline constexpr std::uint32_t Iphone12UI_Close = 19921132;

// Invitations and redeeming diamonds.
inline constexpr std::uint32_t C_OpenInviteUI = 10115;
inline constexpr std::uint32_t C_CloseInviteUI = 10116;
inline constexpr std::uint32_t C_OpenReferralCodeUI = 10117;
inline constexpr std::uint32_t C_CloseReferralCodeUI = 10118;
inline constexpr std::uint32_t C_OpenWakeUpUI = 10131;
inline constexpr std::uint32_t C_CloseWakeUpUI = 10132;
inline constexpr std::uint32_t C_OpenWakeUpRuleUI = 10133;
inline constexpr std::uint32_t C_CloseWakeUpRuleUI = 10134;
inline constexpr std::uint32_t C_OpenRedeemUI = 10143;
inline constexpr std::uint32_t C_CloseRedeemUI = 10144;
inline constexpr std::uint32_t C_OpenCashLoginUI = 10145;
inline constexpr std::uint32_t C_CloseCashLoginUI = 10146;
inline constexpr std::uint32_t C_OpenGiftWalletUI = 10147;
inline constexpr std::uint32_t C_CloseGiftWalletUI = 10148;

// Reward popups.
inline constexpr std::uint32_t PPcardUI_Open = 10161;  // PaypalNumber, or none
// Spelled with a capital C, unlike PPcardUI_Open, whose number it follows.
inline constexpr std::uint32_t PPCardUI_Close = 10162;
inline constexpr std::uint32_t PPcardBigUI_Open = 10163;
inline constexpr std::uint32_t PPcardBigUI_Close = 10164;
inline constexpr std::uint32_t DiamonsBigUI_Open = 10165;
inline constexpr std::uint32_t DiamonsBigUI_Close = 10166;
// Has no closing id of its own in this list; the next number, 10168, is not used.
inline constexpr std::uint32_t PPcardUINoTime_Open = 10167;
inline constexpr std::uint32_t DiamonsUI_Open = 10169;  // DiamonsNumber
inline constexpr std::uint32_t DiamonsUI_Close = 10170;
// The amount is a float, so a listener must not read it as a whole number. Iphone12UI_Open is a
// separate id.
inline constexpr std::uint32_t IphoneUI_Open = 10175;  // float: fragments
inline constexpr std::uint32_t IphoneUI_Close = 10176;
inline constexpr std::uint32_t AWSUI_Open = 101212;  // AWSNumber
inline constexpr std::uint32_t AWSUI_Close = 101213;
// A bare name without the usual ending, and no id to close it stands beside it.
inline constexpr std::uint32_t Card = 101216;  // the flop card

// Cashing out.
inline constexpr std::uint32_t EmailDescUI_Open = 10177;
inline constexpr std::uint32_t EmailDescUI_Close = 10178;
// One id serves both kinds and only the text tells them apart, so sender and listener have to
// spell the two values alike.
inline constexpr std::uint32_t PaypalByTimerUI_Open = 10179;  // std::string: "PP" or "AWS"
inline constexpr std::uint32_t PaypalByTimerUI_Close = 10180;
inline constexpr std::uint32_t PaypalinputEmailUI_Open = 10181;
inline constexpr std::uint32_t PaypalinputEmailUI_Close = 10182;
inline constexpr std::uint32_t PaypalSuccess_Open = 10183;
inline constexpr std::uint32_t PaypalSuccess_Close = 10184;
// Stands alone: it is not half of an opening and closing pair, though it follows several.
inline constexpr std::uint32_t PaypalinputUpdateState = 10185;
// Needs a Reward, whereas PaypalinputEmailUI_Open names no payload. Code copied from one to the
// other has to allow for that.
inline constexpr std::uint32_t AwsinputEmailUI_Open = 10189;  // Reward
inline constexpr std::uint32_t AwsinputEmailUI_Close = 10190;
inline constexpr std::uint32_t PaypalRedeemFail_Open = 10191;
inline constexpr std::uint32_t PaypalRedeemFail_Close = 10192;

// Gift-card orders.
inline constexpr std::uint32_t AWSRedeemMain_Open = 10193;
inline constexpr std::uint32_t AWSRedeemMain_Close = 10194;
inline constexpr std::uint32_t AWSRedeemAccount_Open = 10195;
inline constexpr std::uint32_t AWSRedeemAccount_Close = 10196;
inline constexpr std::uint32_t AWSRedeemFaile_Open = 10197;
inline constexpr std::uint32_t AWSRedeemFaile_Close = 10198;
inline constexpr std::uint32_t AWSRedeemSuccess_Open = 10199;
// Not 10200: the numbers go on from 10199 to 101200 with an extra digit. A closing id worked out
// as the opening one plus one would be wrong here.
inline constexpr std::uint32_t AWSRedeemSuccess_Close = 101200;
inline constexpr std::uint32_t AWSRedeemExchangeRecord_Open = 101201;
inline constexpr std::uint32_t AWSRedeemExchangeRecord_Close = 101202;
// The numbers 101203 to 101205 are skipped. From here on the group shares its range with the
// reward popups and CongratulationRedeemUI, so a number missing from this group may be in use
// there.
inline constexpr std::uint32_t UpdateAwsUI = 101206;
inline constexpr std::uint32_t AWSOops_Open = 101207;
inline constexpr std::uint32_t AWSOops_Close = 101208;
inline constexpr std::uint32_t OrderSuccess = 101209;
// Not the same as AWSRedeemSuccess_Open, 10199; each has its own closing id.
inline constexpr std::uint32_t AWSSuccess_Open = 101210;
inline constexpr std::uint32_t AWSSuccess_Close = 101211;
inline constexpr std::uint32_t AWSRedeemGetId = 101223;

}  // namespace tarvexo::UICtrlMsg

namespace tarvexo::UICtrlMsg_Logic {

// Main screen and the screens it leads to.
inline constexpr std::uint32_t MainUI_Open = 20000;
// This namespace shares the screen dispatcher with UICtrlMsg, so a number must be unique across
// both, not just within one of them.
inline constexpr std::uint32_t MainUI_Close = 20001;
inline constexpr std::uint32_t SkinUI_Open = 20040;
inline constexpr std::uint32_t ReceiveUI_Open = 20050;
inline constexpr std::uint32_t MainUI_ChangeSkin = 20140;
inline constexpr std::uint32_t MainUI_PlayerLevelUp = 20150;
inline constexpr std::uint32_t MainUI_RefreshMaxScore = 20161;
inline constexpr std::uint32_t CareerUI_Open = 20175;
// One id opens the screen for two kinds of reward and the number chooses: 3 stands for a skin, 4
// for a prop.
inline constexpr std::uint32_t ReceiveSkinUI_Open = 20200;  // int: 2 or 3 for a skin, 4 or 5 for a prop
inline constexpr std::uint32_t RankUI_Open = 20245;
// The controller dispatcher also carries GamePlayMsg::CloseTaskSequenceTwo and
// CloseTaskSequenceThree, 20371 and 20372, which lie between this id and the next. Those two
// numbers are therefore taken.
inline constexpr std::uint32_t UIEvent_RefreshRedPoint = 20370;      // controller dispatcher
inline constexpr std::uint32_t UIEvent_RefreshSpinRedPoint = 20375;  // controller dispatcher, bool
inline constexpr std::uint32_t MainUI_ClearBtnState = 20390;
// The seven-digit ids run from 2000100 to 2000105, and the first two are the daily challenge's, at
// the end of this namespace.
inline constexpr std::uint32_t OpenLogicRewardTrasitionUI = 2000102;
inline constexpr std::uint32_t CloseLogicRewardTrasitionUI = 2000103;
inline constexpr std::uint32_t PrivacyPolicyUI_Open = 2000104;  // PrivacyAnswer
inline constexpr std::uint32_t PrivacyPolicyUI_Close = 2000105;

// The battle screen and the screens above it.
inline constexpr std::uint32_t BattleUI_Open = 20010;
inline constexpr std::uint32_t BattleUI_Close = 20011;
inline constexpr std::uint32_t RenewalUI_Open = 20020;
inline constexpr std::uint32_t RenewalUI_Close = 20021;
inline constexpr std::uint32_t PauseUI_Open = 20030;
// Has no closing id in this list, unlike the game-over screen that follows.
inline constexpr std::uint32_t GameOverUI_Open = 20035;
inline constexpr std::uint32_t GameOverUI_Close = 20036;
// Takes the id of the prop, not the 2 to 5 of ReceiveSkinUI_Open, although both messages carry an
// int.
inline constexpr std::uint32_t ReceivePropUI_Open = 20070;  // int: the prop's id
inline constexpr std::uint32_t InputTipsUI_Open = 20075;
inline constexpr std::uint32_t BattleUI_RestartClearData = 20130;
inline constexpr std::uint32_t GameOverUI_RefreshLevelUp = 20210;
inline constexpr std::uint32_t BattleUI_RefreshBankDiamond = 20270;
inline constexpr std::uint32_t BattleUI_ClearBankData = 20350;
// BattleUI_RewardPropPos carries RewardData too, so only the id separates the two messages.
inline constexpr std::uint32_t BattleUI_BlockRewardAni = 20385;  // RewardData
inline constexpr std::uint32_t BattleUI_BlockRewardInitPos = 20386;
inline constexpr std::uint32_t BattleUI_RewardPropPos = 20420;  // RewardData
inline constexpr std::uint32_t LeveltraUI_Open = 20425;
inline constexpr std::uint32_t LeveltraUI_Close = 20426;

// From the board to the battle screen, on the controller dispatcher.
inline constexpr std::uint32_t TreasureGiftUI_Open = 20080;
// The prefix does not tell the dispatcher. BattleUI_RefreshBankDiamond goes to the screen
// dispatcher, while BattleUI_RefreshBankRate, in this group, goes to the controller dispatcher.
inline constexpr std::uint32_t BattleUI_RefreshScore = 20100;
// The main screen has its own message, MainUI_RefreshMaxScore, on the screen dispatcher. Sending
// this one does not reach its listeners.
inline constexpr std::uint32_t BattleUI_RefreshMaxScore = 20101;
inline constexpr std::uint32_t BattleUI_RefreshLevel = 20102;
inline constexpr std::uint32_t BattleUI_RefreshPopCombo = 20103;
inline constexpr std::uint32_t BattleUI_RefreshPopLevel = 20104;
inline constexpr std::uint32_t BattleUI_RefreshPopScore = 20105;
inline constexpr std::uint32_t BattleUI_RandomSameColorIcon = 20120;
inline constexpr std::uint32_t BattleUI_RefreshBankRate = 20121;
inline constexpr std::uint32_t BattleUI_RefreshNewPlayBlock = 20122;
// Spelled BattlrUI, so a search for BattleUI_ passes over it.
inline constexpr std::uint32_t BattlrUI_RefreshProp = 20170;
inline constexpr std::uint32_t BattleUI_DeadMaskOpen = 20220;
inline constexpr std::uint32_t BattleUI_PropIconShake = 20250;
inline constexpr std::uint32_t BattleUI_RefreshComDiamondsBarPos = 20290;
inline constexpr std::uint32_t BattleUI_RefreshDiamondLight = 20360;

// Piggy bank.
inline constexpr std::uint32_t PiggyBankUI_Open = 20060;
inline constexpr std::uint32_t BankHelpUI_Open = 20061;
inline constexpr std::uint32_t BankLevelUpUI_Open = 20062;
// A message apart from BankLevelUpUI_Open, the number before it; a listener to one does not hear
// the other.
inline constexpr std::uint32_t BankLevelUp = 20063;
inline constexpr std::uint32_t BankGuidanceOneUI_Open = 20300;
inline constexpr std::uint32_t BankGuidanceOneUI_Close = 20301;
inline constexpr std::uint32_t BankGuidanceTwoUI_Open = 20310;
inline constexpr std::uint32_t BankGuidanceTwoUI_Close = 20311;
inline constexpr std::uint32_t BankGuidanceThreeUI_Open = 20320;
inline constexpr std::uint32_t BankGuidanceThreeUI_Close = 20321;
// The three steps before this one each have a closing id, ten numbers apart from step to step;
// this one has none.
inline constexpr std::uint32_t BankGuidanceFourUI_Open = 20330;
// Far from its opening id, 20060, because the next number belongs to BankHelpUI_Open.
inline constexpr std::uint32_t PiggyBankUI_Close = 20335;
// The same goes for this one: 20063, next to its opening id, is BankLevelUp.
inline constexpr std::uint32_t BankLevelUpUI_Close = 20340;

// Other activities.
inline constexpr std::uint32_t Ctrl_SpinOpen = 20260;
// Despite the prefix, this travels on the screen dispatcher. CtrlMsg::OpenOffline is the id on the
// controller dispatcher.
inline constexpr std::uint32_t Ctrl_OfflineUI_Open = 20265;
inline constexpr std::uint32_t OpenSeverRewadsUI_Open = 20380;
inline constexpr std::uint32_t OfferWallUI_Open = 20405;
inline constexpr std::uint32_t ChallengeRuleUI_Open = 20415;
// The index travels only with the opening; the closing id names no payload.
inline constexpr std::uint32_t SlotUI_Open = 20427;  // int: the slot index
inline constexpr std::uint32_t SlotUI_Close = 20428;
inline constexpr std::uint32_t Ctrl_DailyChallengeOpen = 2000100;
inline constexpr std::uint32_t Ctrl_DailyChallengeClose = 2000101;

}  // namespace tarvexo::UICtrlMsg_Logic

namespace tarvexo::CtrlMsg_Logic {

// The in-game tip, on the screen dispatcher.
inline constexpr std::uint32_t OpenTipsUI = 25000;  // std::string
// Shares a dispatcher with UICtrlMsg::C_CloseTipsUI but not a number, so the two are separate
// messages.
inline constexpr std::uint32_t CloseTipsUI = 25001;

}  // namespace tarvexo::CtrlMsg_Logic
