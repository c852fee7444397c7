#include "game/reward/core/spec_coin_change.h"

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "runtime/io/text.h"

namespace tarvexo {

bool SpecCoinChange::Send(const char* type, float change, const BaseVO& vo, const std::string& fieldName,
                          const std::string& from, const std::string& detail) {
    C2S_update_spec_coin request;
    request.data.type = type;
    request.data.change = change;
    request.data.from = from.empty() ? PreferencesMgr::GetConfigFrom(vo, fieldName) : ToLower(from);
    if (!detail.empty()) request.data.detail = ToLower(detail);
    request.data.conf_pos = PreferencesMgr::GetConfigPos(vo, fieldName);
    return request.Send();
}

}  // namespace tarvexo
