// Ids of the model dispatcher: a balance has changed. None has a payload.
#pragma once

#include <cstdint>

namespace tarvexo::ModelMsg {

inline constexpr std::uint32_t Database_UpdateUSD = 1;
inline constexpr std::uint32_t Database_UpdateCredit = 2;
inline constexpr std::uint32_t Database_UpdatePPCard = 3;
inline constexpr std::uint32_t Database_UpdateCASH_P = 4;
inline constexpr std::uint32_t Database_UpdateAWS = 5;

}  // namespace tarvexo::ModelMsg
