/*
 * Fills in a balance change from the arguments and the cited table cell, then hands it to
 * PreferencesMgr, whose answer it returns.
 */
#include "game/reward/core/spec_coin_change.h"

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "runtime/io/text.h"

namespace tarvexo {

bool SpecCoinChange::Send(const char* type, float change, const BaseVO& vo, const std::string& fieldName,
                          const std::string& from, const std::string& detail) {
    C2S_update_spec_coin_data request;
    request.type = type;
    request.change = change;
    request.from = from.empty() ? PreferencesMgr::GetConfigFrom(vo, fieldName) : ToLower(from);
    if (!detail.empty()) request.detail = ToLower(detail);
    // The position is that of the cited cell even when the caller gave its own `from`.
    request.conf_pos = PreferencesMgr::GetConfigPos(vo, fieldName);
    return PreferencesMgr::Instance().SaveSpecCoin(std::move(request));
}

}  // namespace tarvexo
