/*
 * Picks the group of four milestones that suits a best score, then works out the stage and the
 * fill inside that group; the filled and labelled groups differ just in how they treat a tie.
 */
#include "game/puzzle/battle/reward_bar_rules.h"

#include <algorithm>
#include <functional>

namespace tarvexo::RewardBarRules {
namespace {

template <class Compare>
std::optional<Group> FirstGroup(Milestones milestones, float best, Compare isWithin) {
    // Moves on a whole group at a time, so a score past the last whole group, or a list shorter
    // than four, ends in nullopt.
    for (; std::ssize(milestones) >= kStages; milestones = milestones.subspan(kStages)) {
        Group group;
        std::copy_n(milestones.begin(), kStages, group.begin());
        if (isWithin(best, static_cast<float>(group.back()))) return group;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Group> FilledGroup(Milestones milestones, float best) {
    return FirstGroup(milestones, best, std::less_equal());
}

std::optional<Group> LabelledGroup(Milestones milestones, float best) {
    return FirstGroup(milestones, best, std::less());
}

int StageOf(const Group& group, float best) {
    int stage = 1;
    while (stage < kStages && best > static_cast<float>(group[stage - 1])) ++stage;
    return stage;
}

// The milestones must rise strictly from above 0, or the span to - from is 0. With 10, 20, 40, 80
// and a best of 30, two stages are passed: 2 * 25 + (30 - 20) / (40 - 20) * 25 = 62.5.
float FillOf(const Group& group, float best) {
    constexpr float kStageFill = kFullBar / kStages;
    const int passed = StageOf(group, best) - 1;
    const auto from = static_cast<float>(passed == 0 ? 0 : group[passed - 1]);
    const auto to = static_cast<float>(group[passed]);
    return static_cast<float>(passed) * kStageFill + (best - from) / (to - from) * kStageFill;
}

int LastReached(Milestones milestones, float best) {
    auto position = static_cast<int>(milestones.size());
    while (position > 0 && static_cast<float>(milestones[position - 1]) > best) --position;
    return position;
}

}  // namespace tarvexo::RewardBarRules
