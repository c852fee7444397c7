// The ciphers, digests and encodings in the forms that our files and frames use. Bytes travel in std::string and all
// text is UTF-8. Bad input throws CryptoError. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvexo {

// The shared key and vector; while empty, AppProjectInfo's are used.
struct EncryptConst {
    static inline std::string AES_Key;
    static inline std::string AES_IVector;
};

// AES-128 in CBC mode over text padded with NULs. Decrypting cuts the text at its first NUL, unless that comes first.
struct AESEncryptUtil {
    static std::string Encrypt(std::string_view text);
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iVector);
    static std::string Decrypt(std::string_view bytes);
    static std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iVector);
};

// Text and bytes are the same thing here, so the pairs differ only in name.
struct Base64EncodeUtil {
    static std::string Base64EncodeString(std::string_view source);
    static std::string Base64DecodeBytes(std::string_view text);
    static std::string Base64Encode(std::string_view source) { return Base64EncodeString(source); }
    static std::string Base64Decode(std::string_view text) { return Base64DecodeBytes(text); }
    static std::string Base64EncodeUTF8NoBOM(std::string_view source) { return Base64EncodeString(source); }
    static std::string Base64DecodeUTF8NoBOM(std::string_view text) { return Base64DecodeBytes(text); }
};

struct MD5EncryptUtil {
    // Upper-case hexadecimal; nothing for the empty text.
    static std::optional<std::string> GetStringMD5(std::string_view str);
    // Lower-case hexadecimal.
    static std::string GetFileMD5(const std::filesystem::path& file);
};

// PKCS #1 version 1.5, with keys as <RSAKeyValue> XML texts.
struct RSAEncryptUtil {
    static void GenerateKey(std::string& privateKey, std::string& publicKey);
    static std::string Encrypt(std::string_view data, std::string_view publicKey);
    static std::string Decrypt(std::string_view data, std::string_view privateKey);
};

// CBC mode with PKCS #7 padding. Too weak to protect anything; it is here for old data.
struct DESEncryptUtil {
    static std::string Encrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV);
    static std::string Decrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV);
};

// Scrambles a buffer in place with a fixed key. It hides text from a glance, no more.
struct XorEncryptUtil {
    static std::string& Encrypt(std::string& buffer);
    static std::string& Decrypt(std::string& buffer) { return Encrypt(buffer); }
    static std::string EncryptString(std::string& buffer) { return Encrypt(buffer); }
    static std::string DecryptString(std::string& buffer) { return Decrypt(buffer); }
};

}  // namespace tarvexo
