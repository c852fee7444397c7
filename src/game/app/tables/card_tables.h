// The tables of what play money can be redeemed for, and on which terms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"
#include "game/app/tables/constant_vo.h"

namespace tarvexo {

// A gift card that can be ordered.
struct AzCardVO : BaseVO {
    int ServerId = 0;
    bool isServer = false;
    int OutputCardType = 0;
    std::vector<int> Time;
    bool IsReset = false;
    int CumulativeLogin = 0;
    int InvalidTime = 0;
    std::string dex;
    bool IsFailed = false;
    int giftCardType = 0;
    float reward = 0;
    std::vector<std::string> redeemCountries;
    std::vector<std::string> redeemVers;
    std::vector<int> dailyRedeemLimit;
    float externalRate = 0;
    int orderProcessingTime = 0;
    int processingVideoCount = 0;
    int orderPendingTime = 0;
    float orderPendingVideoReduceTime = 0;
};
TARVEXO_RECORD(AzCardVO, (BaseVO),
               (ServerId, isServer, OutputCardType, Time, IsReset, CumulativeLogin, InvalidTime, dex, IsFailed,
                giftCardType, reward, redeemCountries, redeemVers, dailyRedeemLimit, externalRate, orderProcessingTime,
                processingVideoCount, orderPendingTime, orderPendingVideoReduceTime))

struct AzCardVOModel final : BaseVOModel<AzCardVOModel, AzCardVO> {
    AzCardVOModel();
};

// The first-redeem offer and the phases of an order.
struct NewModelVO : ConstantVO {};
TARVEXO_RECORD(NewModelVO, (ConstantVO), ())

struct NewModelVOModel final : BaseVOModel<NewModelVOModel, NewModelVO> {
    NewModelVOModel();
    void InitVOStatic() override;
};

struct NewModelVOStatic {
    static void InitField();

    static inline int IsOpenNewModel = 0;
    static inline int newModelNeedAccount = 0;
    static inline int newModelTime = 0;
    static inline int newGiftCardProcessingTime = 0;
    static inline int newPaypalProcessingVideo = 0;
    static inline int newPaypalPendingTime = 0;
    static inline int newPaypalPendingVideo = 0;
    static inline float aZMax = 0;
    static inline std::vector<float> aZRewardRange;
    static inline int isPaypalNewModelOpen = 0;
    static inline int isAmazonNewModelOpen = 0;
    static inline float dailyMoneyLimit = 0;
    static inline float giftCardPendingReduceTime = 0;
    static inline int newGiftCardPendingScore = 0;
};

// One day of the five-day panel; its order has the id 100 + the row's. `giftCardType` 1 is a gift card.
struct DailyMoneyVO : BaseVO {
    int giftCardType = 0;
    float redeemMoneyMin = 0;
    float redeemMoneyMax = 0;
    float redeemMoney = 0;
    int redeemVideoCount = 0;
    int PpProcessingTime = 0;
    int PpProcessingVideo = 0;
    int PpPendingTime = 0;
    int PpPendingScore = 0;
};
TARVEXO_RECORD(DailyMoneyVO, (BaseVO),
               (giftCardType, redeemMoneyMin, redeemMoneyMax, redeemMoney, redeemVideoCount, PpProcessingTime,
                PpProcessingVideo, PpPendingTime, PpPendingScore))

struct DailyMoneyVOModel final : BaseVOModel<DailyMoneyVOModel, DailyMoneyVO> {
    DailyMoneyVOModel();
};

// A cash card that can be redeemed. The three lists run in parallel, by country.
struct PpCardVO : BaseVO {
    int reward = 0;
    int giftCardType = 0;
    std::vector<std::string> redeemCountries;
    std::vector<std::string> redeemVers;
    std::vector<int> dailyRedeemLimit;
    float externalRate = 0;
    int activeDays = 0;
    int score = 0;
    int propUseCount = 0;
};
TARVEXO_RECORD(PpCardVO, (BaseVO),
               (reward, giftCardType, redeemCountries, redeemVers, dailyRedeemLimit, externalRate, activeDays, score,
                propUseCount))

struct PpCardVOModel final : BaseVOModel<PpCardVOModel, PpCardVO> {
    PpCardVOModel();
};

// How the prop-video target scales by country.
struct PpCardConstVO : ConstantVO {};
TARVEXO_RECORD(PpCardConstVO, (ConstantVO), ())

struct PpCardConstVOModel final : BaseVOModel<PpCardConstVOModel, PpCardConstVO> {
    PpCardConstVOModel();
    void InitVOStatic() override;
};

struct PpCardConstVOStatic {
    static void InitField();

    static inline std::map<std::string, float> propUseCountRate;
};

// What opens cash-card redemption; only row 1 counts.
struct PpCardConditionVO : BaseVO {
    int activeDays = 0;
    int videoCount = 0;
    int paypalBalance = 0;
    int paypalAccount = 0;
};
TARVEXO_RECORD(PpCardConditionVO, (BaseVO), (activeDays, videoCount, paypalBalance, paypalAccount))

struct PpCardConditionVOModel final : BaseVOModel<PpCardConditionVOModel, PpCardConditionVO> {
    PpCardConditionVOModel();
};

// One bracket of the simulated waiting line.
struct OrderLineVO : BaseVO {
    int time = 0;
    std::vector<int> rankCount;
    int cutCountPerHour = 0;
};
TARVEXO_RECORD(OrderLineVO, (BaseVO), (time, rankCount, cutCountPerHour))

struct OrderLineVOModel final : BaseVOModel<OrderLineVOModel, OrderLineVO> {
    OrderLineVOModel();
};

// A cash amount on the redeem screen.
struct RedeemVO : BaseVO {
    int amount = 0;
    std::string unit;
};
TARVEXO_RECORD(RedeemVO, (BaseVO), (amount, unit))

struct RedeemVOModel final : BaseVOModel<RedeemVOModel, RedeemVO> {
    RedeemVOModel();
};

}  // namespace tarvexo
