// Ids of the nodes of the red-dot tree.
#pragma once

#include <cstdint>

namespace tarvexo::RedDotMsg {

inline constexpr std::uint32_t TaskRedDot = 1000000;
inline constexpr std::uint32_t CheckInRedDot = 1000001;
inline constexpr std::uint32_t ActivityRedDot = 1000002;
inline constexpr std::uint32_t PigBankRedDot = 1000003;
inline constexpr std::uint32_t DailyChanllengeRedDot = 1000004;
inline constexpr std::uint32_t WakeUpRedDot = 1000005;
inline constexpr std::uint32_t BtnSettingRedDot = 1000006;
// The ids run without a gap from 1000000 to this one. A new node needs a number of its own, or it
// could not be told from another.
inline constexpr std::uint32_t BtnMoneyRedDot = 1000007;

}  // namespace tarvexo::RedDotMsg
