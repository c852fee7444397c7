/*
 * These lookups fill the gaps in a fly-in request. DefaultsOf gives the picture, target and
 * counter for a kind, and the functions below it let the request's own target and widgets go
 * first. Nothing is cached: anchors and counters are read at each call, so the answer follows the
 * screen that shows at that moment.
 */
#include "game/screens/reward/fly_in_defaults.h"

#include "framework/core/util/unit_convert_util.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/widgets/label.h"

namespace tarvexo {
namespace {

struct KindDefaults {
    const char* picture;
    glm::vec2 target;
    Handle<Label> counter;
};

// Coins and phones have the same defaults in battle and outside it. Diamonds leave the switch and
// are answered at the end, so the function returns a value on every path.
KindDefaults DefaultsOf(RewardType kind) {
    using Bar = RewardConst;
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    const bool inBattle = TarvexGlobal::Instance().BattleUI;
    switch (kind) {
        case RewardType::coin:
            return {Bar::S_Coin, Bar::S_CoinPos, Bar::S_CoinText};
        case RewardType::cash:
            return inBattle ? KindDefaults{Bar::S_Cash, glm::vec2(battle.paypalPos), battle.paypalText}
                            : KindDefaults{Bar::S_Cash, Bar::S_CashPos, Bar::S_CashText};
        case RewardType::iphone:
            return {Bar::S_Iphone, Bar::S_IphonePos, Bar::S_IphoneText};
        case RewardType::aws:
            return {Bar::S_Aws, Bar::S_DiamondsPos, inBattle ? battle.battleText : Bar::S_DiamondsText};
        case RewardType::diamond:
            break;
    }
    return inBattle ? KindDefaults{Bar::S_Diamonds, glm::vec2(battle.diamondPos), battle.battleText}
                    : KindDefaults{Bar::S_Diamonds, Bar::S_DiamondsPos, Bar::S_DiamondsText};
}

// A handle still holds in the frame in which its screen closes.
template <class T>
Handle<T> IfOnStage(const Handle<T>& widget) {
    return widget && widget->IsOnStage() ? widget : Handle<T>();
}

// With the gift switch on, the diamond slot of the top bar and of the battle screen shows the gift-card value.
bool ShowsGiftCardValue(const Handle<Label>& counter) {
    return CommonGlobal::Instance().GiftSwitch() &&
           (counter == RewardConst::S_DiamondsText || counter == BattleDataMgr::Instance().battleText);
}

}  // namespace

std::string GetRewardURL(const RewardTrasitionInfo& request) {
    return CommonLoadMgr::Instance().LoadGamePlixUrl(DefaultsOf(request.RewardType).picture);
}

glm::vec2 GetPossition(const RewardTrasitionInfo& request) {
    // A zero vector stands for "no target", so a request cannot aim at the origin itself. The
    // third coordinate is dropped: (120, 40, 5) becomes (120, 40).
    return request.target == glm::vec3(0) ? DefaultsOf(request.RewardType).target : glm::vec2(request.target);
}

Handle<Label> GetGTextField(const RewardTrasitionInfo& request) {
    const Handle<Label> counter =
        IfOnStage(request.gText) ? request.gText : IfOnStage(DefaultsOf(request.RewardType).counter);
    // An empty result stops just the count; the icons still fly to their target.
    return request.RewardType == RewardType::diamond && ShowsGiftCardValue(counter) ? Handle<Label>() : counter;
}

Handle<Widget> GetOwnHighestObj(const RewardTrasitionInfo& request) {
    return IfOnStage(request.highestObject);
}

Handle<Widget> GetHighestObj(const RewardTrasitionInfo& request) {
    if (const Handle<Widget> own = GetOwnHighestObj(request)) return own;
    // The gift-card rule of GetGTextField is not applied here: a counter on which nothing is
    // counted can still be lifted.
    return IfOnStage(DefaultsOf(request.RewardType).counter);
}

std::string RewardText(RewardType kind, double value) {
    if (kind == RewardType::coin) return UnitConvertUtil::ConvertIntUnit(value);
    // Diamonds have no decimals, the remaining kinds two: 12 reads "12" as diamonds and "12.00" as
    // cash.
    return FormatNumber(value, kind == RewardType::diamond ? "f0" : "f2");
}

}  // namespace tarvexo
