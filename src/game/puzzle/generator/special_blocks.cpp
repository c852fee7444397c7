/*
 * Picks the reward block, if one is due, for the next row. Take walks a fixed table of kinds and
 * returns the first that is not cooling down, is offered by the current switches and limits, and
 * is below its maximum on the board. That kind then joins coolingDown_ until a timer takes it out.
 */
#include "game/puzzle/generator/special_blocks.h"

#include <algorithm>

#include "framework/core/timer/timer_util.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/common_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"

namespace tarvexo {
namespace {

// Strictly below: with a limit of 2, a count of 1 passes and 2 does not, and a limit of 0 shuts
// the kind out.
bool IsBelow(std::ptrdiff_t count, const char* limitKey) {
    return static_cast<float>(count) < CommonVOModel::Value(limitKey);
}

bool GiftsAreOn() {
    return CommonGlobal::Instance().GiftSwitch();
}

bool OffersCashCard() {
    return GiftsAreOn() && GpCardCtrl::Instance().TodayIsCanFetchReward();
}

// Needs the gift switch off, while the first four kinds of the table need it on, so diamonds never
// compete with those.
bool OffersDiamonds() {
    return !GiftsAreOn() && IsBelow(PreferencesMgr::Instance().DiamondBlockLimit(), "diamondBlockLimit");
}

bool OffersGift() {
    return IsBelow(PreferencesMgr::Instance().GiftBlockLimit(), "giftAriseMax");
}

struct SpecialKind {
    BlockType type;
    bool (*isOffered)();
    // Keys of the common table: how many the board may hold, and the seconds from one to the next.
    const char* maxKey;
    const char* coolTimeKey;
};

// The first that is due wins.
constexpr SpecialKind kSpecialKinds[] = {
    {BlockType::PaypalBlock, &OffersCashCard, "paypalBlockMax", "paypalBlockCoolTime"},
    {BlockType::AwsBlock, &GiftsAreOn, "awsBlockMax", "awsBlockCoolTime"},
    {BlockType::FlopBlock, &GiftsAreOn, "flopBlockMax", "flopBlockCoolTime"},
    {BlockType::SlotBlock, &GiftsAreOn, "slotBlockMax", "slotBlockCoolTime"},
    {BlockType::DiaBlock, &OffersDiamonds, "diamondBlockMax", "diamondBlockCoolTime"},
    {BlockType::TreasureBlock, &OffersGift, "giftBlockMax", "giftBlockCoolTime"},
};

}  // namespace

BlockType SpecialBlocks::Take(const BoardLayout& board) {
    for (const SpecialKind& kind : kSpecialKinds) {
        if (coolingDown_.contains(kind.type) || !kind.isOffered()) continue;
        if (!IsBelow(std::ranges::count(board, kind.type, &Block::type), kind.maxKey)) continue;
        coolingDown_.insert(kind.type);
        // The callback may keep a reference to the entry because the table is static and outlasts
        // the timer.
        TimerUtil::GlobalSimpleTimer().AddTimer(CommonVOModel::Value(kind.coolTimeKey),
                                                {this, [this, &kind] { coolingDown_.erase(kind.type); }});
        return kind.type;
    }
    return BlockType::Null;
}

}  // namespace tarvexo
