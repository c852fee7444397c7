// The arithmetic of the long-term reward bar. The best score climbs through rising milestones, which the bar shows
// four at a time; milestones after the last whole group are never shown.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace tarvexo::RewardBarRules {

inline constexpr int kStages = 4;
inline constexpr float kFullBar = 100;

using Milestones = std::span<const int>;
using Group = std::array<int, kStages>;

// The group that the bar fills. A score on a group's last milestone still fills that group...
std::optional<Group> FilledGroup(Milestones milestones, float best);
// ...while the labels have moved on to the next.
std::optional<Group> LabelledGroup(Milestones milestones, float best);

// The stage, 1 to 4, whose milestone the score is heading for or stands on.
int StageOf(const Group& group, float best);
// From 0 to kFullBar, a quarter for each stage.
float FillOf(const Group& group, float best);
// The position, from 1, of the last milestone reached; 0 for none.
int LastReached(Milestones milestones, float best);

}  // namespace tarvexo::RewardBarRules
