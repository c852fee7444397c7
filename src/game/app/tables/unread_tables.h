// Tables that every bundle must carry although no rule of the game acts on them.
#pragma once

#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"
#include "game/app/tables/constant_vo.h"

namespace tarvexo {

// A row without columns. It has no table, so no bundle carries it.
struct BasePpCardVO : BaseVO {
    // The name is set by hand, because no model is declared for this row that could name its
    // table.
    BasePpCardVO() { tableName = "BasePpCard"; }
};

// Unlike the on/off columns of other tables here, which are ints, isSkelanim is a real bool.
struct BlockResVO : BaseVO {
    int skinID = 0;
    std::string color;
    int size = 0;
    bool isSkelanim = false;
};
// The list repeats the struct's fields, so a new column has to be added in both places.
TARVEXO_RECORD(BlockResVO, (BaseVO), (skinID, color, size, isSkelanim))

struct BlockResVOModel final : BaseVOModel<BlockResVOModel, BlockResVO> {
    BlockResVOModel();
};

// All columns are whole numbers, openExchange included, though its name reads like a flag.
struct DiamondRedeemVO : BaseVO {
    int giftId = 0;
    int value = 0;
    int baseValue = 0;
    int frequency = 0;
    int openExchange = 0;
};
TARVEXO_RECORD(DiamondRedeemVO, (BaseVO), (giftId, value, baseValue, frequency, openExchange))

struct DiamondRedeemVOModel final : BaseVOModel<DiamondRedeemVOModel, DiamondRedeemVO> {
    DiamondRedeemVOModel();
};

// Adds no columns of its own: a row is one constant in ConstantVO's cell, and its meaning comes
// only from its row number.
struct GiftCardConstVO : ConstantVO {};
TARVEXO_RECORD(GiftCardConstVO, (ConstantVO), ())

struct GiftCardConstVOModel final : BaseVOModel<GiftCardConstVOModel, GiftCardConstVO> {
    GiftCardConstVOModel();
    // Passes the rows on to GiftCardConstVOStatic.
    void InitVOStatic() override;
};

// One shared copy of the constants. Until InitField has run the numbers are 0 and the range is
// empty, so a reader that comes before the table is loaded sees these defaults and not the
// workbook's values.
struct GiftCardConstVOStatic {
    static void InitField();

