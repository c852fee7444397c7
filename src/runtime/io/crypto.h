// Ciphers, digests and encodings. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvexo {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr size_t kAesBlockSize = 16;

// AES-128 in CBC mode. A last partial block is filled with zero bytes, which decrypting leaves in place.
// Throws CryptoError unless key and vector are 16 bytes and a cipher text is whole blocks.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

std::string Base64Encode(std::string_view bytes);
// Skips white space; nothing when the rest is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);
// Lower case.
std::string HexEncode(std::string_view bytes);

// The raw digests.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// From the operating system's generator: for ids that must not be guessed, never for game play.
std::string SecureRandomBytes(size_t count);
// Takes as long for any wrong secret of the right length, so that the time of a refusal tells nothing of the secret.
bool SameSecret(std::string_view given, std::string_view expected);

}  // namespace tarvexo
