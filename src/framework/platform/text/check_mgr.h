// Checks what a player typed before it is sent anywhere.
#pragma once

#include <string_view>

#include "framework/core/app/base_mgr.h"

namespace tarvexo {

class CheckMgr final : public BaseMgr<CheckMgr> {
public:
    // Anything that is not blank and holds no "@".
    static bool CheckPhone(std::string_view phone);
    // Words of any script, joined by single "-", "+" or "." before the "@" and by "-" or "." after it, where at least
    // one dot is needed. One final line feed is allowed.
    static bool IsEmail(std::string_view email);
};

}  // namespace tarvexo
