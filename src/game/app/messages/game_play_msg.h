// Ids that concern the board and the sequences that follow a game.
#pragma once

#include <cstdint>

namespace tarvexo::GamePlayMsg {

// The move hint, on the gameplay dispatcher.
inline constexpr std::uint32_t ShowBlockMoveHint = 1000;
inline constexpr std::uint32_t CloseBlockMoveHint = 1001;
inline constexpr std::uint32_t BlockMoveHintCalculateFinish = 1002;  // bool: a hint exists
inline constexpr std::uint32_t RecalculateBlockMoveHint = 1003;
inline constexpr std::uint32_t ShowBlockMoveHintWithHand = 1004;

// On the controller dispatcher.
inline constexpr std::uint32_t CloseTaskSequenceTwo = 20371;
inline constexpr std::uint32_t CloseTaskSequenceThree = 20372;
inline constexpr std::uint32_t UseDecomposeProp = 31000;
inline constexpr std::uint32_t UseElectricShockProp = 31001;
inline constexpr std::uint32_t UseSameColorAbsorbProp = 31002;
inline constexpr std::uint32_t RenewalGamePlay = 31010;
inline constexpr std::uint32_t ReStartGame = 31020;
inline constexpr std::uint32_t UpdateDailyChallengeData = 40000;
inline constexpr std::uint32_t CheckGiftTimeDown = 40010;
inline constexpr std::uint32_t CloseTaskSequenceLevel = 40020;

}  // namespace tarvexo::GamePlayMsg
