// The tables of the activities around the puzzle.
#pragma once

#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"
#include "game/app/tables/constant_vo.h"

namespace tarvexo {

// One day of the check-in cycle.
struct CheckInVO : BaseVO {
    int reward = 0;
    int interstitial = 0;
    int video = 0;
};
TARVEXO_RECORD(CheckInVO, (BaseVO), (reward, interstitial, video))

struct CheckInVOModel final : BaseVOModel<CheckInVOModel, CheckInVO> {
    CheckInVOModel();
};

// One day of the seven-day sign-in.
struct CheckInDailyVO : BaseVO {
    int reward = 0;
    int rewardType = 0;
    int interstitial = 0;
    int video = 0;
    int rewardBlackList = 0;
};
TARVEXO_RECORD(CheckInDailyVO, (BaseVO), (reward, rewardType, interstitial, video, rewardBlackList))

struct CheckInDailyVOModel final : BaseVOModel<CheckInDailyVOModel, CheckInDailyVO> {
    CheckInDailyVOModel();
};

// One day of the Christmas event's sign-in.
struct ChristmasSignVO : BaseVO {
    float reward = 0;
    int video = 0;
};
TARVEXO_RECORD(ChristmasSignVO, (BaseVO), (reward, video))

struct ChristmasSignVOModel final : BaseVOModel<ChristmasSignVOModel, ChristmasSignVO> {
    ChristmasSignVOModel();
};

// The Christmas event's limits.
struct ChristmasSpinConstVO : ConstantVO {};
TARVEXO_RECORD(ChristmasSpinConstVO, (ConstantVO), ())

struct ChristmasSpinConstVOModel final : BaseVOModel<ChristmasSpinConstVOModel, ChristmasSpinConstVO> {
    ChristmasSpinConstVOModel();
    void InitVOStatic() override;
};

struct ChristmasSpinConstVOStatic {
    static void InitField();

    static inline int christmasSpinMaxCount = 0;
    static inline int christmasSpinFreeCount = 0;
    static inline int christmasOpenOrClose = 0;
    static inline std::vector<float> christmasPuzzleRange;
};

// The Christmas wheel's fragment amounts, for balances up to `phone`.
struct ChristmasSpinDataVO : BaseVO {
    float phone = 0;
    std::vector<float> rewardRange;
    float rewardAverage = 0;
    float probability = 0;
};
TARVEXO_RECORD(ChristmasSpinDataVO, (BaseVO), (phone, rewardRange, rewardAverage, probability))

struct ChristmasSpinDataVOModel final : BaseVOModel<ChristmasSpinDataVOModel, ChristmasSpinDataVO> {
    ChristmasSpinDataVOModel();
};

// One cell of the Christmas wheel.
struct ChristmasSpinVO : BaseVO {
    int weightGift = 0;
    int type = 0;
    std::vector<float> reward;
};
TARVEXO_RECORD(ChristmasSpinVO, (BaseVO), (weightGift, type, reward))

struct ChristmasSpinVOModel final : BaseVOModel<ChristmasSpinVOModel, ChristmasSpinVO> {
    ChristmasSpinVOModel();
};

// A stage to reach in the Christmas event.
struct ChristmasTaskVO : BaseVO {
    int passLevel = 0;
    float reward = 0;
};
TARVEXO_RECORD(ChristmasTaskVO, (BaseVO), (passLevel, reward))

struct ChristmasTaskVOModel final : BaseVOModel<ChristmasTaskVOModel, ChristmasTaskVO> {
    ChristmasTaskVOModel();
};

// A kind of daily challenge.
struct DailyChallengeVO : BaseVO {
    std::string desc;
    int param = 0;
    int coefficient = 0;
};
TARVEXO_RECORD(DailyChallengeVO, (BaseVO), (desc, param, coefficient))

struct DailyChallengeVOModel final : BaseVOModel<DailyChallengeVOModel, DailyChallengeVO> {
    DailyChallengeVOModel();
};

// The reward of one difficulty of daily challenge.
struct DailyChallengeCoefficientVO : BaseVO {
    int rewardType = 0;
    int reward = 0;
    int agoReward = 0;
};
TARVEXO_RECORD(DailyChallengeCoefficientVO, (BaseVO), (rewardType, reward, agoReward))

struct DailyChallengeCoefficientVOModel final
    : BaseVOModel<DailyChallengeCoefficientVOModel, DailyChallengeCoefficientVO> {
    DailyChallengeCoefficientVOModel();
};

// One cell of the lucky spin, weighted by the state of the gift switch.
struct ZQSpinVO : BaseVO {
    int weightGiftOpen = 0;
    int weightGiftClose = 0;
    int type = 0;
    int rewardDiamond = 0;
    int rewardPpk = 0;
    int rewardAzk = 0;
};
TARVEXO_RECORD(ZQSpinVO, (BaseVO), (weightGiftOpen, weightGiftClose, type, rewardDiamond, rewardPpk, rewardAzk))

struct ZQSpinVOModel final : BaseVOModel<ZQSpinVOModel, ZQSpinVO> {
    ZQSpinVOModel();
};

// A gift for playing on one date.
struct OpenseverrewadsVO : BaseVO {
    std::string date;
    int rewardsDiamonds = 0;
};
TARVEXO_RECORD(OpenseverrewadsVO, (BaseVO), (date, rewardsDiamonds))

struct OpenseverrewadsVOModel final : BaseVOModel<OpenseverrewadsVOModel, OpenseverrewadsVO> {
    OpenseverrewadsVOModel();
};

// Diamonds for an absence shorter than `hour`.
struct OfflineIncomeVO : BaseVO {
    int hour = 0;
    int type = 0;
    int number = 0;
};
TARVEXO_RECORD(OfflineIncomeVO, (BaseVO), (hour, type, number))

struct OfflineIncomeVOModel final : BaseVOModel<OfflineIncomeVOModel, OfflineIncomeVO> {
    OfflineIncomeVOModel();
};

// One level of the piggy bank.
struct PiggyBankNewVO : BaseVO {
    int receivingValue = 0;
    std::vector<int> consumptionDiamondBase;
    int storageLimit = 0;
    int firstRate = 0;
    int firstGet = 0;
    int secondRate = 0;
    int secondGet = 0;
    int thirdRate = 0;
    int thirdGet = 0;
    int fourthRate = 0;
    int fourthGet = 0;
};
TARVEXO_RECORD(PiggyBankNewVO, (BaseVO),
               (receivingValue, consumptionDiamondBase, storageLimit, firstRate, firstGet, secondRate, secondGet,
                thirdRate, thirdGet, fourthRate, fourthGet))

struct PiggyBankNewVOModel final : BaseVOModel<PiggyBankNewVOModel, PiggyBankNewVO> {
    PiggyBankNewVOModel();
};

}  // namespace tarvexo
