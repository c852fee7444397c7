#include "server/handlers/check_in.h"

#include <algorithm>

#include "game/app/protocol/records/activity_records.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

constexpr const char* kExtraSignInCounter = "extraSignIns";

bool HasCheckedInToday(const Request& request, const Account& account) {
    return account.checkIns > 0 && account.lastCheckInDay >= request.today;
}

// The diamonds are not credited here: the client asks for them when its reward animation ends.
void CheckIn(Request& request) {
    Account& player = request.player;
    const std::vector<int>& rewards = request.tables.checkInRewards;
    Require(!HasCheckedInToday(request, player), "Already checked in today");
    Require(player.checkIns < std::ssize(rewards), "All days are checked in");
    const int reward = rewards.at(static_cast<std::size_t>(player.checkIns));
    ++player.checkIns;
    player.lastCheckInDay = request.today;
    // The client works out the reward from the block that it holds when the reply comes, so the new one follows.
    request.Reply(S2C_daily_check_in_data{reward, CheckInBlock(request, player)});
    PushInfo(request, {InfoFields::field_basic});
}

bool HasSignedInToday(const Request& request) {
    return request.player.signIns > 0 && request.player.lastSignInDay >= request.today;
}

// Today's place in the sign-in week, from 0, whether or not it has been taken.
int SignInWeekday(const Request& request) {
    const int earlierDays = request.player.signIns - (HasSignedInToday(request) ? 1 : 0);
    return earlierDays % static_cast<int>(request.tables.signInRewards.size());
}

bool HasTakenExtraToday(Request& request) {
    return request.store.Counter(request.player.id, kExtraSignInCounter, request.today) > 0;
}

void SignIn(Request& request, const C2S_daily_sign_in_data& data) {
    const int weekday = SignInWeekday(request);
    if (data.close) return request.Reply(S2C_daily_sign_in_data{.days = weekday});
    if (data.extra) {
        Require(std::ranges::count(kSignInExtraDays, weekday + 1) > 0 && !HasTakenExtraToday(request),
                "No extra reward today");
        request.store.AddToCounter(request.player.id, kExtraSignInCounter, request.today, 1);
    } else {
        Require(!HasSignedInToday(request), "Already signed in today");
        ++request.player.signIns;
        request.player.lastSignInDay = request.today;
    }
    const int reward = request.tables.signInRewards.at(static_cast<std::size_t>(weekday));
    ChangeCredit(request, request.player, reward, "sign_in");
    request.Reply(S2C_daily_sign_in_data{.credit = reward, .days = weekday + 1, .extra = data.extra});
    PushCredit(request, request.player);
}

}  // namespace

BasicDailyCheckIn CheckInBlock(const Request& request, const Account& account) {
    // `day` leaves out today's check-in, which the client adds when `next_time` is set.
    if (!HasCheckedInToday(request, account)) return {.day = account.checkIns};
    return {.day = account.checkIns - 1, .next_time = static_cast<int>(request.NextMidnight())};
}

DailySignInConf SignInBlock(Request& request) {
    DailySignInConf conf{.credits = request.tables.signInRewards,
                         .days = SignInWeekday(request),
                         .extra_days = {kSignInExtraDays.begin(), kSignInExtraDays.end()}};
    conf.extra_gots.resize(conf.credits.size());
    conf.extra_gots.at(static_cast<std::size_t>(conf.days)) = HasTakenExtraToday(request) ? 1 : 0;
    return conf;
}

void AddCheckInHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_daily_check_in, &CheckIn);
    router.Answer(WSNetMsg::C2S_daily_sign_in, &SignIn);
}

}  // namespace tarvexo::server