    static inline float maxReward = 0;
    static inline int dayLimitRewardCount = 0;
    // Decoded as a whole list from row 3; its length is whatever the cell holds, so check it
    // before indexing.
    static inline std::vector<float> rewardRange;
    static inline float rewardCD = 0;
    static inline int redeemNeedCashPuzzle = 0;
    static inline int redeemEntranceType = 0;
    static inline int orderIsAllInLine = 0;
};

// One row holds the reward, the countries and versions it is meant for, and the settings of the
// order's two stages, building and reviewing. The list columns have no fixed length.
struct GiftCardVO : BaseVO {
    float reward = 0;
    int giftCardType = 0;
    std::vector<std::string> redeemCountries;
    std::vector<std::string> redeemVers;
    std::vector<int> dailyRedeemLimit;
    float externalRate = 0;
    int orderBuildingNeedVideo = 0;
    int orderBuildingTime = 0;
    int orderReviewingCheckday = 0;
    int orderReviewingChecktime = 0;
    int orderReviewingValidchecktime = 0;
    int orderReviewingCheckFailCount = 0;
};
TARVEXO_RECORD(GiftCardVO, (BaseVO),
               (reward, giftCardType, redeemCountries, redeemVers, dailyRedeemLimit, externalRate,
                orderBuildingNeedVideo, orderBuildingTime, orderReviewingCheckday, orderReviewingChecktime,
                orderReviewingValidchecktime, orderReviewingCheckFailCount))

struct GiftCardVOModel final : BaseVOModel<GiftCardVOModel, GiftCardVO> {
    GiftCardVOModel();
};

// A row is found by its key and holds only English text. Task titles don't come from here:
// ZQTaskVO::GetName reads ZQLanguageVOModel.
struct LanguageVO : BaseVO {
    std::string en;
};
TARVEXO_RECORD(LanguageVO, (BaseVO), (en))

struct LanguageVOModel final : BaseVOModel<LanguageVOModel, LanguageVO> {
    LanguageVOModel();
};

// Has three reward columns side by side where SpinVO has a single reward, and a whole-number
// weight where SpinVO has a fractional rate.
struct MoneySpinVO : BaseVO {
    int weight = 0;
    int type = 0;
    float rewardAmazon = 0;
    float rewardPp = 0;
    int rewardCashpuzzle = 0;
    int winrateNeedVideo = 0;
    int isAppearAfterOrder = 0;
};
TARVEXO_RECORD(MoneySpinVO, (BaseVO),
               (weight, type, rewardAmazon, rewardPp, rewardCashpuzzle, winrateNeedVideo, isAppearAfterOrder))

struct MoneySpinVOModel final : BaseVOModel<MoneySpinVOModel, MoneySpinVO> {
    MoneySpinVOModel();
};

// Four stages, each a rate and the amount that goes with it. The battle screen's bank takes its
// row from PiggyBankNewVOModel, so a change here doesn't reach BattleModel::BankLoss.
struct PiggyBankVO : BaseVO {
    int receivingValue = 0;
    int consumptionDiamondBase = 0;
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
TARVEXO_RECORD(PiggyBankVO, (BaseVO),
               (receivingValue, consumptionDiamondBase, storageLimit, firstRate, firstGet, secondRate, secondGet,
                thirdRate, thirdGet, fourthRate, fourthGet))

struct PiggyBankVOModel final : BaseVOModel<PiggyBankVOModel, PiggyBankVO> {
    PiggyBankVOModel();
};

struct PPCostVO : BaseVO {
    int spinTime = 0;
    int paypalCost = 0;
};
TARVEXO_RECORD(PPCostVO, (BaseVO), (spinTime, paypalCost))

struct PPCostVOModel final : BaseVOModel<PPCostVOModel, PPCostVO> {
    PPCostVOModel();
};

// Has the two columns of NewSlotVO and adds clearRows.
struct SlotVO : BaseVO {
    int clearRows = 0;
    std::vector<int> slotType;
    int rewardType = 0;
};
TARVEXO_RECORD(SlotVO, (BaseVO), (clearRows, slotType, rewardType))

struct SlotVOModel final : BaseVOModel<SlotVOModel, SlotVO> {
    SlotVOModel();
};

struct SpinVO : BaseVO {
    float rate = 0;
    int propID = 0;
    int reward = 0;
    std::string icon;
};
TARVEXO_RECORD(SpinVO, (BaseVO), (rate, propID, reward, icon))

struct SpinVOModel final : BaseVOModel<SpinVOModel, SpinVO> {
    SpinVOModel();
};

// Has the columns of ZQTaskVO except rewardPapal, and none of its methods: progress and claims are
// worked out for ZQTaskVO rows only.
struct TaskVO : BaseVO {
    int type = 0;
    std::string taskKey;
    int value = 0;
    int joinId = 0;
    int rewardType = 0;
    int reward = 0;
};
TARVEXO_RECORD(TaskVO, (BaseVO), (type, taskKey, value, joinId, rewardType, reward))

struct TaskVOModel final : BaseVOModel<TaskVOModel, TaskVO> {
    TaskVOModel();
};

// A row names one prize type and its number, where TreasureBlockNewVO spreads four prizes, each
// with a probability and a number, over one row.
struct TreasureBlockVO : BaseVO {
    float getType = 0;
    int getNumber = 0;
};
TARVEXO_RECORD(TreasureBlockVO, (BaseVO), (getType, getNumber))

struct TreasureBlockVOModel final : BaseVOModel<TreasureBlockVOModel, TreasureBlockVO> {
    TreasureBlockVOModel();
};

}  // namespace tarvexo
