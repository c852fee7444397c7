// The one list of the player record's fields. The record, its keys, its JSON and the store's typed
// accessors are all made from it, so a new field is one new line here.
//
//   VALUE(type, key, Name, default)   a number, flag or text
//   COLLECTION(type, key, Name)       a list or map, empty by default
//   BIG_NUMBER(key, Name)             an unbounded integer held as decimal text, "0" by default
//
// A type wrapped in Nullable is null by default, which the accessors read as the empty value.
//
// The keys are stored on the server and stay as they are, misspelt or not.
#pragma once

// clang-format off
#define TARVEXO_PLAYER_RECORD_FIELDS(VALUE, COLLECTION, BIG_NUMBER) \
    VALUE(int, decomposePropCount, DecomposePropCount, 1) \
    VALUE(int, electricShockPropCount, ElectricShockPropCount, 1) \
    VALUE(int, sameColorAbsorbPropCount, SameColorAbsorbPropCount, 1) \
    VALUE(int, curSkinID, CurSkinID, 1) \
    COLLECTION(Nullable<std::vector<int>>, skins, Skins) \
    VALUE(int, bankDiamond, BankDiamond, 0) \
    VALUE(int, bankLevel, BankLevel, 1) \
    VALUE(int, bankRate, BankRate, 0) \
    VALUE(int, upGradeDiamond, UpGradeDiamond, 0) \
    VALUE(bool, bankFirstGetTrue, BankFirstGetTrue, false) \
    VALUE(bool, bankSecondGetTrue, BankSecondGetTrue, false) \
    VALUE(bool, bankThirdGetTrue, BankThirdGetTrue, false) \
    VALUE(bool, bankFourthGetTrue, BankFourthGetTrue, false) \
    VALUE(int, freeHintCount, FreeHintCount, 0) \
    COLLECTION(Nullable<std::vector<SaveBlockData>>, blockEntities, BlockEntities) \
    VALUE(bool, isNewPlayer, IsNewPlayer, true) \
    VALUE(int, spinConsumeCount, SpinConsumeCount, 0) \
    VALUE(int, customsLevel, CustomsLevel, 1) \
    VALUE(int, customsScore, CustomsScore, 0) \
    VALUE(bool, isBankNewUser, IsBankNewUser, true) \
    COLLECTION(Nullable<std::vector<std::string>>, openSeverRewards, OpenSeverRewards) \
    VALUE(int, dailyChallengeChangeCount, DailyChallengeChangeCount, 1) \
    VALUE(bool, isUnlockTwoProp, IsUnlockTwoProp, false) \
    VALUE(bool, isUnlockThreeProp, IsUnlockThreeProp, false) \
    VALUE(int, removeDiamondBlockCount, RemoveDiamondBlockCount, 0) \
    VALUE(int, piggyBankGetDiamondCount, PiggyBankGetDiamondCount, 0) \
    VALUE(int, giftDiamondAriseMax, GiftDiamondAriseMax, 0) \
    VALUE(bool, hasAgreedPrivacyPolicy, HasAgreedPrivacyPolicy, false) \
    VALUE(int, todayVideo, TodayVideo, 0) \
    VALUE(int, allActiveDays, AllActiveDays, 0) \
    VALUE(int, receiveCoinTime, ReceiveCoinTime, 0) \
    VALUE(int, receivePPCardTime, ReceivePPCardTime, 0) \
    VALUE(int, dayReceiveBigCoinTime, DayReceiveBigCoinTime, 0) \
    VALUE(int, dayReceiveBigPPCardTime, DayReceiveBigPPCardTime, 0) \
    VALUE(int, interstitialLimit, InterstitialLimit, 0) \
    VALUE(int, interstitialCloseTime, InterstitialCloseTime, 0) \
    VALUE(bool, isFree, IsFree, false) \
    VALUE(int, allVideo, AllVideo, 0) \
    VALUE(bool, todayIsSignIn, TodayIsSignIn, false) \
    VALUE(int, signInDays, SignInDays, 0) \
    VALUE(int, diamondBlockLimit, DiamondBlockLimit, 0) \
    VALUE(int, giftBlockLimit, GiftBlockLimit, 0) \
    VALUE(bool, isFirstMove, IsFirstMove, false) \
    VALUE(int, slot, Slot, 0) \
    VALUE(bool, todayAddActiveDays, TodayAddActiveDays, false) \
    VALUE(int, autoOpen, AutoOpen, 0) \
    VALUE(float, iphoneValue, IphoneValue, 0) \
    VALUE(float, christmasSpinPhoneValue, ChristmasSpinPhoneValue, 0) \
    VALUE(int, christmasSpinCount, ChristmasSpinCount, 0) \
    COLLECTION(Nullable<std::vector<ChristmasSigns>>, christmasSignsList, ChristmasSignsList) \
    VALUE(bool, christmasIsSign, ChristmasIsSign, false) \
    VALUE(int, curchristmasSignDay, CurchristmasSignDay, 0) \
    COLLECTION(Nullable<std::vector<ChristmasTaskDate>>, christmasTaskList, ChristmasTaskList) \
    VALUE(bool, isOpenRedeem, IsOpenRedeem, false) \
    VALUE(int, redeemTip, RedeemTip, 0) \
    COLLECTION(Nullable<std::vector<tarvexo::RedeemHistoryTime>>, redeemHistoryTime, RedeemHistoryTime) \
    COLLECTION(Nullable<std::vector<tarvexo::RedeemHistoryTime>>, newRedeemHistoryTime, NewRedeemHistoryTime) \
    VALUE(int, awsLoginDay, AwsLoginDay, 0) \
    VALUE(bool, todayRedeem, TodayRedeem, false) \
    COLLECTION(std::vector<int>, redeemSuccessDays, RedeemSuccessDays) \
    COLLECTION(std::vector<RedeemMainItemData>, awsOrder, AwsOrder) \
    COLLECTION(std::vector<RedeemMainItemData>, awsFailOrder, AwsFailOrder) \
    VALUE(Nullable<std::string>, email, Email, {}) \
    VALUE(Nullable<std::string>, awsEmail, AwsEmail, {}) \
    VALUE(int, closePPActive, ClosePPActive, 0) \
    VALUE(int, closeAWSActive, CloseAWSActive, 0) \
    VALUE(bool, dayClosePP, DayClosePP, false) \
    VALUE(bool, dayCloseAWS, DayCloseAWS, false) \
    VALUE(bool, firstRedeem, FirstRedeem, false) \
    VALUE(bool, awsFirstRedeem, AwsFirstRedeem, false) \
    VALUE(int, firstLoginTime, FirstLoginTime, 0) \
    VALUE(int, slotIndex, SlotIndex, 0) \
    VALUE(int, longTermRewardIndex, LongTermRewardIndex, 0) \
    VALUE(bool, openRedeemEmail, OpenRedeemEmail, false) \
    VALUE(bool, isRedeemEmail, IsRedeemEmail, false) \
    VALUE(bool, isFirstToMain, IsFirstToMain, false) \
    COLLECTION(DailyChallenges, daily_challenge, Daily_challenge) \
    VALUE(int, daily_challenge_cups, Daily_challenge_cups, 0) \
    VALUE(double, max_score, Max_score, 0) \
    VALUE(int, exp, Exp, 0) \
    VALUE(int, level, Level, 1) \
    VALUE(int, level_progress, Level_progress, 0) \
    VALUE(double, coin, Coin, 0) \
    VALUE(double, acc_coin, Acc_coin, 0) \
    BIG_NUMBER(_coin, _Coin) \
    BIG_NUMBER(_acc_coin, _Acc_coin) \
    VALUE(std::string, date, Date, "") \
    VALUE(int, lastLoginDays, LastLoginDays, 0) \
    VALUE(int, offline_timestamp, Offline_timestamp, 0) \
    COLLECTION(TaskProgress, life, Life) \
    COLLECTION(TaskProgress, daily, Daily) \
    COLLECTION(TaskClaims, claim_achievements, Claim_achievements) \
    COLLECTION(TaskClaims, claim_dailytasks, Claim_dailytasks) \
    VALUE(int, combodiamondLimit, CombodiamondLimit, 0) \
    VALUE(int, gameStartCount, GameStartCount, 0) \
    VALUE(std::int64_t, lastRedeemTitleTime, LastRedeemTitleTime, 0) \
    VALUE(std::int64_t, loginGameTodayTimes, LoginGameTodayTimes, 0) \
    VALUE(bool, raffleGuide_Game, RaffleGuide_Game, false) \
    VALUE(bool, configFlag, ConfigFlag, true) \
    VALUE(std::int64_t, lastQuitTimeStamp, LastQuitTimeStamp, 0) \
    VALUE(Nullable<std::string>, gpCardTableName, GpCardTableName, {}) \
    VALUE(int, gpCardTodayGetTimes, GpCardTodayGetTimes, 0) \
    VALUE(int, gpCardCurrentLevel, GpCardCurrentLevel, 0) \
    VALUE(float, gpCardCurrentReward, GpCardCurrentReward, 0) \
    VALUE(int, gpCardTotalGetTimes, GpCardTotalGetTimes, 0) \
    VALUE(float, originGpCardCurrentReward, OriginGpCardCurrentReward, 0) \
    VALUE(bool, hasBackUpOriginGpCard, HasBackUpOriginGpCard, false) \
    VALUE(float, longTermGpCardCurrentReward, LongTermGpCardCurrentReward, 0) \
    VALUE(int, longTermGpCardCurrentIndex, LongTermGpCardCurrentIndex, 0) \
    VALUE(std::int64_t, spinCooldown, SpinCooldown, 0) \
    VALUE(bool, isUnlockSpin, IsUnlockSpin, false) \
    VALUE(bool, hasLevelUpChest, HasLevelUpChest, false) \
    VALUE(bool, isPopPrivacy, IsPopPrivacy, false) \
    VALUE(bool, isAgreePrivacy, IsAgreePrivacy, false) \
    COLLECTION(std::vector<int>, coinTaskCount, CoinTaskCount) \
    COLLECTION(LevelChests, dailyLevelChestDict, DailyLevelChestDict) \
    VALUE(int, gpCardTodayRewardCount, GpCardTodayRewardCount, 0) \
    VALUE(int, gpCardRewardCount, GpCardRewardCount, 0) \
    COLLECTION(std::vector<int>, ppCardAlreadyRedeemIds, PpCardAlreadyRedeemIds) \
    VALUE(int, propUseCount, PropUseCount, 0) \
    VALUE(int, propUseCountInDaily, PropUseCountInDaily, 0) \
    VALUE(bool, hasRate, HasRate, false) \
    VALUE(bool, isAgreePrivacyNotice, IsAgreePrivacyNotice, false) \
    VALUE(int, spinTime, SpinTime, 0) \
    COLLECTION(std::vector<int>, ppCardSpinRedeemIds, PpCardSpinRedeemIds) \
    COLLECTION(std::vector<int>, newNewPPCardAlreadyRedeemIds, NewNewPPCardAlreadyRedeemIds) \
    COLLECTION(std::vector<tarvexo::RedeemHistoryTime>, failOrder, FailOrder) \
    COLLECTION(std::vector<tarvexo::RedeemHistoryTime>, nowFileailOrder, NowFileailOrder)
// clang-format on
