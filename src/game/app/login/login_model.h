// Holds the last login reply for everyone who needs it.
#pragma once

#include <optional>

#include "framework/core/app/base_model.h"
#include "game/app/protocol/records/login_records.h"

namespace tarvexo {

class LoginModel final : public BaseModel {
public:
    // The registered model; throws when there is none.
    static LoginModel& Instance();

    bool GetModulesConf_EnableFuns() const;

    // Empty before the first reply. Its `basic`, `personal` and `preferences` stay as they were at login: the
    // current ones are in InfoModel and PreferencesMgr.
    std::optional<S2C_reg_login_data> loginData;
    int launchAppTime = 0;
    bool isNewUser = false;
};

}  // namespace tarvexo
