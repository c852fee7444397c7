// Messages as WebSocket frames. A text frame is the plain JSON envelope. A binary frame is a count byte, that many
// filler bytes, and the envelope encrypted under the deployment's key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/io/json.h"

namespace tarvexo {

struct JsonEncryptUtil {
    static std::string NoEncryptJsonProto(const std::string& protoName, Json data);
    static std::string EncryptJsonProto(const std::string& protoName, Json data);
    // The length of the message's name goes into the amount of filler.
    static std::string Encrypt(std::size_t protoLength, const std::string& json);

    // Both throw for a frame shorter than its filler, or whose rest is not whole cipher blocks.
    static std::string Decrypt(std::string_view data);
    static std::string DecryptJsonProto(std::string_view data) { return Decrypt(data); }

    // Digits and lower-case letters.
    static std::string GetRandomString(std::size_t length);
};

}  // namespace tarvexo
