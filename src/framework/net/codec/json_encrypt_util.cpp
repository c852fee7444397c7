/*
 * Builds the envelope of a message and, for a binary frame, encrypts its text and puts the count
 * byte and random filler in front. Decrypt reads the count back to find where the encrypted part
 * begins.
 */
#include "framework/net/codec/json_encrypt_util.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "framework/core/app/app_const.h"
#include "framework/core/util/encrypt_util.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

constexpr std::size_t msgFirstLength = 1;
constexpr std::string_view randomKey = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string JsonEncryptUtil::NoEncryptJsonProto(const std::string& protoName, Json data) {
    Json envelope;
    envelope["type"] = protoName;
    envelope["data"] = std::move(data);
    return envelope.Dump();
}

std::string JsonEncryptUtil::EncryptJsonProto(const std::string& protoName, Json data) {
    return Encrypt(protoName.size(), NoEncryptJsonProto(protoName, std::move(data)));
}

std::string JsonEncryptUtil::Encrypt(std::size_t protoLength, const std::string& json) {
    // The sum is reduced to one byte before it is used, so the count sent and the filler made
    // agree: a sum of 300 gives 44 for both.
    const auto fillerLength = static_cast<std::uint8_t>(protoLength + AppConst::PackageName.size());
    return static_cast<char>(fillerLength) + GetRandomString(fillerLength) + AESEncryptUtil::Encrypt(json);
}

std::string JsonEncryptUtil::Decrypt(std::string_view data) {
    // Without the unsigned cast, a count of 200 could read as negative where char is signed. Empty
    // data gives a start of 1 and so fails the check below.
    const std::size_t bodyStart = msgFirstLength + (data.empty() ? 0 : static_cast<std::uint8_t>(data.front()));
    if (data.size() < bodyStart) throw std::runtime_error("the binary frame is shorter than its filler");
    return AESEncryptUtil::Decrypt(data.substr(bodyStart));
}

std::string JsonEncryptUtil::GetRandomString(std::size_t length) {
    std::string text(length, ' ');
    for (char& character : text) character = randomKey[Random::Range(0, static_cast<int>(randomKey.size()))];
    return text;
}

}  // namespace tarvexo
