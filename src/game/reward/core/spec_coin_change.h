// The request with which both cards' engines change a balance on the server.
#pragma once

#include <string>

namespace tarvexo {

struct BaseVO;

struct SpecCoinChange {
    // The cell that an amount cites when no table lists it.
    static constexpr int kFixedAmountRowId = 3;  // of ZQGpCardConst
    static constexpr const char* kFixedAmountColumn = "staticValue";

    // `type` is a SpecCoinType. An empty `from` names the cited cell. Through the outbox
    // (PreferencesMgr::SaveSpecCoin): true when taken.
    static bool Send(const char* type, float change, const BaseVO& vo, const std::string& fieldName,
                     const std::string& from, const std::string& detail);
};

}  // namespace tarvexo
