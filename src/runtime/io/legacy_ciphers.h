// Older ciphers, for exchanging data with systems that still use them. Every failure throws CryptoError.
#pragma once

#include <string>
#include <string_view>

namespace tarvexo {

// DES in CBC mode with PKCS #7 padding, under a key and a vector of 8 bytes each.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

// <RSAKeyValue> elements with the numbers in Base64; the private one includes the public numbers.
struct RsaKeyTexts {
    std::string privateKey;
    std::string publicKey;
};

RsaKeyTexts GenerateRsaKeys();
// One block with PKCS #1 version 1.5 padding.
std::string RsaEncrypt(std::string_view plain, std::string_view publicKey);
std::string RsaDecrypt(std::string_view cipher, std::string_view privateKey);

}  // namespace tarvexo
