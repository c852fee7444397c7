// Keeps credentials and gift codes out of logs and error reports.
#pragma once

#include <string>
#include <string_view>

namespace tarvexo {

// `json` with "***" for the value of every member named uid, crypt_info, firebase_token or gift_code, at any depth.
// It works on the text, so a message that is cut short or malformed is masked too.
std::string MaskSecrets(std::string_view json);

}  // namespace tarvexo
