// The result of a platform sign-in, as the host reports it.
#pragma once

#include <optional>
#include <string>

#include "runtime/io/json_record.h"

namespace tarvexo {

struct FirebaseUserInfo {
    bool isSuccess = false;
    std::optional<std::string> type;  // the provider: "facebook" or "google"
    std::optional<std::string> id;
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    std::optional<std::string> sex;
    std::optional<std::string> mobile;
    std::optional<std::string> email;
    std::optional<std::string> firebase_token;
};
TARVEXO_RECORD(FirebaseUserInfo, (), (isSuccess, type, id, nick, icon, sex, mobile, email, firebase_token))

}  // namespace tarvexo
