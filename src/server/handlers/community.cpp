// What all players see of each other: broadcasts and rankings. Only real accounts appear, under their public names.
#include <algorithm>
#include <limits>

#include "game/app/protocol/records/social_records.h"
#include "server/handlers/handlers.h"

namespace tarvexo::server {
namespace {

constexpr std::size_t kMaxBroadcastBytes = 200;
constexpr int kBroadcastsPerDay = 20;
constexpr const char* kBroadcastCounter = "broadcasts";
constexpr const char* kTooManyBroadcasts = "Too many announcements today";

constexpr int kRankingLength = 100;
// Scores are never reset, so there is one season.
constexpr const char* kSeason = "1";

void Broadcast(Request& request, const C2S_broadcast_data& data) {
    Require(!data.msg.def.empty(), "Nothing to announce");
    for (const std::string& text : {data.msg.def, data.msg.FR, data.msg.BR}) RequireShort(text, kMaxBroadcastBytes);
    Require(request.store.Counter(request.player.id, kBroadcastCounter, request.today) < kBroadcastsPerDay,
            kTooManyBroadcasts);
    Require(request.allowances.Take(kBroadcastCounter, request.session.peer, request.today,
                                    request.settings.limits.broadcastsPerDay),
            kTooManyBroadcasts);
    request.store.AddToCounter(request.player.id, kBroadcastCounter, request.today, 1);
    request.PushToEveryone(WSNetMsg::S2C_broadcast, S2C_broadcast_data{.msg = data.msg});
}

RankBy MeasureNamed(const std::string& name) {
    if (name == Rank_V2_Const::credit) return RankBy::Credit;
    if (name == Rank_V2_Const::commission) return RankBy::Commission;
    Require(name == Rank_V2_Const::max_score, "Unknown ranking");
    return RankBy::BestScore;
}

UserInfoData Describe(const RankedPlayer& player, int place) {
    // A best score is whatever number the player's record holds, and one that did not fit would void the whole reply.
    return {.score = static_cast<int>(std::clamp<double>(player.score, 0, std::numeric_limits<int>::max())),
            .num = place,
            .name = player.nick.empty() ? player.inviteCode : player.nick,
            .icon = player.icon};
}

void GetRanking(Request& request, const C2S_ranking_v2_data& data) {
    CurSeason season{.num = kSeason};
    const RankingPage page =
        request.store.Ranking(MeasureNamed(data.name), data.personal_only ? 0 : kRankingLength, request.player.id);
    int place = 0;
    for (const RankedPlayer& player : page.top) season.ranking.push_back(Describe(player, ++place));
    if (page.ownPlace > 0) season.personal_ranking = Describe(page.own, page.ownPlace);
    request.Reply(S2C_ranking_v2_data{.cur_season = season});
}

}  // namespace

void AddCommunityHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_broadcast, &Broadcast);
    router.Answer(WSNetMsg::C2S_ranking_v2, &GetRanking);
    router.MarkRanking(WSNetMsg::C2S_ranking_v2);
}

}  // namespace tarvexo::server
