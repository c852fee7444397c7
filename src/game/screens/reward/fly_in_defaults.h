// What a fly-in request leaves open follows from its kind, and from whether the battle screen or the top bar shows the
// counters. A widget whose screen has closed counts as absent.
#pragma once

#include <string>

#include "game/app/session/reward_records.h"

namespace tarvexo {

std::string GetRewardURL(const RewardTrasitionInfo& request);
// Where the icons fly, in root coordinates.
glm::vec2 GetPossition(const RewardTrasitionInfo& request);
// The counter; empty when there is none. Diamonds are never counted on a gift-card balance.
Handle<Label> GetGTextField(const RewardTrasitionInfo& request);
// The object that the request names to be lifted, or empty.
Handle<Widget> GetOwnHighestObj(const RewardTrasitionInfo& request);
// The same, or else the default counter of the kind.
Handle<Widget> GetHighestObj(const RewardTrasitionInfo& request);

// A value as the counter of that kind shows it while it counts.
std::string RewardText(RewardType kind, double value);

}  // namespace tarvexo
