// The tables of the rewards that come up during play.
#pragma once

#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"
#include "game/app/tables/constant_vo.h"

namespace tarvexo {

// A chest's prizes, by stage.
struct TreasureBlockNewVO : BaseVO {
    float diamindProbability = 0;
    float oneProp = 0;
    float twoProp = 0;
    float threeProp = 0;
    int diamindNum = 0;
    int oneNum = 0;
    int twoNum = 0;
    int threeNum = 0;
};
TARVEXO_RECORD(TreasureBlockNewVO, (BaseVO),
               (diamindProbability, oneProp, twoProp, threeProp, diamindNum, oneNum, twoNum, threeNum))

struct TreasureBlockNewVOModel final : BaseVOModel<TreasureBlockNewVOModel, TreasureBlockNewVO> {
    TreasureBlockNewVOModel();
};

// Diamond ranges by source, for balances up to `diamondInterval`.
struct DiamondOutputVO : BaseVO {
    float diamondInterval = 0;
    std::vector<int> diamondBlockReward;
    std::vector<int> giftBlockDiamond;
    std::vector<int> comboReward;
    std::vector<int> randomGiftReward;
    std::vector<int> spreeDiamond;
    std::vector<int> slotType1;
    std::vector<int> slotType5;
};
TARVEXO_RECORD(DiamondOutputVO, (BaseVO),
               (diamondInterval, diamondBlockReward, giftBlockDiamond, comboReward, randomGiftReward, spreeDiamond,
                slotType1, slotType5))

struct DiamondOutputVOModel final : BaseVOModel<DiamondOutputVOModel, DiamondOutputVO> {
    DiamondOutputVOModel();
};

// A best-score milestone and its cash-card value.
struct LongTermRewardVO : BaseVO {
    int topScore = 0;
    float paypalReward = 0;
};
TARVEXO_RECORD(LongTermRewardVO, (BaseVO), (topScore, paypalReward))

struct LongTermRewardVOModel final : BaseVOModel<LongTermRewardVOModel, LongTermRewardVO> {
    LongTermRewardVOModel();
};

// Which reward window wins when several are due; lower wins.
struct WindowPriorityVO : BaseVO {
    int windowType = 0;
    int priority = 0;
};
TARVEXO_RECORD(WindowPriorityVO, (BaseVO), (windowType, priority))

struct WindowPriorityVOModel final : BaseVOModel<WindowPriorityVOModel, WindowPriorityVO> {
    WindowPriorityVOModel();
};

// The prize kinds of a flop card and their weights.
struct FlopVO : BaseVO {
    std::vector<int> type;
    std::vector<int> typeWeight;
};
TARVEXO_RECORD(FlopVO, (BaseVO), (type, typeWeight))

struct FlopVOModel final : BaseVOModel<FlopVOModel, FlopVO> {
    FlopVOModel();
};

// Phone-fragment amounts, for balances up to `phone`.
struct FlopDataVO : BaseVO {
    float phone = 0;
    std::vector<float> rewardRange;
    float rewardAverage = 0;
    float probability = 0;
};
TARVEXO_RECORD(FlopDataVO, (BaseVO), (phone, rewardRange, rewardAverage, probability))

struct FlopDataVOModel final : BaseVOModel<FlopDataVOModel, FlopDataVO> {
    FlopDataVOModel();
};

// The slot machine's outcomes, in the order in which they come.
struct NewSlotVO : BaseVO {
    std::vector<int> slotType;
    int rewardType = 0;
};
TARVEXO_RECORD(NewSlotVO, (BaseVO), (slotType, rewardType))

struct NewSlotVOModel final : BaseVOModel<NewSlotVOModel, NewSlotVO> {
    NewSlotVOModel();
};

// Cash-card amounts, for balances up to `level`.
struct GpCardVO : BaseVO {
    float level = 0;
    std::vector<float> rewardRange;
    float rewardAverage = 0;
    float probability = 0;
    float externalRate = 0;
    float spreeReward = 0;
    float slotType2 = 0;
    float slotType3 = 0;
    float slotType4 = 0;
    float slotType5 = 0;
    std::vector<float> flopReward1;
    std::vector<float> flopReward2;
    float chestReward = 0;
    float isVideo = 0;
};
TARVEXO_RECORD(GpCardVO, (BaseVO),
               (level, rewardRange, rewardAverage, probability, externalRate, spreeReward, slotType2, slotType3,
                slotType4, slotType5, flopReward1, flopReward2, chestReward, isVideo))

struct GpCardVOModel final : BaseVOModel<GpCardVOModel, GpCardVO> {
    GpCardVOModel();
};

// The battle overlay's limits.
struct GpCardConstVO : ConstantVO {};
TARVEXO_RECORD(GpCardConstVO, (ConstantVO), ())

struct GpCardConstVOModel final : BaseVOModel<GpCardConstVOModel, GpCardConstVO> {
    GpCardConstVOModel();
    void InitVOStatic() override;
};

struct GpCardConstVOStatic {
    static void InitField();

    static inline float maxReward = 0;
    static inline int dayLimitRewardCount = 0;
    static inline int paypalIntervalTime = 0;
};

// The cash-card engine's limits. Row 3 is the cell that payments of a given amount cite.
struct ZQGpCardConstVO : ConstantVO {};
TARVEXO_RECORD(ZQGpCardConstVO, (ConstantVO), ())

struct ZQGpCardConstVOModel final : BaseVOModel<ZQGpCardConstVOModel, ZQGpCardConstVO> {
    ZQGpCardConstVOModel();
    void InitVOStatic() override;
};

struct ZQGpCardConstVOStatic {
    static void InitField();

    static inline float maxReward = 0;
    static inline int dayLimitRewardCount = 0;
    static inline std::vector<float> rewardRange;
    static inline float rewardCD = 0;
};

// Gift-card amounts, for balances up to `level`.
struct AzCardCountVO : BaseVO {
    float level = 0;
    std::vector<float> rewardRange;
    float rewardAverage = 0;
    float probability = 0;
    float externalRate = 0;
    float slotType4 = 0;
    float slotType6 = 0;
    std::vector<float> flopReward6;
    std::vector<float> flopReward7;
    float chestReward = 0;
    float bigReward = 0;
    float isVideo = 0;
};
TARVEXO_RECORD(AzCardCountVO, (BaseVO),
               (level, rewardRange, rewardAverage, probability, externalRate, slotType4, slotType6, flopReward6,
                flopReward7, chestReward, bigReward, isVideo))

struct AzCardCountVOModel final : BaseVOModel<AzCardCountVOModel, AzCardCountVO> {
    AzCardCountVOModel();
};

}  // namespace tarvexo
